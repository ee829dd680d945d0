#pragma once
// The recipe books on the development screen: the shelf of the books the player owns, the open
// book with its recipes three to a page (each with its number and its riddle of a hint, marked
// developed, or missing an ingredient, or open with a memo button), and the memo, one recipe
// pinned on the screen that pages through the book it came from.
#include <array>
#include <vector>

#include "engine/object.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/text.hpp"
#include "game/kitchen/KaihatuRules.hpp"

namespace whisk {

class RecipeBookMangaer;
class RecipeMemoMangaer;

class RecipeBookAllMangaer : public engine::Component {
  public:
    // Books the shelf holds: as many as the bookshop lets the player own at once.
    static constexpr int Book_Max = 5;
    static constexpr int Help_Book = 13;  // the tutorial's target: the first book

    std::array<engine::ObjectRef, Book_Max> _book;  // the shelf's book buttons
    std::array<engine::Ref<engine::ui::Image>, Book_Max> _bookImage;
    std::array<engine::Ref<engine::ui::Text>, Book_Max> _bookName;
    std::vector<int> _book_list;    // the books shown, in book order
    engine::ObjectRef _recipeBook;  // the book view
    engine::Ref<RecipeBookMangaer> _recipeBookMangaer;

    RecipeBookAllMangaer();

    // Fills the shelf with the owned books.
    void Syoki_Set();
    // Opens the book on shelf place nam.
    void Btn_book(int nam);

  protected:
    void start() override;
};

class RecipeBookSet : public engine::Component {
  public:
    engine::Ref<engine::ui::Text> _recipeNam, _hinto;
    engine::ObjectRef _chk;        // developed
    engine::ObjectRef _tukurenai;  // an ingredient is still missing
    engine::ObjectRef _memo;       // the memo button

    void Syoki_Set(int ryo, bool chk, bool tuku_chk);
};

class RecipeBookMangaer : public engine::Component {
  public:
    static constexpr int _page_naka = KaihatuRule::Page_Naka;
    static constexpr int Help_Memo = 19;  // the tutorial's target: an open recipe's memo button

    engine::ObjectRef _left, _right;
    std::array<engine::ObjectRef, _page_naka> _recipeObj;
    std::array<engine::Ref<RecipeBookSet>, _page_naka> _recipeBookSet;
    engine::Ref<engine::ui::Text> _pageNam, _bookName;
    engine::Ref<RecipeMemoMangaer> _recipeMemoMangaer;
    // The recipes in page order, and whether each is developed or missing an ingredient (1 or 0).
    std::vector<int> _recipe_book, _recipe_book_chk, _recipe_book_tukurenai;
    int _page_max = 0;
    int _page_gen = 0;
    int _book_nam = 0;

    RecipeBookMangaer();

    void Syoki_Set(int book_nam);
    void page_set();
    void Btn_Left();
    void Btn_Rigth();
    void Btn_Exit();
    // The memo button of entry btn_nam of the page: pins that recipe.
    void Btn_Memo(int btn_nam);
};

class RecipeMemoMangaer : public engine::Component {
  public:
    engine::Ref<engine::ui::Text> _bookName, _recipeNam, _hinto;
    engine::ObjectRef _left, _right, _chk, _tukurenai;
    engine::ObjectRef _memo;  // the memo's panel
    std::vector<int> _recipe_book, _recipe_book_chk, _recipe_book_tukurenai;
    int _serect_nam = 0;

    RecipeMemoMangaer();

    // Pins recipe nam of book book_nam's lists (as the book showed them when it was opened).
    void Syoki_Set(int nam, int book_nam, const std::vector<int>& recipe_book,
                   const std::vector<int>& recipe_book_chk,
                   const std::vector<int>& recipe_book_tukurenai);
    void page_set();
    void btn_set();
    void Btn_Left();
    void Btn_Right();
    void Btn_Exit();

  protected:
    void awake() override;
};

// The shelf "RecipeBookAllMangaer" with its books "Shelf_Book0" ..., standing at `at`.
RecipeBookAllMangaer& RecipeBookAll_Put(engine::GameObject& screen, engine::Vec2 at);
// The memo "RecipeMemoMangaer" (its panel "RecipeMemo", the arrows "Btn_Memo_Left" and
// "Btn_Memo_Right", the close button "Btn_Memo_Exit"), pinned at `at`.
RecipeMemoMangaer& RecipeMemo_Put(engine::GameObject& screen, engine::Vec2 at);
// The open book "RecipeBookMangaer" over the whole screen, hidden: the entries
// "RecipeBookSet0" ... with their memo buttons "Btn_Memo0" ..., the arrows "Btn_Book_Left" and
// "Btn_Book_Right", the page "PageNam" and the close button "Btn_Book_Exit".
RecipeBookMangaer& RecipeBook_Put(engine::GameObject& screen);

}  // namespace whisk
