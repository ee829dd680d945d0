/*
 * Lets the player pick a recipe book from a shelf, leaf through it page by page and pin one recipe
 * as a memo, and builds the objects of all three views. The shelf hands a book number to the open
 * book, which fetches that book's parallel lists (recipe, developed, missing) and deals them out
 * to the entries of a page. A memo button passes a position and the lists on to the memo and
 * closes the book. Buttons reach the methods by name, so the strings registered in the
 * constructors and those bound in the _Put functions have to match.
 */
#include "game/kitchen/RecipeBook.hpp"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/ui/blocker.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "game/catalogue/DateLoad.hpp"
#include "game/catalogue/Language1.hpp"
#include "game/guide/HelpTarget.hpp"
#include "game/state/AudioManager.hpp"
#include "game/state/MyFunction.hpp"
#include "game/ui/Layout.hpp"
#include "game/ui/MySpriteManager.hpp"
#include "game/ui/Palette.hpp"
#include "game/ui/UiDialogs.hpp"

namespace whisk {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
namespace ui = engine::ui;

// Dishes are counted from 0 but shown from 1, so dish 0 carries number 1. The book's entries and
// the memo both use this, which keeps a recipe under the same number in either place.
std::string bangou(int dish) {
    return MyFunction::SuujiZero("No.", 3, dish + 1);
}

// A position outside the list reads as 0. It is used on the flag lists, so a recipe without a flag
// counts as neither developed nor missing an ingredient, and a short list is not read past its
// end.
int element(const std::vector<int>& v, int i) {
    return i >= 0 && static_cast<size_t>(i) < v.size() ? v[static_cast<size_t>(i)] : 0;
}

constexpr uint32_t kCoral = 0xe2887a;
constexpr uint32_t kRed = 0xc9454a;
constexpr uint32_t kMemoPaper = 0xfff3cf;

}  // namespace

// ---- the shelf ----

RecipeBookAllMangaer::RecipeBookAllMangaer() {
    answer("Syoki_Set", &RecipeBookAllMangaer::Syoki_Set);
    // RecipeBookAll_Put binds the book buttons to this name with places 0 to 4. Btn_book still
    // checks the place itself, because the shelf may hold fewer books than it has places.
    answer("Btn_book", &RecipeBookAllMangaer::Btn_book, engine::ArgRange{0, Book_Max - 1});
    expose("_book_list", &RecipeBookAllMangaer::_book_list);
}

// The open book is put away here, so _recipeBook has to be linked before the shelf starts.
void RecipeBookAllMangaer::start() {
    Syoki_Set();
    _recipeBook.set_active(false);
}

// Takes a snapshot of the shelf's books and lays it over the five places in order; with two books,
// places 0 and 1 show and 2 to 4 are hidden. Call it again when the owned books change. Btn_book
// opens from the same _book_list, so a cover and the book it opens stay in step.
void RecipeBookAllMangaer::Syoki_Set() {
    _book_list = KaihatuRule::Shelf();
    for (int j = 0; j < Book_Max; ++j) {
        const auto s = static_cast<size_t>(j);
        const bool shown = s < _book_list.size();
        _book[s].set_active(shown);
        if (!shown) continue;
        const int b = _book_list[s];
        if (ui::Image* image = _bookImage[s].get()) {
            image->set_sprite(
                MySpriteSheetManager::Picture("Sprite_Shop1", "Sprite_Shop1_" + std::to_string(b)));
        }
        layout::Set_Text(_bookName[s], DateLoad::Recipe_Book_Image_Name(b));
    }
}

// nam is a place on the shelf, not a book number: with _book_list {2, 5}, place 1 opens book 5,
// and place 2 returns without opening or sounding anything.
void RecipeBookAllMangaer::Btn_book(int nam) {
    if (nam < 0 || static_cast<size_t>(nam) >= _book_list.size()) return;
    _recipeBook.set_active(true);
    if (RecipeBookMangaer* book = _recipeBookMangaer.get())
        book->Syoki_Set(_book_list[static_cast<size_t>(nam)]);
    AudioManager::SE("SE0");
}

// ---- an entry of the book ----

void RecipeBookSet::Syoki_Set(int ryo, bool chk, bool tuku_chk) {
    layout::Set_Text(_recipeNam, bangou(ryo));
    layout::Set_Text(_hinto, DateLoad::Recipe_Hinto(ryo));
    _chk.set_active(chk);
    _tukurenai.set_active(tuku_chk);
    // Only a recipe with both flags off can be pinned. The button also shares the lower right
    // corner of the card with the developed stamp, so the two must not show together.
    _memo.set_active(!chk && !tuku_chk);
}

// ---- the open book ----

RecipeBookMangaer::RecipeBookMangaer() {
    answer("Syoki_Set", &RecipeBookMangaer::Syoki_Set,
           engine::ArgRange{0, static_cast<double>(DateLoad::Recipe_Book_All.size() - 1)});
    answer("page_set", &RecipeBookMangaer::page_set);
    answer("Btn_Left", &RecipeBookMangaer::Btn_Left);
    // The spelling matters: RecipeBook_Put binds the right arrow to "Btn_Rigth", while the memo's
    // right arrow calls "Btn_Right".
    answer("Btn_Rigth", &RecipeBookMangaer::Btn_Rigth);
    answer("Btn_Exit", &RecipeBookMangaer::Btn_Exit);
    answer("Btn_Memo", &RecipeBookMangaer::Btn_Memo, engine::ArgRange{0, _page_naka - 1});
    expose("_recipe_book", &RecipeBookMangaer::_recipe_book);
    expose("_recipe_book_chk", &RecipeBookMangaer::_recipe_book_chk);
    expose("_recipe_book_tukurenai", &RecipeBookMangaer::_recipe_book_tukurenai);
    expose("_page_max", &RecipeBookMangaer::_page_max);
    expose("_page_gen", &RecipeBookMangaer::_page_gen);
    expose("_book_nam", &RecipeBookMangaer::_book_nam);
}

// Replaces everything the view shows and opens at the first page. The three lists are parallel,
// one position standing for one recipe, so they are replaced together. page_set comes last because
// it reads the lists, _page_gen and _page_max, which must all belong to the same book by then.
void RecipeBookMangaer::Syoki_Set(int book_nam) {
    KaihatuRule::BookList list = KaihatuRule::Book_List(book_nam);
    _book_nam = book_nam;
    _recipe_book = std::move(list.recipe_book);
    _recipe_book_chk = std::move(list.chk);
    _recipe_book_tukurenai = std::move(list.tukurenai);
    _page_gen = 0;
    layout::Set_Text(_bookName, DateLoad::Recipe_Book_Name(book_nam));
    // _page_max is the index of the last page, not the number of pages: page_set prints it plus
    // one and Btn_Rigth stops at it.
    _page_max = KaihatuRule::Page_Max(static_cast<int>(_recipe_book.size()));
    page_set();
}

// Draws the page _page_gen from the stored state without changing that state, so whatever moves
// the page or swaps the lists has to call it afterwards. With _page_gen 0 and _page_max 2 it
// prints "1/3" and shows only the right arrow.
void RecipeBookMangaer::page_set() {
    layout::Set_Text(_pageNam, std::to_string(_page_gen + 1) + "/" + std::to_string(_page_max + 1));
    _left.set_active(_page_gen > 0);
    _right.set_active(_page_gen < _page_max);
    for (int i = 0; i < _page_naka; ++i) {
        const auto s = static_cast<size_t>(i);
        // With three entries to a page, entry 1 of page 2 is position 2 * 3 + 1 = 7. In a book of
        // seven recipes the positions end at 6, so that entry is hidden and its old content left
        // alone.
        const int index = _page_gen * _page_naka + i;
        const bool shown = static_cast<size_t>(index) < _recipe_book.size();
        _recipeObj[s].set_active(shown);
        if (!shown) continue;
        if (RecipeBookSet* entry = _recipeBookSet[s].get()) {
            entry->Syoki_Set(_recipe_book[static_cast<size_t>(index)],
                             element(_recipe_book_chk, index) != 0,
                             element(_recipe_book_tukurenai, index) != 0);
        }
    }
}

// The arrow is hidden on the first page, but the operation can still be called by name, so the
// limit is checked here too.
void RecipeBookMangaer::Btn_Left() {
    if (_page_gen <= 0) return;
    --_page_gen;
    page_set();
}

void RecipeBookMangaer::Btn_Rigth() {
    if (_page_gen >= _page_max) return;
    ++_page_gen;
    page_set();
}

// Only switches the view off. The lists and the page stay as they are until Syoki_Set fills the
// book again.
void RecipeBookMangaer::Btn_Exit() {
    object().set_active(false);
}

void RecipeBookMangaer::Btn_Memo(int btn_nam) {
    // The entry on the page becomes a position in the whole book: entry 2 of page 1 is 2 + 3 * 1 =
    // 5. The memo needs that position because it pages through the full list and knows nothing of
    // pages.
    const int index = btn_nam + _page_naka * _page_gen;
    if (btn_nam < 0 || btn_nam >= _page_naka || static_cast<size_t>(index) >= _recipe_book.size())
        return;
    if (RecipeMemoMangaer* memo = _recipeMemoMangaer.get()) {
        memo->Syoki_Set(index, _book_nam, _recipe_book, _recipe_book_chk, _recipe_book_tukurenai);
    }
    // The book closes after a valid press even when no memo is linked; a press on an entry outside
    // the book returns above and leaves it open.
    object().set_active(false);
}

// ---- the memo ----

RecipeMemoMangaer::RecipeMemoMangaer() {
    answer("page_set", &RecipeMemoMangaer::page_set);
    answer("btn_set", &RecipeMemoMangaer::btn_set);
    answer("Btn_Left", &RecipeMemoMangaer::Btn_Left);
    answer("Btn_Right", &RecipeMemoMangaer::Btn_Right);
    answer("Btn_Exit", &RecipeMemoMangaer::Btn_Exit);
    expose("_recipe_book", &RecipeMemoMangaer::_recipe_book);
    expose("_recipe_book_chk", &RecipeMemoMangaer::_recipe_book_chk);
    expose("_recipe_book_tukurenai", &RecipeMemoMangaer::_recipe_book_tukurenai);
    expose("_serect_nam", &RecipeMemoMangaer::_serect_nam);
}

void RecipeMemoMangaer::awake() {
    // Hides only the panel. The object that carries this component stays active, and Syoki_Set
    // brings the panel back.
    _memo.set_active(false);
}

// Keeps its own copies of the lists, so the memo goes on paging through its book after another one
// is opened. The copies do not follow later changes: a recipe developed after it was pinned gets
// its stamp when it is pinned again from a freshly filled book.
void RecipeMemoMangaer::Syoki_Set(int nam, int book_nam, const std::vector<int>& recipe_book,
                                  const std::vector<int>& recipe_book_chk,
                                  const std::vector<int>& recipe_book_tukurenai) {
    _memo.set_active(true);
    layout::Set_Text(_bookName, DateLoad::Recipe_Book_Name(book_nam));
    _recipe_book = recipe_book;
    _recipe_book_chk = recipe_book_chk;
    _recipe_book_tukurenai = recipe_book_tukurenai;
    _serect_nam = nam;
    page_set();
    btn_set();
}

void RecipeMemoMangaer::page_set() {
    // Before anything is pinned the list is empty and position 0 is already outside it, so a call
    // by name changes nothing.
    if (_serect_nam < 0 || static_cast<size_t>(_serect_nam) >= _recipe_book.size()) return;
    const int dish = _recipe_book[static_cast<size_t>(_serect_nam)];
    layout::Set_Text(_recipeNam, bangou(dish));
    layout::Set_Text(_hinto, DateLoad::Recipe_Hinto(dish));
    _chk.set_active(element(_recipe_book_chk, _serect_nam) != 0);
    _tukurenai.set_active(element(_recipe_book_tukurenai, _serect_nam) != 0);
}

void RecipeMemoMangaer::btn_set() {
    _left.set_active(_serect_nam > 0);
    // The 1 is added on the left rather than taken from size(), which would wrap round to a huge
    // number for an empty list and show the arrow.
    _right.set_active(static_cast<size_t>(_serect_nam) + 1 < _recipe_book.size());
}

// Steps through the whole book one recipe at a time, across the page borders of the open book. At
// the first recipe it returns before the sound.
void RecipeMemoMangaer::Btn_Left() {
    if (_serect_nam <= 0) return;
    --_serect_nam;
    btn_set();
    page_set();
    AudioManager::SE("SE0");
}

void RecipeMemoMangaer::Btn_Right() {
    // In a book of seven recipes position 6 is the last: 6 + 1 >= 7 returns with nothing moved and
    // no sound.
    if (static_cast<size_t>(_serect_nam) + 1 >= _recipe_book.size()) return;
    ++_serect_nam;
    btn_set();
    page_set();
    AudioManager::SE("SE0");
}

void RecipeMemoMangaer::Btn_Exit() {
    _memo.set_active(false);
    AudioManager::SE("SE0");
}

// ---- the looks ----

namespace {

// A big soft shape drawn at half its size and shown stretched.
engine::Sprite half(PanelLook look) {
    look.width /= 2;
    look.height /= 2;
    look.line_width /= 2;
    look.radius /= 2;
    return PanelSprite(look);
}

// The label starts empty and is filled later by a Syoki_Set or page_set, so the length of its
// words is unknown here; best_fit lets long ones shrink, down to 14.
ui::Text& text(GameObject& parent, std::string name, Vec2 box, Vec2 at, float font, uint32_t colour,
               bool bold, engine::HAlign align = engine::HAlign::Left) {
    ui::Text& t =
        layout::Label(ui::create(parent, std::move(name), box, at), "", font, colour, bold);
    t.h_align = align;
    t.best_fit = true;
    t.min_size = 14;
    return t;
}

// The developed mark: a coral stamp with the check.
GameObject& stamp(GameObject& parent, Vec2 at, float size) {
    GameObject& o = ui::create(parent, "Chk", {size, size}, at);
    // A radius of half the size turns the square panel into a disc. The check is a child of it, so
    // switching the returned object off hides both.
    layout::Look(o, PanelSprite({.width = int(size),
                                 .height = int(size),
                                 .fill = palette::CreamLight,
                                 .line = kCoral,
                                 .line_width = 5,
                                 .radius = size / 2}));
    layout::Picture(ui::create(o, "Mark", {size * 0.7f, size * 0.7f}, {0, 1}), "Kitchen",
                    "Mark_Yes")
        .color = Color::rgb(0xf4a79a);
    return o;
}

// The mark of a recipe still missing an ingredient: the lock with the words.
GameObject& tukurenai(GameObject& parent, Vec2 at, float width, float font) {
    GameObject& o = ui::create(parent, "Tukurenai", {width, font + 20}, at);
    // The lock stands flush left and the words take the rest after a gap of 8. For width 400 and
    // font 17 the lock is 31 wide and covers -200 to -169; the words are 361 wide, centred at
    // 19.5, and cover -161 to 200.
    const float lock = font + 14;
    layout::Picture(ui::create(o, "look", {lock, lock}, {-width / 2 + lock / 2, 0}), "UI", "look");
    text(o, "Text", {width - lock - 8, font + 16}, {lock / 2 + 4, 0}, font, kRed, true).text =
        Language1::Gengo(55);
    return o;
}

// target must be the object whose component answers op, not the arrow's parent panel.
ui::Button& arrow(GameObject& parent, std::string name, Vec2 at, float size, bool right,
                  GameObject& target, std::string op) {
    GameObject& o = ui::create(parent, std::move(name), {size, size}, at);
    layout::Picture(o, "Kitchen", right ? "Kaihatu_Arrow_R" : "Kaihatu_Arrow_L", true);
    return o.add<ui::Button>().bind(target, std::move(op));
}

// Returned unbound, because the callers differ: the close buttons bind an operation alone, the
// memo buttons one with their entry number. The radius stays 4 below half the shorter side, so 150
// by 62 gets 27.
ui::Button& small_button(GameObject& parent, std::string name, Vec2 size, Vec2 at, uint32_t fill,
                         uint32_t lip, uint32_t colour, const std::string& words) {
    GameObject& o = ui::create(parent, std::move(name), size, at);
    o.add<ui::Image>(PanelSprite({.width = int(size.x),
                                  .height = int(size.y),
                                  .fill = fill,
                                  .line_width = 3,
                                  .radius = std::min(size.x, size.y) / 2 - 4,
                                  .lip = lip}));
    ui::Text& t = layout::Label(ui::create(o, "Label", {size.x - 16, size.y - 12}, {0, 3}), words,
                                size.y * 0.45f, colour, true);
    t.best_fit = true;
    t.min_size = 12;
    return o.add<ui::Button>();
}

}  // namespace

RecipeBookAllMangaer& RecipeBookAll_Put(GameObject& screen, Vec2 at) {
    GameObject& o = ui::create(screen, "RecipeBookAllMangaer", {720, 234}, at);
    RecipeBookAllMangaer& shelf = o.add<RecipeBookAllMangaer>();
    layout::Look(ui::create(o, "Tana", {736, 24}, {0, -30}), PanelSprite({.width = 736,
                                                                          .height = 24,
                                                                          .fill = palette::WoodMid,
                                                                          .line = palette::WoodDark,
                                                                          .line_width = 3,
                                                                          .radius = 6}));
    // Drawn once and shared by all five tags.
    const engine::Sprite tag = PanelSprite({.width = 124,
                                            .height = 54,
                                            .fill = palette::CreamLight,
                                            .line = palette::WoodMid,
                                            .line_width = 2.5f,
                                            .radius = 10});
    for (int j = 0; j < RecipeBookAllMangaer::Book_Max; ++j) {
        const auto s = static_cast<size_t>(j);
        // The places are 132 apart and centred on the shelf: -264, -132, 0, 132 and 264. Each is
        // 128 wide, which leaves 4 between neighbours.
        const float x = -264 + 132.f * static_cast<float>(j);
        GameObject& book = ui::create(o, "Shelf_Book" + std::to_string(j), {128, 200}, {x, -6});
        // Fully transparent: the button's own image spans the whole place of 128 by 200, while the
        // cover and the tag on it are the parts that are seen.
        book.add<ui::Image>().color = Color::rgb(palette::Cream, 0);
        // Binds the shelf place, not a book number, since the books on the places change with each
        // Syoki_Set.
        book.add<ui::Button>().bind(o, "Btn_book", j);
        // The tutorial opens the first book for its tips.
        if (j == 0) Help_Target(book, RecipeBookAllMangaer::Help_Book);
        GameObject& cover = ui::create(book, "Book", {98, 109}, {0, 40});
        shelf._bookImage[s] = &layout::Look(cover, {});
        GameObject& label = ui::create(book, "Tag", {124, 54}, {0, -66});
        layout::Look(label, tag);
        shelf._bookName[s] = &text(label, "BookName", {114, 48}, {0, 0}, 17, palette::Cocoa, true,
                                   engine::HAlign::Center);
        shelf._bookName[s]->line_spacing = 0.9f;
        shelf._book[s] = &book;
    }
    return shelf;
}

// The component sits on the outer object and its _memo field points to the panel inside, so hiding
// the memo does not switch off the component that has to show it again.
RecipeMemoMangaer& RecipeMemo_Put(GameObject& screen, Vec2 at) {
    GameObject& o = ui::create(screen, "RecipeMemoMangaer", {720, 234}, at);
    RecipeMemoMangaer& memo = o.add<RecipeMemoMangaer>();
    GameObject& panel = ui::create(o, "RecipeMemo", {700, 226});
    panel.add<ui::Image>(PanelSprite(
        {.width = 700, .height = 226, .fill = kMemoPaper, .line_width = 3.5f, .radius = 16}));
    // Pinned to the wall.
    layout::Look(
        ui::create(panel, "Pin", {30, 30}, {0, 104}),
        PanelSprite({.width = 30, .height = 30, .fill = kCoral, .line_width = 3, .radius = 15}));
    memo._bookName = &text(panel, "BookName", {480, 32}, {-60, 78}, 20, palette::WoodMid, true);
    memo._recipeNam = &text(panel, "RecipeNam", {170, 40}, {-200, 38}, 28, palette::Cocoa, true);
    memo._chk = &stamp(panel, {-70, 40}, 52);
    memo._tukurenai = &tukurenai(panel, {110, 38}, 400, 17);
    ui::Text& hint = text(panel, "Hinto", {540, 112}, {-6, -48}, 22, palette::Cocoa, false);
    // Hints differ in length; from the top, each begins at the same height.
    hint.v_align = engine::VAlign::Top;
    memo._hinto = &hint;
    memo._left = &arrow(panel, "Btn_Memo_Left", {-318, -30}, 60, false, o, "Btn_Left").object();
    memo._right = &arrow(panel, "Btn_Memo_Right", {318, -30}, 60, true, o, "Btn_Right").object();
    small_button(panel, "Btn_Memo_Exit", {52, 52}, {312, 76}, kCoral, kRed, palette::CreamLight,
                 "×")
        .bind(o, "Btn_Exit");
    memo._memo = &panel;
    return memo;
}

// Leaves _recipeMemoMangaer unset. Until the caller links it, a memo button closes the book
// without pinning anything.
RecipeBookMangaer& RecipeBook_Put(GameObject& screen) {
    GameObject& o = layout::Stretched(screen, "RecipeBookMangaer");
    RecipeBookMangaer& book = o.add<RecipeBookMangaer>();
    o.add<ui::InputBlocker>().color = Color::rgb(palette::Cocoa, 0.45f);

    GameObject& cover = ui::create(o, "Cover", {680, 1100}, {0, -14});
    cover.add<ui::Image>(half({.width = 680,
                               .height = 1100,
                               .fill = palette::CaramelDeep,
                               .line_width = 6,
                               .radius = 36}));
    GameObject& paper = ui::create(cover, "Page", {640, 1060});
    paper.add<ui::Image>(half({.width = 640,
                               .height = 1060,
                               .fill = palette::CreamLight,
                               .line = palette::WoodLight,
                               .line_width = 5,
                               .radius = 26}));
    book._bookName = &text(paper, "BookName", {430, 56}, {-80, 478}, 32, palette::Cocoa, true);
    small_button(paper, "Btn_Book_Exit", {150, 64}, {220, 478}, palette::CreamLight,
                 palette::WoodLight, palette::Cocoa, Language1::Gengo(2))
        .bind(o, "Btn_Exit");

    const engine::Sprite card = PanelSprite({.width = 592,
                                             .height = 278,
                                             .fill = palette::Cream,
                                             .line = palette::WoodLight,
                                             .line_width = 3,
                                             .radius = 20});
    for (int i = 0; i < RecipeBookMangaer::_page_naka; ++i) {
        const auto s = static_cast<size_t>(i);
        // The entries stand at 292, 0 and -292. A card is 278 high, so 14 stays free between two
        // of them; more entries to a page would run into the page number at -484.
        GameObject& entry = ui::create(paper, "RecipeBookSet" + std::to_string(i), {592, 278},
                                       {0, 292 - 292.f * static_cast<float>(i)});
        layout::Look(entry, card);
        RecipeBookSet& set = entry.add<RecipeBookSet>();
        set._recipeNam =
            &text(entry, "RecipeNam", {200, 40}, {-176, 104}, 28, palette::WoodMid, true);
        ui::Text& hint = text(entry, "Hinto", {548, 140}, {0, 2}, 25, palette::Cocoa, false);
        hint.v_align = engine::VAlign::Top;
        set._hinto = &hint;
        set._chk = &stamp(entry, {220, -88}, 84);
        set._tukurenai = &tukurenai(entry, {0, -106}, 548, 20);
        set._memo = &small_button(entry, "Btn_Memo" + std::to_string(i), {150, 62}, {206, -100},
                                  palette::Caramel, palette::CaramelDeep, palette::CreamLight,
                                  Language1::Gengo(54))
                         .bind(o, "Btn_Memo", i)
                         .object();
        // The tutorial pins the first recipe that can be made now.
        Help_Target(*set._memo.get(), RecipeBookMangaer::Help_Memo);
        book._recipeObj[s] = &entry;
        book._recipeBookSet[s] = &set;
    }

    book._pageNam = &text(paper, "PageNam", {160, 56}, {0, -484}, 32, palette::Cocoa, true,
                          engine::HAlign::Center);
    // The fields hold the arrows' objects, since page_set hides a whole arrow at either end of the
    // book. The presses go to o, where the component that answers them sits.
    book._left = &arrow(paper, "Btn_Book_Left", {-150, -484}, 72, false, o, "Btn_Left").object();
    book._right = &arrow(paper, "Btn_Book_Right", {150, -484}, 72, true, o, "Btn_Rigth").object();
    return book;
}

}  // namespace whisk
