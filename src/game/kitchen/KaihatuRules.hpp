#pragma once
// The rules of recipe development and the recipe books, on the game state alone: which piece of
// equipment each place of the development wheel holds and where the wheel comes to rest, what a
// press of the develop button finds and records, when an owned book is complete and which
// follow-up book that puts on sale, and in what order a book lists its recipes. The development
// screen calls them; tests call them without a scene.
#include <span>
#include <vector>

namespace whisk {

struct KaihatuRule {
    static constexpr int Sara_Cnt = 4;  // plates
    // Places on the wheel: place p holds equipment p, except the last, which holds equipment 7;
    // equipment 6, the second frying pan, cooks the first one's dishes and has no place.
    static constexpr int Wheel_Cnt = 7;
    // Recipes listed on one page of a book.
    static constexpr int Page_Naka = 3;

    // The equipment at a place of the wheel, or -1 outside the wheel.
    static int Wheel_Kigu(int place);
    // The place one step from `place`, to the right (+1) or to the left (-1), round the wheel.
    static int Wheel_Step(int place, bool right);
    // Where the wheel comes to rest stepping from `place` in one direction: the first place
    // from there on (the place itself included) whose equipment is owned; -1 when none is.
    static int Wheel_Rest(int place, bool right);

    // What one press of the develop button found.
    struct Kekka {
        int dish = -1;           // the dish the combination makes, -1 for none
        bool sudeni = false;     // the dish had been developed before
        std::vector<int> books;  // books completed by this press
    };
    // Tries the equipment with the ingredients on the plates (-1 for an empty plate). A new dish
    // is developed at once, at level 1 with the count for its second star, and the owned books
    // it completes are completed at once (with their follow-ups), so the state never holds a
    // developed dish whose finished book still takes a place on the shelf.
    static Kekka Kaihatu(int kigu, std::span<const int> plates);

    // Every owned book whose dishes are all developed becomes completed (it leaves the shelf)
    // and may put its follow-up on sale; returns those books, in book order.
    static std::vector<int> recipe_book_chk();

    // The books on the shelf: every owned book, in book order.
    static std::vector<int> Shelf();

    // Every ingredient of the dish's recipe is available.
    static bool Tukureru(int dish);

    // A book's recipes in the order its pages show them: the undeveloped ones that can be made,
    // then those still missing an ingredient, then the developed ones, each part in the book's
    // own order. chk and tukurenai are 1 for developed and for not makeable, else 0.
    struct BookList {
        std::vector<int> recipe_book;
        std::vector<int> chk;
        std::vector<int> tukurenai;
    };
    static BookList Book_List(int book);
    // The last page's index for a book of n recipes.
    static int Page_Max(int n);
};

// Books that come in two parts: completing the first part puts the second on sale, once the
// café is at its level.
struct RecipeBook_Next_Chk {
    // The follow-up of a book, or -1.
    static int Next_Book(int book_nam);
    // The café level from which a follow-up book may go on sale; 0 for a book that is no
    // follow-up.
    static int Need_Level(int nam);
    // Book book_nam has just been completed: its follow-up goes on sale, newly, if the café is at
    // the follow-up's level and the follow-up was not offered yet. A book already on sale,
    // bought or completed keeps its state.
    static void Kaihou_Chk(int book_nam);
    // The café-level check of the follow-up nam, and the sale.
    static void recipe_level_chk(int nam);
};

}  // namespace whisk
