#pragma once
// Order-free comparison of integer lists, with which recipe development finds the dish that an
// equipment and a set of ingredients make.
#include <span>
#include <vector>

#include "game/catalogue/DateLoad.hpp"

namespace whisk {

struct HairetuHikaku {
    // True when a and b hold the same values, each as often, in any order.
    static bool List_Int_Jyunhudou(std::span<const int> a, std::span<const int> b);
};

// The combination the player tries: 100 + equipment number, then the ingredient on each plate in
// plate order, empty plates (-1) left out.
std::vector<int> recipe_attempt(int kigu, std::span<const int> plates);

// The first dish, in dish order, whose recipe the attempt matches; -1 when none does.
int recipe_match(std::span<const int> attempt,
                 std::span<const std::span<const int>> recipes = DateLoad::Recipe_All);

}  // namespace whisk
