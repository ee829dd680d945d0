#pragma once
// The runner's word for lists:
//   row LIST INDEX   taps the cell that shows data row INDEX of the table view LIST, after
//                    scrolling it into view as a finger would (a drag on the list, held still
//                    before it lets go); it fails when the list has no such row, or when the
//                    list or the cell is covered by something drawn over it.
namespace engine {
class App;
}

namespace whisk {

void install_table_commands(engine::App& app);

}  // namespace whisk
