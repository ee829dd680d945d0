#pragma once
// The game's start on a store, as the title's start button runs it, for the fuzz targets of the
// save: the load rules (or a first run) through DateManager::start_syoki, then the promises of
// the loaded state.
#include <string>
#include <vector>

#include "engine/engine.hpp"

namespace fuzz {

struct Loaded {
    std::string state;               // every saved field as "name=value" lines
    std::vector<std::string> lines;  // the log lines written meanwhile
};

// Starts the game's state on the engine's store. Every saved field then holds as many elements
// as it has and each number lies in its range, whatever the store held; LoadCheck is set.
Loaded Start(engine::Engine& eng);

// A state written back by the full save and started again is the same, and the second start
// writes no line about the save: neither a value put back to its first-run one nor a damaged
// store.
void Check_Again(const Loaded& first, const Loaded& again);

}  // namespace fuzz
