/*
 * Holds the rules of visits, card tables, friendship and meals, apart from any screen. Most
 * functions work out a result from their arguments and the loaded tables; Natuki() is the one that
 * changes the shared state, ending one visit and starting the next. Times left may come out
 * negative, and the text functions show those as zero.
 */
#include "game/cats/CatRules.hpp"

#include <algorithm>
#include <vector>

#include "game/catalogue/DateLoad.hpp"
#include "game/catalogue/Language1.hpp"
#include "game/state/DateManager.hpp"
#include "game/state/MyFunction.hpp"
#include "game/state/WallTime.hpp"

namespace whisk {
namespace {

using D = DateManager;

int clamp_visit(int visit) {
    return std::clamp(visit, 1, CatRules::Visit_Max);
}

// An element of a state array, or nothing when the array is shorter (no state loaded).
int* element(std::vector<int>& v, int i) {
    return i >= 0 && static_cast<size_t>(i) < v.size() ? &v[static_cast<size_t>(i)] : nullptr;
}

std::string two(int n) {
    return MyFunction::SuujiZero("", 2, n);
}

}  // namespace

std::array<int, CatRules::Card_Cnt> CatRules::Card_Table(int visit) {
    // Any two cards of one icon make a pair, so an icon dealt four times gives two pairs.
    static constexpr std::array<std::array<int, Card_Cnt>, 7> kTables{{
        {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1},
        {0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2},
        {0, 0, 0, 0, 3, 3, 1, 1, 1, 1, 3, 3, 2, 2, 2, 2},
        {0, 0, 0, 0, 3, 3, 1, 1, 1, 1, 4, 4, 2, 2, 2, 2},
        {0, 0, 0, 0, 3, 3, 1, 1, 1, 1, 4, 4, 2, 2, 5, 5},
        {0, 0, 0, 0, 3, 3, 1, 1, 6, 6, 4, 4, 2, 2, 5, 5},
        {0, 0, 7, 7, 3, 3, 1, 1, 6, 6, 4, 4, 2, 2, 5, 5},
    }};
    // Visit 1 reads row 0 and visit 7 row 6; later visits stay on that last row, and a visit below
    // 1 counts as 1.
    return kTables[static_cast<size_t>(std::min(clamp_visit(visit), 7) - 1)];
}

int CatRules::Nokori_Max(int visit) {
    return clamp_visit(visit) <= 6 ? 5 : 6;
}

// Visits 6 and 8 ask for a number of finished recipes, 7 and 9 for an average. Every other visit
// passes without a condition.
bool CatRules::Cat_Put_Chk(int visit, int conpleet, float average) {
    switch (visit) {
        case 6:
            return conpleet >= D::Comp6;
        case 7:
            return average >= D::Ave7;
        case 8:
            return conpleet >= D::Comp8;
        case 9:
            return average >= D::Ave9;
        default:
            return true;
    }
}

std::string CatRules::Cat_Lock_Text(int visit) {
    // The lock texts follow the visit number, so visit 6 reads entry 105.
    return Language1::Gengo(99 + visit);
}

// Returns false and changes nothing until the cat's hearts reach its maximum. Then it caps them,
// sets level 1 and moves on to the next visitor, so the caller must not count the visit a second
// time.
bool CatRules::Natuki(int cat, int64_t now, int spot) {
    int* hearts = element(D::Neko_Hart_Cnt, cat);
    int* level = element(D::Neko_Level, cat);
    if (!hearts || !level || cat >= static_cast<int>(DateLoad::Neko_Hart_Max.size())) return false;
    const int max = DateLoad::Neko_Hart_Max[static_cast<size_t>(cat)];
    if (*hearts < max) return false;
    *hearts = max;
    *level = 1;
    // Entries 0 to 2 are written below, so a short array is lengthened first, with -1 in the new
    // places.
    if (D::Neko_Map_Date.size() < static_cast<size_t>(D::Neko_Map_Date_Max)) {
        D::Neko_Map_Date.resize(static_cast<size_t>(D::Neko_Map_Date_Max), -1);
    }
    // The counter stops at the last index of the arrival order. With ten cats it goes from 8 to 9;
    // when that last one is won, state 0 ends the visits.
    if (D::Neko_Map_Cnt < D::Neko_Cnt - 1) {
        ++D::Neko_Map_Cnt;
        D::Neko_Map_Date[0] = 1;
        D::Neko_Map_Date[1] = D::Neko_Map_Put[static_cast<size_t>(D::Neko_Map_Cnt)];
        D::Neko_Map_Date[2] = spot;
        // The next visitor's wait starts now, while this one is still being celebrated.
        D::Neko_Map_Time = WallTime::Stamp(now);
    } else {
        D::Neko_Map_Date[0] = 0;
    }
    return true;
}

int CatRules::Time_Keika(int64_t start, int64_t now, int max) {
    // A wait of centuries (a clock set far off) stays within the whole numbers.
    const float elapsed =
        std::clamp(static_cast<float>(WallTime::Seconds(start, now, true)), -1e9f, 1e9f);
    // The cast drops the fraction: with a maximum of 600 and 45.9 seconds gone, 555 are left. Past
    // the end the result is negative.
    return max - static_cast<int>(elapsed);
}

std::string CatRules::Time_Text(int seconds) {
    const std::array<int, 3> t = MyFunction::TimeSecond(std::max(seconds, 0));
    // The parts come as seconds, minutes, hours, so they are joined in reverse: 3725 seconds read
    // 01:02:05.
    return Language1::Gengo(13) + two(t[2]) + ":" + two(t[1]) + ":" + two(t[0]);
}

std::string CatRules::Nokori_Text(int nokori) {
    return Language1::Gengo(49) + std::to_string(nokori) + Language1::Gengo(50);
}

// Starting from 0 keeps negative levels out of the result, and the size of the price table caps
// it.
int CatRules::Gohan_MaxLv() {
    int best = 0;
    for (int level : D::Neko_Level) best = std::max(best, level);
    return std::min(best, static_cast<int>(DateLoad::Cat_Nedan.size()));
}

int CatRules::Gohan_Tai(int level, int meal, int stamina) {
    const int full = DateLoad::Neko_Tai_Max;
    // The nearer the meal is to the cat's level, the more it fills. If full were 100, a level 3
    // cat would get 33 from meal 0, 50 from meal 1 and 100 from meal 2 up. The divisor is at least
    // 1, as this branch needs meal below level.
    const int fed = meal < level ? full / (level - meal) : full;
    return std::max(stamina, fed);
}

float CatRules::Gohan_Nokori(int64_t meal, int64_t now) {
    const float elapsed =
        std::clamp(static_cast<float>(WallTime::Seconds(meal, now, true)), -1e9f, 1e9f);
    return D::Neko_Gohan_Time_Max - elapsed;
}

std::string CatRules::Gohan_Time_Text(int seconds) {
    const std::array<int, 3> t = MyFunction::TimeSecond(std::max(seconds, 0));
    // Hours are folded into the minutes, so an hour and five minutes begin with 65.
    return Language1::Gengo(76) + two(t[1] + 60 * t[2]) + ":" + two(t[0]);
}

// For a seated cat the wait and the stamina don't matter: the first button is off and the second
// on. Otherwise the first needs the meal wait to be over and the second some stamina.
CatRules::Buttons CatRules::Btn_Chk(bool seated, bool meal_wait, int stamina) {
    if (seated) return {false, true, 79};
    return {!meal_wait, stamina > 0, 78};
}

std::string CatRules::Btn_Text(std::string_view text, bool on) {
    return std::string(on ? "<color=#ffffff>" : "<color=#a9a9a9>") + std::string(text) + "</color>";
}

}  // namespace whisk
