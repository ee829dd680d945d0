#pragma once
// The device's wall clock as a tick count: 100-nanosecond steps of the local date and time
// since the start of 1 January of the year 1.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

constexpr int64_t kTicksPerSecond = 10'000'000;
// The last tick of the calendar the clock keeps to: 9999-12-31 23:59:59.9999999. The first is 0.
constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;

struct CivilTime {
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    int64_t ticks_in_second = 0;
    friend bool operator==(const CivilTime&, const CivilTime&) = default;
};

int64_t ticks_from_civil(const CivilTime& t);
CivilTime civil_from_ticks(int64_t ticks);
// "YYYY-MM-DDTHH:MM:SS", as the runner's --clock takes it.
std::optional<int64_t> parse_iso_ticks(std::string_view text);
std::string format_iso(int64_t ticks);

class WallClock {
  public:
    virtual ~WallClock() = default;
    virtual int64_t now_ticks() const = 0;
};

// The real local time of the device.
class SystemClock final : public WallClock {
  public:
    int64_t now_ticks() const override;
};

// A clock that only moves when told: tests and the headless runner. It keeps within the years 1
// to 9999, so no move ever overflows it.
class ManualClock final : public WallClock {
  public:
    explicit ManualClock(int64_t start) : now_(start) {}
    int64_t now_ticks() const override { return now_; }
    void set(int64_t ticks) { now_ = ticks; }
    // Moves the clock; a move out of the calendar, or by something that is not a number, leaves
    // it where it is and returns false.
    bool advance(double seconds);

  private:
    int64_t now_;
};

}  // namespace engine
