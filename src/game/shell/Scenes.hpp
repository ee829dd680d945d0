#pragma once
// The game's scenes by name: the logo scene (the first), "Title", "Loding", "Story", "Game" and
// "Loding2". Each scene is a list of builders (BuildContext.hpp), one a screen, each next to the
// managers of its screen; with them come the templates that screens build from when they open.
#include <string_view>

#include "engine/audio/audio.hpp"
#include "engine/engine.hpp"

namespace whisk {

inline constexpr std::string_view kLogoScene = "Logo";

// The scenes play their music and effects on `audio`, from the clips of `clips`; both must
// outlive the engine's scenes. Their pictures come from the sheets given to
// MySpriteSheetManager::Use_Sheets (none: every picture a plain colour, as tests of the flow want).
void register_scenes(engine::Engine& eng, engine::Audio& audio, const engine::ClipBank& clips);

}  // namespace whisk
