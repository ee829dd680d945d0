#pragma once
// The café room in the world: wall and floor, the rug, the doors for guests and for cats and the
// cats' tower, as the café stands before anything is bought.
#include "engine/engine.hpp"
#include "game/state/BuildContext.hpp"

namespace whisk {

// Builds the room as the top-level object "Cafe1".
void CafeRoom_Put(engine::Engine& eng, const BuildContext& ctx);

}  // namespace whisk
