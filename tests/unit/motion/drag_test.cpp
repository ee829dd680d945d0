// Dragging a picture's floating copy: it follows the finger, flies home when let go, vanishes
// on a drop target, and flies at most once.
#include <gtest/gtest.h>

#include <vector>

#include "engine/engine.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "frames.hpp"
#include "game/ui/Draggable.hpp"
#include "support/finger.hpp"

namespace {

using engine::GameObject;
using engine::Vec2;
namespace ui = engine::ui;

class Drag : public motion_test::Frames {
  protected:
    Drag() {
        GameObject& board = ui::create(canvas, "Board", {720, 1280});
        // Places are given from the parent's centre, while at() reads them from the canvas corner:
        // (-160, -340) here is (200, 300) in the tests.
        dish = &ui::create(board, "Dish", {100, 80}, {200 - 360, 300 - 640});
        // The scale and the colour differ from plain ones, so that the press test can tell they
        // were carried over to the copy.
        dish->transform().local_scale = {1.5f, 1.5f};
        dish->add<ui::Image>().color = engine::Color::rgb(0xc08040);
        draggable = &dish->add<whisk::Draggable>();
        // The seat lies around (500, 900). The other places where the tests let go, such as (500,
        // 600) and (600, 1200), are outside its 200 by 200 square.
        GameObject& seat = ui::create(canvas, "Seat", {200, 200}, {500 - 360, 900 - 640});
        seat.add<ui::Image>();
        seat.add<whisk::Droppable>();
        frame();
    }
    std::vector<GameObject*> copies() const {
        std::vector<GameObject*> out;
        for (const auto& c : canvas.children()) {
            // A destroyed child may still be listed, so it is skipped; otherwise a copy just
            // removed would still count.
            if (!c->destroyed() && c->name() == "Dragging Object") out.push_back(c.get());
        }
        return out;
    }
    GameObject* copy() const {
        auto all = copies();
        // Null stands for no copy and also for more than one, so a non-null result proves there is
        // exactly one.
        return all.size() == 1 ? all.front() : nullptr;
    }
    static Vec2 at(const GameObject* o) { return o->transform().position().xy(); }
    test_support::Finger finger{eng};

    GameObject* dish;
    whisk::Draggable* draggable;
};

TEST_F(Drag, APressMakesACopyAboveTheFingerAndATapFliesItBack) {
    finger.press({200, 300});
    GameObject* c = copy();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c, canvas.children().back().get());  // drawn on top
    EXPECT_EQ(at(c), (Vec2{200, 340}));
    EXPECT_EQ(ui::rect_of(*c).size(), (Vec2{100, 80}));
    EXPECT_EQ(c->transform().local_scale, (Vec2{1.5f, 1.5f}));
    EXPECT_EQ(c->get<ui::Image>()->color, engine::Color::rgb(0xc08040));
    EXPECT_EQ(c->get<whisk::Draggable>(), nullptr);  // a figure, not a second draggable
    // The copy hangs near the finger, above everything else. If it blocked raycasts it could catch
    // the drop in place of the target beneath.
    EXPECT_FALSE(c->get<ui::CanvasGroup>()->blocks_raycasts);

    finger.release({200, 300});
    // 40 pixels at 900 a second: gone within three frames.
    frames(3);
    EXPECT_TRUE(copies().empty());
    EXPECT_EQ(at(dish), (Vec2{200, 300}));
}

TEST_F(Drag, TheCopyFollowsTheDragAndFliesHomeStraightAtAnEvenSpeed) {
    finger.press({200, 300});
    finger.move({300, 500});
    finger.move({500, 600});
    GameObject* c = copy();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(at(c), (Vec2{500, 640}));

    finger.release({500, 600});  // over nothing
    const double let_go = now();
    const Vec2 from = at(c);
    // The copy hangs 40 above the finger, so the flight starts at (300 + 200, 640) and not at the
    // point of release.
    const float distance = (from - Vec2{200, 300}).length();  // 453.5 pixels: 0.50 s
    // After 0.25 s at 900 a second the copy has gone about 225 pixels, close to half the way.
    until(let_go + 0.25);
    ASSERT_EQ(copy(), c);
    const Vec2 half = at(c);
    const float gone = (half - from).length();
    // The tolerance is about 23 pixels of this distance, more than the 15 covered in one frame.
    EXPECT_NEAR(gone / distance, 0.25 * 900 / distance, 0.05);
    // On the straight line home.
    const Vec2 d = Vec2{200, 300} - from;
    // The cross product of the way gone and the way home is zero when both point the same way.
    // Divided by the distance, the limit of 1 allows far less than a pixel off the line.
    EXPECT_NEAR((half.x - from.x) * d.y - (half.y - from.y) * d.x, 0, 1);
    // Two frames are added because the flight can end, and the copy vanish, only on a frame.
    until(let_go + distance / 900 + 2 * motion_test::kFrame);
    EXPECT_TRUE(copies().empty());
    EXPECT_EQ(at(dish), (Vec2{200, 300}));
}

TEST_F(Drag, ADropOnATargetRemovesTheCopyAtOnce) {
    finger.press({200, 300});
    finger.move({350, 600});
    finger.move({500, 900});
    ASSERT_NE(copy(), nullptr);
    finger.release({500, 900});
    EXPECT_TRUE(copies().empty());
    EXPECT_FALSE(draggable->draggingObject);
    // Without a tween there is nothing that could move or end later; the 30 frames confirm it.
    EXPECT_EQ(engine::tweens(eng).count(), 0u);  // nothing flies
    frames(30);
    EXPECT_TRUE(copies().empty());
    EXPECT_EQ(at(dish), (Vec2{200, 300}));
}

TEST_F(Drag, ASecondDragReplacesACopyStillFlyingHome) {
    finger.press({200, 300});
    finger.move({600, 1200});
    finger.release({600, 1200});
    // The way home from (600, 1240) is about 1022 pixels, or 1.1 s, so after two frames the first
    // copy is still in the air.
    frames(2);
    ASSERT_NE(copy(), nullptr);
    finger.press({200, 300});
    // One copy, standing at the place of the press, means that the old one is gone and this is the
    // new one.
    EXPECT_EQ(copies().size(), 1u);
    EXPECT_EQ(at(copy()), (Vec2{200, 340}));
}

TEST_F(Drag, AReturnAfterADropDoesNothingAndACopyFliesOnce) {
    // Further returns, whatever their order, leave the flight home as it is.
    finger.press({200, 300});
    finger.move({400, 700});
    finger.release({400, 700});
    GameObject* c = copy();
    ASSERT_NE(c, nullptr);
    // The flight from (400, 740) takes about 0.54 s, so ten frames, or 0.17 s, leave it well under
    // way.
    frames(5);
    const Vec2 flying = at(c);
    draggable->obj_return();
    // The target is far from home. If this second start were taken, the copy would turn away and
    // its distance from (200, 300) would grow.
    c->get<whisk::Move_End>()->Tween_Start({700, 1200, 0});
    frames(5);
    EXPECT_LT((at(c) - Vec2{200, 300}).length(), (flying - Vec2{200, 300}).length());
    frames(60);
    EXPECT_TRUE(copies().empty());

    // A copy destroyed as a drop does it: the releases after it send nothing home.
    finger.press({200, 300});
    finger.move({400, 700});
    // The copy goes while the finger is still down, so the release and the later obj_return both
    // find nothing to send home.
    draggable->Drag_Destroy();
    finger.release({400, 700});
    EXPECT_EQ(engine::tweens(eng).count(), 0u);
    EXPECT_TRUE(copies().empty());
    draggable->obj_return();
    EXPECT_EQ(engine::tweens(eng).count(), 0u);
}

}  // namespace
