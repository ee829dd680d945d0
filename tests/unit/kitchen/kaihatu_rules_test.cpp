// Recipe development and the recipe books on the game state alone: the wheel's places, what a
// press of the develop button records, book completion with its follow-ups, and a book's order.
#include "game/kitchen/KaihatuRules.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "game/state/DateManager.hpp"

namespace {

using whisk::DateManager;
using whisk::KaihatuRule;
using whisk::RecipeBook_Next_Chk;
using D = DateManager;

// A new game's state in memory: the coffee maker owned, coffee beans at hand, hot coffee
// developed, the owner's recipe book on the shelf.
class Kaihatu : public testing::Test {
  protected:
    Kaihatu() { eng.create("RootManager").add<DateManager>().Data_syoki(); }
    ~Kaihatu() override { DateManager::Start_Values(); }
    static size_t at(int i) { return static_cast<size_t>(i); }
    static void develop(std::initializer_list<int> dishes) {
        for (int d : dishes) D::Kaihatu_Ryouri[at(d)] = 1;
    }
    engine::Engine eng;
};

TEST_F(Kaihatu, APressRecordsANewDishAtOnceAndLeavesEverythingElseAsItIs) {
    struct Case {
        const char* what;
        int kigu;
        std::vector<int> plates;
        int before;  // the dish's level before the press
        int dish;
        bool sudeni;
    };
    const Case cases[] = {
        {"the kettle's matcha latte", 3, {3, 1, -1, -1}, 0, 3, false},
        {"its ingredients the other way round", 3, {-1, 1, -1, 3}, 0, 3, false},
        {"on the coffee maker", 0, {3, 1, -1, -1}, 0, -1, false},
        {"an ingredient too many", 3, {3, 1, 5, -1}, 0, -1, false},
        {"developed before", 3, {3, 1, -1, -1}, 2, 3, true},
    };
    for (const Case& c : cases) {
        D::Kaihatu_Ryouri[3] = c.before;
        D::Ryouri_LevelUp_Cnt[3] = 7;
        const std::vector<int> levels = D::Kaihatu_Ryouri;
        const KaihatuRule::Kekka k = KaihatuRule::Kaihatu(c.kigu, c.plates);
        EXPECT_EQ(k.dish, c.dish) << c.what;
        EXPECT_EQ(k.sudeni, c.sudeni) << c.what;
        const bool fresh = c.dish != -1 && !c.sudeni;
        std::vector<int> expected = levels;
        if (fresh) expected[3] = 1;
        EXPECT_EQ(D::Kaihatu_Ryouri, expected) << c.what;
        // The count for the second star of the matcha latte.
        EXPECT_EQ(D::Ryouri_LevelUp_Cnt[3], fresh ? 24 : 7) << c.what;
    }
}

TEST_F(Kaihatu, TheWheelRestsOnlyOnOwnedEquipmentWhicheverWayItTurns) {
    EXPECT_EQ(KaihatuRule::Wheel_Kigu(5), 5);
    EXPECT_EQ(KaihatuRule::Wheel_Kigu(6), 7);
    EXPECT_EQ(KaihatuRule::Wheel_Kigu(7), -1);
    EXPECT_EQ(KaihatuRule::Wheel_Step(6, true), 0);
    EXPECT_EQ(KaihatuRule::Wheel_Step(0, false), 6);
    // The coffee maker, the kettle and the refrigerator; the second frying pan has no place.
    D::Kigu_Level = {1, 0, -1, 2, -1, -1, 1, 1};
    struct Case {
        int from;
        bool right;
        int rest;
    };
    for (const Case c : {Case{1, true, 3}, Case{1, false, 0}, Case{4, true, 6}, Case{4, false, 3},
                         Case{6, true, 6}, Case{5, true, 6}, Case{5, false, 3}}) {
        EXPECT_EQ(KaihatuRule::Wheel_Rest(c.from, c.right), c.rest)
            << c.from << (c.right ? " right" : " left");
    }
    D::Kigu_Level = {-1, -1, -1, -1, -1, -1, 1, -1};
    EXPECT_EQ(KaihatuRule::Wheel_Rest(0, true), -1);
}

TEST_F(Kaihatu, TheLastDishOfAnOwnedBookCompletesItAtThePressWithItsFollowUp) {
    struct Case {
        const char* what;
        int level;      // the café's
        int next_from;  // the follow-up's state before
        int next_to;
        int news;  // its new mark after
    };
    // Book 2, the refrigerator's first part (dishes 8, 9, 10, 11, 13); part two needs level 6.
    const Case cases[] = {
        {"below the follow-up's level", 5, -1, -1, 0},
        {"at it", 6, -1, 0, 1},
        {"already on sale", 9, 0, 0, 0},
        {"already bought", 9, 1, 1, 0},
        {"already completed", 9, 2, 2, 0},
    };
    for (const Case& c : cases) {
        DateManager::Start_Values();
        eng.find("RootManager")->get<DateManager>()->Data_syoki();
        D::CafeLevel = c.level;
        D::Kigu_Level[7] = 1;
        D::Zairyou_Get[2] = 1;
        D::Recipe_Book[2] = 1;
        D::Recipe_Book[3] = c.next_from;
        develop({8, 9, 10, 11});
        const KaihatuRule::Kekka k = KaihatuRule::Kaihatu(7, std::vector<int>{2, 0, -1, -1});
        EXPECT_EQ(k.dish, 13) << c.what;
        EXPECT_EQ(k.books, std::vector<int>{2}) << c.what;
        EXPECT_EQ(D::Recipe_Book[2], 2) << c.what;
        EXPECT_EQ(D::Recipe_Book[3], c.next_to) << c.what;
        EXPECT_EQ(D::New_Recipe_Book[3], c.news) << c.what;
    }
}

TEST_F(Kaihatu, OnlyOwnedBooksCompleteTwoCanAtOnceAndFourHaveFollowUps) {
    // Books 8 (the cutting board's) and 2 both wait for a last dish; book 1 is only on sale.
    D::CafeLevel = 40;
    D::Recipe_Book[1] = 0;
    D::Recipe_Book[2] = 1;
    D::Recipe_Book[8] = 1;
    develop({3, 4, 5, 6, 7, 12, 8, 9, 10, 11, 13, 38, 45, 48, 49});
    EXPECT_EQ(KaihatuRule::recipe_book_chk(), (std::vector<int>{2, 8}));
    EXPECT_EQ(D::Recipe_Book[1], 0);
    EXPECT_EQ(D::Recipe_Book[8], 2);
    EXPECT_EQ(D::Recipe_Book[3], 0);
    EXPECT_TRUE(KaihatuRule::recipe_book_chk().empty());

    for (int book = 0; book < D::Recipe_Book_Max; ++book) {
        const int next = RecipeBook_Next_Chk::Next_Book(book);
        const bool has = book == 2 || book == 4 || book == 6 || book == 9;
        EXPECT_EQ(next != -1, has) << book;
    }
    EXPECT_EQ(RecipeBook_Next_Chk::Need_Level(5), 14);
    EXPECT_EQ(RecipeBook_Next_Chk::Need_Level(7), 17);
    EXPECT_EQ(RecipeBook_Next_Chk::Need_Level(10), 15);
    // Completing a book without a follow-up puts nothing on sale.
    const std::vector<int> before = D::Recipe_Book;
    RecipeBook_Next_Chk::Kaihou_Chk(8);
    EXPECT_EQ(D::Recipe_Book, before);
}

TEST_F(Kaihatu, ABookListsMakeableRecipesThenThoseMissingAnIngredientThenDevelopedOnes) {
    // Book 1, the kettle's: 3, 4, 5, 6, 7, 12. Milk and tea at hand; matcha, strawberry, lemon,
    // herbs and cocoa not yet. Milk tea (6) developed.
    D::Zairyou_Get[1] = 1;
    D::Zairyou_Get[5] = 1;
    D::Kaihatu_Ryouri[6] = 3;
    const KaihatuRule::BookList none = KaihatuRule::Book_List(1);
    EXPECT_EQ(none.recipe_book, (std::vector<int>{3, 4, 5, 7, 12, 6}));
    EXPECT_EQ(none.chk, (std::vector<int>{0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(none.tukurenai, (std::vector<int>{1, 1, 1, 1, 1, 0}));
    D::Zairyou_Get[3] = 1;  // matcha
    D::Zairyou_Get[8] = 1;  // cocoa
    const KaihatuRule::BookList some = KaihatuRule::Book_List(1);
    EXPECT_EQ(some.recipe_book, (std::vector<int>{3, 12, 4, 5, 7, 6}));
    EXPECT_EQ(some.tukurenai, (std::vector<int>{0, 0, 1, 1, 1, 0}));
    EXPECT_TRUE(KaihatuRule::Book_List(11).recipe_book.empty());

    EXPECT_EQ(KaihatuRule::Page_Max(3), 0);
    EXPECT_EQ(KaihatuRule::Page_Max(4), 1);
    EXPECT_EQ(KaihatuRule::Page_Max(6), 1);
    EXPECT_EQ(KaihatuRule::Shelf(), std::vector<int>{0});
    D::Recipe_Book[4] = 1;
    D::Recipe_Book[0] = 2;
    EXPECT_EQ(KaihatuRule::Shelf(), std::vector<int>{4});
}

}  // namespace
