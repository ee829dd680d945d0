/*
 * Converts between tick counts, civil dates and ISO text, and supplies the real and the manual
 * clock. Dates pass through a day count relative to 1970, which kDaysToUnixEpoch shifts so that
 * day 0 is 0001-01-01. Parsing, formatting and SystemClock all go through the same pair of
 * conversions.
 */
#include "engine/clock.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace engine {
namespace {

constexpr int64_t kTicksPerDay = 86'400 * kTicksPerSecond;
// Days from 0001-01-01 to 1970-01-01 in the proleptic Gregorian calendar.
constexpr int64_t kDaysToUnixEpoch = 719'162;

// Days since 1970-01-01 of a civil date (H. Hinnant's algorithm).
int64_t days_from_civil(int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, which puts the leap day last; January and February belong to
    // the year before.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // (153 * mp + 2) / 5 is the number of days before month mp, with March as 0: 0, 31, 61 and so
    // on.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era is 400 years, or 146097 days. For 1970-01-01, era 4 gives 584388 and doe is 135080;
    // their sum is 719468, so the result is 0.
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

void civil_from_days(int64_t z, int& year, int& month, int& day) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes the leap days out of doe first, so that dividing by 365 gives the right year even on
    // an era's last day.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(static_cast<int64_t>(yoe) + era * 400 + (month <= 2));
}

}  // namespace

int64_t ticks_from_civil(const CivilTime& t) {
    int64_t days =
        days_from_civil(t.year, static_cast<unsigned>(t.month), static_cast<unsigned>(t.day)) +
        kDaysToUnixEpoch;
    int64_t seconds = t.hour * 3600 + t.minute * 60 + t.second;
    return days * kTicksPerDay + seconds * kTicksPerSecond + t.ticks_in_second;
}

CivilTime civil_from_ticks(int64_t ticks) {
    CivilTime t;
    int64_t days = ticks / kTicksPerDay;
    int64_t rest = ticks % kTicksPerDay;
    // Division rounds towards zero, so a negative count needs moving to the day before: -1 tick is
    // the last tick of the day before 0001-01-01.
    if (rest < 0) {
        rest += kTicksPerDay;
        --days;
    }
    civil_from_days(days - kDaysToUnixEpoch, t.year, t.month, t.day);
    int64_t seconds = rest / kTicksPerSecond;
    t.ticks_in_second = rest % kTicksPerSecond;
    t.hour = static_cast<int>(seconds / 3600);
    t.minute = static_cast<int>(seconds / 60 % 60);
    t.second = static_cast<int>(seconds % 60);
    return t;
}

std::optional<int64_t> parse_iso_ticks(std::string_view text) {
    CivilTime t;
    char tail = 0;
    std::string s(text);
    // The final %c catches trailing text: "2024-01-02T03:04:05Z" fills seven fields, not six, and
    // is refused.
    if (std::sscanf(s.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &t.year, &t.month, &t.day, &t.hour,
                    &t.minute, &t.second, &tail) != 6) {
        return std::nullopt;
    }
    if (t.year < 1 || t.month < 1 || t.month > 12 || t.day < 1 || t.day > 31 || t.hour > 23 ||
        t.minute > 59 || t.second > 59 || t.hour < 0 || t.minute < 0 || t.second < 0) {
        return std::nullopt;
    }
    int64_t ticks = ticks_from_civil(t);
    // Rejects dates such as 02-30, which would roll over into the next month.
    if (civil_from_ticks(ticks).day != t.day) return std::nullopt;
    return ticks;
}

// Drops the part of a second, so parsing the text again gives the tick at the start of that
// second.
std::string format_iso(int64_t ticks) {
    CivilTime t = civil_from_ticks(ticks);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", t.year, t.month, t.day, t.hour,
                  t.minute, t.second);
    return buf;
}

bool ManualClock::advance(double seconds) {
    // Checked as a double before it becomes ticks: 1e300 seconds has no int64 form.
    const double ticks = seconds * static_cast<double>(kTicksPerSecond);
    // NaN and infinity fail isfinite. The limits are the distances from now_ to each end of the
    // calendar, so now_ must already lie within it.
    if (!std::isfinite(ticks) || ticks > static_cast<double>(kMaxTicks - now_) ||
        ticks < -static_cast<double>(now_)) {
        return false;
    }
    // The double's rounding may overshoot the calendar by a few ticks, far from the int64's end.
    now_ = std::clamp<int64_t>(now_ + static_cast<int64_t>(ticks), 0, kMaxTicks);
    return true;
}

int64_t SystemClock::now_ticks() const {
    using namespace std::chrono;
    auto now = system_clock::now();
    std::time_t secs = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&secs, &local);
    // The nanoseconds past the whole second; 123456789 of them become 1234567 ticks.
    auto sub = duration_cast<nanoseconds>(now.time_since_epoch()) % seconds(1);
    CivilTime t{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,    local.tm_hour,
                local.tm_min,         local.tm_sec,     sub.count() / 100};
    // Being local time, this can go back between calls, as when daylight saving ends.
    return ticks_from_civil(t);
}

}  // namespace engine
