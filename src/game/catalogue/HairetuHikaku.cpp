/*
 * Matches integer lists regardless of order, and uses that to turn the chosen equipment and its
 * plates into the index of a dish.
 */
#include "game/catalogue/HairetuHikaku.hpp"

#include <algorithm>

namespace whisk {

bool HairetuHikaku::List_Int_Jyunhudou(std::span<const int> a, std::span<const int> b) {
    if (a.size() != b.size()) return false;
    std::vector<int> rest(b.begin(), b.end());
    // Each value strikes out one equal entry of the copy, so repeats count: {101, 5, 5} against
    // {101, 5, 7} leaves 7 and gives false.
    for (int value : a) {
        auto it = std::find(rest.begin(), rest.end(), value);
        if (it != rest.end()) rest.erase(it);
    }
    return rest.empty();
}

std::vector<int> recipe_attempt(int kigu, std::span<const int> plates) {
    std::vector<int> attempt{100 + kigu};
    for (int zairyou : plates) {
        if (zairyou != -1) attempt.push_back(zairyou);
    }
    return attempt;
}

int recipe_match(std::span<const int> attempt, std::span<const std::span<const int>> recipes) {
    for (size_t dish = 0; dish < recipes.size(); ++dish) {
        if (HairetuHikaku::List_Int_Jyunhudou(attempt, recipes[dish]))
            return static_cast<int>(dish);
    }
    return -1;
}

}  // namespace whisk
