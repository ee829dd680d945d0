#pragma once
// What the three shops of the town sell and what a purchase does, as plain rules on the game
// state: shop 1 the bookshop (recipe books), shop 2 the interior shop (desk-and-chair sets and
// serving tables), shop 3 the equipment shop (kitchen equipment, and later its upgrades). What
// is on sale is read from the state every time; an item goes off sale by being bought.
#include <array>
#include <string>
#include <vector>

namespace whisk {

// One row of a shop's list.
struct ShopItemData {
    int nam = 0;  // the book, desk set or equipment; for a serving table the table's number
    std::string name;
    std::string setumei;  // description (rich text)
    int nedan = 0;        // price
    bool new_chk = false;
    int syu = 0;  // shop 2's kind of row, ShopRules::Syu_*
};

struct ShopRules {
    static constexpr int Shop_Book = 1;
    static constexpr int Shop_Interior = 2;
    static constexpr int Shop_Kigu = 3;
    static constexpr int Syu_DeskSet = 0;
    static constexpr int Syu_Drink = 1;
    static constexpr int Syu_Food = 2;
    // Books on the shelf (owned, not yet finished) from which the bookshop sells no more.
    static constexpr int Book_Shelf_Max = 5;
    static constexpr int Kigu_Level_Max = 5;
    // The tutorial flag that turns the equipment shop to upgrades.
    static constexpr int Help_Kigu_LevelUp = 17;

    // The map's "new" marks: [0] a book, [1] a desk set, [2] an equipment newly on sale. A new
    // serving table is shown in the shop's list only.
    static std::array<bool, 3> Map_New();
    // The shop's "new" flags seen: every 1 becomes 0.
    static void new_end(int shop);

    // The shop's rows, in list order.
    static std::vector<ShopItemData> Rows(int shop);
    // 1234 as "1,234円" ("$" in English).
    static std::string Nedan_Text(int nedan);

    // What a tap on a row leads to, and the message that says so.
    enum class Press { ShelfFull, NoMoney, Confirm };
    static Press Press_Chk(int shop, const ShopItemData& item);
    static std::string Press_Message(int shop, const ShopItemData& item, Press press);

    // Pays for the row and applies it to the state.
    static void Kounyu(int shop, const ShopItemData& item);

    // The recipe book that buying the equipment puts on sale, or -1.
    static int Kigu_Book(int kigu);
};

}  // namespace whisk
