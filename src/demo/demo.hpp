#pragma once

namespace engine {
class App;
class Engine;
}  // namespace engine

namespace demo {

// The engine's showcase scenes, reachable with `whisk --demo`: "Demo", the toolkit's showcase
// with the core machinery's counter, and "Demo2", the counter alone.
void install(engine::App& app);

// The core machinery's counter object; both scenes have it.
void build_core(engine::Engine& eng);
// Registers "Demo".
void install_showcase(engine::App& app);

}  // namespace demo
