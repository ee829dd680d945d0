// The debug menu's rules on the game state alone: the stock it fills and clears, the tables it
// sets, the dishes it develops, and the lines it lists the dishes in.
#include "game/debug/DebugRules.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "engine/engine.hpp"
#include "game/catalogue/DateLoad.hpp"
#include "game/state/DateManager.hpp"

namespace {

using whisk::DebugRules;
using D = whisk::DateManager;
using V = std::vector<int>;

// Fixture for rules that work on static state alone, with no scene loaded. Each test starts with
// no dish developed or in stock, and with three food tables and two drink tables.
class Rules : public testing::Test {
  protected:
    Rules() {
        // Assigning sizes the vectors as well as clearing them, so the tests can index them by
        // dish number straight away.
        D::Ryouri_Cnt.assign(D::Kaihatu_Max, 0);
        D::Kaihatu_Ryouri.assign(D::Kaihatu_Max, 0);
        D::Ryouri_LevelUp_Cnt.assign(D::Kaihatu_Max, 0);
        D::Kigu_Jyoutai.assign(D::_kiguCnt, -1);
        D::Kigu_Ryouri.assign(D::_kiguCnt, -1);
        D::Desk_Food_Max = 3;
        D::Desk_Drink_Max = 2;
    }
    // The destructor body runs before the members are destroyed, so the engine still exists while
    // the state is reset. Without the reset, the static values would carry over into the next
    // test.
    ~Rules() override { D::Start_Values(); }
    engine::Engine eng;  // the state's reset reads the store
};

// Dishes 0-12 are drinks, 13-35 food.
TEST_F(Rules, AFullStockGoesOnTheTablesAndADishKeepsItsStars) {
    // Dish 18 already stands at 3 and must stay there, while dish 0 starts undeveloped and is
    // raised to 1 by being stocked.
    D::Kaihatu_Ryouri[18] = 3;
    DebugRules::Stock_Full(18);
    DebugRules::Stock_Full(0);
    EXPECT_EQ(D::Ryouri_Cnt[18], D::Ryouri_Cnt_Max);
    EXPECT_EQ(D::Kaihatu_Ryouri[18], 3);
    EXPECT_EQ(D::Kaihatu_Ryouri[0], 1);
    EXPECT_EQ(D::Desk_Food, (V{18}));
    EXPECT_EQ(D::Desk_Drink, (V{0}));
}

TEST_F(Rules, FewerTablesTakeTheStockOfTheDishesBeyondThem) {
    // Writing the counts directly puts nothing on a table. The call for dish 16 then seats what is
    // in stock in dish order: 14, 15 and 16 fill the three food tables, and 20 is left over.
    for (int d : {14, 15, 20, 1, 2}) D::Ryouri_Cnt[static_cast<size_t>(d)] = 4;
    DebugRules::Stock_Full(16);
    ASSERT_EQ(D::Desk_Food, (V{14, 15, 16}));
    DebugRules::Desk_Max(true, 1);
    EXPECT_EQ(D::Desk_Food_Max, 1);
    EXPECT_EQ(D::Desk_Food, (V{14}));
    EXPECT_EQ(D::Ryouri_Cnt[15], 0);
    EXPECT_EQ(D::Ryouri_Cnt[16], 0);
    EXPECT_EQ(D::Ryouri_Cnt[20], 0) << "it had no table to begin with";
    EXPECT_EQ(D::Desk_Drink, (V{1, 2})) << "the drinks keep theirs";

    // These arguments clear the drinks and leave the food, so dish 14 keeps its 4.
    DebugRules::Stock_Clear(false, true);
    EXPECT_EQ(D::Ryouri_Cnt[1], 0);
    EXPECT_EQ(D::Ryouri_Cnt[14], 4);
    EXPECT_TRUE(D::Desk_Drink.empty());

    DebugRules::Desk_Max(true, 0);  // not a number of tables the café can have
    EXPECT_EQ(D::Desk_Food_Max, 1);
}

TEST_F(Rules, EveryDishDevelopedCountsTowardsItsSecondStar) {
    DebugRules::Kaihatu_All(true);
    for (size_t d = 0; d < D::Kaihatu_Ryouri.size(); ++d) {
        EXPECT_EQ(D::Kaihatu_Ryouri[d], 1);
        // The expected count differs by dish: it is that dish's entry in row 0 of the level-up
        // table.
        EXPECT_EQ(D::Ryouri_LevelUp_Cnt[d], whisk::DateLoad::Ryouri_LevelUP[0][d]);
    }
    DebugRules::Kaihatu_All(false);
    EXPECT_EQ(D::Kaihatu_Ryouri, V(D::Kaihatu_Max, 0));
}

TEST_F(Rules, TheDishListColoursTheDishesInStock) {
    D::Ryouri_Cnt[1] = 7;
    const std::string hot = whisk::DateLoad::Ryouri_Name(0);
    const std::string capp = whisk::DateLoad::Ryouri_Name(1);
    const std::string rice = whisk::DateLoad::Ryouri_Name(20);
    // The colour tag wraps the number, name and stock but stops before the bracket, and a line
    // break stands only between dishes.
    EXPECT_EQ(DebugRules::Dish_List(0, 1),
              "0 " + hot + "/0個[1]\n<color=#87CEEB>1 " + capp + "/7個</color>[1]");
    EXPECT_EQ(DebugRules::Dish_List(20, 20), "20 " + rice + "/0個[2]");
}

}  // namespace
