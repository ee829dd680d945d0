#pragma once
#include <string>

namespace engine {
class App;
}

namespace whisk {

// Registers the game's scenes, templates and script commands with the app and sets up its sound.
// settings_file: the settings to read (game/state/Settings.hpp); "" for the per-user file.
void install(engine::App& app, const std::string& settings_file = "");
// The scene the app starts in.
std::string first_scene();

}  // namespace whisk
