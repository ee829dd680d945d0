/*
 * Pins down how a cooking attempt is resolved to a dish. recipe_attempt turns an equipment number
 * and the plates into one element list headed by 100 plus that number, and recipe_match looks for
 * a recipe with the same elements and gives its index, or -1. The list comparison is also tested
 * alone: order is ignored, repeat counts are not.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/catalogue/HairetuHikaku.hpp"

namespace {

using whisk::HairetuHikaku;

struct ListCase {
    std::vector<int> a, b;
    bool same;
};

TEST(HairetuHikaku, ComparesListsWithoutOrderButWithCounts) {
    const ListCase cases[] = {
        {{}, {}, true},
        {{1, 2, 3}, {3, 1, 2}, true},
        {{1, 1, 2}, {1, 2, 1}, true},
        {{1, 1, 2}, {1, 2, 2}, false},  // same values, other counts
        {{1, 2}, {1, 2, 2}, false},
        {{1, 2, 3}, {1, 2}, false},
        {{5}, {6}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HairetuHikaku::List_Int_Jyunhudou(c.a, c.b), c.same)
            << testing::PrintToString(c.a) << " vs " << testing::PrintToString(c.b);
        // Equality must hold both ways round. Checking just that each value of the first list
        // occurs in the second would accept {1, 2} against {1, 2, 2}.
        EXPECT_EQ(HairetuHikaku::List_Int_Jyunhudou(c.b, c.a), c.same);
    }
}

// In plates, -1 is an empty plate; in dish, -1 means that no recipe matches. kigu is the bare
// number, without the 100 added.
struct AttemptCase {
    const char* what;
    int kigu;
    std::vector<int> plates;
    int dish;
};

TEST(RecipeMatch, FindsTheDishOfAnAttempt) {
    const AttemptCase cases[] = {
        {"kettle, tea, milk", 3, {5, 1, -1, -1}, 6},
        {"kettle, milk, tea", 3, {1, 5, -1, -1}, 6},
        {"ingredients on any plates", 3, {-1, 3, -1, 1}, 3},
        {"frying pan, egg", 5, {10, -1, -1, -1}, 50},
        {"second frying pan, egg", 6, {10, -1, -1, -1}, -1},
        {"refrigerator, cream, egg", 7, {2, 10, -1, -1}, 15},
        {"refrigerator, cream, egg, flour", 7, {9, 2, 10, -1}, 37},
        {"same ingredients, other equipment", 4, {2, 10, -1, -1}, -1},
        {"equipment alone", 0, {-1, -1, -1, -1}, -1},
        {"an ingredient too many", 0, {0, 1, 2, -1}, -1},
        {"an ingredient missing", 7, {2, -1, -1, -1}, -1},
        {"four ingredients", 2, {23, 10, 9, 16}, 33},
        {"the last dish", 7, {10, 9, 4, 2}, 51},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(whisk::recipe_match(whisk::recipe_attempt(c.kigu, c.plates)), c.dish) << c.what;
    }
}

TEST(RecipeMatch, EquipmentCountsAsAnElementAndEmptyPlatesAreLeftOut) {
    EXPECT_EQ(whisk::recipe_attempt(3, std::vector<int>{-1, 5, -1, 1}),
              (std::vector<int>{103, 5, 1}));
    // The equipment code is compared like any other value: an ingredient cannot stand in for it.
    EXPECT_EQ(whisk::recipe_match(std::vector<int>{0, 100}), 0);
    EXPECT_EQ(whisk::recipe_match(std::vector<int>{0, 0}), -1);
    // An empty plate left in would count as an element.
    EXPECT_EQ(whisk::recipe_match(std::vector<int>{105, 10, -1}), -1);
}

TEST(RecipeMatch, FirstMatchingRecipeWins) {
    // first and second differ just in order, so the attempt {105, 2, 1} fits indexes 1 and 2; the
    // lower one must come back.
    const std::vector<int> first{105, 1, 2}, second{105, 2, 1}, other{104, 1};
    const std::vector<std::span<const int>> recipes{other, first, second};
    EXPECT_EQ(whisk::recipe_match(std::vector<int>{105, 2, 1}, recipes), 1);
    EXPECT_EQ(whisk::recipe_match(std::vector<int>{104, 1}, recipes), 0);
    EXPECT_EQ(whisk::recipe_match(std::vector<int>{104, 2}, recipes), -1);
}

}  // namespace
