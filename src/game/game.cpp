#include "game/game.hpp"

#include "engine/app.hpp"

namespace whisk {

void install(engine::App& /*app*/) {}

std::string first_scene() { return "Demo"; }

}  // namespace whisk
