/*
 * Checks small helpers for the game's texts and numbers: grouping thousands, splitting seconds,
 * padding with zeros, shuffling, reading stored timestamps and checking ranges. Most are plain
 * functions from arguments to result. Shuffling draws on the random source of an engine, so its
 * test builds and seeds one first, and the range check reports through the log, which its test
 * reads.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/clock.hpp"
#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "game/state/MyFunction.hpp"

namespace {

using whisk::MyFunction;

TEST(MyFunction, CommaGroupsThousands) {
    // The lowest int is written as a subtraction because 2147483648 does not fit an int. It has no
    // positive counterpart, so negating it before grouping would overflow. In -999 no comma may
    // follow the sign.
    const std::pair<int, const char*> cases[] = {{0, "0"},
                                                 {999, "999"},
                                                 {1000, "1,000"},
                                                 {12345, "12,345"},
                                                 {123456, "123,456"},
                                                 {1234567, "1,234,567"},
                                                 {1000000, "1,000,000"},
                                                 {2147483647, "2,147,483,647"},
                                                 {-999, "-999"},
                                                 {-123456, "-123,456"},
                                                 {-2147483647 - 1, "-2,147,483,648"}};
    for (const auto& [n, text] : cases) EXPECT_EQ(MyFunction::Comma(n), text) << n;
}

TEST(MyFunction, TimeSecondSplitsSecondsMinutesAndWholeHours) {
    using T = std::array<int, 3>;
    // 3725 is 3600 + 2 * 60 + 5, returned as seconds, minutes, hours.
    EXPECT_EQ(MyFunction::TimeSecond(3725), (T{5, 2, 1}));
    EXPECT_EQ(MyFunction::TimeSecond(59), (T{59, 0, 0}));
    EXPECT_EQ(MyFunction::TimeSecond(3600), (T{0, 0, 1}));
    // Hours do not wrap into days.
    EXPECT_EQ(MyFunction::TimeSecond(86400), (T{0, 0, 24}));
}

TEST(MyFunction, SuujiZeroPadsToTheWidth) {
    EXPECT_EQ(MyFunction::SuujiZero("", 2, 5), "05");
    // The width is a minimum, so a longer number is not cut; the text in front does not count
    // towards it, as the next case shows.
    EXPECT_EQ(MyFunction::SuujiZero("", 2, 123), "123");
    EXPECT_EQ(MyFunction::SuujiZero("あと", 3, 7), "あと007");
    EXPECT_EQ(MyFunction::SuujiZero("x", 0, 0), "x0");
}

TEST(MyFunction, ShuffleKeepsTheElements) {
    engine::Engine eng;
    eng.random().seed(7);
    std::vector<int> empty;
    EXPECT_TRUE(MyFunction::ShuffleIntAry(empty).empty());
    std::vector<int> one{4};
    MyFunction::ShuffleIntAry(one);
    EXPECT_EQ(one, std::vector<int>{4});
    std::vector<int> ten{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    // A fair shuffle may happen to return the sorted order, so it is enough that one of five
    // rounds moves something.
    bool moved = false;
    for (int round = 0; round < 5; ++round) {
        MyFunction::ShuffleIntAry(ten);
        // Sorts a copy, leaving the shuffled order for the check of `moved`.
        auto sorted = ten;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
        moved = moved || !std::is_sorted(ten.begin(), ten.end());
    }
    EXPECT_TRUE(moved);
}

TEST(MyFunction, StoredTimestampsReadAsATickCountOrAsNone) {
    EXPECT_EQ(MyFunction::Time_Parse("638712000000000000"), 638712000000000000);
    EXPECT_EQ(MyFunction::Time_Parse("0"), 0);
    // The last tick that is accepted; one more, 3155378976000000000, is among the refused texts.
    // Refusal gives nullopt rather than 0, since "0" is a valid timestamp.
    EXPECT_EQ(MyFunction::Time_Parse("3155378975999999999"), engine::kMaxTicks);
    // Beyond the calendar: now minus -9223372036854775808 would overflow.
    for (const char* bad : {"", " 1", "1 ", "12a", "abc", "+5", "1.5", "99999999999999999999", "-1",
                            "-9223372036854775808", "3155378976000000000"}) {
        EXPECT_EQ(MyFunction::Time_Parse(bad), std::nullopt) << bad;
    }
}

TEST(MyFunction, AnOutOfRangeTableIndexBecomesTheFirstRunValueWithALogLine) {
    // Throws away lines left by earlier tests, which would spoil the counts below.
    engine::take_log_lines();
    EXPECT_EQ(MyFunction::Hani_Chk("cafeLevel", 99, 1, 99, 1), 99);
    EXPECT_TRUE(engine::take_log_lines().empty());
    // One above the highest and one below the lowest value both give the fallback, with one log
    // line apiece.
    EXPECT_EQ(MyFunction::Hani_Chk("cafeLevel", 100, 1, 99, 1), 1);
    EXPECT_EQ(MyFunction::Hani_Chk("cafeLevel", 0, 1, 99, 1), 1);
    EXPECT_EQ(engine::take_log_lines().size(), 2u);
}

}  // namespace
