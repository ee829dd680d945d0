#pragma once
#include <string>

namespace engine {
class App;
}

namespace whisk {

// Registers the game's scenes, templates and script commands with the app.
void install(engine::App& app);
// The scene the app starts in.
std::string first_scene();

}  // namespace whisk
