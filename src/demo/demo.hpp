#pragma once

namespace engine {
class App;
}

namespace demo {

// The engine's showcase scenes ("Demo" and "Demo2"), reachable with `whisk --demo`.
void install(engine::App& app);

}  // namespace demo
