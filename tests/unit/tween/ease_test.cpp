/*
 * Pins the easing curves, the exact-name lookup of eases and loop kinds, and a curve between two
 * Hermite keys, by plain calls with no frames running. One table of names drives the checks that
 * hold for every curve: its ends, the hold outside them and the round trip of its name. A second
 * table samples the shapes in between. Both reach a curve through its name, so a broken lookup
 * fails the curve tests too. Ends are compared exactly, inner values within a tolerance.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "engine/tween/ease.hpp"
#include "engine/tween/hermite.hpp"

namespace {

using engine::Ease;

// Every name a screen may hand over, in the order screens list them.
const char* const kNames[] = {
    "linear",          "easeInQuad",       "easeOutQuad",    "easeInOutQuad", "easeInCubic",
    "easeOutCubic",    "easeInOutCubic",   "easeInQuart",    "easeOutQuart",  "easeInOutQuart",
    "easeInQuint",     "easeOutQuint",     "easeInOutQuint", "easeInSine",    "easeOutSine",
    "easeInOutSine",   "easeInExpo",       "easeOutExpo",    "easeInOutExpo", "easeInCirc",
    "easeOutCirc",     "easeInOutCirc",    "spring",         "easeInBounce",  "easeOutBounce",
    "easeInOutBounce", "easeInBack",       "easeOutBack",    "easeInOutBack", "easeInElastic",
    "easeOutElastic",  "easeInOutElastic",
};

TEST(Easing, EveryNameStartsAtZeroAndEndsExactlyAtOne) {
    std::set<Ease> seen;
    for (const char* name : kNames) {
        auto e = engine::ease_by_name(name);
        // Leaves the test at the first unknown name, because the lines below dereference the
        // result.
        ASSERT_TRUE(e) << name;
        seen.insert(*e);
        EXPECT_EQ(engine::name_of(*e), name);
        // Exact on purpose: 2^(10(t - 1)), which fits easeInExpo's 0.03125 at 0.5, would still
        // give about 0.001 at 0.
        EXPECT_EQ(engine::ease(*e, 0), 0.f) << name;
        EXPECT_EQ(engine::ease(*e, 1), 1.f) << name;
        // Outside the range the ends hold.
        EXPECT_EQ(engine::ease(*e, -0.5f), 0.f) << name;
        EXPECT_EQ(engine::ease(*e, 2), 1.f) << name;
        EXPECT_TRUE(std::isfinite(engine::ease(*e, 0.37f))) << name;
    }
    // Two names leading to one Ease would leave the set smaller than the table.
    EXPECT_EQ(seen.size(), std::size(kNames));
}

TEST(Easing, KnownValuesInBetween) {
    struct Case {
        const char* name;
        float t;
        float expected;
    };
    // Many rows check each other. Out mirrors In: easeOutQuad at 0.5 is 1 - 0.25 = 0.75. InOut
    // fits In into the first half: easeInOutQuad at 0.25 is 0.25 / 2 = 0.125, and at 0.75 it is 1
    // - 0.125. easeInOutBack is no such halving, so its rows stand on their own.
    const Case cases[] = {
        {"linear", 0.3f, 0.3f},
        {"easeInQuad", 0.5f, 0.25f},
        {"easeOutQuad", 0.5f, 0.75f},
        {"easeInOutQuad", 0.25f, 0.125f},
        {"easeInOutQuad", 0.75f, 0.875f},
        {"easeInCubic", 0.5f, 0.125f},
        {"easeOutCubic", 0.5f, 0.875f},
        {"easeInOutCubic", 0.25f, 0.0625f},
        {"easeInQuart", 0.5f, 0.0625f},
        {"easeOutQuart", 0.5f, 0.9375f},
        {"easeInOutQuart", 0.25f, 0.03125f},
        {"easeInQuint", 0.5f, 0.03125f},
        {"easeOutQuint", 0.5f, 0.96875f},
        {"easeInOutQuint", 0.25f, 0.015625f},
        {"easeInSine", 0.5f, 0.2928932f},
        {"easeOutSine", 0.5f, 0.7071068f},
        {"easeInOutSine", 0.25f, 0.1464466f},
        {"easeInExpo", 0.5f, 0.03125f},
        {"easeOutExpo", 0.5f, 0.96875f},
        {"easeInOutExpo", 0.25f, 0.015625f},
        {"easeInCirc", 0.5f, 0.1339746f},
        {"easeOutCirc", 0.5f, 0.8660254f},
        {"easeInOutCirc", 0.25f, 0.0669873f},
        {"easeInBounce", 0.5f, 0.234375f},
        {"easeOutBounce", 0.5f, 0.765625f},
        {"easeOutBounce", 0.9f, 0.9881250f},
        {"easeInOutBounce", 0.5f, 0.5f},
        {"easeInBack", 0.3f, -0.0801995f},
        {"easeInBack", 0.5f, -0.0876975f},
        {"easeOutBack", 0.5f, 1.0876975f},
        {"easeInOutBack", 0.25f, -0.0996818f},
        {"easeInOutBack", 0.75f, 1.0996818f},
        {"easeInElastic", 0.5f, -0.015625f},
        {"easeInElastic", 0.9f, -0.25f},
        {"easeOutElastic", 0.1f, 1.25f},
        {"easeInOutElastic", 0.25f, 0.0119694f},
        {"easeInOutElastic", 0.75f, 0.9880306f},
        // The spring overshoots past half-time and dips below before it settles.
        {"spring", 0.25f, 0.6633f},
        {"spring", 0.6f, 1.0821f},
        {"spring", 0.8f, 0.9724f},
    };
    for (const auto& c : cases) {
        // The spring rows are rounded to four decimals, so a much tighter tolerance would fail on
        // the rounding alone.
        EXPECT_NEAR(engine::ease(*engine::ease_by_name(c.name), c.t), c.expected, 1e-4f)
            << c.name << " at " << c.t;
    }
}

TEST(Easing, NamesAreExact) {
    // Near misses: wrong case, a trailing space, a family without its direction, and a loop kind's
    // name.
    for (const char* bad : {"", "easeinquad", "EaseInQuad", "easeInQuad ", "bounce", "pingPong"}) {
        EXPECT_FALSE(engine::ease_by_name(bad)) << bad;
    }
    for (const char* name : {"none", "loop", "pingPong", "incremental"}) {
        auto l = engine::loop_by_name(name);
        ASSERT_TRUE(l) << name;
        EXPECT_EQ(engine::name_of(*l), name);
    }
    for (const char* bad : {"", "yoyo", "pingpong", "restart"}) {
        EXPECT_FALSE(engine::loop_by_name(bad)) << bad;
    }
}

// A key reads time, value, slope in, slope out. The slopes of 5 face away from the span and must
// not show in any result.
TEST(HermiteCurve, FollowsTheTangentsBetweenTheKeysAndHoldsOutside) {
    // Flat tangents make the smooth step 3s^2 - 2s^3.
    engine::HermiteCurve flat({10, 0, 5, 0}, {12, 1, 0, 5});
    EXPECT_EQ(flat.evaluate(9), 0.f);
    EXPECT_EQ(flat.evaluate(10), 0.f);
    // s = 0.5 / 2 = 0.25, so 3 * 0.0625 - 2 * 0.015625 = 0.15625.
    EXPECT_NEAR(flat.evaluate(10.5f), 0.15625f, 1e-6f);
    EXPECT_NEAR(flat.evaluate(11), 0.5f, 1e-6f);
    EXPECT_EQ(flat.evaluate(12), 1.f);
    EXPECT_EQ(flat.evaluate(20), 1.f);

    // Slopes in value per second over a two-second span: out 1 at the start, in 0 at the end.
    // h(s) = (2s^3 - 3s^2 + 1)*0 + (s^3 - 2s^2 + s)*2*1 + (-2s^3 + 3s^2)*1 + 0, at s = 0.5.
    engine::HermiteCurve steep({0, 0, 0, 1}, {2, 1, 0, 0});
    // The factor 2 is the span's length; without it the result would be 0.625 instead of 0.75.
    EXPECT_NEAR(steep.evaluate(1), 0.125f * 2 + 0.5f, 1e-6f);
    // Slope 1 at the start: a small step moves by about the step.
    EXPECT_NEAR(steep.evaluate(0.001f), 0.001f, 1e-5f);

    // Keys in the wrong order are put right; keys at one moment make a step.
    engine::HermiteCurve reversed({12, 1, 0, 0}, {10, 0, 0, 0});
    // This proves the reordering; the midpoint below is 0.5 whichever way the values run.
    EXPECT_EQ(reversed.first().time, 10.f);
    EXPECT_NEAR(reversed.evaluate(11), 0.5f, 1e-6f);
    engine::HermiteCurve step({3, 0, 0, 0}, {3, 1, 0, 0});
    EXPECT_EQ(step.evaluate(2.9f), 0.f);
    // With no span to divide by, the shared moment itself already belongs to the second key.
    EXPECT_EQ(step.evaluate(3), 1.f);
}

}  // namespace
