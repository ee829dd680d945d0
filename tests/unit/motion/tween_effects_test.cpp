// The pulse, the squash, the bob, the walk along way-points and the sliding panels.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/engine.hpp"
#include "engine/tween/tween.hpp"
#include "frames.hpp"
#include "game/ui/TweenBasic.hpp"
#include "game/ui/UIController.hpp"

namespace {

using engine::GameObject;
using engine::Vec3;

class Effects : public motion_test::Frames {
  protected:
    // A pulse from scale 1 to 2 and again, 0.5 s a cycle, playing from its creation.
    whisk::TweenPoyonPoyon& pulse(int loop_Cnt) {
        // The fields are filled before the object joins the engine, because the effect is set up
        // and starts playing on joining.
        auto o = GameObject::make("Button");
        auto& p = o->add<whisk::TweenPoyonPoyon>();
        p.bigScale = 2;
        p.speed = 0.5f;
        p.tween_Loop = whisk::loopType::loop;
        p.tween_Easetype = whisk::easetypeType::easeInOutSine;
        p.loop_Cnt = loop_Cnt;
        eng.add(o);
        return p;
    }
    static float scale(const engine::Component& c) { return c.object().transform().local_scale.x; }
};

TEST_F(Effects, PulseStopsAfterItsCountAndShrinksBack) {
    struct Case {
        int loop_Cnt;
        double last_completion;
    };
    // A count of 0 is one run, like 1.
    for (const Case& c : {Case{3, 1.5}, Case{1, 0.5}, Case{0, 0.5}}) {
        SCOPED_TRACE(c.loop_Cnt);
        // The clock runs on from case to case, so the times are counted from each start.
        const double t0 = now();
        auto& p = pulse(c.loop_Cnt);
        EXPECT_EQ(p.easetype_string, "easeInOutSine");
        EXPECT_EQ(p.loop_string, "loop");
        // At nine tenths of the last cycle the sine easing stands at about 0.98, so the scale is
        // about 1.98.
        until(t0 + c.last_completion - 0.05);
        EXPECT_GT(scale(p), 1.8f);  // still pulsing, near the top of a cycle
        // Shrinking back takes 0.2 s; the rest is a margin of three frames.
        until(t0 + c.last_completion + 0.25);
        EXPECT_FLOAT_EQ(scale(p), 1);
        EXPECT_FALSE(engine::tweens(eng).running(p.object()));
        until(t0 + c.last_completion + 2);
        EXPECT_FLOAT_EQ(scale(p), 1);
        // The pulse is removed before the next case adds its own.
        p.object().destroy();
        frame();
    }
}

TEST_F(Effects, PulseForEverUntilStoppedThenBackIn0_2s) {
    auto& p = pulse(-1);
    // Ten and a half cycles in, the scale is about 1.5, far enough from 1 for the shrinking to be
    // seen.
    until(5.25);
    EXPECT_TRUE(engine::tweens(eng).running(p.object()));
    EXPECT_GT(scale(p), 1.2f);
    p.Tween_Play(false);
    until(5.25 + 0.1);
    EXPECT_GT(scale(p), 1);
    until(5.25 + 0.2 + motion_test::kFrame);
    EXPECT_FLOAT_EQ(scale(p), 1);
    EXPECT_FLOAT_EQ(p.object().transform().local_scale.y, 1);
}

TEST_F(Effects, PulseShrinksBackToTheScaleItStartedAt) {
    auto o = GameObject::make("Equipment");
    // A starting scale other than 1 tells a return to the recorded scale from a return to plain 1.
    o->transform().local_scale = {0.5f, 0.5f};
    auto& p = o->add<whisk::TweenPoyonPoyon>();
    // This holds back the playing only: syokiSclase is still recorded on joining, before the first
    // Tween_Play needs it.
    p.tween_move = false;  // set up, but still
    eng.add(o);
    EXPECT_FLOAT_EQ(p.syokiSclase, 0.5f);
    until(1);
    EXPECT_FLOAT_EQ(scale(p), 0.5f);
    p.Tween_Play(true);
    until(1.5);
    p.Tween_Play(false);
    until(2);
    EXPECT_FLOAT_EQ(scale(p), 0.5f);
}

TEST_F(Effects, SquashGrowsShrinksAndSettles) {
    GameObject& o = eng.create("Pot");
    auto& squash = o.add<whisk::TweenPoyon>();
    squash.PoyonStart();
    float most = 1, least = 1;
    double most_at = 0, least_at = 0;
    while (now() < 1) {
        frame();
        // The largest and smallest scale are kept with their times, which gives the order of the
        // effect: up to 1.2 by 0.3 s, down to 0.8 by 0.5 s, then back to 1.
        const float s = o.transform().local_scale.x;
        if (s > most) most = s, most_at = now();
        if (s < least) least = s, least_at = now();
        EXPECT_FLOAT_EQ(o.transform().local_scale.y, s);
    }
    EXPECT_NEAR(most, 1.2f, 1e-3);
    EXPECT_NEAR(least, 0.8f, 1e-3);
    EXPECT_NEAR(most_at, 0.3, 0.03);
    EXPECT_NEAR(least_at, 0.5, 0.03);
    EXPECT_FLOAT_EQ(o.transform().local_scale.x, 1);
}

TEST_F(Effects, BobGoesRoundFourPointsAndStopsWhereItStood) {
    GameObject& o = eng.create("Arrow");
    o.transform().local_position = {1, 1, 0};
    auto& bob = o.add<whisk::TweenUpDown>();
    bob.haba_UpDown = 2;
    bob.haba_RightLeft = 4;
    bob.speed = 1;
    bob.tween_Loop = whisk::loopType::loop;
    bob.loop_Cnt = 2;
    // The path is built in the first frame, from the place where the object stands then.
    frame();
    ASSERT_EQ(bob.path.size(), 4u);
    // Each width is halved and laid to both sides of (1, 1): 4 gives 2 in x and 2 gives 1 in y.
    // The round goes low left, middle, high right, middle.
    EXPECT_EQ(bob.path[0], (Vec3{-1, 0, 0}));
    EXPECT_EQ(bob.path[1], (Vec3{1, 1, 0}));
    EXPECT_EQ(bob.path[2], (Vec3{3, 2, 0}));
    EXPECT_EQ(bob.path[3], (Vec3{1, 1, 0}));
    EXPECT_EQ(bob.loop_string, "loop");

    float lowest = 1;
    // The two rounds of 1 s are watched up to just before their end, and the low point at y 0 must
    // be reached.
    while (now() < 1.9) {
        frame();
        lowest = std::min(lowest, o.transform().local_position.y);
    }
    EXPECT_NEAR(lowest, 0, 0.05f);
    // Two rounds, then back to where it stood and still.
    until(4);
    EXPECT_FALSE(engine::tweens(eng).running(o));
    EXPECT_NEAR(o.transform().local_position.x, 1, 1e-4);
    EXPECT_NEAR(o.transform().local_position.y, 1, 1e-4);
}

TEST_F(Effects, WalkAlongWayPointsPausesAndResumes) {
    GameObject& a = eng.create("A");
    a.transform().local_position = {2, 0, 0};
    GameObject& b = eng.create("B");
    b.transform().local_position = {2, 2, 0};
    GameObject& walker = eng.create("Walker");
    auto& walk = walker.add<whisk::TweenPash>();
    // From the origin over A to B the way is 4 long, and the walker covers 2 a second. The
    // way-points are plain pointers, so both objects must outlive the walk.
    walk.path = {&a, &b};
    walk.speed = 2;
    walk.tween_move = false;
    until(0.5);
    EXPECT_EQ(walker.transform().position(), (Vec3{0, 0, 0}));
    walk.Tween_Play(true);
    until(1);
    EXPECT_NEAR(walker.transform().position().x, 1, 0.05f);
    // The second spent waiting must not count: the walk goes on from x 1, not from where it would
    // have been.
    walk.Tween_Play(false);
    until(2);
    EXPECT_NEAR(walker.transform().position().x, 1, 0.05f);
    walk.Tween_Play(true);
    // With 3 of the 4 left at 2 a second, the walk resumed at 2 s ends at 3.5 s.
    until(3.6);
    EXPECT_NEAR(walker.transform().position().x, 2, 1e-4);
    EXPECT_NEAR(walker.transform().position().y, 2, 1e-4);
}

TEST_F(Effects, PanelsSlideInAndOutAndTheControllerGoesOnceAfterAPress) {
    GameObject& left = eng.create("Left");
    left.transform().local_position = {1, 3, 0};
    GameObject& right = eng.create("Right");
    right.transform().local_position = {2, -3, 0};
    GameObject& o = eng.create("Intro");
    auto& c = o.add<whisk::UIController>();
    c.Left = {&left};
    c.Right = {&right};
    c.TIME = 1;
    frame();
    // The panels start from x -5 and 5 and slide to the places they were given; after one frame
    // they have hardly left the sides.
    EXPECT_NEAR(left.transform().local_position.x, -5, 0.2f);
    EXPECT_NEAR(right.transform().local_position.x, 5, 0.2f);
    until(1.2);
    EXPECT_EQ(left.transform().local_position, (Vec3{1, 3, 0}));
    EXPECT_EQ(right.transform().local_position, (Vec3{2, -3, 0}));

    // The object is destroyed at the end of the leave, so only this reference may be asked about
    // it then.
    const engine::ObjectRef intro = &o;
    eng.input().pointer_down({100, 100});
    frame();
    const double pressed = now();
    eng.input().pointer_up({100, 100});
    until(pressed + 0.5);
    // If this press began the leave again, the object would last until about 2 s after the first
    // press and the last check would fail.
    eng.input().pointer_down({100, 100});  // a second press changes nothing of the leave
    frame();
    eng.input().pointer_up({100, 100});
    // The leave ends 1.5 s after the press; looking two frames before and two after pins that down
    // without depending on a single frame.
    until(pressed + 1.5 - 2 * motion_test::kFrame);
    EXPECT_TRUE(intro);
    EXPECT_LT(left.transform().local_position.x, -4);
    EXPECT_GT(right.transform().local_position.x, 4);
    until(pressed + 1.5 + 2 * motion_test::kFrame);
    EXPECT_FALSE(intro);
}

}  // namespace
