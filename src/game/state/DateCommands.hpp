#pragma once
// The runner's view of the game state:
//   get FIELD          prints "FIELD = VALUE"; an array as a comma-separated list
//   get FIELD[I]       prints one element: "Kigu_Level[3] = 2"
//   set FIELD VALUE    changes the field in memory, as the game itself would; an array takes a
//   set FIELD[I] VALUE comma-separated list of its length (a list any length)
// for every saved and run-time field of DateManager. Strings print quoted; true and false (or
// 1 and 0) set a flag.
namespace engine {
class App;
}

namespace whisk {

void install_date_commands(engine::App& app);

}  // namespace whisk
