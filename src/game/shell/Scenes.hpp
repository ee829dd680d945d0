#pragma once
// The game's scenes by name: the logo scene (the first), "Title", "Loding", "Story", "Game" and
// "Loding2".
#include <string_view>

#include "engine/audio/audio.hpp"
#include "engine/engine.hpp"
#include "game/ui/SpriteSheets.hpp"

namespace whisk {

inline constexpr std::string_view kLogoScene = "Logo";

// The scenes play their music and effects on `audio`, from the clips of `clips`, and take their
// pictures from `sheets` (null: every picture a plain colour, as tests of the flow want). All
// three must outlive the engine's scenes.
void register_scenes(engine::Engine& eng, engine::Audio& audio, const engine::ClipBank& clips,
                     SpriteSheets* sheets);

}  // namespace whisk
