// Progress bars: the fill's width for a value, and the running bar.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/engine.hpp"
#include "game/ui/Bar.hpp"

namespace {

using engine::GameObject;

constexpr float kFull = 2.5f;  // the fill's x scale when full

// A bar whose fill is drawn full, as it is laid out.
template <typename B>
struct Built {
    explicit Built(engine::Engine& eng) {
        auto root = GameObject::make("Bar");
        auto colour = GameObject::make("BarColor");
        // The y scale is neither 0 nor 1, so a bar that wrote y as well as x would show.
        colour->transform().local_scale = {kFull, 0.75f};
        fill = colour.get();
        root->add_child(colour);
        bar = &root->template add<B>();
        eng.add(root);
    }
    float width() const { return fill->transform().local_scale.x; }
    GameObject* fill;
    B* bar;
};

TEST(Bar, FillsInProportionUpToFull) {
    struct Case {
        float full, value, width;
    };
    // A value above the full one is clipped: 450 of 300 still gives 2.5, not 3.75, while 1 of 4
    // gives 0.625.
    for (const Case& c : {Case{300, 150, kFull / 2}, Case{300, 450, kFull}, Case{300, 0, 0},
                          Case{300, 300, kFull}, Case{4, 1, kFull / 4},
                          // No full value: empty, never a division by zero.
                          Case{0, 0, 0}, Case{0, 5, 0}}) {
        engine::Engine eng;
        Built<whisk::Bar> b(eng);
        b.bar->SetBar(c.full);
        b.bar->SetCnt(c.value);
        EXPECT_FLOAT_EQ(b.width(), c.width) << c.full << " " << c.value;
        EXPECT_FALSE(std::isnan(b.width()));
        EXPECT_FLOAT_EQ(b.fill->transform().local_scale.y, 0.75f);
    }
}

TEST(Bar, SetMaxShowsFull) {
    engine::Engine eng;
    Built<whisk::Bar> b(eng);
    b.bar->SetBar(300);
    b.bar->SetCnt(150);
    // The count has to rise with the width, from 150 to 300, so that both tell the same.
    b.bar->SetMax();
    EXPECT_FLOAT_EQ(b.width(), kFull);
    EXPECT_FLOAT_EQ(b.bar->_jikan_cnt, 300);
}

TEST(BarMove, RunsToItsTargetAtItsSpeedAndStopsAtFull) {
    engine::Engine eng;
    Built<whisk::BarMove> b(eng);
    // Full value, step and starting value: 20 of 100 is a fifth of 2.5, so 0.5. Nothing is left to
    // run, so BarMoveChk is true from the start.
    b.bar->SetBar(100, 10, 20);
    EXPECT_FLOAT_EQ(b.width(), kFull / 5);
    EXPECT_TRUE(b.bar->BarMoveChk());

    b.bar->SetCnt(45);  // 30, 40, 45
    // The step of 10 is taken per engine step, not per second, and BarMoveChk stays false while
    // the target is ahead.
    for (float shown : {30.f, 40.f}) {
        eng.step(1.f / 60);
        EXPECT_FLOAT_EQ(b.bar->_jikan_genzai, shown);
        EXPECT_FALSE(b.bar->BarMoveChk());
    }
    // A whole step would reach 50, so the last one is cut short to land on 45.
    eng.step(1.f / 60);
    EXPECT_TRUE(b.bar->BarMoveChk());
    EXPECT_FLOAT_EQ(b.width(), kFull * 0.45f);

    // Only 5 remain, less than one step of 10, so a plain subtraction would end at 35.
    b.bar->SetCnt(40);  // down as well, without passing the target
    eng.step(1.f / 60);
    EXPECT_FLOAT_EQ(b.bar->_jikan_genzai, 40);

    b.bar->SetCnt(250);  // clipped at full, target and all
    // From 40 to 100 takes six steps; the other four show that the bar stays there.
    for (int i = 0; i < 10; ++i) eng.step(1.f / 60);
    EXPECT_FLOAT_EQ(b.bar->_jikan_genzai, 100);
    EXPECT_FLOAT_EQ(b.bar->_jikan_cnt, 100);
    EXPECT_TRUE(b.bar->BarMoveChk());
    EXPECT_FLOAT_EQ(b.width(), kFull);
}

TEST(BarMove, WithoutAFullValueShowsEmpty) {
    engine::Engine eng;
    Built<whisk::BarMove> b(eng);
    b.bar->SetBar(0, 1, 0);
    b.bar->SetCnt(3);
    // With no full value the bar must still come to rest, or code waiting for BarMoveChk would
    // wait for ever.
    for (int i = 0; i < 5; ++i) eng.step(1.f / 60);
    EXPECT_FLOAT_EQ(b.width(), 0);
    EXPECT_TRUE(b.bar->BarMoveChk());
}

}  // namespace
