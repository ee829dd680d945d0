/*
 * Guards the game's number tables against accidental edits, in two ways. Some tests pin single
 * cells to exact figures, while others walk whole tables and check rules that tie them together:
 * figures that rise with level, dishes split over equipment lists and recipe books, recipes that
 * lead back to their own dish. Dish numbers run from 0 to 51, and the first element of a recipe is
 * 100 plus its equipment number.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>
#include <vector>

#include "game/catalogue/DateLoad.hpp"
#include "game/catalogue/HairetuHikaku.hpp"

namespace {

using whisk::DateLoad;

TEST(CatalogueTables, CafeLevelCosts) {
    EXPECT_EQ(DateLoad::LvUp_cafe[1], 3);
    EXPECT_EQ(DateLoad::LvUp_cafe[7], 30);
    EXPECT_EQ(DateLoad::LvUp_cafe[19], 340);
    EXPECT_EQ(DateLoad::LvUp_cafe[98], 1520);
    EXPECT_EQ(DateLoad::LvUp_cafe[99], 9999);
    // Points from level 1 to the ending at level 50.
    EXPECT_EQ(std::accumulate(&DateLoad::LvUp_cafe[1], &DateLoad::LvUp_cafe[50], 0), 14957);
    // The steps are even from entry 45 to 98: counting back from 1520 at 98, 54 steps of 20 put
    // entry 44 at 440. Entry 99 stands outside this run with 9999.
    for (int level = 45; level <= 98; ++level) {
        EXPECT_EQ(DateLoad::LvUp_cafe[level] - DateLoad::LvUp_cafe[level - 1], 20) << level;
    }
}

TEST(CatalogueTables, CatsAndCatFood) {
    EXPECT_EQ(DateLoad::Neko_Hart_Max[0], 96);
    EXPECT_EQ(DateLoad::Neko_Hart_Max[3], 112);
    EXPECT_EQ(DateLoad::Neko_Hart_Max[4], 16);
    EXPECT_EQ(DateLoad::Neko_Hart_Max[9], 5);
    EXPECT_EQ(DateLoad::Neko_LevelUp_Max, (std::array<int, 4>{20, 60, 160, 200}));
    EXPECT_EQ(DateLoad::Neko_Cafe_Point, (std::array<int, 5>{1, 2, 3, 4, 5}));
    EXPECT_EQ(DateLoad::Neko_Tai_Max, 20);
    EXPECT_EQ(DateLoad::Neko_Hajime_Tai, 5);
    EXPECT_EQ(DateLoad::Cat_Nedan, (std::array<int, 5>{0, 1100, 3500, 7500, 15000}));
}

// Row 0 is the purchase price and row n the price of going from level n to n + 1, so [4][7] is the
// last step, 4 to 5.
TEST(CatalogueTables, EquipmentPricesAreRowsByLevelColumnsByEquipment) {
    EXPECT_EQ(DateLoad::Kigu_Nedan[0][0], 0);       // the coffee maker comes with the café
    EXPECT_EQ(DateLoad::Kigu_Nedan[0][2], 8900);    // buying the oven
    EXPECT_EQ(DateLoad::Kigu_Nedan[1][0], 17800);   // coffee maker 1 -> 2
    EXPECT_EQ(DateLoad::Kigu_Nedan[3][2], 81450);   // oven 3 -> 4
    EXPECT_EQ(DateLoad::Kigu_Nedan[4][7], 177000);  // refrigerator 4 -> 5
    EXPECT_EQ(DateLoad::Kigu_Nedan[0][5], 100);     // the first frying pan
    EXPECT_EQ(DateLoad::Kigu_Nedan[0][6], 14500);   // the second one
    // Starts at 1 because the two frying pans differ in row 0, 100 against 14500; from then on
    // both cost the same to raise.
    for (int level = 1; level < 5; ++level) {
        EXPECT_EQ(DateLoad::Kigu_Nedan[level][5], DateLoad::Kigu_Nedan[level][6]) << level;
    }
}

TEST(CatalogueTables, InteriorPrices) {
    EXPECT_EQ(DateLoad::Interior_deskSet_Nedan, (std::array<int, 3>{100, 850, 1500}));
    EXPECT_EQ(DateLoad::Food_Dai[3], 42000);
    EXPECT_EQ(DateLoad::Drink_Dai[2], 3800);
    EXPECT_EQ(DateLoad::Drink_Dai[4], 52500);
}

TEST(CatalogueTables, DishFiguresAreRowsByLevelColumnsByDish) {
    EXPECT_EQ(DateLoad::Ryouri_Rieki[0][0], 100);
    EXPECT_EQ(DateLoad::Ryouri_Rieki[2][19], 1890);  // steak at 3 stars
    EXPECT_EQ(DateLoad::Ryouri_Rieki[4][30], 3000);
    EXPECT_EQ(DateLoad::Ryouri_Rieki[3][47], 1840);
    EXPECT_EQ(DateLoad::Ryouri_Rieki[4][51], 800);
    EXPECT_EQ(DateLoad::Kigu_Ryouri_Max[0][19], 7);
    EXPECT_EQ(DateLoad::Kigu_Ryouri_Max[2][13], 22);  // coffee jelly on a level-3 refrigerator
    EXPECT_EQ(DateLoad::Ryouri_LevelUP[0][0], 50);
    EXPECT_EQ(DateLoad::Ryouri_LevelUP[3][0], 1200);
    EXPECT_EQ(DateLoad::Ryouri_LevelUP[1][24], 96);
    EXPECT_EQ(DateLoad::Ryouri_LevelUP[2][48], 252);
    EXPECT_EQ(DateLoad::Kigu_Kansei_Time[19], 9600.0f);
    EXPECT_EQ(DateLoad::Kigu_Kansei_Time[37], 40.0f);
    EXPECT_EQ(DateLoad::Zairyou_KaihouLv[0], 1);
    EXPECT_EQ(DateLoad::Zairyou_KaihouLv[12], 20);
    EXPECT_EQ(DateLoad::Zairyou_KaihouLv[25], 22);
    EXPECT_EQ(DateLoad::Recipe_Book_Nedan[3], 12900);
    EXPECT_EQ(DateLoad::Recipe_Book_Nedan[4], 100);
}

TEST(CatalogueTables, EveryDishShowsItsRisingFigures) {
    for (int dish = 0; dish < 52; ++dish) {
        for (int level = 1; level < 5; ++level) {
            // Each level adds exactly one to the row 0 figure: dish 19 starts at 7 and so reaches
            // 11 in row 4.
            EXPECT_EQ(DateLoad::Kigu_Ryouri_Max[level][dish],
                      DateLoad::Kigu_Ryouri_Max[0][dish] + level)
                << "dish " << dish << " level " << level + 1;
            EXPECT_GT(DateLoad::Ryouri_Rieki[level][dish], DateLoad::Ryouri_Rieki[level - 1][dish])
                << "dish " << dish << " stars " << level + 1;
        }
        for (int stars = 1; stars < 4; ++stars) {
            EXPECT_GT(DateLoad::Ryouri_LevelUP[stars][dish],
                      DateLoad::Ryouri_LevelUP[stars - 1][dish])
                << "dish " << dish << " stars " << stars + 1;
        }
    }
}

TEST(CatalogueTables, DrinksAndFood) {
    std::vector<int> drinks;
    for (int dish = 0; dish < 52; ++dish) {
        ASSERT_TRUE(DateLoad::Ryouri_Syurui[dish] == 1 || DateLoad::Ryouri_Syurui[dish] == 2);
        // Dishes are visited in ascending order, so the list can be compared without sorting. Dish
        // 36 is a drink apart from the run 0 to 12.
        if (DateLoad::Ryouri_Syurui[dish] == 1) drinks.push_back(dish);
    }
    EXPECT_EQ(drinks, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 36}));
}

TEST(CatalogueTables, EveryDishIsOnExactlyOneEquipmentListMatchingItsRecipe) {
    // The second frying pan shares the first one's list.
    EXPECT_EQ(DateLoad::Kigu_Kaihatu_All[6].data(), DateLoad::Kigu_Kaihatu_All[5].data());
    // Comparing data() checks that both names share one storage, not just equal contents, so a
    // change to the list reaches both pans.
    EXPECT_EQ(DateLoad::Kigu6_Kaihatu.data(), DateLoad::Kigu5_Kaihatu.data());
    std::vector<int> seen(52, 0);
    for (int kigu = 0; kigu < 8; ++kigu) {
        // List 6 is list 5 again: walking it would count its dishes twice, and their recipes start
        // with 105, not 106.
        if (kigu == 6) continue;
        for (int dish : DateLoad::Kigu_Kaihatu_All[kigu]) {
            ASSERT_GE(dish, 0);
            ASSERT_LT(dish, 52);
            ++seen[dish];
            EXPECT_EQ(DateLoad::Recipe_All[dish][0], 100 + kigu) << "dish " << dish;
        }
    }
    for (int dish = 0; dish < 52; ++dish) EXPECT_EQ(seen[dish], 1) << "dish " << dish;
    EXPECT_EQ(DateLoad::Kigu_Kaihatu_All[1][1], 45);  // lists keep the recipe-list order
    EXPECT_EQ(DateLoad::Kigu_Kaihatu_All[7].back(), 51);
}

TEST(CatalogueTables, RecipesAreWellFormedAndEveryDishCanBeDeveloped) {
    for (int dish = 0; dish < 52; ++dish) {
        auto recipe = DateLoad::Recipe_All[dish];
        ASSERT_GE(recipe.size(), 2u) << "dish " << dish;
        ASSERT_LE(recipe.size(), 5u) << "dish " << dish;  // four plates
        // 106 is excluded because recipes for a frying pan are stored under 105 alone.
        EXPECT_TRUE(recipe[0] >= 100 && recipe[0] <= 107 && recipe[0] != 106) << "dish " << dish;
        std::set<int> zairyou(recipe.begin() + 1, recipe.end());
        // The plates never repeat an ingredient, so a recipe with a repeat could never be made.
        EXPECT_EQ(zairyou.size(), recipe.size() - 1) << "dish " << dish;
        // The set is sorted, so its ends are the lowest and highest ingredient. The size check
        // above guarantees at least one, so both can be dereferenced.
        EXPECT_GE(*zairyou.begin(), 0);
        EXPECT_LT(*zairyou.rbegin(), 29);
        // An earlier recipe with the same elements would take this dish's place.
        EXPECT_EQ(whisk::recipe_match(recipe), dish);
    }
    EXPECT_EQ(DateLoad::Recipe_All[6][0], 103);
    EXPECT_EQ(DateLoad::Recipe_All[47].size(), 5u);
    EXPECT_EQ(DateLoad::Recipe_All[47][2], 12);
}

TEST(CatalogueTables, RecipeBooksCoverDishesOneToFiftyOneOnce) {
    std::vector<int> dishes;
    for (auto book : DateLoad::Recipe_Book_All)
        dishes.insert(dishes.end(), book.begin(), book.end());
    // Sorting and comparing with 1 to 51 catches a gap as well as a repeat: one dish in two books
    // would give 52 entries. Dish 0 belongs to no book.
    std::sort(dishes.begin(), dishes.end());
    std::vector<int> expected(51);
    std::iota(expected.begin(), expected.end(), 1);
    EXPECT_EQ(dishes, expected);
    // Page order is kept as it stands.
    EXPECT_EQ(
        std::vector<int>(DateLoad::Recipe_Book_All[4].begin(), DateLoad::Recipe_Book_All[4].end()),
        (std::vector<int>{14, 18, 29, 28, 19}));
    EXPECT_EQ(DateLoad::Recipe_Book_All[0].back(), 50);
}

// Copies script n into a vector, which gtest can compare with a literal and print. n is not
// checked here and must be from 0 to 128.
std::vector<int> script(int n) {
    return {DateLoad::Char_All[n].begin(), DateLoad::Char_All[n].end()};
}

TEST(CatalogueTables, DialogueScripts) {
    EXPECT_EQ(DateLoad::Char_All.size(), 129u);
    EXPECT_EQ(script(0), (std::vector<int>{8, 0, 20, 21, 22, 23}));
    EXPECT_EQ(script(127), (std::vector<int>{2, 0, 151, 152, 153, 154, 136}));
    EXPECT_EQ(script(77), (std::vector<int>{2, 0, 126}));
    EXPECT_EQ(script(76)[4], 126);
    EXPECT_EQ(script(16), (std::vector<int>{8, 0}));
    // The trailing 0 is a value of its own, not padding: this script has three elements where
    // script 128 has two.
    EXPECT_EQ(script(25), (std::vector<int>{2, 0, 0}));
    EXPECT_EQ(script(78), (std::vector<int>{2, 0, 145}));
    EXPECT_EQ(script(115), (std::vector<int>{2, 9, 186}));
    EXPECT_EQ(script(128), (std::vector<int>{2, 0}));
    const std::set<int> speakers{0, 2, 3, 4, 5, 7, 8, 9, 10};
    for (int n = 0; n < 129; ++n) {
        auto s = script(n);
        // Two leading values are required because s[0] and s[1] are read next. Nothing need follow
        // them: for script 16, {8, 0}, the inner loop does not run.
        ASSERT_GE(s.size(), 2u) << "script " << n;
        EXPECT_TRUE(speakers.count(s[0])) << "script " << n;
        EXPECT_TRUE(s[1] == 0 || (s[1] >= 5 && s[1] <= 10)) << "script " << n;
        for (size_t i = 2; i < s.size(); ++i) {
            EXPECT_TRUE(s[i] >= 0 && s[i] <= 197) << "script " << n;
        }
    }
}

}  // namespace
