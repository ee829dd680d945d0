// The world camera, hit areas and what the camera sees.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "engine/gfx/atlas.hpp"
#include "engine/gfx/camera.hpp"
#include "engine/gfx/render.hpp"
#include "engine/gfx/sprite_renderer.hpp"
#include "engine/pointer_hit.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/grid_layout.hpp"

namespace {

using engine::Engine;
using engine::GameObject;
using engine::Vec2;

// No pixels are painted into the image, because the tests that use this sprite only check where it
// lands and whether the camera sees it.
engine::Sprite square(int px = 100) {
    return engine::Sprite::whole(engine::Texture::make(engine::Image(px, px)));
}

// Both directions are checked on the same pairs, so a mistake in one conversion can't be hidden by
// the same mistake in the other.
TEST(Camera, ConvertsBetweenScreenAndWorld) {
    Engine eng;
    GameObject& o = eng.create("Main Camera");
    o.set_tag(engine::Camera::kMainTag);
    auto& cam = o.add<engine::Camera>();
    o.transform().local_position = {2, 1, -10};
    cam.size = 5;  // 1280 / 10 = 128 pixels per unit
    struct Case {
        Vec2 world, screen;
    };
    // The camera's position maps to the middle of the 720 by 1280 screen and y grows upwards. One
    // unit right is 360 + 128 = 488. Five units down is the bottom edge, 0. The left edge is 360 /
    // 128 = 2.8125 units from the middle, so its world x is 2 - 2.8125 = -0.8125.
    for (const Case& c : {Case{{2, 1}, {360, 640}}, Case{{3, 1}, {488, 640}},
                          Case{{2, -4}, {360, 0}}, Case{{-0.8125f, 6}, {0, 1280}}}) {
        Vec2 s = cam.world_to_screen(c.world);
        EXPECT_NEAR(s.x, c.screen.x, 1e-3);
        EXPECT_NEAR(s.y, c.screen.y, 1e-3);
        Vec2 w = cam.screen_to_world(c.screen);
        EXPECT_NEAR(w.x, c.world.x, 1e-4);
        EXPECT_NEAR(w.y, c.world.y, 1e-4);
    }
    // The view's x is its left edge, not its middle, and its height is twice the camera's size.
    engine::Rect view = cam.view();
    EXPECT_NEAR(view.x, 2 - 2.8125f, 1e-4);
    EXPECT_NEAR(view.h, 10, 1e-4);

    // The one tagged main wins over one made earlier.
    eng.create("Other").add<engine::Camera>();
    EXPECT_EQ(engine::Camera::main(eng), &cam);
    // With the tagged camera's object inactive, the untagged one still has to be found rather than
    // nothing.
    o.set_active(false);
    EXPECT_NE(engine::Camera::main(eng), nullptr);
}

TEST(HitAreas, TestPointsInTheirObjectsSpace) {
    Engine eng;
    GameObject& box_object = eng.create("Box");
    box_object.transform().local_position = {1, 1, 0};
    box_object.transform().local_rotation = 90;
    auto& box = box_object.add<engine::BoxHitArea>();
    box.size = {2, 1};
    // The quarter turn swaps the sides, so the box covers x from 0.5 to 1.5 and y from 0 to 2. An
    // area that ignored rotation would cover x from 0 to 2 and give the opposite answer for both
    // points.
    EXPECT_TRUE(box.contains({1, 1.9f}));  // turned: two units tall
    EXPECT_FALSE(box.contains({1.9f, 1}));

    GameObject& circle_object = eng.create("Circle");
    circle_object.transform().local_position = {-3, 0, 0};
    circle_object.transform().local_scale = {2, 1};
    auto& circle = circle_object.add<engine::CircleHitArea>();
    circle.offset = {0.25f, 0};  // the centre at (-2.5, 0); the radius scaled to 1
    // The first point is 0.9 from the scaled centre and the second is 1.1, on either side of the
    // radius of 1. If the offset were not scaled, the centre would be at -2.75 and the first point
    // would fall outside.
    EXPECT_TRUE(circle.contains({-1.6f, 0}));
    EXPECT_FALSE(circle.contains({-3.6f, 0}));

    EXPECT_EQ(engine::HitArea::at(eng, {1, 1.9f}), &box);
    // Only the component is switched off and its object stays active, so the lookup has to check
    // the area's own state.
    box.set_enabled(false);
    EXPECT_EQ(engine::HitArea::at(eng, {1, 1.9f}), nullptr);
}

TEST(HitAreas, TheTopmostAreaTakesThePoint) {
    Engine eng;
    // Each area sits at x and y 0, so they overlap there and only the sorting order and z can
    // decide between them.
    auto area = [&](const char* name, int order, float z) -> engine::HitArea& {
        GameObject& o = eng.create(name);
        o.transform().local_position.z = z;
        o.add<engine::SpriteRenderer>().sorting_order = order;
        return o.add<engine::CircleHitArea>();
    };
    area("Back", 0, 0);
    auto& near = area("Near", 0, -1);
    EXPECT_EQ(engine::HitArea::at(eng, {0, 0}), &near);
    // Front is farther away than both others (z 5 against 0 and -1) yet wins, so the sorting order
    // is compared before depth.
    auto& front = area("Front", 2, 5);
    EXPECT_EQ(engine::HitArea::at(eng, {0, 0}), &front);
    EXPECT_EQ(engine::HitArea::at(eng, {3, 3}), nullptr);
}

TEST(Drawing, SpritesDrawBySortingOrderThenFarthestFirstAndKnowWhenSeen) {
    Engine eng;
    GameObject& cam = eng.create("Main Camera");
    cam.set_tag(engine::Camera::kMainTag);
    cam.add<engine::Camera>();
    std::vector<std::string> names;
    // The sorting order is set after the component is added, so the painter has to read it at
    // paint time.
    auto put = [&](const char* name, int order, engine::Vec3 at) -> engine::SpriteRenderer& {
        GameObject& o = eng.create(name);
        o.transform().local_position = at;
        auto& sr = o.add<engine::SpriteRenderer>(square());
        sr.sorting_order = order;
        return sr;
    };
    // Top is made first and lies farthest away, so neither creation order nor depth alone would
    // draw it last.
    auto& top = put("Top", 1, {0, 0, 5});
    auto& far = put("Far", 0, {0.5f, 0, 2});
    auto& near = put("Near", 0, {-0.5f, 0, -1});
    auto& away = put("Away", 0, {20, 0, 0});
    auto& hidden = put("Hidden", -3, {0, 0, 0});
    hidden.color.a = 0;

    engine::FramePainter painter;
    engine::DrawList list;
    painter.paint(eng, list);
    // Items are in drawing order; tell them apart by where they went on the screen.
    std::vector<float> xs;
    // Corners 0 and 2 are taken as opposite ones, so their mean is the sprite's middle. At 100
    // pixels per unit, Far at x 0.5 lands on 360 + 50 = 410 and Near at -0.5 on 310. The exact
    // comparison also shows that Away and Hidden add no item.
    for (const auto& item : list.items) xs.push_back((item.corners[0].x + item.corners[2].x) / 2);
    EXPECT_EQ(xs, (std::vector<float>{410, 310, 360}));  // Far, Near, Top
    EXPECT_TRUE(top.drawn() && far.drawn() && near.drawn());
    EXPECT_FALSE(away.drawn());
    EXPECT_TRUE(hidden.drawn());  // transparent, but the camera still sees it

    near.object().set_active(false);
    far.set_enabled(false);
    // Half the view is 360 / 100 = 3.6 units wide, so x 3.5 brings the sprite in from 20.
    away.transform().local_position.x = 3.5f;  // its edge just inside the view
    // The flags are worked out again by this paint. Near and Far were true after the last one and
    // must now fall back to false, one through its object and one through its component.
    painter.paint(eng, list);
    EXPECT_FALSE(near.drawn());
    EXPECT_FALSE(far.drawn());
    EXPECT_TRUE(away.drawn());
}

// A headless frame only settles: no list, yet the flags asked for and the grids are right.
TEST(Camera, SettlingAFrameSetsTheFlagsAskedForAndLaysOutGrids) {
    Engine eng;
    GameObject& cam = eng.create("Main Camera");
    cam.set_tag(engine::Camera::kMainTag);
    cam.add<engine::Camera>();
    GameObject& walker = eng.create("Walker");
    GameObject& figure = walker.create_child("Figure");
    // The figure's world x is its own 20 plus the walker's, so moving only the walker by -20
    // brings it to 0, the middle of the view.
    figure.transform().local_position = {20, 0, 0};
    auto& sr = figure.add<engine::SpriteRenderer>(square());
    GameObject& canvas = engine::ui::create_canvas(eng, "Canvas").object();
    GameObject& list = engine::ui::create(canvas, "List", {300, 300});
    auto& grid = list.add<engine::ui::GridLayout>();
    grid.cell_size = {100, 40};
    // The cell is given no size of its own, so the 100 by 40 checked after settling must come from
    // the grid.
    GameObject& cell = engine::ui::create(list, "Cell");
    engine::FramePainter painter;

    EXPECT_FALSE(sr.drawn());  // the first question is answered for the moment it is asked
    walker.transform().local_position.x = -20;
    EXPECT_FALSE(sr.drawn());  // then it is the last frame's answer
    painter.settle(eng);
    EXPECT_TRUE(sr.drawn());
    EXPECT_EQ(cell.get<engine::ui::RectTransform>()->size(), (Vec2{100, 40}));
    walker.set_active(false);
    // Hiding the parent doesn't change the answer until the next settle, just as moving it didn't.
    EXPECT_TRUE(sr.drawn());
    painter.settle(eng);
    EXPECT_FALSE(sr.drawn());

    // A copy is a renderer of its own, asked about from scratch.
    walker.set_active(true);
    painter.settle(eng);
    std::shared_ptr<GameObject> copy = figure.clone();
    copy->transform().local_position.x = 40;
    eng.add(copy);
    // The original was seen in the last settled frame. If the copy took that answer over it would
    // say true, although it stands at x 40, outside the view.
    EXPECT_FALSE(copy->get<engine::SpriteRenderer>()->drawn());
    EXPECT_TRUE(sr.drawn());
}

TEST(Sprites, ComeFromAnAtlasWithTheirPivotMeasuredUpwards) {
    engine::Image feet(40, 20), centre(10, 10);
    // The packer takes the pivot's y from the top down, so 1 means the bottom edge, and the sheet
    // turns it into 1 - 1 = 0 measured upwards.
    engine::Atlas atlas = engine::Atlas::pack({{"Feet", &feet, 0.5f, 1}, {"Centre", &centre}});
    engine::SpriteSheet sheet(atlas);
    const engine::Sprite* s = sheet.find("Feet");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->pivot, (Vec2{0.5f, 0}));
    EXPECT_EQ(s->size(), (Vec2{40, 20}));
    EXPECT_EQ(s->texture, sheet.find("Centre")->texture);  // one page, one texture
    EXPECT_EQ(sheet.find("Nothing"), nullptr);
}

}  // namespace
