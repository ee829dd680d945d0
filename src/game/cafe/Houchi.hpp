#pragma once
// Time away: while the part-timer works, the café goes on selling when the player is not there
// to see it, the game closed or the app suspended. When the game scene starts, and when the app
// resumes, the café clock settles that time (CafeTimeManger::load_date): in steps of 30 seconds,
// each selling a dish or two from stock and letting one cat play, into the pools that the reward
// pop-ups show. Only the time that fell inside the shift counts; a shift that ended meanwhile
// starts its rest at its end.
//
// The part-timer's moments are stored as tick text (DateManager::Baito_Time: the last save or
// settlement while it rests or works; Baito_Time_End: when the shift or the rest ends), and the
// seconds of a shift not yet settled in DateManager::KeikaTime. A clock that went backwards (a
// changed time zone, the end of summer time) settles nothing: the part-timer keeps the time it
// had left, and the next settlement counts from now.
#include <cstdint>
#include <optional>

namespace whisk {

struct Houchi {
    static constexpr int Step_Max = 1000;  // steps of one settlement at most

    // The seconds of the part-timer's shift to settle now, those carried from the last
    // settlement included, or nothing when nothing is to be settled (not working, or the clock
    // went backwards). Brings the part-timer's stored times up to now: a shift that ended while
    // the player was away turns into the rest that began at its end, and a clock set back moves
    // the end of the shift or rest back with it.
    static std::optional<double> Baito_Keika(int64_t now);

    // How many whole steps of `step` seconds fit in `seconds`, at most Step_Max.
    static int Steps(double seconds, double step);
};

}  // namespace whisk
