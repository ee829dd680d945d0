/*
 * Applies the café's rules directly to the static fields of DateManager and keeps no state of its
 * own. Level_Up() spends points on levels, and Kaihou() hands out what a level unlocks, one level
 * a call, counted by CafeLevel_Mae. Kaihou() does not compare that count with CafeLevel, so the
 * caller has to stop once the two are level.
 */
#include "game/cafe/LevelRules.hpp"

#include "game/catalogue/DateLoad.hpp"
#include "game/catalogue/Language1.hpp"
#include "game/state/DateManager.hpp"
#include "game/state/MyFunction.hpp"

namespace whisk {
namespace {

using D = DateManager;

constexpr int kFirstMapCatLevel = 7;

size_t at(int i) {
    return static_cast<size_t>(i);
}

int cost(int level) {
    return DateLoad::LvUp_cafe[at(level)];
}

}  // namespace

// Kingaku must ascend, as the search stops at the first larger threshold. An amount equal to a
// threshold already counts for the next coin.
int LevelRules::Money_Coin(int amount) {
    int k = 0;
    while (at(k) < D::Kingaku.size() && amount >= D::Kingaku[at(k)]) ++k;
    return k;
}

int LevelRules::Level_Up(int& shown) {
    int gained = 0;
    // One call can gain several levels: with 700 shown and costs of 300 and 350, two levels are
    // gained and 50 points stay.
    while (D::CafeLevel >= 1 && D::CafeLevel < D::CafeLevel_Max && shown >= cost(D::CafeLevel)) {
        const int c = cost(D::CafeLevel);
        shown -= c;
        D::CafePoint -= c;
        ++D::CafeLevel;
        ++gained;
    }
    return gained;
}

std::string LevelRules::Cafe_Point_Text(int shown) {
    if (D::CafeLevel >= D::CafeLevel_Max) return "Max " + Language1::Gengo(37);
    const int level = D::CafeLevel < 1 ? 1 : D::CafeLevel;
    return std::to_string(shown) + "/" + std::to_string(cost(level)) + Language1::Gengo(37);
}

std::string LevelRules::Money_Text(int amount) {
    return MyFunction::Comma(amount) + Language1::Gengo(17);
}

// A level of -1 means not yet on sale and 0 on sale, so a second call changes nothing and returns
// false.
bool LevelRules::Kigu_Uri(int kigu) {
    if (kigu < 0 || at(kigu) >= D::Kigu_Level.size() || D::Kigu_Level[at(kigu)] != -1) {
        return false;
    }
    D::Kigu_Level[at(kigu)] = 0;
    if (at(kigu) < D::New_Kigu.size()) D::New_Kigu[at(kigu)] = 1;
    return true;
}

std::vector<int> LevelRules::Kaihou() {
    const int left = D::CafeLevel_Mae;
    const int reached = left + 1;
    D::CafeLevel_Mae = reached;
    // The cases go by the level being left: case 3 runs on reaching level 4. The ingredients below
    // are matched against the level reached instead.
    switch (left) {
        case 1:
            if (!D::Recipe_Book.empty()) D::Recipe_Book[0] = 1;
            break;
        case 3:
            Kigu_Uri(5);
            break;
        case 7:
            Kigu_Uri(3);
            break;
        case 10:
            Kigu_Uri(1);
            break;
        case 11:
            Kigu_Uri(2);
            break;
        case 13:
            Kigu_Uri(4);
            break;
        case 15:
            Kigu_Uri(7);
            break;
        default:
            break;
    }
    std::vector<int> unlocked;
    if (reached > Zairyou_Kaihou_Last) return unlocked;
    for (size_t i = 0; i < DateLoad::Zairyou_KaihouLv.size() && i < D::Zairyou_Get.size(); ++i) {
        if (DateLoad::Zairyou_KaihouLv[i] != reached) continue;
        D::Zairyou_Get[i] = 1;
        unlocked.push_back(static_cast<int>(i));
    }
    return unlocked;
}

bool LevelRules::First_Map_Cat() {
    if (D::CafeLevel < kFirstMapCatLevel || D::Neko_Map_Cnt != 0) return false;
    // The record's first three entries are written below without further checks, so a list that is
    // too short ends it here, before the counter moves.
    if (D::Neko_Map_Date.size() < at(D::Neko_Map_Date_Max)) return false;
    D::Neko_Map_Cnt = 1;
    const int cat = D::Neko_Map_Put[at(D::Neko_Map_Cnt)];
    D::Neko_Map_Date[0] = 2;
    D::Neko_Map_Date[1] = cat;
    D::Neko_Map_Date[2] = 0;
    if (at(cat) < D::Neko_Level.size()) D::Neko_Level[at(cat)] = -1;
    return true;
}

}  // namespace whisk
