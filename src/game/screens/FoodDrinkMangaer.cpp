/*
 * Sorts the dishes in stock onto the food and drink tables and lists the equipment slots whose
 * dish is still to come. Both functions rebuild their DateManager lists from empty. The first may
 * set stock to 0 and the second reads stock, so their order changes the result.
 */
#include "game/screens/FoodDrinkMangaer.hpp"

#include <algorithm>
#include <cstddef>

#include "game/catalogue/DateLoad.hpp"
#include "game/state/DateManager.hpp"

namespace whisk {
namespace {

using D = DateManager;

constexpr int kDrink = 1;
constexpr int kFood = 2;

// A dish outside the table has kind 0, neither food nor drink.
int kind_of(int dish) {
    return dish >= 0 && static_cast<size_t>(dish) < DateLoad::Ryouri_Syurui.size()
               ? DateLoad::Ryouri_Syurui[static_cast<size_t>(dish)]
               : 0;
}

int stock_of(int dish) {
    return dish >= 0 && static_cast<size_t>(dish) < D::Ryouri_Cnt.size()
               ? D::Ryouri_Cnt[static_cast<size_t>(dish)]
               : 0;
}

}  // namespace

void FoodDrinkMangaer::FoodDrink_huriwake() {
    D::Desk_Food.clear();
    D::Desk_Drink.clear();
    for (size_t d = 0; d < D::Ryouri_Cnt.size(); ++d) {
        if (D::Ryouri_Cnt[d] <= 0) continue;
        const int dish = static_cast<int>(d);
        const int kind = kind_of(dish);
        if (kind != kFood && kind != kDrink) continue;
        auto& tables = kind == kFood ? D::Desk_Food : D::Desk_Drink;
        const int owned = kind == kFood ? D::Desk_Food_Max : D::Desk_Drink_Max;
        // With two food tables and food dishes 0, 3 and 5 in stock, 0 and 3 get tables and 5 loses
        // its stock.
        if (static_cast<int>(tables.size()) < owned)
            tables.push_back(dish);
        else
            D::Ryouri_Cnt[d] = 0;
    }
}

void FoodDrinkMangaer::KiguRyouri_huriwake() {
    D::Kari_Food.clear();
    D::Kari_Drink.clear();
    auto cooking_unstocked = [](size_t k) {
        return k < D::Kigu_Jyoutai.size() && k < D::Kigu_Ryouri.size() && D::Kigu_Jyoutai[k] > 0 &&
               stock_of(D::Kigu_Ryouri[k]) == 0;
    };
    for (size_t k = 0; k < D::Kigu_Jyoutai.size(); ++k) {
        if (!cooking_unstocked(k)) continue;
        (kind_of(D::Kigu_Ryouri[k]) == kDrink ? D::Kari_Drink : D::Kari_Food)
            .push_back(static_cast<int>(k));
    }
    // The two frying pans share one list of dishes: the same dish coming twice shows once.
    if (cooking_unstocked(5) && D::Kigu_Ryouri.size() > 6 && D::Kigu_Jyoutai[6] > 0 &&
        D::Kigu_Ryouri[6] == D::Kigu_Ryouri[5]) {
        // The list holds slots, not dishes: slot 5 goes and slot 6 stays.
        std::erase(D::Kari_Food, 5);
    }
}

}  // namespace whisk
