#include "game/cafe/Houchi.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/clock.hpp"
#include "engine/engine.hpp"
#include "game/cafe/CafeManager.hpp"
#include "game/cafe/CafeTimeManger.hpp"
#include "game/catalogue/DateLoad.hpp"
#include "game/screens/FoodDrinkMangaer.hpp"
#include "game/screens/MenuRyouri.hpp"
#include "game/state/DateManager.hpp"
#include "game/state/MyFunction.hpp"
#include "game/state/WallTime.hpp"

namespace whisk {
namespace {

using D = DateManager;

constexpr int kResting = 0;
constexpr int kWorking = 1;

int64_t rest_ticks() {
    return static_cast<int64_t>(D::Baito_Ato_Max) * engine::kTicksPerSecond;
}

}  // namespace

std::optional<double> Houchi::Baito_Keika(int64_t now) {
    if (D::Baito_Ugoki != kResting && D::Baito_Ugoki != kWorking) return std::nullopt;
    const std::optional<int64_t> b = MyFunction::Time_Parse(D::Baito_Time);
    const std::optional<int64_t> c = MyFunction::Time_Parse(D::Baito_Time_End);
    if (!b || !c) return std::nullopt;
    if (now < *b) {
        // The clock went back: the shift or the rest keeps what it had left at the last save.
        D::Baito_Time_End = WallTime::Stamp(*c - (*b - now));
        D::Baito_Time = WallTime::Stamp(now);
        return std::nullopt;
    }
    if (D::Baito_Ugoki != kWorking) return std::nullopt;
    if (*c < now) {
        // The shift ended while the player was away: what is left of it is settled, and the rest
        // runs from its end. Nothing of it is carried to a later shift.
        const double worked = std::max(0.0, WallTime::Seconds(*b, *c, false));
        D::Baito_Time = D::Baito_Time_End;
        D::Baito_Time_End = WallTime::Stamp(*c + rest_ticks());
        D::Baito_Ugoki = kResting;
        const double d = worked + D::KeikaTime;
        D::KeikaTime = 0;
        return d;
    }
    const double d = WallTime::Seconds(*b, now, false) + D::KeikaTime;
    D::KeikaTime = 0;
    D::Baito_Time = WallTime::Stamp(now);
    return d;
}

int Houchi::Steps(double seconds, double step) {
    if (!(step > 0) || !(seconds >= step)) return 0;
    return static_cast<int>(std::min(std::floor(seconds / step), double(Step_Max)));
}

// ---- the settlement on the café clock ----

void CafeTimeManger::load_date() {
    FoodDrinkMangaer::FoodDrink_huriwake();
    const std::optional<double> away = Houchi::Baito_Keika(engine().now_ticks());
    if (away && D::CafeOpen == 1) {
        MyFunction::ShuffleIntAry(_houchi_cat_narabi);
        const int steps = Houchi::Steps(*away, _keika_Time);
        for (int k = 0; k < steps; ++k) {
            if (houchi_manyu() && houchi_cat()) continue;
            D::CafeOpen = 0;
            break;
        }
        // The part of a step not yet full waits for the next settlement of this shift.
        if (D::CafeOpen == 1 && D::Baito_Ugoki == kWorking) {
            const double left = *away - steps * double(_keika_Time);
            D::KeikaTime = static_cast<int>(std::min(left, double(INT32_MAX)));
        }
    }
    FoodDrinkMangaer::FoodDrink_huriwake();
    // Selling the last of the stock closes the café, as a sale by hand does.
    if (D::CafeOpen == 1 && !CafeManager::Cafe_OpenChk_Ryouri()) D::CafeOpen = 0;
    if (!_menuRyouri) _menuRyouri = engine().find_component<MenuRyouri>();
    if (MenuRyouri* board = _menuRyouri.get()) board->Desk_Riset_Set();
}

bool CafeTimeManger::houchi_manyu() {
    const int f = ryouri_list(D::Desk_Food);
    const int r = ryouri_list(D::Desk_Drink);
    if (f < 0 && r < 0) return false;
    std::vector<int> sold;
    if (f < 0 || r < 0) {
        sold = {f < 0 ? r : f};
    } else {
        // Food, drink, then both, over the steps that could sell either.
        const int c = _houchi_manyu_cnt++;
        if (c == 0) {
            sold = {f};
        } else if (c == 1) {
            sold = {r};
        } else {
            _houchi_manyu_cnt = 0;
            sold = {f, r};
        }
    }
    // The free-stock pick only hands out dishes in stock, so each has a unit to sell.
    for (int d : sold) {
        const auto i = static_cast<size_t>(d);
        const int lv = i < D::Kaihatu_Ryouri.size() ? D::Kaihatu_Ryouri[i] : 0;
        D::Ryouri_Cnt[i] -= 1;
        if (lv < 1 || lv > static_cast<int>(DateLoad::Ryouri_Rieki.size())) continue;
        _pool_money += DateLoad::Ryouri_Rieki[static_cast<size_t>(lv - 1)][i];
        _pool_cafe += 2 * lv;
    }
    return true;
}

bool CafeTimeManger::houchi_cat() {
    for (int tries = 0; tries < Slots; ++tries) {
        _houchi_cat_cnt = _houchi_cat_cnt == Slots - 1 ? 0 : _houchi_cat_cnt + 1;
        const int slot = _houchi_cat_narabi[static_cast<size_t>(_houchi_cat_cnt)];
        const int cat = slot >= 0 && static_cast<size_t>(slot) < D::N_Seki.size()
                            ? D::N_Seki[static_cast<size_t>(slot)]
                            : -1;
        if (cat < 0) continue;
        _pool_cafe += point_neko(cat);
        // Tired out: back to the cat room, which shows its mark as for a cat that walked out.
        const auto c = static_cast<size_t>(cat);
        if (c < D::Neko_Tai_Cnt.size() && D::Neko_Tai_Cnt[c] < 1) {
            slot_empty(slot);
            D::New_Cat = 1;
        }
        break;
    }
    return CafeManager::Cafe_OpenChk_Neko();
}

}  // namespace whisk
