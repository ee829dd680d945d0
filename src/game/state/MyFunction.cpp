/*
 * Provides helpers that keep no state of their own; ShuffleIntAry draws from the engine's
 * generator and Hani_Chk may write to the log, while the others depend on their arguments alone.
 */
#include "game/state/MyFunction.hpp"

#include <charconv>
#include <utility>

#include "engine/clock.hpp"
#include "engine/engine.hpp"
#include "engine/log.hpp"

namespace whisk {

std::span<int> MyFunction::ShuffleIntAry(std::span<int> ary) {
    const int n = static_cast<int>(ary.size());
    engine::Random& random = engine::Engine::current().random();
    // Each pass takes two draws, so a call moves the shared generator on by 2n draws.
    for (int k = 0; k < n; ++k) {
        const int a = random.range(0, n);
        const int b = random.range(0, n);
        std::swap(ary[static_cast<size_t>(a)], ary[static_cast<size_t>(b)]);
    }
    return ary;
}

std::string MyFunction::Comma(int n) {
    std::string text = std::to_string(n);
    // The sign stands before the groups: -1,234.
    const std::string sign = n < 0 ? "-" : "";
    // The sign is cut from the text, as negating the smallest int would overflow.
    if (n < 0) text.erase(0, 1);
    if (text.size() < 4) return sign + text;
    // The first group takes the r leftover digits: 1234567 has r = 1 and starts with "1", while
    // 123456 has r = 0 and gets no leading comma.
    const size_t r = text.size() % 3;
    std::string out = text.substr(0, r);
    for (size_t i = r; i < text.size(); i += 3) {
        if (!out.empty()) out += ',';
        out += text.substr(i, 3);
    }
    return sign + out;
}

std::array<int, 3> MyFunction::TimeSecond(int nam) {
    // For 3725 this gives 5, 2 and 1.
    return {nam % 3600 % 60, nam % 3600 / 60, nam / 3600};
}

std::string MyFunction::SuujiZero(std::string_view name, int n, int nam) {
    const std::string number = std::to_string(nam);
    std::string out(name);
    if (n > static_cast<int>(number.size()))
        out.append(static_cast<size_t>(n) - number.size(), '0');
    return out + number;
}

std::optional<int64_t> MyFunction::Time_Parse(std::string_view text) {
    int64_t ticks = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, ticks);
    // The comparison with end refuses trailing characters such as in "12x".
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    // A moment outside the calendar is no moment, and its distance to now could overflow.
    if (ticks < 0 || ticks > engine::kMaxTicks) return std::nullopt;
    return ticks;
}

int MyFunction::Hani_Chk(std::string_view what, int value, int min, int max, int syoki) {
    if (value >= min && value <= max) return value;
    engine::log(what, " = ", value, " is outside ", min, "..", max, "; using ", syoki);
    return syoki;
}

}  // namespace whisk
