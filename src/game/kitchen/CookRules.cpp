/*
 * Answers the questions of cooking, such as batch sizes, times and free tables, from the state in
 * DateManager and the tables in DateLoad. The caller passes in the times, so no clock is read
 * here. Collecting a portion is what changes the state: Ryouri_Uketori raises the stock and
 * Level_Progress moves the dish towards its next star.
 */
#include "game/kitchen/CookRules.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

#include "game/catalogue/DateLoad.hpp"
#include "game/catalogue/Language1.hpp"
#include "game/screens/FoodDrinkMangaer.hpp"
#include "game/state/DateManager.hpp"
#include "game/state/MyFunction.hpp"
#include "game/state/WallTime.hpp"

namespace whisk {
namespace {

using D = DateManager;

constexpr int kDrink = 1;

bool is_dish(int dish) {
    return dish >= 0 && dish < D::Kaihatu_Max;
}

// An element of a state array, or `none` where the array is shorter (a state not yet loaded).
int at(const std::vector<int>& values, int i, int none) {
    return i >= 0 && static_cast<size_t>(i) < values.size() ? values[static_cast<size_t>(i)] : none;
}

int kind_of(int dish) {
    return is_dish(dish) ? DateLoad::Ryouri_Syurui[static_cast<size_t>(dish)] : 0;
}

bool contains(const std::vector<int>& list, int v) {
    return std::find(list.begin(), list.end(), v) != list.end();
}

}  // namespace

bool CookRule::Kigu_Owned(int kigu) {
    return at(D::Kigu_Level, kigu, -1) >= 1;
}

int CookRule::Batch_Size(int kigu, int dish) {
    const int level = at(D::Kigu_Level, kigu, -1);
    // Level 1 is row 0 of the table, so level 3 reads row 2. Unowned equipment, a level beyond the
    // table or a number that is no dish gives a batch of 0.
    if (level < 1 || level > static_cast<int>(DateLoad::Kigu_Ryouri_Max.size()) || !is_dish(dish))
        return 0;
    return DateLoad::Kigu_Ryouri_Max[static_cast<size_t>(level - 1)][static_cast<size_t>(dish)];
}

float CookRule::Cook_Seconds(int dish) {
    return is_dish(dish) ? DateLoad::Kigu_Kansei_Time[static_cast<size_t>(dish)] : 0.f;
}

float CookRule::Elapsed(int64_t start_ticks, int64_t now_ticks) {
    return static_cast<float>(WallTime::Seconds(start_ticks, now_ticks, true));
}

bool CookRule::Cooked(float elapsed, int dish) {
    // Strictly more: at exactly the cooking time the dish is not done yet.
    return elapsed > Cook_Seconds(dish);
}

std::string CookRule::Countdown(float elapsed, int dish) {
    // The cast drops the fraction: 90 seconds with 30.5 gone leaves 59.5, which is passed on as
    // 59.
    return WallTime::HMMSS(static_cast<int64_t>(Cook_Seconds(dish) - elapsed));
}

bool CookRule::Ryouri_Uketori(int dish) {
    if (!is_dish(dish) || static_cast<size_t>(dish) >= D::Ryouri_Cnt.size()) return false;
    int& stock = D::Ryouri_Cnt[static_cast<size_t>(dish)];
    // A full stock takes no more, yet the portion still counts towards the next star.
    if (stock < D::Ryouri_Cnt_Max) ++stock;
    return Level_Progress(dish);
}

bool CookRule::Level_Progress(int dish) {
    const auto d = static_cast<size_t>(dish);
    if (!is_dish(dish) || d >= D::Kaihatu_Ryouri.size() || d >= D::Ryouri_LevelUp_Cnt.size())
        return false;
    const int level = D::Kaihatu_Ryouri[d];
    if (level > 4) return false;
    int& left = D::Ryouri_LevelUp_Cnt[d];
    // With one portion left at level 2 the count reaches 0, so row 2 supplies the next count and
    // the level becomes 3.
    if (--left > 0) return false;
    // The row of the new star's count; the fifth star is the last and needs nothing more.
    left = level >= 0 && level < 4 ? DateLoad::Ryouri_LevelUP[static_cast<size_t>(level)][d] : 0;
    D::Kaihatu_Ryouri[d] = level + 1;
    return true;
}

// Returns 0 if the dish finds a table, otherwise a number that depends on the reason. With 4
// tables owned, 2 dishes on the board and a third cooking, a new dish makes 1 + 1 + 2 = 4 and
// fits; with 3 owned it would not.
int CookRule::Desk_Chk(int dish) {
    FoodDrinkMangaer::FoodDrink_huriwake();
    const int kind = kind_of(dish);
    const bool drink = kind == kDrink;
    const std::vector<int>& board = drink ? D::Desk_Drink : D::Desk_Food;
    const int owned = drink ? D::Desk_Drink_Max : D::Desk_Food_Max;
    const int buyable = drink ? D::Desk_Drink_Hanbai_Max : D::Desk_Food_Hanbai_Max;

    auto active = [](int k) { return at(D::Kigu_Jyoutai, k, -1) > 0; };
    bool coming = false;  // already cooking, or waiting on the counter
    int pending = 0;      // dishes of this kind that will need a table when they come out
    for (int k = 0; k < D::_kiguCnt; ++k) {
        if (!active(k)) continue;
        const int cooked = at(D::Kigu_Ryouri, k, -1);
        coming = coming || cooked == dish;
        if (kind_of(cooked) == kind && !contains(board, cooked)) ++pending;
    }
    // The two frying pans cooking one dish fill one table.
    const int twin = at(D::Kigu_Ryouri, 5, -1);
    if (!drink && active(5) && active(6) && twin == at(D::Kigu_Ryouri, 6, -1) &&
        !contains(board, twin)) {
        // The loop counted both pans, so one of them is taken back.
        --pending;
    }
    // A dish already on the board or in a busy slot needs no further table.
    const int added = coming || contains(board, dish) ? 0 : 1;
    if (pending + added + static_cast<int>(board.size()) <= owned) return 0;
    if (owned < buyable) return 83;
    return drink ? 78 : 86;
}

std::string CookRule::Time_Text(float seconds) {
    const std::array<int, 3> parts = MyFunction::TimeSecond(static_cast<int>(seconds));
    std::string text;
    // Parts that are 0 are left out, so the text is empty when all three are.
    if (parts[2] != 0) text += std::to_string(parts[2]) + Language1::Gengo(21);
    if (parts[1] != 0) text += std::to_string(parts[1]) + Language1::Gengo(22);
    if (parts[0] != 0) text += std::to_string(parts[0]) + Language1::Gengo(23);
    return text;
}

}  // namespace whisk
