#pragma once
// Elapsed time on the wall clock, for everything that waits while the game is closed: cooking,
// the part-timer, a cat's meal, the next visiting cat. Moments are stored as tick text (decimal
// 100-nanosecond ticks, engine/clock.hpp); arithmetic stays in 64-bit ticks until the seconds.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace whisk {

struct WallTime {
    // Seconds from one moment to another, times the game's speed (DateManager::My_timeScale)
    // when `scaled`; negative when `to` is earlier (a clock set back).
    static double Seconds(int64_t from, int64_t to, bool scaled);
    // Seconds since a stored moment, or nothing for "" and for a text that is not a moment.
    static std::optional<double> Since(std::string_view stored, int64_t now, bool scaled);
    // A moment as it is stored.
    static std::string Stamp(int64_t ticks);
    // Whole seconds as "H:MM:SS" (hours not limited to 24) and as "MM:SS" (minutes not limited
    // to 60); less than 0 shows as 0.
    static std::string HMMSS(int64_t seconds);
    static std::string MMSS(int64_t seconds);
};

}  // namespace whisk
