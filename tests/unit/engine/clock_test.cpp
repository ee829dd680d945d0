/*
 * Checks the conversion between calendar dates and ticks, a clock that is moved by hand, and the
 * random draws. Ticks are 100 ns long and count from the first day of year 1, so 1.5 s is
 * 15,000,000 of them. The clock tests build their starting times with the same conversions that
 * the first tests check.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/clock.hpp"
#include "engine/random.hpp"

namespace {

TEST(Clock, KnownDatesAsTicks) {
    struct Case {
        engine::CivilTime t;
        int64_t ticks;
    };
    const Case cases[] = {
        {{1, 1, 1, 0, 0, 0}, 0},
        {{1970, 1, 1, 0, 0, 0}, 621355968000000000},
        {{2000, 2, 29, 12, 30, 15}, 630874242150000000},
        {{2026, 12, 22, 9, 0, 0}, 639335268000000000},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(engine::ticks_from_civil(c.t), c.ticks) << c.t.year;
        EXPECT_EQ(engine::civil_from_ticks(c.ticks), c.t) << c.t.year;
    }
}

TEST(Clock, ConvertsBothWaysAcrossYearsAndFractions) {
    // Runs to day 740,000, in the year 2027. The step is about 11.4 days and no whole number of
    // seconds, so the samples fall on changing times of day and fractions.
    for (int64_t ticks = 0; ticks < 740'000LL * 864'000'000'000LL; ticks += 9'876'543'210'123LL) {
        EXPECT_EQ(engine::ticks_from_civil(engine::civil_from_ticks(ticks)), ticks);
    }
}

TEST(Clock, ParsesAndFormatsTheRunnersForm) {
    auto t = engine::parse_iso_ticks("2026-12-22T09:30:05");
    ASSERT_TRUE(t);
    EXPECT_EQ(engine::format_iso(*t), "2026-12-22T09:30:05");
    // Among these are a date without a time, 30 February, month 13, hour 24 and a trailing Z.
    for (const char* bad : {"", "2026-12-22", "2026-02-30T00:00:00", "2026-13-01T00:00:00",
                            "2026-12-22T24:00:00", "2026-12-22T09:30:05Z"}) {
        EXPECT_FALSE(engine::parse_iso_ticks(bad)) << bad;
    }
}

TEST(Clock, ManualClockMovesOnlyWhenTold) {
    engine::ManualClock c(1000);
    EXPECT_EQ(c.now_ticks(), 1000);
    c.advance(1.5);
    EXPECT_EQ(c.now_ticks(), 1000 + 15'000'000);
}

// However far a move asks, the clock stays a date between the years 1 and 9999: a move past
// them (or by infinity or NaN) is refused and leaves it where it was.
TEST(Clock, ManualClockNeverLeavesTheCalendar) {
    EXPECT_EQ(engine::civil_from_ticks(engine::kMaxTicks),
              (engine::CivilTime{9999, 12, 31, 23, 59, 59, 9'999'999}));
    const int64_t start = *engine::parse_iso_ticks("2026-12-22T09:00:00");
    constexpr double kInf = std::numeric_limits<double>::infinity();
    // The two nearest misses: 3.2e11 s is some 10,140 years, and -6.4e10 s passes year 1 by about
    // two years, as the start lies 63,933,526,800 s after it.
    for (double seconds : {1e300, -1e300, 1e18, -1e18, 3.2e11, -6.4e10, kInf, -kInf,
                           std::numeric_limits<double>::quiet_NaN()}) {
        engine::ManualClock c(start);
        EXPECT_FALSE(c.advance(seconds)) << seconds;
        EXPECT_EQ(c.now_ticks(), start) << seconds;
    }
    engine::ManualClock end(engine::kMaxTicks - 5);
    // 5e-7 s is exactly the 5 ticks left, and the last tick itself is still allowed.
    EXPECT_TRUE(end.advance(5e-7));
    EXPECT_EQ(end.now_ticks(), engine::kMaxTicks);
    EXPECT_FALSE(end.advance(1.0 / 60));
    engine::ManualClock far(start);
    EXPECT_TRUE(far.advance(-static_cast<double>(start) / engine::kTicksPerSecond));
    EXPECT_EQ(far.now_ticks(), 0);
}

TEST(RandomDraws, IntRangesExcludeTheTopAndFloatRangesIncludeIt) {
    engine::Random r(7);
    bool saw_low = false;
    for (int i = 0; i < 2000; ++i) {
        int v = r.range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3);
        saw_low |= v == 0;
        float f = r.range(1.f, 2.f);
        ASSERT_GE(f, 1.f);
        ASSERT_LE(f, 2.f);
    }
    EXPECT_TRUE(saw_low);
    // An empty range gives its lower end.
    EXPECT_EQ(r.range(5, 5), 5);
    engine::Random a(42), b(42);
    EXPECT_EQ(a.range(0, 1000000), b.range(0, 1000000));
}

TEST(RandomDraws, FrameDrawUsesTheLastFrameDuration) {
    // 1/60 s is 1,666,666 hundred-millionths.
    EXPECT_EQ(engine::Random::frame_draw(1.f / 60.f, 4), 1666666 % 4);
    EXPECT_EQ(engine::Random::frame_draw(0.02f, 7), 2000000 % 7);
    // No choices gives 0 instead of a division by zero.
    EXPECT_EQ(engine::Random::frame_draw(0.02f, 0), 0);
}

}  // namespace
