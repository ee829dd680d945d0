// Draw order by height, hit areas that count only while seen, the tap probe and the cursor.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "engine/gfx/camera.hpp"
#include "engine/gfx/render.hpp"
#include "engine/gfx/sprite_renderer.hpp"
#include "engine/pointer_hit.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "game/ui/ImageVisible.hpp"
#include "game/ui/IsRendered.hpp"
#include "game/ui/Raycast2DObject.hpp"
#include "game/ui/SpriteLayer.hpp"

namespace {

using engine::Engine;
using engine::GameObject;
using engine::Vec2;
using whisk::Raycast2DObject;

engine::Sprite square() {
    return engine::Sprite::whole(engine::Texture::make(engine::Image(100, 100)));
}

// A world with a main camera at the origin (100 screen pixels per unit, the screen's centre at
// world 0, 0), stepped and drawn frame by frame as the app does.
class World : public testing::Test {
  protected:
    World() {
        camera_object.set_tag(engine::Camera::kMainTag);
        camera_object.add<engine::Camera>();
    }
    void frame() {
        eng.step(1.f / 60);
        painter.paint(eng, drawing);
        eng.input().end_frame();
    }
    GameObject& figure(std::string name, Vec2 at) {
        GameObject& o = eng.create(std::move(name));
        o.transform().local_position = {at.x, at.y, 0};
        o.add<engine::SpriteRenderer>(square());
        o.add<engine::BoxHitArea>();
        return o;
    }
    static Vec2 screen(Vec2 world) { return {360 + world.x * 100, 640 + world.y * 100}; }

    Engine eng;
    GameObject& camera_object = eng.create("Main Camera");
    engine::FramePainter painter;
    engine::DrawList drawing;
};

TEST(SpriteLayer, OrdersByHeightInThousandths) {
    struct Case {
        float y;
        int order;
    };
    for (const Case& c : {Case{1.234f, -1234}, Case{1.2345f, -1234}, Case{0.3f, -300},
                          Case{-2.5f, 2500}, Case{0.0009f, 0}}) {
        EXPECT_EQ(whisk::SpriteLayer::Order(c.y), c.order) << c.y;
    }

    Engine eng;
    GameObject& parent = eng.create("Floor");
    parent.transform().local_position = {0, 1, 0};
    auto child = GameObject::make("Cat");
    child->transform().local_position = {0, 0.234f, 0};
    auto& renderer = child->add<engine::SpriteRenderer>(square());
    child->add<whisk::SpriteLayer>();
    parent.add_child(child);
    eng.step(1.f / 60);
    EXPECT_EQ(renderer.sorting_order, -1234);  // from the world height
    parent.transform().local_position.y = -1;
    eng.step(1.f / 60);
    EXPECT_EQ(renderer.sorting_order, 766);
}

TEST(SpriteKasanari, DepthFollowsHeight) {
    Engine eng;
    auto once = GameObject::make("Chair");
    once->transform().local_position = {0, 2, 5};
    once->add<whisk::SpriteKasanariLoad>()._double = 0.5f;
    eng.add(once);
    EXPECT_FLOAT_EQ(once->transform().local_position.z, 2 * 0.5f - 10);

    GameObject& walker = eng.create("Cat");
    walker.add<whisk::SpriteKasanariUpdate>();
    walker.transform().local_position = {0, -3, 0};
    eng.step(1.f / 60);
    EXPECT_FLOAT_EQ(walker.transform().local_position.z, -3);
}

TEST_F(World, HitAreasCountOnlyWhileTheMainCameraDrawsTheObject) {
    GameObject& seen = figure("Seen", {0, 0});
    GameObject& away = figure("Away", {20, 0});
    seen.add<whisk::IsRendered>();
    away.add<whisk::IsRendered>();
    auto* seen_area = seen.get<engine::BoxHitArea>();
    auto* away_area = away.get<engine::BoxHitArea>();

    frame();
    frame();
    EXPECT_TRUE(seen_area->enabled());
    EXPECT_FALSE(away_area->enabled());
    EXPECT_EQ(engine::HitArea::at(eng, {20, 0}), nullptr);

    // Walking out of view turns the area off from the next frame; back in, on again.
    seen.transform().local_position.x = -20;
    frame();
    frame();
    EXPECT_FALSE(seen_area->enabled());
    away.transform().local_position.x = 1;
    frame();
    frame();
    EXPECT_TRUE(away_area->enabled());

    // A hidden sprite is not drawn either.
    away.get<engine::SpriteRenderer>()->set_enabled(false);
    frame();
    frame();
    EXPECT_FALSE(away_area->enabled());

    // A camera that is not the main one draws, but makes nothing hittable.
    seen.transform().local_position.x = 0;
    camera_object.set_tag("");
    frame();
    frame();
    EXPECT_FALSE(seen_area->enabled());
}

// Writes every drag-over and tap it is told of.
class Figure : public engine::Component {
  public:
    explicit Figure(std::vector<std::string>& log) : log_(log) {
        answer(std::string(Raycast2DObject::Drag_Name), &Figure::drag);
        answer(std::string(Raycast2DObject::Tap_Name), &Figure::tap);
    }

  private:
    void drag() { log_.push_back(object().name() + ".drag"); }
    void tap() { log_.push_back(object().name() + ".tap"); }
    std::vector<std::string>& log_;
};

TEST_F(World, ProbeTellsTheHeldFigureEveryFrameAndTapsOnRelease) {
    std::vector<std::string> log;
    figure("Coin", {1, 1}).add<Figure>(log);
    figure("Cat", {-1, -1}).add<Figure>(log);
    figure("Bare", {1, -1});  // no handlers: ignores the probe
    eng.create("Probe").add<Raycast2DObject>();

    eng.input().pointer_down(screen({1, 1}));
    frame();
    frame();
    frame();
    EXPECT_EQ(log, (std::vector<std::string>{"Coin.drag", "Coin.drag", "Coin.drag"}));

    // Sliding onto another figure tells that one; the tap goes to the one under the release.
    log.clear();
    eng.input().pointer_move(screen({-1, -1}));
    frame();
    eng.input().pointer_up(screen({-1, -1}));
    frame();
    frame();
    EXPECT_EQ(log, (std::vector<std::string>{"Cat.drag", "Cat.tap"}));

    // Empty space, and a figure without handlers, hear nothing.
    log.clear();
    for (Vec2 p : {Vec2{3, 3}, Vec2{1, -1}}) {
        eng.input().pointer_down(screen(p));
        frame();
        eng.input().pointer_up(screen(p));
        frame();
    }
    EXPECT_TRUE(log.empty());

    // A press and release within one frame is a tap alone.
    eng.input().pointer_down(screen({1, 1}));
    eng.input().pointer_up(screen({1, 1}));
    frame();
    EXPECT_EQ(log, (std::vector<std::string>{"Coin.tap"}));
}

TEST_F(World, CursorFollowsTheFinger) {
    GameObject& cursor = eng.create("Cursor");
    cursor.transform().local_position = {0, 0, 4};
    cursor.add<whisk::CursorChk>();

    eng.input().pointer_down(screen({1.5f, -2}));
    frame();
    EXPECT_FLOAT_EQ(cursor.transform().position().x, 1.5f);
    EXPECT_FLOAT_EQ(cursor.transform().position().y, -2);
    EXPECT_FLOAT_EQ(cursor.transform().position().z, 0);
    eng.input().pointer_move(screen({0.5f, 1}));
    frame();
    EXPECT_FLOAT_EQ(cursor.transform().position().x, 0.5f);

    // A finger held still, or none, leaves it where it is.
    cursor.transform().local_position = {9, 9, 0};
    frame();
    eng.input().pointer_up(screen({0.5f, 1}));
    frame();
    frame();
    EXPECT_FLOAT_EQ(cursor.transform().position().x, 9);
}

TEST(Placeholders, LoseTheirPicturesAtCreation) {
    Engine eng;
    GameObject& canvas = engine::ui::create_canvas(eng, "Canvas").object();
    auto panel = GameObject::make("Frame");
    panel->add<engine::ui::Image>();
    panel->add<whisk::ImageVisible>();
    canvas.add_child(panel);
    auto marker = GameObject::make("Spot");
    marker->add<engine::SpriteRenderer>(square());
    marker->add<whisk::SpriteVisible>();
    eng.add(marker);
    eng.step(1.f / 60);
    EXPECT_EQ(panel->get<engine::ui::Image>(), nullptr);
    EXPECT_EQ(marker->get<engine::SpriteRenderer>(), nullptr);
}

}  // namespace
