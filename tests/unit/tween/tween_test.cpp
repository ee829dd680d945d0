#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/tween/tween.hpp"

namespace {

using engine::Engine;
using engine::GameObject;
using engine::Loop;
using engine::TweenKind;
using engine::Vec3;

// Answers the completion operations the way screen pieces do, by name with an int.
class Handler : public engine::Component {
  public:
    std::vector<int> got;
    Handler() { answer("CompleteHandler", &Handler::CompleteHandler); }
    void CompleteHandler(int nam) { got.push_back(nam); }
};

// Walks on by itself: its completion handler starts the next leg.
class Walker : public engine::Component {
  public:
    float next_x = 0;
    Walker() { answer("Leg_End", &Walker::Leg_End); }
    void Leg_End() {
        if (next_x == 0) return;
        float x = next_x;
        next_x = 0;
        engine::tweens(engine()).move_local_to(object(), {x, 0, 0},
                                               {.duration = 1, .complete_op = "Leg_End"});
    }
};

class Faded : public engine::Component, public engine::AlphaTarget {
  public:
    explicit Faded(float a) : a_(a) {}
    float alpha() const override { return a_; }
    void set_alpha(float a) override { a_ = a; }

  private:
    float a_;
};

class Tweening : public testing::Test {
  protected:
    void SetUp() override { engine::take_log_lines(); }
    void run(int frames, float dt) {
        for (int i = 0; i < frames; ++i) eng.step(dt);
    }
    float x() const { return cat.transform().local_position.x; }

    Engine eng;
    GameObject& cat = eng.create("Cat");
    engine::Tweens& tw = engine::tweens(eng);
};

TEST_F(Tweening, TheSystemIsAddedOnceAndStepsOnScaledGameTime) {
    EXPECT_EQ(&engine::tweens(eng), &tw);
    int done = 0;
    tw.move_local_to(cat, {4, 0, 0}, {.duration = 2, .on_complete = [&] { ++done; }});
    eng.set_time_scale(0.5f);
    run(2, 1);  // one second of game time
    EXPECT_FLOAT_EQ(x(), 2);
    eng.set_time_scale(0);
    run(10, 1);
    EXPECT_FLOAT_EQ(x(), 2);
    eng.set_time_scale(1);
    run(1, 1);
    EXPECT_FLOAT_EQ(x(), 4);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(tw.count(), 0u);
}

TEST_F(Tweening, WorldAndLocalTargetsUnderAMovedParent) {
    auto& room = eng.create("Room");
    room.transform().local_position = {10, 0, 1};
    room.transform().local_scale = {2, 2};
    auto& a = room.create_child("A");
    auto& b = room.create_child("B");
    tw.move_to(a, {14, 2, 1}, {.duration = 1});
    tw.move_local_to(b, {1, 1, 0}, {.duration = 1});
    run(2, 0.25f);
    EXPECT_FLOAT_EQ(a.transform().position().x, 12);
    EXPECT_FLOAT_EQ(a.transform().position().y, 1);
    EXPECT_FLOAT_EQ(b.transform().local_position.x, 0.5f);
    run(2, 0.25f);
    EXPECT_FLOAT_EQ(a.transform().local_position.x, 2);  // (14 - 10) / 2
    EXPECT_FLOAT_EQ(a.transform().local_position.y, 1);
    EXPECT_EQ(b.transform().local_position, (Vec3{1, 1, 0}));
}

TEST_F(Tweening, CompletionByNameCarriesItsArgument) {
    auto& h = cat.add<Handler>();
    auto& board = eng.create("Board");
    auto& other = board.add<Handler>();
    tw.move_local_to(cat, {1, 0, 0},
                     {.duration = 1, .complete_op = "CompleteHandler", .complete_arg = 11});
    tw.scale_to(cat, {2, 2},
                {.duration = 0.5f,
                 .complete_op = "CompleteHandler",
                 .complete_arg = 4,
                 .complete_target = &board});
    run(3, 0.25f);
    EXPECT_TRUE(h.got.empty());
    EXPECT_EQ(other.got, (std::vector<int>{4}));
    run(1, 0.25f);
    EXPECT_EQ(h.got, (std::vector<int>{11}));
    // A target without the operation ignores it.
    tw.move_local_to(cat, {0, 0, 0}, {.duration = 0.1f, .complete_op = "Nobody_Answers"});
    run(1, 0.25f);
    EXPECT_EQ(h.got.size(), 1u);
}

TEST_F(Tweening, AnUnknownNameFailsTheCallAndSaysWhich) {
    auto bad_ease = tw.move_local_to(cat, {5, 0, 0}, {.ease = "easeInQuadd"});
    auto bad_loop = tw.scale_to(cat, {2, 2}, {.loop = std::string("yoyo")});
    auto bad_path = tw.move_path(cat, {});
    EXPECT_FALSE(bad_ease);
    EXPECT_FALSE(bad_loop);
    EXPECT_FALSE(bad_path);
    EXPECT_FALSE(bad_ease.running());
    auto lines = engine::take_log_lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[0].find("easeInQuadd"), std::string::npos);
    EXPECT_NE(lines[1].find("yoyo"), std::string::npos);
    run(5, 0.5f);
    EXPECT_EQ(x(), 0.f);
    EXPECT_EQ(tw.count(), 0u);
    // Good names, as text or in code.
    EXPECT_TRUE(tw.move_local_to(cat, {5, 0, 0}, {.ease = "easeOutQuad", .loop = "pingPong"}));
    EXPECT_TRUE(tw.scale_to(cat, {2, 2}, {.ease = engine::Ease::spring}));
}

TEST_F(Tweening, LoopKindsAndCounts) {
    struct Case {
        Loop loop;
        engine::Ease ease;
        float mid_second;                // value 1.25 s in (a quarter into the second cycle)
        std::vector<float> completions;  // value at each completion
    };
    const Case cases[] = {
        {Loop::loop, engine::Ease::linear, 0.25f, {1, 1, 1}},
        {Loop::pingPong, engine::Ease::linear, 0.75f, {1, 0, 1}},
        // Backwards means the curve played backwards: easeInQuad at 0.75.
        {Loop::pingPong, engine::Ease::easeInQuad, 0.5625f, {1, 0, 1}},
        {Loop::incremental, engine::Ease::linear, 1.25f, {1, 2, 3}},
        {Loop::none, engine::Ease::linear, 1, {1}},
    };
    for (const auto& c : cases) {
        auto& o = eng.create("Looper");
        float v = -1;
        std::vector<float> seen;
        auto t = tw.value(
            o, 0, 1, [&](float f) { v = f; },
            {.duration = 1, .ease = c.ease, .loop = c.loop, .loops = 3, .on_complete = [&] {
                 seen.push_back(v);
             }});
        run(5, 0.25f);
        EXPECT_FLOAT_EQ(v, c.mid_second) << engine::name_of(c.loop);
        run(15, 0.25f);
        EXPECT_EQ(seen, c.completions) << engine::name_of(c.loop);
        EXPECT_FALSE(t.running());
        EXPECT_EQ(v, c.completions.back());
        o.destroy();
    }
}

TEST_F(Tweening, ForeverKeepsGoingAndHandsOverTheRestOfTheFrame) {
    int cycles = 0;
    float v = 0;
    auto t = tw.value(cat, 0, 1, [&](float f) { v = f; },
                      {.duration = 1, .loop = "loop", .on_complete = [&] { ++cycles; }});
    run(4, 0.3f);  // 1.2 s: a cycle done and 0.2 s into the next
    EXPECT_EQ(cycles, 1);
    EXPECT_NEAR(v, 0.2f, 1e-5f);
    run(1, 2.5f);  // 3.7 s: two more cycles end inside one frame
    EXPECT_EQ(cycles, 3);
    EXPECT_NEAR(v, 0.7f, 1e-4f);
    run(300, 0.1f);
    EXPECT_EQ(cycles, 33);
    EXPECT_TRUE(t.running());

    auto& ping = eng.create("Ping");
    float p = 0;
    tw.value(ping, 0, 1, [&](float f) { p = f; }, {.duration = 1, .loop = Loop::pingPong});
    run(4, 0.3f);
    EXPECT_NEAR(p, 0.8f, 1e-5f);
}

TEST_F(Tweening, AChainLosesNothingAtItsJoints) {
    // Through the completion function: three legs of 0.1 s within one frame of 0.25 s.
    tw.move_local_to(cat, {1, 0, 0},
                     {.duration = 0.1f, .on_complete = [&] {
                          tw.move_local_to(
                              cat, {2, 0, 0},
                              {.duration = 0.1f, .on_complete = [&] {
                                   tw.move_local_to(cat, {3, 0, 0}, {.duration = 0.1f});
                               }});
                      }});
    run(1, 0.25f);
    EXPECT_NEAR(x(), 2.5f, 1e-4f);

    // Through an operation by name, the way screen pieces chain their moves.
    auto& dog = eng.create("Dog");
    auto& w = dog.add<Walker>();
    w.next_x = 2;
    tw.move_local_to(dog, {1, 0, 0}, {.duration = 1, .complete_op = "Leg_End"});
    run(4, 0.3f);
    EXPECT_NEAR(dog.transform().local_position.x, 1.2f, 1e-5f);

    // After a delay too: 0.5 s of waiting, then 0.1 s of a 1 s walk.
    auto& owl = eng.create("Owl");
    tw.move_local_to(owl, {1, 0, 0}, {.duration = 1, .delay = 0.5f});
    run(2, 0.3f);
    EXPECT_NEAR(owl.transform().local_position.x, 0.1f, 1e-5f);
}

TEST_F(Tweening, StartValuesAreReadWhenTheFirstCycleBegins) {
    tw.move_local_to(cat, {10, 0, 0}, {.duration = 1, .delay = 1});
    run(1, 0.5f);
    cat.transform().local_position.x = 6;  // moved by something else while it waits
    run(2, 0.5f);                          // 1.5 s: half-way from 6
    EXPECT_FLOAT_EQ(x(), 8);
}

TEST_F(Tweening, ATweenMadeDuringAFrameFirstMovesWithTheNext) {
    class Starter : public engine::Component {
      protected:
        void update() override {
            if (done_) return;
            done_ = true;
            engine::tweens(engine()).move_local_to(object(), {1, 0, 0}, {.duration = 1});
        }

      private:
        bool done_ = false;
    };
    cat.add<Starter>();
    run(1, 0.25f);  // update() makes the tween in this frame
    EXPECT_EQ(x(), 0.f);
    run(1, 0.25f);
    EXPECT_FLOAT_EQ(x(), 0.25f);
}

TEST_F(Tweening, ZeroDurationCompletesAtOnce) {
    auto& h = cat.add<Handler>();
    auto t = tw.move_local_to(cat, {3, 0, 0},
                              {.duration = 0, .complete_op = "CompleteHandler", .complete_arg = 1});
    EXPECT_TRUE(t);
    EXPECT_FALSE(t.running());
    EXPECT_EQ(x(), 3.f);
    EXPECT_EQ(h.got, (std::vector<int>{1}));

    // A time that is no number is no time, never a NaN position.
    tw.move_local_to(cat, {5, 0, 0}, {.duration = std::numeric_limits<float>::quiet_NaN()});
    EXPECT_EQ(x(), 5.f);

    // With a delay it completes when the delay is over; counted loops all at once.
    int n = 0;
    tw.scale_to(cat, {2, 2}, {.duration = 0, .delay = 0.5f, .on_complete = [&] { ++n; }});
    run(1, 0.25f);
    EXPECT_EQ(n, 0);
    run(1, 0.25f);
    EXPECT_EQ(n, 1);
    tw.rotate_local_to(cat, 90,
                       {.duration = 0, .loop = "loop", .loops = 3, .on_complete = [&] { ++n; }});
    EXPECT_EQ(n, 4);

    // For ever with no length: once a frame rather than a hang.
    auto& o = eng.create("Spin");
    int k = 0;
    tw.value(o, 0, 1, nullptr, {.duration = 0, .loop = "loop", .on_complete = [&] { ++k; }});
    run(3, 0.1f);
    EXPECT_EQ(k, 4);
}

TEST_F(Tweening, ANewMoveReplacesTheRunningOne) {
    auto& h = cat.add<Handler>();
    auto first = tw.move_local_to(
        cat, {10, 0, 0}, {.duration = 1, .complete_op = "CompleteHandler", .complete_arg = 1});
    auto pulse = tw.scale_to(cat, {2, 2}, {.duration = 1});
    auto& dog = eng.create("Dog");
    tw.move_local_to(dog, {10, 0, 0}, {.duration = 1});
    run(2, 0.25f);
    EXPECT_FLOAT_EQ(x(), 5);
    // A path is a move too.
    tw.move_local_path(cat, {{5, 4, 0}},
                       {.duration = 1, .complete_op = "CompleteHandler", .complete_arg = 2});
    EXPECT_FALSE(first.running());
    EXPECT_TRUE(pulse.running());
    run(4, 0.25f);
    EXPECT_EQ(cat.transform().local_position, (Vec3{5, 4, 0}));
    EXPECT_EQ(h.got, (std::vector<int>{2}));
    EXPECT_EQ(dog.transform().local_position.x, 10.f);
    EXPECT_EQ(cat.transform().local_scale, (engine::Vec2{2, 2}));

    // Values animate what their function says, so two of them run side by side.
    float a = 0, b = 0;
    tw.value(cat, 0, 1, [&](float f) { a = f; }, {.duration = 1});
    tw.value(cat, 0, 2, [&](float f) { b = f; }, {.duration = 1});
    run(4, 0.25f);
    EXPECT_EQ(a, 1.f);
    EXPECT_EQ(b, 2.f);
}

TEST_F(Tweening, KillPauseAndPlayByObject) {
    int done = 0;
    auto count = [&] { ++done; };
    tw.move_local_to(cat, {4, 0, 0}, {.duration = 1, .on_complete = count});
    tw.scale_to(cat, {3, 3}, {.duration = 1, .on_complete = count});
    run(2, 0.25f);
    tw.pause(cat);
    run(8, 0.25f);
    EXPECT_FLOAT_EQ(x(), 2);
    EXPECT_TRUE(tw.running(cat));
    tw.play(cat);
    run(1, 0.25f);
    EXPECT_FLOAT_EQ(x(), 3);
    tw.kill(cat, TweenKind::scale);
    EXPECT_TRUE(tw.running(cat, TweenKind::move));
    EXPECT_FALSE(tw.running(cat, TweenKind::scale));
    run(4, 0.25f);
    EXPECT_EQ(x(), 4.f);
    EXPECT_FLOAT_EQ(cat.transform().local_scale.x, 2.5f);
    EXPECT_EQ(done, 1);

    // A paused delay waits too; kill drops everything without completion.
    auto t = tw.move_local_to(cat, {0, 0, 0}, {.duration = 1, .delay = 1, .on_complete = count});
    t.pause();
    run(8, 0.25f);
    EXPECT_EQ(x(), 4.f);
    t.play();
    run(6, 0.25f);
    EXPECT_FLOAT_EQ(x(), 2);
    tw.kill(cat);
    run(8, 0.25f);
    EXPECT_FLOAT_EQ(x(), 2);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(tw.count(), 0u);
}

TEST_F(Tweening, ATweenDiesWithItsObject) {
    auto& h = cat.add<Handler>();
    int steps = 0, done = 0;
    tw.value(cat, 0, 1, [&](float) { h.got.push_back(++steps); },
             {.duration = 1, .on_complete = [&] { ++done; }});
    tw.move_local_to(cat, {1, 0, 0}, {.duration = 1, .complete_op = "CompleteHandler"});
    run(2, 0.25f);
    cat.destroy();
    run(8, 0.25f);
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(tw.count(), 0u);

    // A completion target that has gone, and an object destroyed from its own completion.
    auto& board = eng.create("Board");
    auto& dog = eng.create("Dog");
    tw.move_local_to(
        dog, {1, 0, 0},
        {.duration = 0.5f, .complete_op = "CompleteHandler", .complete_target = &board});
    board.destroy();
    auto& owl = eng.create("Owl");
    tw.move_local_to(owl, {1, 0, 0},
                     {.duration = 0.5f, .loop = "loop", .on_complete = [&] { owl.destroy(); }});
    run(4, 0.25f);
    EXPECT_EQ(dog.transform().local_position.x, 1.f);
    EXPECT_EQ(tw.count(), 0u);

    // A whole scene going away takes its tweens with it.
    eng.register_scene("Next", [](Engine&) {});
    auto& fox = eng.create("Fox");
    tw.move_local_to(fox, {1, 0, 0}, {.duration = 5});
    eng.load_scene_now("Next");
    run(2, 0.25f);
    EXPECT_EQ(tw.count(), 0u);
}

TEST_F(Tweening, AnInactiveObjectsTweenWaitsForIt) {
    auto& h = cat.add<Handler>();
    tw.move_local_to(cat, {1, 0, 0},
                     {.duration = 1, .complete_op = "CompleteHandler", .complete_arg = 5});
    run(2, 0.25f);
    cat.set_active(false);
    run(8, 0.25f);
    EXPECT_FLOAT_EQ(x(), 0.5f);
    cat.set_active(true);
    run(2, 0.25f);
    EXPECT_EQ(x(), 1.f);
    EXPECT_EQ(h.got, (std::vector<int>{5}));
}

TEST_F(Tweening, PathsRunAtAnEvenSpeedFromWhereTheObjectStands) {
    cat.transform().local_position = {-1, 0, 0};
    // -1 -> 0 -> 1 along x, then 3 up: five units in all.
    tw.move_local_path(cat, {{0, 0, 0}, {1, 0, 0}, {1, 3, 0}}, {.duration = 5});
    run(1, 1);
    EXPECT_NEAR(x(), 0, 1e-5f);
    run(2, 1);
    EXPECT_NEAR(x(), 1, 1e-5f);
    EXPECT_NEAR(cat.transform().local_position.y, 1, 1e-5f);
    run(2, 1);
    EXPECT_EQ(cat.transform().local_position, (Vec3{1, 3, 0}));

    // An incremental loop goes on by the whole path; a closed path stays on its loop.
    auto& dog = eng.create("Dog");
    tw.move_local_path(dog, {{1, 0, 0}, {1, 1, 0}},
                       {.duration = 1, .loop = "incremental", .loops = 2});
    run(4, 0.5f);
    EXPECT_EQ(dog.transform().local_position, (Vec3{2, 2, 0}));
}

TEST_F(Tweening, ACurvedPathPassesThroughItsWayPointsSmoothly) {
    auto& room = eng.create("Room");
    room.transform().local_position = {100, 0, 0};
    auto& dog = room.create_child("Dog");
    dog.transform().local_position = {0, 0, 0};
    const Vec3 way[] = {{102, 2, 0}, {104, 0, 0}};
    tw.move_path(dog, {way[0], way[1]}, {.duration = 1}, engine::PathShape::curve);
    float nearest = 1e9f, widest = 0, travelled = 0, longest_step = 0;
    Vec3 last = dog.transform().position();
    for (int i = 0; i < 1000; ++i) {
        eng.step(0.001f);
        Vec3 p = dog.transform().position();
        Vec3 d = p - way[0];
        nearest = std::min(nearest, std::sqrt(d.x * d.x + d.y * d.y));
        // On straight segments the first half would lie on the line y = x - 100.
        if (p.x < 102) widest = std::max(widest, std::abs(p.y - (p.x - 100)));
        Vec3 s = p - last;
        float step = std::sqrt(s.x * s.x + s.y * s.y);
        travelled += step;
        longest_step = std::max(longest_step, step);
        last = p;
    }
    EXPECT_LT(nearest, 0.01f);
    EXPECT_GT(widest, 0.1f);
    // An even speed: no step much longer than the average one.
    EXPECT_LT(longest_step, 1.2f * travelled / 1000);
    EXPECT_NEAR(dog.transform().position().x, way[1].x, 1e-4f);
    EXPECT_NEAR(dog.transform().position().y, way[1].y, 1e-4f);
}

TEST_F(Tweening, TurnsTheShortWayAndHoldsAWorldAngle) {
    cat.transform().local_rotation = 350;
    tw.rotate_local_to(cat, 10, {.duration = 1});
    run(1, 0.5f);
    EXPECT_NEAR(std::fmod(cat.transform().local_rotation + 360, 360.f), 0, 1e-3f);
    run(1, 0.5f);
    EXPECT_EQ(cat.transform().local_rotation, 10.f);

    // A world angle holds while the parent goes on turning.
    auto& wheel = eng.create("Wheel");
    auto& picture = wheel.create_child("Picture");
    tw.rotate_to(picture, 90, {.duration = 1});
    for (int i = 1; i <= 4; ++i) {
        wheel.transform().local_rotation = 30.f * static_cast<float>(i);
        eng.step(0.25f);
        // It began at 30, where the first turn of the wheel had taken it.
        EXPECT_NEAR(picture.transform().rotation(), 30 + 60 * 0.25f * static_cast<float>(i), 1e-3f)
            << i;
    }
    EXPECT_NEAR(picture.transform().rotation(), 90, 1e-4f);
}

TEST_F(Tweening, FadesEveryAlphaTargetFromItsOwnAlpha) {
    auto& sprite = cat.add<Faded>(1.f);
    auto& shadow = cat.add<Faded>(0.5f);
    tw.alpha_to(cat, 0, {.duration = 1});
    run(2, 0.25f);
    EXPECT_FLOAT_EQ(sprite.alpha(), 0.5f);
    EXPECT_FLOAT_EQ(shadow.alpha(), 0.25f);
    run(2, 0.25f);
    EXPECT_EQ(sprite.alpha(), 0.f);

    // An overshooting curve never passes opaque; a component removed mid-fade is left alone.
    float highest = 0;
    tw.alpha_to(cat, 1, {.duration = 1, .ease = "easeOutBack"});
    for (int i = 0; i < 10; ++i) {
        eng.step(0.1f);
        highest = std::max(highest, sprite.alpha());
        if (i == 3) shadow.destroy();
    }
    EXPECT_EQ(highest, 1.f);
}

}  // namespace
