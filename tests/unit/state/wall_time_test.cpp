/*
 * Checks the arithmetic on stored moments: seconds between two tick counts, with or without the
 * game speed, reading a stamp back from text, and the countdown texts. Moments are fixed civil
 * dates turned into ticks, so no result depends on the real clock.
 */
#include "game/state/WallTime.hpp"

#include <gtest/gtest.h>

#include <cstdint>

#include "engine/clock.hpp"
#include "game/state/DateManager.hpp"

namespace {

using whisk::DateManager;
using whisk::WallTime;

constexpr int64_t kSecond = engine::kTicksPerSecond;

class WallTimeTest : public testing::Test {
  protected:
    // The game speed is a static shared by all tests; TearDown also runs after a failed check, so
    // a speed of 10 cannot leak onward.
    void TearDown() override { DateManager::My_timeScale = 1; }
};

TEST_F(WallTimeTest, SecondsBetweenMomentsFollowTheGameSpeedOnlyWhenAsked) {
    const int64_t start = engine::ticks_from_civil({2026, 12, 22, 9, 0, 0});
    DateManager::My_timeScale = 10;
    EXPECT_DOUBLE_EQ(WallTime::Seconds(start, start + 2 * kSecond, true), 20);
    EXPECT_DOUBLE_EQ(WallTime::Seconds(start, start + 2 * kSecond, false), 2);
    EXPECT_DOUBLE_EQ(WallTime::Seconds(start, start - kSecond / 2, false), -0.5);  // set back
}

TEST_F(WallTimeTest, AWeekAwayKeepsItsQuarterSecond) {
    // In single precision the quarter would be gone (604800.25 rounds to 604800).
    const int64_t now = engine::ticks_from_civil({2026, 12, 22, 9, 0, 0});
    const int64_t later = now + 7LL * 24 * 3600 * kSecond + kSecond / 4;
    EXPECT_EQ(WallTime::Seconds(now, later, false), 604800.25);
}

TEST_F(WallTimeTest, AStoredMomentThatIsNoMomentGivesNothing) {
    const int64_t now = engine::ticks_from_civil({2026, 12, 22, 9, 0, 0});
    EXPECT_DOUBLE_EQ(*WallTime::Since(WallTime::Stamp(now - 90 * kSecond), now, false), 90);
    // The whole text must be a number that fits: "12x" has a tail, " 5" a leading space, and the
    // last exceeds int64_t.
    for (const char* bad : {"", "abc", "12x", " 5", "99999999999999999999999"}) {
        EXPECT_FALSE(WallTime::Since(bad, now, false)) << bad;
    }
}

TEST_F(WallTimeTest, CountdownTexts) {
    struct Case {
        int64_t seconds;
        const char* hmmss;
        const char* mmss;
    };
    // The largest unit never wraps: 90000 seconds are 25 hours or 1500 minutes. Negative time
    // shows as zero.
    for (const Case& c : {Case{0, "0:00:00", "00:00"}, Case{30, "0:00:30", "00:30"},
                          Case{420, "0:07:00", "07:00"}, Case{3725, "1:02:05", "62:05"},
                          Case{90000, "25:00:00", "1500:00"}, Case{-3, "0:00:00", "00:00"}}) {
        EXPECT_EQ(WallTime::HMMSS(c.seconds), c.hmmss) << c.seconds;
        EXPECT_EQ(WallTime::MMSS(c.seconds), c.mmss) << c.seconds;
    }
}

}  // namespace
