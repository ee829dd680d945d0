/*
 * Edits DateManager's shared lists and counters directly and turns them, with some of
 * CafeTimeManger's, into text to look at. No state is kept here, so each call works on what the
 * game holds at that moment. A setter given an index checks it against the list's present size and
 * changes nothing when it is outside, and numbers read through element() come out as 0 there. The
 * setters that touch dish stock or table counts end with FoodDrink_huriwake, after their last
 * write, and a new one of that sort needs the same ending.
 */
#include "game/debug/DebugRules.hpp"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <vector>

#include "game/cafe/CafeTimeManger.hpp"
#include "game/catalogue/DateLoad.hpp"
#include "game/screens/FoodDrinkMangaer.hpp"
#include "game/state/DateManager.hpp"

namespace whisk {
namespace {

using D = DateManager;

// A plain range test on char: the bytes of a full-width digit fail it, and no locale or negative
// char value can upset it.
bool digit(char c) {
    return c >= '0' && c <= '9';
}

// At most this many characters, so that every accepted text reads exactly.
constexpr size_t kEntryMax = 12;

size_t at(int i) {
    return static_cast<size_t>(i);
}

// Tests the sign before the cast, because at() turns a negative index into a huge unsigned one.
bool holds(const std::vector<int>& v, int i) {
    return i >= 0 && at(i) < v.size();
}

// The text with a line for each element of the list, made by line(i).
template <typename Line>
std::string lines(int count, Line line) {
    std::string out;
    for (int i = 0; i < count; ++i) {
        // The break goes before each line but the first, so the text has no trailing newline and a
        // caller joining two blocks must add one. A count of 0 or less gives an empty text.
        if (i > 0) out += '\n';
        out += line(i);
    }
    return out;
}

// A missing element reads as 0, which the result does not tell apart from a stored 0.
int element(const std::vector<int>& v, int i) {
    return holds(v, i) ? v[at(i)] : 0;
}

}  // namespace

// The digit test refuses signs, spaces and points before parsing. Leading zeros pass, so "007"
// gives 7, but they count towards the length limit.
std::optional<int> DebugRules::Whole_Entry(std::string_view text, int min, int max) {
    if (text.empty() || text.size() > kEntryMax || !std::all_of(text.begin(), text.end(), digit))
        return std::nullopt;
    long long n = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
    // The range is compared as long long, before the cast. Twelve digits reach 999999999999, which
    // fits there but not in an int, so "3000000000" is refused instead of wrapping.
    if (error != std::errc() || end != text.data() + text.size() || n < min || n > max)
        return std::nullopt;
    return static_cast<int>(n);
}

std::optional<float> DebugRules::Speed_Entry(std::string_view text) {
    if (text.empty() || text.size() > kEntryMax) return std::nullopt;
    const size_t point = text.find('.');
    // Refuses ".5" and "5.". Without a point, find gives npos, and npos + 1 wraps to 0, which
    // cannot equal the size of a text that is not empty, so "5" goes on.
    if (point == 0 || point + 1 == text.size()) return std::nullopt;
    for (size_t i = 0; i < text.size(); ++i) {
        // Only the first point is excused: in "1.2.3" the one at index 3 is not a digit, and the
        // entry is refused.
        if (i != point && !digit(text[i])) return std::nullopt;
    }
    float speed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), speed);
    if (error != std::errc() || end != text.data() + text.size() || !Speed_Ok(speed))
        return std::nullopt;
    return speed;
}

bool DebugRules::Level_Ok(int level) {
    return level >= 1 && level <= D::CafeLevel_Max;
}

// ---- the state ----

void DebugRules::Kigu_OnOff(int n) {
    // Both lists must hold n, so that level and slot state change together or not at all.
    if (!holds(D::Kigu_Level, n) || !holds(D::Kigu_Jyoutai, n)) return;
    // Only level 1 switches off. Equipment at level 3 first drops to 1, and a second call takes it
    // to -1.
    const bool on = D::Kigu_Level[at(n)] != 1;
    D::Kigu_Level[at(n)] = on ? 1 : -1;
    D::Kigu_Jyoutai[at(n)] = on ? 0 : -1;
}

bool DebugRules::Kigu_On(int n) {
    return element(D::Kigu_Level, n) >= 1;
}

void DebugRules::Recipe(int n, bool on) {
    if (holds(D::Recipe_Book, n)) D::Recipe_Book[at(n)] = on ? 1 : -1;
}

void DebugRules::Kaihatu_All(bool on) {
    std::fill(D::Kaihatu_Ryouri.begin(), D::Kaihatu_Ryouri.end(), on ? 1 : 0);
    // Switching off clears the developed marks only; the counts in Ryouri_LevelUp_Cnt stay as they
    // were.
    if (!on) return;
    // Row 0 of the table gives each dish its starting count. The two lists may differ in length,
    // so the copy stops at the shorter.
    for (size_t d = 0; d < D::Ryouri_LevelUp_Cnt.size() && d < DateLoad::Ryouri_LevelUP[0].size();
         ++d) {
        D::Ryouri_LevelUp_Cnt[d] = DateLoad::Ryouri_LevelUP[0][d];
    }
}

void DebugRules::Zairyou_All(bool on) {
    std::fill(D::Zairyou_Get.begin(), D::Zairyou_Get.end(), on ? 1 : -1);
}

void DebugRules::Stock_Full(int dish) {
    if (!holds(D::Ryouri_Cnt, dish)) return;
    D::Ryouri_Cnt[at(dish)] = D::Ryouri_Cnt_Max;
    // A dish with stars keeps them.
    if (holds(D::Kaihatu_Ryouri, dish) && D::Kaihatu_Ryouri[at(dish)] < 1)
        D::Kaihatu_Ryouri[at(dish)] = 1;
    // Runs once stock and star are both written, so it works from the finished state. A dish
    // outside the list has already returned above.
    FoodDrinkMangaer::FoodDrink_huriwake();
}

void DebugRules::Stock_Clear(bool food, bool drink) {
    // Pairs each table list with its own switch, so one loop serves food and drink.
    for (const auto& [list, on] :
         {std::pair{&D::Desk_Food, food}, std::pair{&D::Desk_Drink, drink}}) {
        if (!on) continue;
        for (int dish : *list) {
            // The lists hold dish numbers, which index Ryouri_Cnt; an entry that is no valid index
            // is skipped.
            if (holds(D::Ryouri_Cnt, dish)) D::Ryouri_Cnt[at(dish)] = 0;
        }
    }
    FoodDrinkMangaer::FoodDrink_huriwake();
}

void DebugRules::Desk_Max(bool food, int n) {
    const int most = food ? D::Desk_Food_Hanbai_Max : D::Desk_Drink_Hanbai_Max;
    // A count outside 1 to the limit for that kind of table leaves both the count and the stock
    // alone.
    if (n < 1 || n > most) return;
    (food ? D::Desk_Food_Max : D::Desk_Drink_Max) = n;
    const std::vector<int>& list = food ? D::Desk_Food : D::Desk_Drink;
    // Places count from 0, so with n = 3 places 0, 1 and 2 keep their stock and clearing starts at
    // 3. The dishes stay in the list; only their stock goes.
    for (size_t i = at(n); i < list.size(); ++i) {
        if (holds(D::Ryouri_Cnt, list[i])) D::Ryouri_Cnt[at(list[i])] = 0;
    }
    FoodDrinkMangaer::FoodDrink_huriwake();
}

void DebugRules::Help_All(int v) {
    std::fill(D::MyHelp.begin(), D::MyHelp.end(), v);
}

void DebugRules::Menu_All() {
    std::fill(D::Menu_Btn.begin(), D::Menu_Btn.end(), 1);
}

void DebugRules::Cats_Ready() {
    // Cat numbers are used as indexes unchanged, so place 0 is left alone. Each list is checked by
    // itself, as their lengths may differ.
    for (int cat = 1; cat <= 4; ++cat) {
        if (holds(D::Neko_Level, cat)) D::Neko_Level[at(cat)] = 1;
        if (holds(D::Neko_Tai_Cnt, cat)) D::Neko_Tai_Cnt[at(cat)] = DateLoad::Neko_Hajime_Tai;
    }
}

// ---- the texts ----

std::string DebugRules::CafeOpen_Text() {
    // Any value other than 1 shows as closed.
    return D::CafeOpen == 1 ? "カフェオープン\nオープン" : "カフェオープン\nクローズ";
}

std::string DebugRules::Ryouri_Auto_Text() {
    return "料理自動で運ぶ　" + Bool_Text(D::My_Ryouri_Auto);
}

// Reads the same flag as Ryouri_Auto_Text, so the two labels cannot disagree.
std::string DebugRules::Jidou_Text() {
    return "自動でくばる\n" + Bool_Text(D::My_Ryouri_Auto);
}

std::string DebugRules::Kigu_Text(int n) {
    return std::to_string(n) + ":" + DateLoad::Kigu_Name(n) + (Kigu_On(n) ? " オン" : " オフ");
}

// The number of lines comes from Recipe_Book_Max, not from the list, so a shorter list shows 0 for
// the books it lacks.
std::string DebugRules::Book_List() {
    return lines(D::Recipe_Book_Max, [](int i) {
        return std::to_string(i) + ":" + std::to_string(element(D::Recipe_Book, i));
    });
}

std::string DebugRules::Dish_List(int first, int last) {
    // Both ends are included: 5 to 7 makes three lines, with i from 0 to 2. A last one below first
    // - 1 makes none.
    return lines(last - first + 1, [first](int i) {
        const int dish = first + i;
        const int stock = element(D::Ryouri_Cnt, dish);
        std::string line = std::to_string(dish) + " " + DateLoad::Ryouri_Name(dish) + "/" +
                           std::to_string(stock) + "個";
        // The colour is closed before the kind is added, so "[kind]" keeps the normal colour.
        if (stock > 0) line = "<color=#87CEEB>" + line + "</color>";
        const int kind = dish >= 0 && at(dish) < DateLoad::Ryouri_Syurui.size()
                             ? DateLoad::Ryouri_Syurui[at(dish)]
                             : 0;
        return line + "[" + std::to_string(kind) + "]";
    });
}

std::string DebugRules::Dai_Food_Text() {
    return "料理の台：" + std::to_string(D::Desk_Food_Max);
}

std::string DebugRules::Dai_Drink_Text() {
    return "飲み物の台：" + std::to_string(D::Desk_Drink_Max);
}

std::array<std::string, 4> DebugRules::Slot_Columns() {
    std::array<std::string, 4> columns;
    // All four columns have _kiguCnt lines, so line k is the same slot in each when they are shown
    // side by side.
    columns[0] =
        lines(D::_kiguCnt, [](int k) { return std::to_string(k) + ":" + DateLoad::Kigu_Name(k); });
    columns[1] =
        lines(D::_kiguCnt, [](int k) { return std::to_string(element(D::Kigu_Jyoutai, k)); });
    columns[2] = lines(D::_kiguCnt, [](int k) {
        // These are texts, so element() cannot read them. A missing one still yields an empty
        // line, which keeps the rows below level with the other columns.
        return at(k) < D::Kigu_Time.size() ? D::Kigu_Time[at(k)] : std::string();
    });
    columns[3] =
        lines(D::_kiguCnt, [](int k) { return std::to_string(element(D::Kigu_Ryouri, k)); });
    return columns;
}

std::string DebugRules::Floor_States() {
    using C = CafeTimeManger;
    return lines(C::Seats,
                 [](int s) {
                     return "客" + std::to_string(s) + " : " +
                            std::to_string(element(C::K_Ugoki, s));
                 }) +
           "\n" + lines(C::Slots, [](int s) {
               return "猫" + std::to_string(s) + " : " + std::to_string(element(C::N_Ugoki, s));
           });
}

std::string DebugRules::Cafe_Text(bool view_up) {
    using C = CafeTimeManger;
    std::string text = "客の向き：trueで右むき\n";
    for (int s = 0; s < C::Seats; ++s) {
        // A seat beyond the end of the list shows as False.
        const bool right = at(s) < C::Kyaku_muki.size() && C::Kyaku_muki[at(s)];
        text += std::to_string(s) + ":" + Bool_Text(right) + "\n";
    }
    text += "椅子\n";
    for (int s = 0; s < D::_chair_Cnt; ++s)
        text += std::to_string(s) + ":" + std::to_string(element(D::My_Chair, s)) + "\n";
    // The view flag is printed twice, here and again below beside Get_Move_Chk, where the two are
    // read together.
    text += "_cafeObj_Openカフェ画面開いてるか？:" + Bool_Text(view_up) + "\n";
    text += "客の待機バー/どちらかtrueで停止\n";
    text += "_cafeObj_Open:" + Bool_Text(view_up) + "\n";
    text += "Get_Move_Chk:" + Bool_Text(C::Get_Move_Chk);
    return text;
}

std::string DebugRules::Help_List() {
    return lines(D::myHelp_Cnt, [](int i) {
        return "MyHelp[" + std::to_string(i) + "] : " + std::to_string(element(D::MyHelp, i));
    });
}

}  // namespace whisk
