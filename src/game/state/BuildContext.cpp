/*
 * Fetches clips from the bank for screen builders; clips must be set before either call, and audio
 * too before Touch_Sound, since both pointers start null.
 */
#include "game/state/BuildContext.hpp"

#include "game/state/AudioPlayer.hpp"

namespace whisk {

std::vector<engine::Clip> BuildContext::clips_named(std::string_view prefix) const {
    std::vector<engine::Clip> out;
    for (const auto& name : clips->names(prefix)) out.push_back(clips->find(name));
    return out;
}

void BuildContext::Touch_Sound(engine::GameObject& control, std::string_view clip) const {
    control.add<AudioPlayer>(*audio, clips->find(std::string(clip)));
}

}  // namespace whisk
