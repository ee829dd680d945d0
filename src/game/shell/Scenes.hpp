#pragma once
// The game's scenes by name: the logo scene (the first), "Title", "Loding", "Story", "Game" and
// "Loding2".
#include <string_view>

#include "engine/audio/audio.hpp"
#include "engine/engine.hpp"

namespace whisk {

inline constexpr std::string_view kLogoScene = "Logo";

// The scenes play their music and effects on `audio`, from the clips of `clips`; both must
// outlive the engine's scenes.
void register_scenes(engine::Engine& eng, engine::Audio& audio, const engine::ClipBank& clips);

}  // namespace whisk
