#include "game/screens/FoodDrinkMangaer.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "engine/engine.hpp"
#include "game/state/DateManager.hpp"

namespace {

using whisk::DateManager;
using whisk::FoodDrinkMangaer;
using V = std::vector<int>;

class Sorter : public testing::Test {
  protected:
    void SetUp() override {
        DateManager::Ryouri_Cnt.assign(DateManager::Kaihatu_Max, 0);
        DateManager::Kigu_Jyoutai.assign(DateManager::_kiguCnt, -1);
        DateManager::Kigu_Ryouri.assign(DateManager::_kiguCnt, -1);
        DateManager::Desk_Food_Max = 1;
        DateManager::Desk_Drink_Max = 2;
    }
    void TearDown() override { DateManager::Start_Values(); }
    engine::Engine eng;  // the state's reset reads the store
};

// Dishes 0-12 are drinks, 13-35 food (36 is a drink again).
TEST_F(Sorter, OffersTheLowestDishesOfEachKindAndThrowsAwayWhatNoTableHolds) {
    for (int d : {2, 0, 5, 20, 14, 36}) DateManager::Ryouri_Cnt[static_cast<size_t>(d)] = 3;
    FoodDrinkMangaer::FoodDrink_huriwake();
    EXPECT_EQ(DateManager::Desk_Drink, (V{0, 2}));
    EXPECT_EQ(DateManager::Desk_Food, (V{14}));
    for (int gone : {5, 20, 36}) EXPECT_EQ(DateManager::Ryouri_Cnt[static_cast<size_t>(gone)], 0);
    EXPECT_EQ(DateManager::Ryouri_Cnt[0], 3);
    EXPECT_EQ(DateManager::Ryouri_Cnt[14], 3);

    // A second table for food keeps the next food from then on.
    DateManager::Ryouri_Cnt[20] = 4;
    DateManager::Desk_Food_Max = 2;
    FoodDrinkMangaer::FoodDrink_huriwake();
    EXPECT_EQ(DateManager::Desk_Food, (V{14, 20}));
}

TEST_F(Sorter, ListsTheSlotsCookingADishThatIsNotInStockYet) {
    struct Slot {
        int slot, dish, state;
    };
    struct Case {
        std::vector<Slot> slots;
        std::vector<int> stocked;
        V food, drink;
    };
    const Case cases[] = {
        {{{0, 1, 1}, {2, 22, 1}}, {}, {2}, {0}},     // cooking, none in stock yet
        {{{0, 1, 1}, {2, 22, 1}}, {1, 22}, {}, {}},  // already in stock: shown with its count
        {{{0, 1, 2}, {3, 14, 0}}, {}, {}, {0}},      // done counts as cooking; idle does not
        {{{5, 40, 1}, {6, 40, 1}}, {}, {6}, {}},     // the two pans on one dish: shown once
        {{{5, 40, 1}, {6, 41, 1}}, {}, {5, 6}, {}},  // on two dishes: both
    };
    for (const Case& c : cases) {
        SetUp();
        for (const Slot& s : c.slots) {
            DateManager::Kigu_Jyoutai[static_cast<size_t>(s.slot)] = s.state;
            DateManager::Kigu_Ryouri[static_cast<size_t>(s.slot)] = s.dish;
        }
        for (int d : c.stocked) DateManager::Ryouri_Cnt[static_cast<size_t>(d)] = 1;
        FoodDrinkMangaer::KiguRyouri_huriwake();
        EXPECT_EQ(DateManager::Kari_Food, c.food);
        EXPECT_EQ(DateManager::Kari_Drink, c.drink);
    }
}

}  // namespace
