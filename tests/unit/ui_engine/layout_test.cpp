// Rectangles, grids and controls' values.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/grid_layout.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/rect_transform.hpp"

namespace {

using engine::Engine;
using engine::GameObject;
using engine::Rect;
using engine::Vec2;
using engine::Vec3;
namespace ui = engine::ui;

// Compares with a small tolerance, since corners come out of float arithmetic; the text names the
// case that failed.
void expect_near(Vec2 got, Vec2 want, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, 1e-3) << what;
    EXPECT_NEAR(got.y, want.y, 1e-3) << what;
}

class Layout : public testing::Test {
  protected:
    // The parent's pivot is its centre, at (360, 640), which the resizing test relies on.
    Layout() : canvas(ui::create_canvas(eng, "Canvas").object()) {
        // A 400 x 200 parent centred on the screen: its corners are (160, 540) and (560, 740).
        parent = &ui::create(canvas, "Parent", {400, 200});
    }
    Engine eng;
    GameObject& canvas;
    GameObject* parent;
};

TEST_F(Layout, CornersFollowAnchorsPivotAndOffsets) {
    // Local corners are measured from the rectangle's own pivot, world corners on the screen.
    // Index 0 is the bottom-left, 1 the top-left and 2 the top-right.
    struct Case {
        const char* name;
        Vec2 anchor_min, anchor_max, pivot, size_delta, anchored;
        Vec2 local_bl, world_bl, world_tr;
    };
    // In the top-left case the anchor is the parent's corner (160, 740); adding (10, -20) puts the
    // pivot at (170, 720), and 100 x 50 hangs right and down from it to (270, 670). In the
    // stretched case size_delta is added to the parent's size: 400 - 40 by 200 - 60 gives 360 x
    // 140, centred at (350, 630).
    const Case cases[] = {
        {"centred",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {100, 50},
         {0, 0},
         {-50, -25},
         {310, 615},
         {410, 665}},
        {"top-left corner",
         {0, 1},
         {0, 1},
         {0, 1},
         {100, 50},
         {10, -20},
         {0, -50},
         {170, 670},
         {270, 720}},
        {"bottom-right pivot",
         {1, 0},
         {1, 0},
         {1, 0},
         {80, 40},
         {-5, 5},
         {-80, 0},
         {475, 545},
         {555, 585}},
        {"stretched",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {-40, -60},
         {-10, -10},
         {-180, -70},
         {170, 560},
         {530, 700}},
    };
    for (const Case& c : cases) {
        GameObject& o = ui::create(*parent, c.name);
        auto& rt = *o.get<ui::RectTransform>();
        rt.set_anchors(c.anchor_min, c.anchor_max);
        rt.set_pivot(c.pivot);
        rt.set_size_delta(c.size_delta);
        rt.set_anchored_position(c.anchored);
        Vec2 local[4], world[4];
        rt.local_corners(local);
        rt.world_corners(world);
        expect_near(local[0], c.local_bl, std::string(c.name) + " local bottom-left");
        expect_near(world[0], c.world_bl, std::string(c.name) + " world bottom-left");
        expect_near(world[2], c.world_tr, std::string(c.name) + " world top-right");
        // Reading the position back checks that it agrees with the corners rather than being
        // changed on the way.
        expect_near(rt.anchored_position(), c.anchored, std::string(c.name) + " anchored");
    }
}

TEST_F(Layout, OffsetsAndResizingKeepWhatIsAnchored) {
    GameObject& stretched = ui::create(*parent, "Stretched");
    auto& s = *stretched.get<ui::RectTransform>();
    s.set_anchors({0, 0}, {1, 1});
    // The minimum is measured from the parent's bottom-left and the maximum from its top-right, so
    // the size is 400 - 10 - 30 by 200 - 20 - 40.
    s.set_offset_min({10, 20});
    s.set_offset_max({-30, -40});
    expect_near(s.size(), {360, 140}, "size from offsets");
    GameObject& corner = ui::create(*parent, "Corner", {50, 50});
    auto& c = *corner.get<ui::RectTransform>();
    c.set_anchors({0, 1}, {0, 1});
    c.set_pivot({0, 1});
    c.set_anchored_position({10, -20});

    // The parent grows evenly around its centre. The stretched child keeps its margins and takes
    // up the difference: 600 - 40 by 300 - 60. The corner child keeps its distance to the top-left
    // instead.
    parent->get<ui::RectTransform>()->set_size({600, 300});
    expect_near(s.offset_min(), {10, 20}, "offset min kept");
    expect_near(s.offset_max(), {-30, -40}, "offset max kept");
    expect_near(s.size(), {560, 240}, "stretched size");
    Vec2 w[4];
    c.world_corners(w);
    // The parent now spans (60, 490) to (660, 790): still 10 right of its left edge and 20 down.
    expect_near(w[1], {70, 770}, "anchored to the top-left");

    // The transform is the truth: moving it moves the anchored position.
    corner.transform().local_position.x += 15;
    expect_near(c.anchored_position(), {25, -20}, "moved by the transform");
}

TEST_F(Layout, AGridPlacesCellsFromTheTopLeftAndFitsItsContent) {
    auto& rt = *parent->get<ui::RectTransform>();
    auto& grid = parent->add<ui::GridLayout>();
    grid.cell_size = {100, 50};
    grid.spacing = {10, 10};
    grid.padding = {5, 5, 5, 5};
    grid.constraint = ui::GridLayout::Constraint::FixedColumns;
    grid.constraint_count = 2;
    grid.fit_content = true;
    std::vector<ui::RectTransform*> cells;
    for (int i = 0; i < 5; ++i) {
        cells.push_back(ui::create(*parent, "Cell" + std::to_string(i)).get<ui::RectTransform>());
    }
    // Switched off before another cell is added, so the gap it could leave would be in the middle
    // of the order.
    cells[4]->object().set_active(false);
    cells.push_back(ui::create(*parent, "Cell5").get<ui::RectTransform>());
    // Lays out at once, so no frame has to be stepped before the checks.
    grid.apply();

    // Five active cells in two columns: three rows.
    EXPECT_NEAR(rt.size().y, 5 + 5 + 3 * 50 + 2 * 10, 1e-3);
    Rect parent_rect = rt.rect();
    // y points up, so the top edge is y plus the height.
    Vec2 top_left{parent_rect.x, parent_rect.y + parent_rect.h};
    Vec2 corners[4];
    cells[3]->local_corners(corners);
    Vec3 p = cells[3]->transform().local_position;
    // A cell's corners are relative to its pivot; adding its local position brings them into the
    // parent's space. Cell 3 is in column 1 and row 1, so it sits 5 + (100 + 10) to the right and
    // 5 + (50 + 10) down.
    expect_near({p.x + corners[1].x, p.y + corners[1].y},
                {top_left.x + 5 + 110, top_left.y - 5 - 60}, "second row, second column");
    cells[5]->local_corners(corners);
    p = cells[5]->transform().local_position;
    // Cell5 counts as the fifth cell, index 4: column 0, row 2, hence 2 * (50 + 10) down after the
    // padding.
    expect_near({p.x + corners[1].x, p.y + corners[1].y}, {top_left.x + 5, top_left.y - 5 - 120},
                "the inactive cell leaves no gap");
}

TEST_F(Layout, TogglesInAGroupKeepOneOn) {
    auto& group = parent->add<ui::ToggleGroup>();
    std::vector<ui::Toggle*> toggles;
    std::vector<std::string> reports;
    for (int i = 0; i < 3; ++i) {
        auto& t = ui::create(*parent, "T" + std::to_string(i)).add<ui::Toggle>();
        // The index is captured by value, as the loop variable is gone when the callback runs.
        t.on_value_changed(
            [&reports, i](bool on) { reports.push_back(std::to_string(i) + (on ? "+" : "-")); });
        t.set_group(&group);
        toggles.push_back(&t);
    }
    toggles[0]->set_is_on(true);
    toggles[2]->set_is_on(true);
    EXPECT_EQ(group.active_toggle(), toggles[2]);
    EXPECT_FALSE(toggles[0]->is_on());
    toggles[2]->set_is_on(false);  // the last one on stays on
    EXPECT_TRUE(toggles[2]->is_on());
    // The old toggle reports its switch-off before the new one reports on. The refused switch-off
    // of toggle 2 reports nothing.
    EXPECT_EQ(reports, (std::vector<std::string>{"0+", "0-", "2+"}));

    // The silence covers the whole group: toggle 2 goes off without a report too.
    toggles[1]->set_is_on_without_notify(true);
    EXPECT_EQ(group.active_toggle(), toggles[1]);
    EXPECT_FALSE(toggles[2]->is_on());
    EXPECT_EQ(reports.size(), 3u);

    group.allow_switch_off = true;
    toggles[1]->set_is_on(false);
    EXPECT_EQ(group.active_toggle(), nullptr);
}

TEST_F(Layout, AnInputFieldTakesTypingUntilTheEditEnds) {
    auto& field = parent->add<ui::InputField>();
    // The limit counts characters, not bytes: the final text has exactly 5 characters but takes 13
    // bytes in UTF-8.
    field.character_limit = 5;
    std::vector<std::string> changes, ends;
    field.on_value_changed([&](const std::string& t) { changes.push_back(t); });
    field.on_end_edit([&](const std::string& t) { ends.push_back(t); });
    // Typed text reaches the field during the step, so each batch needs a frame before the text is
    // checked.
    auto frame = [&] {
        eng.step(1.f / 60);
        eng.input().end_frame();
    };

    eng.input().type_text("ignored");  // not focused yet
    frame();
    field.focus();
    EXPECT_TRUE(eng.input().text_input_wanted());
    eng.input().type_text("ねこ");
    frame();
    // The backspace removes one whole character, leaving ね, and the rest is appended. The batch is
    // reported as one change.
    eng.input().type_text("\bこねこ!");
    frame();
    EXPECT_EQ(field.text(), "ねこねこ!");
    // A newline ends the edit and does not become part of the text.
    eng.input().type_text("\n");
    frame();
    EXPECT_FALSE(field.focused());
    EXPECT_FALSE(eng.input().text_input_wanted());
    EXPECT_EQ(changes, (std::vector<std::string>{"ねこ", "ねこねこ!"}));
    EXPECT_EQ(ends, (std::vector<std::string>{"ねこねこ!"}));

    // A press elsewhere ends the edit as well.
    field.focus();
    // The field starts at (160, 540), so this point is well outside it.
    eng.input().pointer_down({20, 20});
    frame();
    EXPECT_FALSE(field.focused());
    EXPECT_EQ(ends.size(), 2u);
}

}  // namespace
