#pragma once
// Small helpers the screens share: shuffling, number texts, splitting seconds, reading stored
// timestamps and checking stored values that index a table.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace whisk {

struct MyFunction {
    // As many swaps of two uniformly drawn positions as the array has elements, on the engine's
    // generator. Not a uniform permutation, and nothing relies on one.
    static std::span<int> ShuffleIntAry(std::span<int> ary);
    // Decimal with thousands separators: 1234567 gives "1,234,567".
    static std::string Comma(int n);
    // [seconds, minutes, hours] of a count of seconds; hours are not limited to 24.
    static std::array<int, 3> TimeSecond(int nam);
    // name, then as many "0" as the number's text is shorter than n, then the number.
    static std::string SuujiZero(std::string_view name, int n, int nam);

    // A stored timestamp (decimal ticks, engine/clock.hpp), or nothing for "" and for any text
    // that is not a whole tick count within the years 1 to 9999.
    static std::optional<int64_t> Time_Parse(std::string_view text);

    // A value read from the store that indexes a table: itself when it lies in min..max,
    // otherwise syoki (the first-run value), with a log line naming what was out of range.
    static int Hani_Chk(std::string_view what, int value, int min, int max, int syoki);
};

}  // namespace whisk
