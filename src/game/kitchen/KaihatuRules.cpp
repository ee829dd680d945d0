/*
 * Decides and records the outcome of a develop press and answers questions about the wheel and the
 * recipe books, working directly on DateManager's shared arrays. Kaihatu matches the combination,
 * marks a new dish, then runs recipe_book_chk, which completes finished books and hands each to
 * RecipeBook_Next_Chk for its follow-up. The dish must be marked first, because the book check
 * reads that mark. State arrays are reached through at and put, so a short array reads as a
 * default and takes no write.
 */
#include "game/kitchen/KaihatuRules.hpp"

#include <algorithm>
#include <array>
#include <cstddef>

#include "game/catalogue/DateLoad.hpp"
#include "game/catalogue/HairetuHikaku.hpp"
#include "game/kitchen/CookRules.hpp"
#include "game/state/DateManager.hpp"

namespace whisk {
namespace {

using D = DateManager;

// An element of a state array, or `none` where the array is shorter (a state not yet loaded).
int at(const std::vector<int>& values, int i, int none) {
    return i >= 0 && static_cast<size_t>(i) < values.size() ? values[static_cast<size_t>(i)] : none;
}

// An index outside the array is ignored; the array never grows here.
void put(std::vector<int>& values, int i, int value) {
    if (i >= 0 && static_cast<size_t>(i) < values.size()) values[static_cast<size_t>(i)] = value;
}

bool is_dish(int dish) {
    return dish >= 0 && static_cast<size_t>(dish) < DateLoad::Recipe_All.size();
}

bool is_book(int book) {
    return book >= 0 && static_cast<size_t>(book) < DateLoad::Recipe_Book_All.size();
}

bool developed(int dish) {
    return at(D::Kaihatu_Ryouri, dish, 0) != 0;
}

struct FollowUp {
    int book, next, level;
};
// Completing book 2 can offer book 3 from café level 6. Levels must stay above 0, which Need_Level
// returns for no follow-up.
constexpr std::array<FollowUp, 4> kFollowUps = {{{2, 3, 6}, {4, 5, 14}, {6, 7, 17}, {9, 10, 15}}};

}  // namespace

int KaihatuRule::Wheel_Kigu(int place) {
    if (place < 0 || place >= Wheel_Cnt) return -1;
    return place == Wheel_Cnt - 1 ? 7 : place;
}

int KaihatuRule::Wheel_Step(int place, bool right) {
    // The second remainder keeps a left step in range: from place 0, -1 % 7 is -1, and adding 7
    // gives 6.
    return ((place + (right ? 1 : -1)) % Wheel_Cnt + Wheel_Cnt) % Wheel_Cnt;
}

int KaihatuRule::Wheel_Rest(int place, bool right) {
    // One full turn at most, so the search ends even with nothing owned. With places 1 and 4
    // owned, going right from 2 rests at 4, going left at 1.
    for (int i = 0; i < Wheel_Cnt; ++i) {
        if (CookRule::Kigu_Owned(Wheel_Kigu(place))) return place;
        place = Wheel_Step(place, right);
    }
    return -1;
}

KaihatuRule::Kekka KaihatuRule::Kaihatu(int kigu, std::span<const int> plates) {
    Kekka kekka;
    kekka.dish = recipe_match(recipe_attempt(kigu, plates));
    if (kekka.dish == -1) return kekka;
    // A repeated dish skips these writes, which would put a raised level back to 1.
    if (at(D::Kaihatu_Ryouri, kekka.dish, 0) <= 0) {
        put(D::Kaihatu_Ryouri, kekka.dish, 1);
        put(D::Ryouri_LevelUp_Cnt, kekka.dish,
            DateLoad::Ryouri_LevelUP[0][static_cast<size_t>(kekka.dish)]);
    } else {
        kekka.sudeni = true;
    }
    kekka.books = recipe_book_chk();
    return kekka;
}

std::vector<int> KaihatuRule::recipe_book_chk() {
    std::vector<int> done;
    for (int b = 0; b < D::Recipe_Book_Max && is_book(b); ++b) {
        if (at(D::Recipe_Book, b, -1) != 1) continue;
        const std::span<const int> dishes = DateLoad::Recipe_Book_All[static_cast<size_t>(b)];
        if (!std::all_of(dishes.begin(), dishes.end(), developed)) continue;
        put(D::Recipe_Book, b, 2);
        // The follow-up becomes 0 (on sale), not 1 (owned), so this loop passes over it when it
        // gets there.
        RecipeBook_Next_Chk::Kaihou_Chk(b);
        done.push_back(b);
    }
    return done;
}

std::vector<int> KaihatuRule::Shelf() {
    std::vector<int> books;
    for (int b = 0; b < D::Recipe_Book_Max && is_book(b); ++b) {
        if (at(D::Recipe_Book, b, -1) == 1) books.push_back(b);
    }
    return books;
}

bool KaihatuRule::Tukureru(int dish) {
    if (!is_dish(dish)) return false;
    const std::span<const int> recipe = DateLoad::Recipe_All[static_cast<size_t>(dish)];
    // The first entry is not an ingredient and is skipped, so a recipe must never be empty.
    return std::all_of(recipe.begin() + 1, recipe.end(),
                       [](int zairyou) { return at(D::Zairyou_Get, zairyou, -1) != -1; });
}

KaihatuRule::BookList KaihatuRule::Book_List(int book) {
    BookList list;
    if (!is_book(book)) return list;
    const std::span<const int> dishes = DateLoad::Recipe_Book_All[static_cast<size_t>(book)];
    // Each pass appends to all three lists, keeping their indexes aligned. For dishes 5, 8, 9 with
    // 5 developed and 8 lacking an ingredient, the result is 9, 8, 5.
    auto part = [&](auto keep, int chk, int tukurenai) {
        for (int dish : dishes) {
            if (!keep(dish)) continue;
            list.recipe_book.push_back(dish);
            list.chk.push_back(chk);
            list.tukurenai.push_back(tukurenai);
        }
    };
    part([](int d) { return !developed(d) && Tukureru(d); }, 0, 0);
    part([](int d) { return !developed(d) && !Tukureru(d); }, 0, 1);
    part(developed, 1, 0);
    return list;
}

int KaihatuRule::Page_Max(int n) {
    // Subtracting 1 avoids an empty page after a full one: 6 recipes give 1, 7 give 2.
    return n > 0 ? (n - 1) / Page_Naka : 0;
}

int RecipeBook_Next_Chk::Next_Book(int book_nam) {
    for (const FollowUp& f : kFollowUps) {
        if (f.book == book_nam) return f.next;
    }
    return -1;
}

int RecipeBook_Next_Chk::Need_Level(int nam) {
    for (const FollowUp& f : kFollowUps) {
        if (f.next == nam) return f.level;
    }
    return 0;
}

void RecipeBook_Next_Chk::Kaihou_Chk(int book_nam) {
    const int next = Next_Book(book_nam);
    if (next != -1) recipe_level_chk(next);
}

void RecipeBook_Next_Chk::recipe_level_chk(int nam) {
    const int level = Need_Level(nam);
    if (level == 0 || D::CafeLevel < level) return;
    // The default 0 makes a missing entry count as already offered.
    if (at(D::Recipe_Book, nam, 0) != -1) return;
    put(D::Recipe_Book, nam, 0);
    put(D::New_Recipe_Book, nam, 1);
}

}  // namespace whisk
