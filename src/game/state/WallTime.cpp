/*
 * Measures spans between moments in ticks and writes moments and durations as text, with Since
 * parsing a stored moment and leaving the arithmetic to Seconds.
 */
#include "game/state/WallTime.hpp"

#include <algorithm>
#include <cstdio>

#include "engine/clock.hpp"
#include "game/state/DateManager.hpp"
#include "game/state/MyFunction.hpp"

namespace whisk {

double WallTime::Seconds(int64_t from, int64_t to, bool scaled) {
    // Whole seconds and the rest apart, so a span of centuries keeps its last tick.
    const int64_t span = to - from;
    // Quotient and remainder both round toward zero and share the span's sign, so -25,000,000
    // ticks give -2 and -0.5, together -2.5.
    const double seconds = static_cast<double>(span / engine::kTicksPerSecond) +
                           static_cast<double>(span % engine::kTicksPerSecond) /
                               static_cast<double>(engine::kTicksPerSecond);
    return scaled ? seconds * DateManager::My_timeScale : seconds;
}

std::optional<double> WallTime::Since(std::string_view stored, int64_t now, bool scaled) {
    const std::optional<int64_t> then = MyFunction::Time_Parse(stored);
    if (!then) return std::nullopt;
    return Seconds(*then, now, scaled);
}

std::string WallTime::Stamp(int64_t ticks) {
    return std::to_string(ticks);
}

std::string WallTime::HMMSS(int64_t seconds) {
    seconds = std::max<int64_t>(seconds, 0);
    char text[32];
    // The clamp above keeps minus signs out of every field; 3725 gives 1:02:05.
    std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                  static_cast<long long>(seconds % 3600 / 60), static_cast<long long>(seconds % 60));
    return text;
}

std::string WallTime::MMSS(int64_t seconds) {
    seconds = std::max<int64_t>(seconds, 0);
    char text[32];
    // Minutes are not carried into hours: 3725 gives 62:05.
    std::snprintf(text, sizeof text, "%02lld:%02lld", static_cast<long long>(seconds / 60),
                  static_cast<long long>(seconds % 60));
    return text;
}

}  // namespace whisk
