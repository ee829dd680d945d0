#include "game/ui/TableViewCommands.hpp"

#include <algorithm>
#include <string>

#include "engine/app.hpp"
#include "engine/engine.hpp"
#include "engine/runner.hpp"
#include "engine/ui/events.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "game/ui/TableView.hpp"

namespace whisk {
namespace {

using engine::GameObject;
using engine::Rect;
using engine::ScriptError;
using engine::Vec2;
namespace ui = engine::ui;

constexpr int kDragFrames = 10;  // a finger's slide, as the runner's drag takes it
constexpr int kHoldFrames = 30;  // held still before letting go, so the list does not glide
constexpr int kSettleFrames = 180;
constexpr float kEdge = 40;    // where the finger presses, inside the list's edge
constexpr float kMargin = 8;   // the row comes this far clear of the list's edge
constexpr int kGestures = 24;  // slides before giving up on a row that never shows

bool inside(const Rect& outer, const Rect& inner) {
    const float e = 0.5f;
    return inner.x >= outer.x - e && inner.y >= outer.y - e &&
           inner.x + inner.w <= outer.x + outer.w + e && inner.y + inner.h <= outer.y + outer.h + e;
}

Rect bounds(GameObject& o) {
    return ui::rect_of(o).world_bounds();
}

Vec2 centre(const Rect& r) {
    return {r.x + r.w / 2, r.y + r.h / 2};
}

// A finger could touch the object there: the topmost graphic under the point is it or inside it.
void check_touchable(engine::Engine& eng, GameObject& target, Vec2 p, const std::string& name) {
    ui::Graphic* top = ui::EventSystem::of(eng).raycast(p);
    if (!top) throw ScriptError(name + " takes no pointer hits");
    GameObject& hit = top->object();
    if (&hit != &target && !hit.is_descendant_of(target))
        throw ScriptError(name + " is covered by " + hit.name());
}

// One slide of the finger on the list: `by` pixels up (positive) or down, then held still and
// let go, and the frames until the list rests.
void slide(engine::ScriptContext& ctx, GameObject& view, float by, const std::string& name) {
    const Rect r = bounds(view);
    const float x = r.x + r.w / 2;
    const Vec2 from{x, by > 0 ? r.y + kEdge : r.y + r.h - kEdge};
    check_touchable(ctx.engine, view, from, name);
    engine::Input& input = ctx.engine.input();
    input.pointer_down(from);
    ctx.app.frame();
    for (int i = 1; i <= kDragFrames; ++i) {
        input.pointer_move({x, from.y + by * static_cast<float>(i) / kDragFrames});
        ctx.app.frame();
    }
    for (int i = 0; i < kHoldFrames; ++i) ctx.app.frame();
    input.pointer_up({x, from.y + by});
    ctx.app.frame();
    auto* scroll = view.get<ui::ScrollRect>();
    for (int i = 0; i < kSettleFrames && scroll && scroll->velocity() != Vec2{}; ++i)
        ctx.app.frame();
}

void row(engine::ScriptContext& ctx) {
    ctx.expect_args(2, 2, "row LIST INDEX");
    const std::string& name = ctx.args[0];
    GameObject* view = ctx.engine.find(name);
    if (!view) view = ctx.engine.find_path(name);
    if (!view || !view->active_in_hierarchy()) throw ScriptError("no active object " + name);
    TableViewRows* list = view->get<TableViewRows>();
    if (!list) throw ScriptError(name + " is not a list");
    const int index = ctx.int_arg(1, "row");
    if (index < 0 || index >= list->RowCount()) {
        throw ScriptError(name + " has no row " + std::to_string(index) + " (it has " +
                          std::to_string(list->RowCount()) + ")");
    }
    auto* scroll = view->get<ui::ScrollRect>();
    for (int gesture = 0; gesture <= kGestures; ++gesture) {
        const Rect shown = bounds(*view);
        if (GameObject* cell = list->CellOfRow(index); cell && inside(shown, bounds(*cell))) {
            const Vec2 p = centre(bounds(*cell));
            check_touchable(ctx.engine, *cell, p, name + " row " + std::to_string(index));
            ctx.engine.input().pointer_down(p);
            ctx.app.frame();
            ctx.engine.input().pointer_up(p);
            ctx.app.frame();
            return;
        }
        if (!scroll || !scroll->content) break;
        // The band the list shows, in content coordinates: its top lies as far down the
        // content as the content has scrolled up.
        const float band_top = -scroll->content->anchored_position().y;
        const float band_bottom = band_top - shown.h;
        const Vec2 edges = list->RowEdges(index);
        float by = 0;
        if (edges.y < band_bottom)
            by = band_bottom - edges.y + kMargin;
        else if (edges.x > band_top)
            by = -(edges.x - band_top + kMargin);
        if (by == 0) break;
        // The slide counts once the finger has gone the drag threshold; one slide goes at
        // most the list's height.
        const float reach = std::max(shown.h - 2 * kEdge, 1.f);
        const float threshold = ui::EventSystem::of(ctx.engine).drag_threshold;
        by = std::clamp(by + (by > 0 ? threshold : -threshold), -reach, reach);
        slide(ctx, *view, by, name);
    }
    throw ScriptError("row " + std::to_string(index) + " of " + name + " does not come into view");
}

}  // namespace

void install_table_commands(engine::App& app) {
    app.commands().add("row", row);
}

}  // namespace whisk
