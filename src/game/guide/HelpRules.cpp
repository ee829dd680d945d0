/*
 * Picks the guidance a screen should show as it opens, going by the game state alone. Due and Done
 * read and set one flag of MyHelp, and the three checks build on them. Cafe_Check is a ladder
 * whose rows each return, so one call gives at most one result and the order of the rows is their
 * priority. Rows that call Done apply once; the others stay due, and can be found again, until
 * their flag is set elsewhere.
 */
#include "game/guide/HelpRules.hpp"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "game/state/DateManager.hpp"

namespace whisk::HelpRule {
namespace {

using D = DateManager;

int get(const std::vector<int>& v, int i, int otherwise = 0) {
    return i >= 0 && static_cast<size_t>(i) < v.size() ? v[static_cast<size_t>(i)] : otherwise;
}

void put(std::vector<int>& v, int i, int value) {
    if (i >= 0 && static_cast<size_t>(i) < v.size()) v[static_cast<size_t>(i)] = value;
}

HelpCheck serifu(int nam, bool bood, int ugoki) {
    return {HelpCheck::Serifu, nam, bood, ugoki};
}

constexpr int kFryingPan = 5;  // the equipment the level-4 guidance puts on sale

}  // namespace

bool Due(int n) {
    return get(D::MyHelp, n, 1) == 0;
}

void Done(int n) {
    put(D::MyHelp, n, 1);
}

HelpCheck Cafe_Check(bool closed_sign_due) {
    if (Due(Intro)) return {HelpCheck::Intro};
    if (!Due(First_Cook) && Due(Early_Cafe) && get(D::Ryouri_Cnt, 0) >= 1) {
        // With no closed sign to tap, the row is marked done without a conversation, and the rows
        // below wait for the next check.
        if (!closed_sign_due) {
            Done(Early_Cafe);
            return {};
        }
        return serifu(110, true, 10);
    }
    if (!Due(Kaihatu) && Due(Kuro)) return serifu(33, true, 20);
    if (D::CafeLevel >= 2 && Due(Kaihatu)) return serifu(23, true, 12);
    if (D::CafeLevel >= 3 && Due(Seat) && get(D::My_Chair, 1) == -1) return serifu(51, true, 37);
    if (D::CafeLevel >= 4 && Due(Kigu) && get(D::Kigu_Level, kFryingPan) <= 0) {
        put(D::Kigu_Level, kFryingPan, 0);
        put(D::New_Kigu, kFryingPan, 1);
        return serifu(56, true, 35);
    }
    if (D::CafeLevel >= 6 && Due(All_Menu)) {
        std::replace(D::Menu_Btn.begin(), D::Menu_Btn.end(), 0, 1);
        return serifu(69, true, 43);
    }
    if (Due(Desk_Four) && D::Desk_Food_Max + D::Desk_Drink_Max >= 4) {
        Done(Desk_Four);
        return serifu(89, true, 0);
    }
    if (D::CafeLevel >= 17 && Due(All_Kigu)) {
        Done(All_Kigu);
        // On sale only: the slot stays locked until the shop sells the equipment, so nothing
        // unbought looks owned in the kitchen.
        for (size_t k = 0; k < D::Kigu_Level.size(); ++k) {
            // Slots already on sale (0) or owned (1 and up) keep their level: -1, 0, 3 becomes 0,
            // 0, 3, and only the first is marked new.
            if (D::Kigu_Level[k] != -1) continue;
            D::Kigu_Level[k] = 0;
            put(D::New_Kigu, static_cast<int>(k), 1);
        }
        return {};
    }
    if (D::CafeLevel >= 22 && Due(All_Zairyou)) {
        Done(All_Zairyou);
        std::replace(D::Zairyou_Get.begin(), D::Zairyou_Get.end(), -1, 1);
        std::replace(D::Recipe_Book.begin(), D::Recipe_Book.end(), -1, 0);
        return {};
    }
    // all_of is true for an empty list, so emptiness is tested first.
    if (D::CafeLevel >= 16 && Due(Kigu_LevelUp) && !D::Kigu_Level.empty() &&
        std::all_of(D::Kigu_Level.begin(), D::Kigu_Level.end(), [](int l) { return l >= 1; })) {
        Done(Kigu_LevelUp);
        return serifu(88, true, 48);
    }
    return {};
}

HelpCheck Kitchen_Check() {
    if (!Due(Intro) && Due(First_Cook)) return serifu(17, false, 7);
    return {};
}

HelpCheck Map_Check() {
    if (!Due(Map) || D::Neko_Map_Cnt != 1) return {};
    Done(Map);
    return serifu(61, true, 39);
}

}  // namespace whisk::HelpRule
