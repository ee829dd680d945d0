/*
 * Builds each shop's list from the game state and applies a purchase back to it. In the state
 * arrays -1 means not on sale, 0 on sale and 1 owned (equipment counts on as its level), while a
 * parallel New_ array holds 1 for what is newly on sale. Rows turns this state into items, and a
 * tapped item goes through Press_Chk, Press_Message and, once confirmed, Kounyu. Kounyu repeats
 * none of the checks, and a purchase changes what is on sale, so the rows must be built again
 * afterwards.
 */
#include "game/town/ShopRules.hpp"

#include <algorithm>
#include <cstddef>

#include "game/cafe/CafeTimeManger.hpp"
#include "game/catalogue/DateLoad.hpp"
#include "game/catalogue/Language1.hpp"
#include "game/screens/FoodDrinkMangaer.hpp"
#include "game/state/DateManager.hpp"
#include "game/state/MyFunction.hpp"

namespace whisk {
namespace {

using D = DateManager;

// Indexed by equipment, holding the book it brings: equipment 3 puts book 1 on sale, while 0 and 6
// bring none.
constexpr std::array<int, 8> kKiguBook{-1, 8, 6, 1, 9, 4, -1, 2};
// Buying the first frying pan puts the second on sale.
constexpr int kPan1 = 5;
constexpr int kPan2 = 6;

bool any_new(const std::vector<int>& flags) {
    return std::find(flags.begin(), flags.end(), 1) != flags.end();
}

// Touches only the 1s, so any other value in the array survives.
void seen(std::vector<int>& flags) {
    std::replace(flags.begin(), flags.end(), 1, 0);
}

// The element, or `none` outside the array.
int at(const std::vector<int>& v, int i, int none = -1) {
    return i >= 0 && static_cast<size_t>(i) < v.size() ? v[static_cast<size_t>(i)] : none;
}

// An index outside the array is dropped silently, which lets Kounyu write to i + 1 without testing
// for the last entry.
void put(std::vector<int>& v, int i, int value) {
    if (i >= 0 && static_cast<size_t>(i) < v.size()) v[static_cast<size_t>(i)] = value;
}

// Something that was not on sale goes on sale, newly; what is on sale or owned stays as it is.
void on_sale(std::vector<int>& state, std::vector<int>& news, int i) {
    // An index outside the array also reads as -1 and passes this test, but then both writes below
    // do nothing.
    if (at(state, i) != -1) return;
    put(state, i, 0);
    put(news, i, 1);
}

// Counts only entries equal to 1, so books on sale (0) or not yet on sale (-1) take no room.
int books_on_shelf() {
    return static_cast<int>(std::count(D::Recipe_Book.begin(), D::Recipe_Book.end(), 1));
}

// A flag array too short to hold the entry reads as 0, which means no upgrades.
bool upgrade_mode() {
    return at(D::MyHelp, ShopRules::Help_Kigu_LevelUp, 0) == 1;
}

// The serving table on sale while the café has `owned` of a kind, if one still is.
void table_row(std::vector<ShopItemData>& rows, int syu, int owned, const std::array<int, 5>& price,
               const std::vector<int>& news, int name_label, int setumei_label) {
    // The number owned is also the index of the next table: with 2 owned, the row is table 2 at
    // price[2]. With 5 owned the five prices are used up and no row is added.
    if (owned < 0 || owned >= static_cast<int>(price.size())) return;
    rows.push_back({owned, Language1::Gengo(name_label), Language1::Gengo(setumei_label),
                    price[static_cast<size_t>(owned)], at(news, owned, 0) == 1, syu});
}

// The counter is raised first, so it then names the next table to sell. Going from 1 to 2 with a
// limit of 3 marks table 2 as new; going from 2 to 3 marks nothing.
void buy_table(int& owned, std::vector<int>& news, int most) {
    ++owned;
    if (owned < most) put(news, owned, 1);
    // The stock is sorted onto the tables the café now has.
    FoodDrinkMangaer::FoodDrink_huriwake();
}

}  // namespace

std::array<bool, 3> ShopRules::Map_New() {
    return {any_new(D::New_Recipe_Book), any_new(D::New_Interior_deskSet), any_new(D::New_Kigu)};
}

// Rows copies the flags into its items, so a list meant to show the marks has to be built before
// this runs. The interior shop clears three arrays because its list mixes sets with both kinds of
// table.
void ShopRules::new_end(int shop) {
    switch (shop) {
        case Shop_Book:
            seen(D::New_Recipe_Book);
            break;
        case Shop_Interior:
            seen(D::New_Interior_deskSet);
            seen(D::New_Desk_Drink);
            seen(D::New_Desk_Food);
            break;
        case Shop_Kigu:
            seen(D::New_Kigu);
            break;
        default:
            break;
    }
}

std::vector<ShopItemData> ShopRules::Rows(int shop) {
    std::vector<ShopItemData> rows;
    if (shop == Shop_Book) {
        // The shorter of the state and price arrays sets the limit, because the price below is
        // read without a bounds check.
        const int books = std::min(static_cast<int>(D::Recipe_Book.size()),
                                   static_cast<int>(DateLoad::Recipe_Book_Nedan.size()));
        for (int i = 0; i < books; ++i) {
            if (at(D::Recipe_Book, i) != 0) continue;
            rows.push_back({i, DateLoad::Recipe_Book_Name(i), DateLoad::Recipe_Setumei(i),
                            DateLoad::Recipe_Book_Nedan[static_cast<size_t>(i)],
                            at(D::New_Recipe_Book, i, 0) == 1, 0});
        }
    } else if (shop == Shop_Interior) {
        const int sets = std::min(static_cast<int>(D::Interior_deskSet.size()),
                                  static_cast<int>(DateLoad::Interior_deskSet_Nedan.size()));
        for (int i = 0; i < sets; ++i) {
            if (at(D::Interior_deskSet, i) != 0) continue;
            rows.push_back({i, DateLoad::Interior_deskSet(i), DateLoad::Interior_deskSet_Setumei(i),
                            DateLoad::Interior_deskSet_Nedan[static_cast<size_t>(i)],
                            at(D::New_Interior_deskSet, i, 0) == 1, Syu_DeskSet});
        }
        // At most one drink table is listed at a time, and none once the number owned reaches the
        // selling limit. The food tables below work the same way.
        if (D::Desk_Drink_Max < D::Desk_Drink_Hanbai_Max) {
            table_row(rows, Syu_Drink, D::Desk_Drink_Max, DateLoad::Drink_Dai, D::New_Desk_Drink,
                      86, 88);
        }
        if (D::Desk_Food_Max < D::Desk_Food_Hanbai_Max) {
            table_row(rows, Syu_Food, D::Desk_Food_Max, DateLoad::Food_Dai, D::New_Desk_Food, 85,
                      87);
        }
    } else if (shop == Shop_Kigu) {
        const bool upgrades = upgrade_mode();
        // The limit comes from price row 0 alone, yet the upgrade branch uses the same i in row
        // `level`, so the rows for levels 1 to 4 must be at least as long.
        const int kigu = std::min(static_cast<int>(D::Kigu_Level.size()),
                                  static_cast<int>(DateLoad::Kigu_Nedan[0].size()));
        for (int i = 0; i < kigu; ++i) {
            const int level = at(D::Kigu_Level, i);
            const bool new_chk = upgrades && at(D::New_Kigu, i, 0) == 1;
            // Equipment on sale is bought at its price in either mode; owned equipment below
            // the top level is raised one level at the price of that level, in upgrade mode.
            if (level == 0) {
                rows.push_back({i, DateLoad::Kigu_Name(i), DateLoad::Kigu_Setumei(i),
                                DateLoad::Kigu_Nedan[0][static_cast<size_t>(i)], new_chk, 0});
            } else if (upgrades && level >= 1 && level < Kigu_Level_Max) {
                // Equipment at level 2 shows "LV2→LV3" in red above the description and costs the
                // price in row 2.
                const std::string lv = "<color=#ff0000>LV" + std::to_string(level) + "→LV" +
                                       std::to_string(level + 1) + "</color>\n";
                rows.push_back(
                    {i, DateLoad::Kigu_Name(i), lv + Language1::Gengo(83),
                     DateLoad::Kigu_Nedan[static_cast<size_t>(level)][static_cast<size_t>(i)],
                     new_chk, 0});
            }
        }
    }
    return rows;
}

std::string ShopRules::Nedan_Text(int nedan) {
    return MyFunction::Comma(nedan) + Language1::Gengo(17);
}

// The shelf is tested before the money, so a player with a full shelf and too little money hears
// about the shelf. Money equal to the price is enough.
ShopRules::Press ShopRules::Press_Chk(int shop, const ShopItemData& item) {
    if (shop == Shop_Book && books_on_shelf() >= Book_Shelf_Max) return Press::ShelfFull;
    if (D::MoneyPoint < item.nedan) return Press::NoMoney;
    return Press::Confirm;
}

std::string ShopRules::Press_Message(int shop, const ShopItemData& item, Press press) {
    if (press == Press::ShelfFull) return Language1::Gengo(82);
    // Only the bookshop breaks the line between the name and the bracketed price; the closing line
    // then either asks for confirmation or refuses.
    const std::string head =
        item.name + (shop == Shop_Book ? "\n[" : "[") + Nedan_Text(item.nedan) + "]\n";
    return head + Language1::Gengo(press == Press::NoMoney ? 46 : 45);
}

// Expects an item from a current list for which Press_Chk gave Confirm. The price is taken before
// anything else and whatever the branches below do.
void ShopRules::Kounyu(int shop, const ShopItemData& item) {
    D::MoneyPoint -= item.nedan;
    const int i = item.nam;
    if (shop == Shop_Book) {
        put(D::Recipe_Book, i, 1);
    } else if (shop == Shop_Interior) {
        // For a table only the kind matters here: the counter moves on by one and the item's
        // number is not used.
        if (item.syu == Syu_Drink) {
            buy_table(D::Desk_Drink_Max, D::New_Desk_Drink, D::Desk_Drink_Hanbai_Max);
        } else if (item.syu == Syu_Food) {
            buy_table(D::Desk_Food_Max, D::New_Desk_Food, D::Desk_Food_Hanbai_Max);
        } else {
            put(D::Interior_deskSet, i, 1);
            // Sets are sold as a chain: buying set 0 puts set 1 on sale with its mark, until
            // Interior_deskSet_Max ends it.
            if (i + 1 < D::Interior_deskSet_Max) {
                put(D::Interior_deskSet, i + 1, 0);
                put(D::New_Interior_deskSet, i + 1, 1);
            }
            // Set i furnishes the café's seat i + 1 with the basic chair and desk.
            put(D::My_Chair, i + 1, 0);
            // Set 0 furnishes index 1 of both arrays, so no purchase here touches index 0.
            put(D::My_Desk, i + 1, 0);
            // The seat takes customers at once.
            if (static_cast<size_t>(i + 1) < CafeTimeManger::K_Seki.size())
                CafeTimeManger::K_Seki[static_cast<size_t>(i + 1)] = -1;
        }
    } else if (shop == Shop_Kigu) {
        // The level is read once before any write, so a first purchase cannot fall through into
        // the upgrade branch.
        const int level = at(D::Kigu_Level, i);
        if (level == 0) {
            put(D::Kigu_Level, i, 1);
            put(D::Kigu_Jyoutai, i, 0);
            // Kigu_Book may give -1, which on_sale ignores, so equipment without a book needs no
            // test. Equipment 2, for instance, puts book 6 on sale unless that book is already on
            // sale or owned.
            on_sale(D::Recipe_Book, D::New_Recipe_Book, Kigu_Book(i));
            if (i == kPan1) on_sale(D::Kigu_Level, D::New_Kigu, kPan2);
        } else if (level >= 1 && level < Kigu_Level_Max) {
            // The last step goes from 4 to 5; at 5 Rows lists the equipment no more.
            put(D::Kigu_Level, i, level + 1);
        }
    }
}

int ShopRules::Kigu_Book(int kigu) {
    return kigu >= 0 && static_cast<size_t>(kigu) < kKiguBook.size()
               ? kKiguBook[static_cast<size_t>(kigu)]
               : -1;
}

}  // namespace whisk
