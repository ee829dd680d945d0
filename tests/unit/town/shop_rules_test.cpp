// What the shops sell and what buying does, on the game state of a new game.
#include "game/town/ShopRules.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "game/cafe/CafeTimeManger.hpp"
#include "game/catalogue/DateLoad.hpp"
#include "game/catalogue/Language1.hpp"
#include "game/state/DateManager.hpp"

namespace {

using whisk::DateLoad;
using whisk::DateManager;
using whisk::Language1;
using whisk::ShopItemData;
using whisk::ShopRules;
using V = std::vector<int>;
using Press = ShopRules::Press;

constexpr int kBooks = ShopRules::Shop_Book;
constexpr int kInterior = ShopRules::Shop_Interior;
constexpr int kKigu = ShopRules::Shop_Kigu;

// The game state is held in static members of DateManager, so it outlives a test. Resetting it
// both before and after keeps one test's purchases from reaching the next, whatever order they run
// in.
class Shops : public testing::Test {
  protected:
    void SetUp() override {
        DateManager::Start_Values();
        eng.create("RootManager").add<DateManager>().Data_syoki();
        // The names and messages written out below are Japanese and need language 0. It is set
        // last, so that neither call above can leave another value.
        DateManager::Word = 0;
    }
    void TearDown() override { DateManager::Start_Values(); }

    // Finds the row for one item, or nullopt when the shop does not offer it. Both numbers are
    // needed in the interior shop, where desk sets and the two kinds of table are numbered
    // separately. The row is returned as a copy, so it stays valid after the temporary list passed
    // in is gone.
    static std::optional<ShopItemData> row(const std::vector<ShopItemData>& rows, int nam,
                                           int syu = 0) {
        for (const ShopItemData& r : rows) {
            if (r.nam == nam && r.syu == syu) return r;
        }
        return std::nullopt;
    }

    engine::Engine eng;
};

TEST_F(Shops, TheMapMarksAShopForNewBooksSetsAndEquipmentButNotForServingTables) {
    struct Case {
        V* flags;
        int index;
        std::array<bool, 3> marks;
    };
    // The marks stand for the book, interior and equipment shops in that order. New tables for
    // food or drink mark none of them, although the interior shop sells them.
    const Case cases[] = {
        {&DateManager::New_Desk_Food, 2, {false, false, false}},
        {&DateManager::New_Desk_Drink, 3, {false, false, false}},
        {&DateManager::New_Recipe_Book, 9, {true, false, false}},
        {&DateManager::New_Interior_deskSet, 1, {false, true, false}},
        {&DateManager::New_Kigu, 4, {false, false, true}},
    };
    for (const Case& c : cases) {
        // Each round clears all five lists first, so a mark can come only from the one flag set
        // afterwards.
        for (V* f :
             {&DateManager::New_Recipe_Book, &DateManager::New_Interior_deskSet,
              &DateManager::New_Desk_Drink, &DateManager::New_Desk_Food, &DateManager::New_Kigu}) {
            std::fill(f->begin(), f->end(), 0);
        }
        (*c.flags)[static_cast<size_t>(c.index)] = 1;
        EXPECT_EQ(ShopRules::Map_New(), c.marks) << c.index;
    }
}

TEST_F(Shops, LeavingAShopMarksItsOwnNewItemsSeenAndNoOthers) {
    struct Case {
        int shop;
        std::vector<V*> cleared;
    };
    // The interior shop sells three kinds of goods, so leaving it clears three lists.
    const Case cases[] = {
        {kBooks, {&DateManager::New_Recipe_Book}},
        {kInterior,
         {&DateManager::New_Interior_deskSet, &DateManager::New_Desk_Drink,
          &DateManager::New_Desk_Food}},
        {kKigu, {&DateManager::New_Kigu}},
    };
    const std::vector<V*> all{&DateManager::New_Recipe_Book, &DateManager::New_Interior_deskSet,
                              &DateManager::New_Desk_Drink, &DateManager::New_Desk_Food,
                              &DateManager::New_Kigu};
    for (const Case& c : cases) {
        // Starting with every flag set exposes both mistakes: a list that should have been cleared
        // and was not, and one cleared by the wrong shop.
        for (V* f : all) std::fill(f->begin(), f->end(), 1);
        ShopRules::new_end(c.shop);
        for (V* f : all) {
            // Lists are matched by address, not by content, since they may hold equal values.
            const bool cleared =
                std::find(c.cleared.begin(), c.cleared.end(), f) != c.cleared.end();
            EXPECT_EQ(*f, V(f->size(), cleared ? 0 : 1)) << "shop " << c.shop;
        }
    }
}

TEST_F(Shops, ANewGameBuysTheFoodTableAndIsOfferedTheNextOne) {
    // 2,000 lies between the food table's 1,500 and the drink table's 3,800, so the same purse
    // gives both a refusal and a confirmation.
    DateManager::MoneyPoint = 2000;
    std::vector<ShopItemData> rows = ShopRules::Rows(kInterior);
    ASSERT_EQ(rows.size(), 3u);
    struct Row {
        int syu, nam;
        std::string name, price;
    };
    // The order of the rows is checked too: desk set, drink table, food table. For tables, nam is
    // the number the cafe already has, so nam 1 offers the second food table.
    const Row expected[] = {
        {ShopRules::Syu_DeskSet, 0, DateLoad::Interior_deskSet(0), "100円"},
        {ShopRules::Syu_Drink, 2, "配膳台　[ドリンク用]", "3,800円"},
        {ShopRules::Syu_Food, 1, "配膳台　[フード用]", "1,500円"},
    };
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].syu, expected[i].syu) << i;
        EXPECT_EQ(rows[i].nam, expected[i].nam) << i;
        EXPECT_EQ(rows[i].name, expected[i].name) << i;
        EXPECT_EQ(ShopRules::Nedan_Text(rows[i].nedan), expected[i].price) << i;
        EXPECT_TRUE(rows[i].new_chk) << i;
    }
    EXPECT_EQ(ShopRules::Press_Chk(kInterior, rows[1]), Press::NoMoney);
    EXPECT_EQ(ShopRules::Press_Message(kInterior, rows[1], Press::NoMoney),
              "配膳台　[ドリンク用][3,800円]\nお金が足りません。");
    ASSERT_EQ(ShopRules::Press_Chk(kInterior, rows[2]), Press::Confirm);
    EXPECT_EQ(ShopRules::Press_Message(kInterior, rows[2], Press::Confirm),
              "配膳台　[フード用][1,500円]\n購入しますか？");

    // Two foods in stock: the second table keeps the second one on offer.
    DateManager::Ryouri_Cnt[14] = 5;
    // Dish 20 has stock but no table of its own yet. The purchase puts it on the second table
    // beside dish 14 and must leave its count at 3.
    DateManager::Ryouri_Cnt[20] = 3;
    ShopRules::Kounyu(kInterior, rows[2]);
    EXPECT_EQ(DateManager::MoneyPoint, 500);
    EXPECT_EQ(DateManager::Desk_Food_Max, 2);
    EXPECT_EQ(DateManager::Desk_Food, (V{14, 20}));
    EXPECT_EQ(DateManager::Ryouri_Cnt[20], 3);
    // Buying the table with nam 1 marks the following one, nam 2, as new, and the list built next
    // offers it at its own price.
    EXPECT_EQ(DateManager::New_Desk_Food[2], 1);

    const std::optional<ShopItemData> next =
        row(ShopRules::Rows(kInterior), 2, ShopRules::Syu_Food);
    ASSERT_NE(next, std::nullopt);
    EXPECT_EQ(ShopRules::Nedan_Text(next->nedan), "3,500円");
}

TEST_F(Shops, NoServingTableIsOfferedOnceTheCafeHasFiveOfAKind) {
    // Four tables in use make nam 4 the last one on offer. Buying it brings the cafe to the limit
    // of five.
    DateManager::Desk_Food_Max = 4;
    const std::optional<ShopItemData> food =
        row(ShopRules::Rows(kInterior), 4, ShopRules::Syu_Food);
    ASSERT_NE(food, std::nullopt);
    EXPECT_EQ(food->nedan, DateLoad::Food_Dai[4]);
    ShopRules::Kounyu(kInterior, *food);
    EXPECT_EQ(DateManager::Desk_Food_Max, 5);
    // The 1 at index 1 is left from the new game. The list has five entries, so its last valid
    // index is 4 and a mark for table 5 would fall outside it.
    EXPECT_EQ(DateManager::New_Desk_Food, (V{0, 1, 0, 0, 0}));  // no table 5 to be new
    EXPECT_EQ(row(ShopRules::Rows(kInterior), 5, ShopRules::Syu_Food), std::nullopt);
}

TEST_F(Shops, EachDeskSetFurnishesTheNextSeatAndPutsTheNextSetOnSale) {
    // In K_Seki, -2 is a seat without a chair and -1 a free seat that can take a customer. Seat 1
    // has to go from the first to the second when set 0 is bought.
    whisk::CafeTimeManger::K_Seki.assign(4, -2);  // no chairs on the floor but the first
    whisk::CafeTimeManger::K_Seki[0] = -1;
    ShopItemData set0 = ShopRules::Rows(kInterior)[0];
    ShopRules::Kounyu(kInterior, set0);
    // A set is 1 once bought, 0 while on sale and -1 before that. Buying set 0 therefore turns {0,
    // -1, -1} into {1, 0, -1}.
    EXPECT_EQ(DateManager::Interior_deskSet, (V{1, 0, -1}));
    EXPECT_EQ(DateManager::New_Interior_deskSet[1], 1);
    // Seat 0 is furnished from the start, so set 0 furnishes seat 1, and the three sets together
    // fill seats 1 to 3.
    EXPECT_EQ(DateManager::My_Chair, (V{0, 0, -1, -1}));
    EXPECT_EQ(DateManager::My_Desk, (V{0, 0, -1, -1}));
    EXPECT_EQ(whisk::CafeTimeManger::K_Seki[1], -1);  // takes customers at once

    // The list is built anew for each purchase, because the bought set leaves it and the next
    // takes its place as the first row.
    ShopRules::Kounyu(kInterior, ShopRules::Rows(kInterior)[0]);
    ShopRules::Kounyu(kInterior, ShopRules::Rows(kInterior)[0]);
    EXPECT_EQ(DateManager::Interior_deskSet, (V{1, 1, 1}));
    EXPECT_EQ(DateManager::My_Chair, (V{0, 0, 0, 0}));
    EXPECT_EQ(DateManager::My_Desk, (V{0, 0, 0, 0}));
    // With the three sets sold no desk set is listed, and the drink table moves up to the first
    // row.
    EXPECT_EQ(ShopRules::Rows(kInterior)[0].syu, ShopRules::Syu_Drink);
}

TEST_F(Shops, TheFirstFryingPanPutsItsBookAndTheSecondPanOnSale) {
    // Level 0 means on sale but not owned, and -1 not on sale yet. Buying raises 0 to 1.
    DateManager::Kigu_Level[5] = 0;
    DateManager::MoneyPoint = 1000;
    const std::optional<ShopItemData> pan = row(ShopRules::Rows(kKigu), 5);
    ASSERT_NE(pan, std::nullopt);
    EXPECT_EQ(ShopRules::Nedan_Text(pan->nedan), "100円");
    EXPECT_FALSE(pan->new_chk) << "new equipment is marked on the map, not in the list";
    ShopRules::Kounyu(kKigu, *pan);

    EXPECT_EQ(DateManager::Kigu_Level[5], 1);
    EXPECT_EQ(DateManager::Kigu_Jyoutai[5], 0);
    // One purchase has two further effects: book 4 and pan 6 both become 0, on sale, and both get
    // their new marks.
    EXPECT_EQ(DateManager::Recipe_Book[4], 0);
    EXPECT_EQ(DateManager::New_Recipe_Book[4], 1);
    EXPECT_EQ(DateManager::Kigu_Level[6], 0);
    EXPECT_EQ(DateManager::New_Kigu[6], 1);

    const std::vector<ShopItemData> rows = ShopRules::Rows(kKigu);
    // Pan 5 is now owned at level 1 but is not offered as an upgrade. Owned equipment is listed in
    // the upgrade test below, which first sets Help_Kigu_LevelUp.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].nam, 6);
    EXPECT_EQ(ShopRules::Nedan_Text(rows[0].nedan), "14,500円");
    EXPECT_FALSE(rows[0].new_chk);
    const std::optional<ShopItemData> book = row(ShopRules::Rows(kBooks), 4);
    ASSERT_NE(book, std::nullopt);
    EXPECT_TRUE(book->new_chk);
}

// Equipment puts its book, and the first pan the second pan, on sale only when they are not on
// sale yet: what is on sale, owned or finished stays as it is.
TEST_F(Shops, BuyingEquipmentNeverResetsABookOrAPanThatIsOnSaleOrOwned) {
    // Buying kigu must take entry index of state from before to after, and leave the matching
    // entry of news at news_after. For instance, an entry at -1 goes on sale as 0 and is marked
    // new, while one at 3 stays at 3 without a mark.
    struct Case {
        int kigu;
        V* state;
        V* news;
        int index;
        int before, after, news_after;
    };
    const Case cases[] = {
        {5, &DateManager::Kigu_Level, &DateManager::New_Kigu, 6, -1, 0, 1},
        {5, &DateManager::Kigu_Level, &DateManager::New_Kigu, 6, 3, 3, 0},  // owned first
        {5, &DateManager::Kigu_Level, &DateManager::New_Kigu, 6, 0, 0, 0},
        {2, &DateManager::Recipe_Book, &DateManager::New_Recipe_Book, 6, -1, 0, 1},
        {2, &DateManager::Recipe_Book, &DateManager::New_Recipe_Book, 6, 0, 0, 0},
        {2, &DateManager::Recipe_Book, &DateManager::New_Recipe_Book, 6, 1, 1, 0},
        {2, &DateManager::Recipe_Book, &DateManager::New_Recipe_Book, 6, 2, 2, 0},
    };
    for (const Case& c : cases) {
        // The framework runs SetUp once per test, not once per round, so it is called by hand
        // here. Otherwise the levels and new marks from one case would carry over and spoil the
        // next one's expected 0.
        SetUp();
        DateManager::Kigu_Level[static_cast<size_t>(c.kigu)] = 0;
        (*c.state)[static_cast<size_t>(c.index)] = c.before;
        const std::optional<ShopItemData> item = row(ShopRules::Rows(kKigu), c.kigu);
        ASSERT_NE(item, std::nullopt);
        ShopRules::Kounyu(kKigu, *item);
        EXPECT_EQ((*c.state)[static_cast<size_t>(c.index)], c.after) << c.kigu << " " << c.before;
        EXPECT_EQ((*c.news)[static_cast<size_t>(c.index)], c.news_after)
            << c.kigu << " " << c.before;
    }
}

TEST_F(Shops, UpgradesShowTheirLevelsAndPricesAndStopAtLevelFive) {
    // Needed for owned equipment to be listed with upgrades at all.
    DateManager::MyHelp[ShopRules::Help_Kigu_LevelUp] = 1;
    DateManager::Kigu_Level = {4, 5, 1, 2, 3, 1, -1, 1};
    DateManager::New_Kigu[2] = 1;
    const std::vector<ShopItemData> rows = ShopRules::Rows(kKigu);
    std::vector<int> listed;
    for (const ShopItemData& r : rows) listed.push_back(r.nam);
    // Of the eight entries, number 1 is already at the top level of 5 and number 6 is at -1, not
    // on sale, so the other six remain.
    EXPECT_EQ(listed, (V{0, 2, 3, 4, 5, 7})) << "neither level 5 nor equipment not on sale";

    const ShopItemData& top = rows[0];
    EXPECT_EQ(top.setumei, "<color=#ff0000>LV4→LV5</color>\n" + Language1::Gengo(83));
    // Prices are looked up by current level, then by equipment: going from level 4 to 5 on
    // equipment 0 costs entry [4][0]. Row 0 holds the price of first buying it, as with the pan
    // below.
    EXPECT_EQ(top.nedan, DateLoad::Kigu_Nedan[4][0]);
    EXPECT_EQ(ShopRules::Nedan_Text(top.nedan), "132,600円");
    EXPECT_FALSE(top.new_chk);
    EXPECT_EQ(rows[1].setumei, "<color=#ff0000>LV1→LV2</color>\n" + Language1::Gengo(83));
    EXPECT_EQ(rows[1].nedan, DateLoad::Kigu_Nedan[1][2]);
    EXPECT_TRUE(rows[1].new_chk) << "upgrades show the equipment's new mark";

    DateManager::MoneyPoint = 200000;
    ShopRules::Kounyu(kKigu, top);
    EXPECT_EQ(DateManager::Kigu_Level[0], 5);
    EXPECT_EQ(DateManager::MoneyPoint, 200000 - 132600);
    // Having reached level 5, the equipment has no further upgrade and drops out of the list.
    EXPECT_EQ(row(ShopRules::Rows(kKigu), 0), std::nullopt);

    // Equipment still on sale is bought as such, and its cooking slot opens.
    DateManager::Kigu_Level[6] = 0;
    const std::optional<ShopItemData> pan = row(ShopRules::Rows(kKigu), 6);
    ASSERT_NE(pan, std::nullopt);
    EXPECT_EQ(pan->nedan, DateLoad::Kigu_Nedan[0][6]);
    EXPECT_EQ(pan->setumei, DateLoad::Kigu_Setumei(6));
    ShopRules::Kounyu(kKigu, *pan);
    EXPECT_EQ(DateManager::Kigu_Level[6], 1);
    EXPECT_EQ(DateManager::Kigu_Jyoutai[6], 0);
}

TEST_F(Shops, AFullShelfIsToldBeforeTheMoney) {
    DateManager::MoneyPoint = 0;
    // A 1 is a book on the shelf, 0 one on sale and 2 a finished one, which takes no place. Four
    // books are on the shelf, so there is still room for book 4 and the lack of money is what
    // stops it.
    DateManager::Recipe_Book = {1, 1, 1, 1, 0, 2, -1, -1, -1, -1, -1};
    const std::optional<ShopItemData> book = row(ShopRules::Rows(kBooks), 4);
    ASSERT_NE(book, std::nullopt);
    EXPECT_EQ(ShopRules::Press_Chk(kBooks, *book), Press::NoMoney);
    EXPECT_EQ(ShopRules::Press_Message(kBooks, *book, Press::NoMoney),
              DateLoad::Recipe_Book_Name(4) + "\n[100円]\nお金が足りません。");

    DateManager::Recipe_Book[5] = 1;  // a fifth book on the shelf
    // The row was fetched before the shelf filled up, so the answer has to come from the state at
    // the time of the press. Money is still 0 here, which shows that the shelf is checked first.
    ASSERT_EQ(ShopRules::Press_Chk(kBooks, *book), Press::ShelfFull);
    EXPECT_EQ(ShopRules::Press_Message(kBooks, *book, Press::ShelfFull), Language1::Gengo(82));
    DateManager::MoneyPoint = 100000;
    // Having enough money changes nothing while the shelf is full.
    EXPECT_EQ(ShopRules::Press_Chk(kBooks, *book), Press::ShelfFull);
}

}  // namespace
