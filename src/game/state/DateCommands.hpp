#pragma once
// The runner's view of the game:
//   get FIELD          prints "FIELD = VALUE"; an array as a comma-separated list
//   get FIELD[I]       prints one element: "Kigu_Level[3] = 2"
//   set FIELD VALUE    changes the field in memory, as the game itself would; an array takes a
//   set FIELD[I] VALUE comma-separated list of its length (a list any length)
// A FIELD is a saved or run-time field of DateManager, a shared field of a subsystem (the café
// floor's seats, registered with Add_Script_Fields), or OBJECT.FIELD: a field that a component
// of the active object named OBJECT (or at that path) exposes. Strings print quoted; true and
// false (or 1 and 0) set a flag.
#include <vector>

#include "game/state/DateManager.hpp"

namespace engine {
class App;
}

namespace whisk {

void install_date_commands(engine::App& app);

// A subsystem's static fields, shown to scripts under their names; register them once, where
// the game is installed. A name the game state already uses is refused.
void Add_Script_Fields(const std::vector<DateManager::Field>& fields);

}  // namespace whisk
