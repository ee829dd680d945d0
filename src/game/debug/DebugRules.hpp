#pragma once
// What the developer's debug menu does to the game state, as plain functions, and the texts it
// shows of it. The menu (DebugManager) calls them and refreshes what the screens show; tests call
// them without a scene.
//
// Typed entries are checked before they touch the state: plain digits (a speed may have one
// decimal point between digits), a café level of 1 to 99, a speed above 0 and at most 100, money
// and café points of 0 or more. Anything else changes nothing.
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace whisk {

struct DebugRules {
    static constexpr float Speed_Max = 100;

    // A whole number typed as plain digits within min..max, or nothing.
    static std::optional<int> Whole_Entry(std::string_view text, int min, int max);
    // A game speed typed as plain digits with at most one decimal point, above 0 and at most
    // Speed_Max, or nothing.
    static std::optional<float> Speed_Entry(std::string_view text);
    // The values the entries may set.
    static bool Speed_Ok(float speed) { return speed > 0 && speed <= Speed_Max; }
    static bool Money_Ok(int money) { return money >= 0; }
    static bool Level_Ok(int level);

    // ---- the state ----
    // Equipment n: owned at level 1 with an idle slot, or, when it is at level 1, not owned at
    // all (level and slot -1).
    static void Kigu_OnOff(int n);
    static bool Kigu_On(int n);
    // Recipe book n owned (1) or not (-1).
    static void Recipe(int n, bool on);
    // Every dish developed at its first star, counting towards its second from the start; or
    // none developed.
    static void Kaihatu_All(bool on);
    // Every ingredient owned (1) or none (-1).
    static void Zairyou_All(bool on);
    // The dish developed (at its first star, if it was not) with a full stock.
    static void Stock_Full(int dish);
    // No stock of the dishes offered on the food tables, the drink tables or both.
    static void Stock_Clear(bool food, bool drink);
    // The café owns n food (or drink) tables; the dishes offered beyond them lose their stock.
    static void Desk_Max(bool food, int n);
    // Every tutorial flag set to v.
    static void Help_All(int v);
    // Every menu tab unlocked.
    static void Menu_All();
    // Cats 1 to 4 befriended at level 1, with the stamina the café's first cat is seated with.
    static void Cats_Ready();

    // ---- the texts ----
    static std::string Bool_Text(bool b) { return b ? "True" : "False"; }
    static std::string CafeOpen_Text();
    static std::string Ryouri_Auto_Text();
    static std::string Jidou_Text();
    // "n:name オン" or " オフ".
    static std::string Kigu_Text(int n);
    // A line "n:state" for each recipe book.
    static std::string Book_List();
    // A line for each dish of first..last: number, name, stock, kind; the dishes in stock
    // coloured.
    static std::string Dish_List(int first, int last);
    static std::string Dai_Food_Text();
    static std::string Dai_Drink_Text();
    // The cooking slots in four columns: slot and equipment, state, start time, dish.
    static std::array<std::string, 4> Slot_Columns();
    // The café floor's customer states, then its cat states, a line each.
    static std::string Floor_States();
    // The figures' facing, the chairs, whether the café view is up, and what stops the order
    // waits.
    static std::string Cafe_Text(bool view_up);
    // A line "MyHelp[i] : v" for each tutorial flag.
    static std::string Help_List();
};

}  // namespace whisk
