#pragma once
// What a screen builder needs besides the engine: the run's sound device and clip bank, which
// outlive every scene. Each subsystem builds its screens with a function next to their managers
// (CharBox_Put, Title_Put, ...), and a scene is a short list of such calls (shell/Scenes.cpp).
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio.hpp"
#include "engine/object.hpp"

namespace whisk {

struct BuildContext {
    engine::Audio* audio = nullptr;
    const engine::ClipBank* clips = nullptr;

    // Every clip whose name starts with prefix, in the bank's order.
    std::vector<engine::Clip> clips_named(std::string_view prefix) const;
    // Gives the control its own touch sound (AudioPlayer, "PlaySE_touch"); a button bound to it
    // first plays the sound, then does its work.
    void Touch_Sound(engine::GameObject& control, std::string_view clip = "SE0") const;
};

}  // namespace whisk
