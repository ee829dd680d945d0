/*
 * Sizes and places an object's active children as equal cells. One pass gathers the children that
 * have a rectangle, works out columns and rows from their number or from the room in the grid, may
 * resize the grid to fit, then writes each child's size and local position. The shared list of
 * live grids holds plain pointers, so a grid leaves it when disabled and again, harmlessly, when
 * destroyed.
 */
#include "engine/ui/grid_layout.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/ui/rect_transform.hpp"

namespace engine::ui {

GridLayout::~GridLayout() {
    std::erase(live_, this);
}

void GridLayout::on_disable() {
    std::erase(live_, this);
}

void GridLayout::apply() {
    auto* rt = object().get<RectTransform>();
    if (!rt) return;
    std::vector<RectTransform*> cells;
    for (const auto& ch : object().children()) {
        if (!ch->active_self() || ch->destroyed()) continue;
        if (auto* c = ch->get<RectTransform>()) cells.push_back(c);
    }
    int n = int(cells.size());
    float step_x = cell_size.x + spacing.x, step_y = cell_size.y + spacing.y;
    Vec2 size = rt->size();
    int cols = 1, rows = 1;
    auto per_line = [](float room, float step) {
        // A line of k cells has only k - 1 gaps, so callers add one spacing to the room: 320 wide
        // with cells of 100 and spacing 10 gives 330 / 110 = 3. The 0.001 keeps a quotient just
        // under a whole number from losing a cell.
        return step > 0 ? std::max(1, int(std::floor(room / step + 0.001f))) : 1;
    };
    if (constraint == Constraint::FixedColumns) {
        cols = std::max(1, constraint_count);
        // Rounds up, so a part-filled last row counts: 7 cells in 3 columns take (7 + 2) / 3 = 3
        // rows.
        rows = (n + cols - 1) / cols;
    } else if (constraint == Constraint::FixedRows) {
        rows = std::max(1, constraint_count);
        cols = (n + rows - 1) / rows;
    } else if (fill_columns_first) {
        rows = per_line(size.y - padding.top - padding.bottom + spacing.y, step_y);
        cols = (n + rows - 1) / rows;
    } else {
        cols = per_line(size.x - padding.left - padding.right + spacing.x, step_x);
        rows = (n + cols - 1) / cols;
    }
    if (fit_content) {
        if (constraint == Constraint::FixedRows) {
            float w = padding.left + padding.right + cols * cell_size.x +
                      std::max(0, cols - 1) * spacing.x;
            rt->set_size({w, size.y});
        } else {
            float h = padding.top + padding.bottom + rows * cell_size.y +
                      std::max(0, rows - 1) * spacing.y;
            rt->set_size({size.x, h});
        }
    }
    // Read after the resize above, since the cells hang from the top edge of the final rectangle.
    Rect r = rt->rect();
    for (int i = 0; i < n; ++i) {
        int col = fill_columns_first ? i / std::max(1, rows) : i % cols;
        int row = fill_columns_first ? i % std::max(1, rows) : i / cols;
        RectTransform* c = cells[size_t(i)];
        c->set_size(cell_size);
        Vec2 pivot = c->pivot();
        Vec3& lp = c->transform().local_position;
        // A position places the child's pivot, not its corner. In a 320 by 200 grid with a centred
        // pivot, no padding, 3 columns, cells of 100 and spacing 10, child 4 (column 1, row 1)
        // lands at x = -160 + 110 + 50 = 0 and y = 100 - 110 - 50 = -60.
        lp.x = r.x + padding.left + col * step_x + cell_size.x * pivot.x;
        lp.y = r.y + r.h - padding.top - row * step_y - cell_size.y * (1 - pivot.y);
    }
}

}  // namespace engine::ui
