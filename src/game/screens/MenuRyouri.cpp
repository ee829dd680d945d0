/*
 * Turns the stock and cooking lists of DateManager into cells on a scrolling strip and turns a
 * press on a cell into the selected dish. menu_Set throws the cells away and food_drink_set builds
 * them, filling vectors that run parallel, so one index means the same cell in all of them.
 * Desk_Riset_Set then writes the contents, with _ryouri_cnt as the cursor that its four passes
 * share and move along the cells. A press goes the other way: the draggable knows its cell number,
 * Serect_Ok looks up the dish there and stores it in Serect_Ryouri. Building needs the parent, the
 * scroll content and the context that MenuRyouri_Put sets.
 */
#include "game/screens/MenuRyouri.hpp"

#include <string>

#include "engine/ui/canvas.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "game/guide/CharManager.hpp"
#include "game/guide/HelpMangaer.hpp"
#include "game/guide/HelpRules.hpp"
#include "game/guide/HelpTarget.hpp"
#include "game/screens/FoodDrinkMangaer.hpp"
#include "game/state/DateManager.hpp"
#include "game/ui/Layers.hpp"
#include "game/ui/Layout.hpp"
#include "game/ui/MySpriteManager.hpp"
#include "game/ui/Palette.hpp"
#include "game/ui/UiDialogs.hpp"

namespace whisk {
namespace {

using D = DateManager;
using engine::GameObject;
namespace ui = engine::ui;

constexpr float kBoardBottom = 100;  // the advert banner's place below the board
constexpr float kBoardHeight = 200;
constexpr float kCellHeight = 176;
constexpr int kSunadokeiSerifu = 90;

// Units left of a dish. A number outside the table, such as the -1 of an empty cell, counts as 0
// instead of reading past the ends.
int stock(int dish) {
    return dish >= 0 && static_cast<size_t>(dish) < D::Ryouri_Cnt.size()
               ? D::Ryouri_Cnt[static_cast<size_t>(dish)]
               : 0;
}

engine::Sprite dish_picture(int dish) {
    return MySpriteSheetManager::Picture("RyouriSprite", "RyouriSprite_" + std::to_string(dish));
}

}  // namespace

MenuRyouri::MenuRyouri() {
    expose("_ryouri_nam", &MenuRyouri::_ryouri_nam);
    expose("_ryouri_cnt", &MenuRyouri::_ryouri_cnt);
    expose("_PosX", &MenuRyouri::_PosX);
    expose("_PosY", &MenuRyouri::_PosY);
    expose("_Width", &MenuRyouri::_Width);
    expose("_padding_Width", &MenuRyouri::_padding_Width);
    answer("Syoki_Set", &MenuRyouri::Syoki_Set);
    answer("Desk_Riset_Set", &MenuRyouri::Desk_Riset_Set);
    answer("Desk_Cnt_Riset", &MenuRyouri::Desk_Cnt_Riset);
    answer("menu_hyouji", &MenuRyouri::menu_hyouji);
}

void MenuRyouri::start() {
    Syoki_Set();
}

void MenuRyouri::Syoki_Set() {
    menu_Set();
}

// The vectors hold only references, so the cell objects are destroyed first and the lists cleared
// after. Every parallel list has to be emptied here, because food_drink_set numbers new cells from
// the size of _objAll and appends to all of them.
void MenuRyouri::menu_Set() {
    for (const engine::ObjectRef& cell : _objAll) {
        if (GameObject* o = cell.get()) o->destroy();
    }
    _objAll.clear();
    _objText.clear();
    _haikei_nam.clear();
    _ryouri_On_Image.clear();
    _ryouri_Off_Image.clear();
    _sunadokei_Image.clear();
    _desk_drink.clear();
    _desk_food.clear();
    _ryouri_nam.clear();
    _ryouri_cnt = 0;
    food_drink_set(D::Desk_Drink_Max);
    food_drink_set(D::Desk_Food_Max);
    Desk_Riset_Set();
}

void MenuRyouri::Desk_Cnt_Riset() {
    menu_Set();
}

// Appends count cells after those already there, so the second call goes on where the first
// stopped: with 2 drink places and 3 food places the calls make cells 0 to 1 and 2 to 4. Without a
// parent no cell is made, and Desk_Riset_Set then returns at once.
void MenuRyouri::food_drink_set(int count) {
    GameObject* parent = _prePut.get();
    if (!parent) return;
    for (int n = 0; n < count; ++n) {
        const int i = static_cast<int>(_objAll.size());
        const std::string num = std::to_string(i);
        // With the default sizes the step is 128 + 14 = 142, which puts cell 0 at 190, cell 1 at
        // 332 and cell 2 at 474, counted from the strip's left edge.
        const float x =
            _PosX + _Width * static_cast<float>(i) + _padding_Width * static_cast<float>(i);
        GameObject& cell = ui::create(*parent, "MenuCell" + num, {_Width, kCellHeight});
        ui::rect_of(cell).set_anchors({0, 0.5f}, {0, 0.5f});
        ui::rect_of(cell).set_anchored_position({x, _PosY});

        // Each cell gets both tables in the same spot, and cell_kind shows one of them at each
        // fill. A cell is therefore not tied to the kind it was built for.
        GameObject& drink = ui::create(cell, "Desk_Drink", {128, 72}, {0, -52});
        layout::Picture(drink, "UI", "Desk_Drink");
        GameObject& food = ui::create(cell, "Desk_Food", {128, 72}, {0, -52});
        layout::Picture(food, "UI", "Desk_Food");

        GameObject& off = ui::create(cell, "Ryouri_Off", {104, 104}, {0, 14});
        ui::Image& off_image = layout::Picture(off, "UI", "ryouri_Off");
        off_image.color.a = 0.45f;
        GameObject& on = ui::create(cell, "Ryouri_On" + num, {104, 104}, {0, 14});
        ui::Image& on_image = layout::Picture(on, "UI", "ryouri_Off", true);
        auto& drag = on.add<Ryouri_Draggable>();
        // The draggable keeps the cell's number, not a dish, since the dish on a cell can change
        // with each fill.
        drag.Set_nam(i);
        drag._menuRyouri = this;
        // Where the tutorial's second finger shows a dish being dragged to a customer.
        Help_Target(on, HelpMangaer::Yubi2_Target);

        GameObject& glass = ui::create(cell, "Sunadokei" + num, {52, 60}, {36, 46});
        layout::Picture(glass, "UI", "Sunadokei", true);
        glass.add<BtnSunadokei>();
        layout::Button(glass, ctx_, glass, "Btn_Put");

        GameObject& badge = ui::create(cell, "HaikeiCnt", {56, 34}, {38, -24});
        layout::Look(badge, PanelSprite({.width = 56,
                                         .height = 34,
                                         .fill = palette::CreamLight,
                                         .line_width = 3,
                                         .radius = 14}));
        GameObject& count_text = ui::create(badge, "Nokori", {52, 30});
        ui::Text& left = layout::Label(count_text, "", 22, palette::Cocoa, true);

        // One entry goes into each list per cell. A new per-cell list must be filled here and
        // cleared in menu_Set, or its indexes drift from the others.
        _objAll.push_back(cell.ref());
        _objText.push_back(&left);
        _haikei_nam.push_back(badge.ref());
        _ryouri_On_Image.push_back(&on_image);
        _ryouri_Off_Image.push_back(&off_image);
        _sunadokei_Image.push_back(glass.ref());
        _desk_drink.push_back(drink.ref());
        _desk_food.push_back(food.ref());
        _ryouri_nam.push_back(-1);
        // The strip reaches to the last cell and a little past it.
        if (ui::RectTransform* content = _scrollContent.get()) {
            // Set again for each cell, so the last one decides. With cell 4 as the last, the width
            // is 190 + 142 x 4 + 64 + 14 = 836; the height stays as it was.
            content->set_size_delta({_PosX + (_Width + _padding_Width) * static_cast<float>(i) +
                                         _Width * 0.5f + _padding_Width,
                                     content->size_delta().y});
        }
    }
}

// The order of the passes is the order on the strip: drinks on offer, foods on offer, empty drink
// tables, empty food tables. With 2 drink and 3 food places, 1 drink and 2 foods on offer, cell 0
// holds the drink, 1 and 2 the foods, 3 is an empty drink table and 4 an empty food table. The
// selection is dropped at the end, as the cells may now show other dishes.
void MenuRyouri::Desk_Riset_Set() {
    if (_objAll.empty()) return;
    // What the kitchen is cooking may have changed since the last fill.
    FoodDrinkMangaer::KiguRyouri_huriwake();
    _ryouri_cnt = 0;
    riset_ryouri_ari(D::Desk_Drink, Drink);
    riset_ryouri_ari(D::Desk_Food, Food);
    riset_ryouri_nashi(D::Desk_Drink, D::Desk_Drink_Max, D::Kari_Drink, Drink);
    riset_ryouri_nashi(D::Desk_Food, D::Desk_Food_Max, D::Kari_Food, Food);
    if (Serect_Ryouri* selection = _serect_Ryouri.get()) selection->Ryouri_Serect(-1);
}

void MenuRyouri::cell_kind(size_t i, int syu) {
    _desk_drink[i].set_active(syu == Drink);
    _desk_food[i].set_active(syu != Drink);
}

// Puts one dish on each cell from the cursor on and stops quietly when the cells run out. It sets
// every part of the cell, including those to hide, because the cell may have been an empty table
// before.
void MenuRyouri::riset_ryouri_ari(const std::vector<int>& list, int syu) {
    for (int dish : list) {
        const size_t i = static_cast<size_t>(_ryouri_cnt);
        if (i >= _objAll.size()) return;
        if (ui::Image* on = _ryouri_On_Image[i].get()) {
            on->set_sprite(dish_picture(dish));
            on->object().set_active(true);
        }
        if (ui::Text* text = _objText[i].get()) text->text = std::to_string(stock(dish));
        _haikei_nam[i].set_active(true);
        _ryouri_nam[i] = dish;
        if (ui::Image* off = _ryouri_Off_Image[i].get()) off->object().set_active(false);
        _sunadokei_Image[i].set_active(false);
        cell_kind(i, syu);
        ++_ryouri_cnt;
    }
}

void MenuRyouri::riset_ryouri_nashi(const std::vector<int>& list, int max,
                                    const std::vector<int>& kari, int syu) {
    // A list as long as max or longer gives zero or less, and the loop does not run. With max 3,
    // one dish on offer and one entry in kari, two tables are left: the first gets the faded
    // picture and hourglass, the second stays bare.
    const int empty = max - static_cast<int>(list.size());
    for (int n = 0; n < empty; ++n) {
        const size_t i = static_cast<size_t>(_ryouri_cnt);
        if (i >= _objAll.size()) return;
        if (ui::Image* on = _ryouri_On_Image[i].get()) on->object().set_active(false);
        if (ui::Text* text = _objText[i].get()) text->text.clear();
        _haikei_nam[i].set_active(false);
        _ryouri_nam[i] = -1;
        // The first empty tables of the kind show, faded, what the kitchen cooks for them.
        const bool cooking = static_cast<size_t>(n) < kari.size();
        ui::Image* off = _ryouri_Off_Image[i].get();
        if (off && cooking) {
            // kari holds positions in Kigu_Ryouri, not dish numbers: an entry of 2 shows the dish
            // found in Kigu_Ryouri[2].
            const int slot = kari[static_cast<size_t>(n)];
            const int dish = slot >= 0 && static_cast<size_t>(slot) < D::Kigu_Ryouri.size()
                                 ? D::Kigu_Ryouri[static_cast<size_t>(slot)]
                                 : -1;
            off->set_sprite(dish_picture(dish));
        }
        if (off) off->object().set_active(cooking);
        _sunadokei_Image[i].set_active(cooking);
        cell_kind(i, syu);
        ++_ryouri_cnt;
    }
}

// While units remain only the numbers are rewritten, which leaves the selection alone. At zero the
// whole board is filled again, and that clears the selection.
void MenuRyouri::Riset_Cnt(int ryo) {
    if (stock(ryo) <= 0) {
        Desk_Riset_Set();
        return;
    }
    size_t i = 0;
    // Must walk the lists in the same order as the first two passes of Desk_Riset_Set, since i is
    // matched to the cells by position alone.
    for (const auto* list : {&D::Desk_Drink, &D::Desk_Food}) {
        for (int dish : *list) {
            if (i >= _objText.size()) return;
            if (ui::Text* text = _objText[i].get()) text->text = std::to_string(stock(dish));
            ++i;
        }
    }
}

// A cell number out of range leaves the selection as it is, while a valid but empty cell stores
// its -1 and so clears it.
void MenuRyouri::Serect_Ok(int nam) {
    Serect_Ryouri* selection = _serect_Ryouri.get();
    if (!selection || nam < 0 || static_cast<size_t>(nam) >= _ryouri_nam.size()) return;
    selection->Ryouri_Serect(_ryouri_nam[static_cast<size_t>(nam)]);
}

// The sorting comes first because the fill reads the lists of dishes on offer.
void MenuRyouri::menu_hyouji() {
    FoodDrinkMangaer::FoodDrink_huriwake();
    Desk_Riset_Set();
}

// ---- dragging a dish ----

void Ryouri_Draggable::on_pointer_down(const engine::ui::PointerEvent& e) {
    if (MenuRyouri* board = _menuRyouri.get()) board->Serect_Ok(_nam);
    Draggable::on_pointer_down(e);
}

void Ryouri_Draggable::on_begin_drag(const engine::ui::PointerEvent& e) {
    // Selects a second time after the press, because a refill between press and drag would have
    // set the selection back to -1.
    if (MenuRyouri* board = _menuRyouri.get()) board->Serect_Ok(_nam);
    Draggable::on_begin_drag(e);
}

// ---- the hourglass ----

void BtnSunadokei::start() {
    _charManager = engine().find_component<CharManager>();
}

// The character box is checked before the help is marked done, so a missing box does not use up
// the one explanation.
void BtnSunadokei::Btn_Put() {
    if (!HelpRule::Due(HelpRule::Sunadokei)) return;
    CharManager* box = _charManager.get();
    if (!box) return;
    HelpRule::Done(HelpRule::Sunadokei);
    box->Syoki_Set(kSunadokeiSerifu, object(), false);
}

// ---- the board ----

void MenuRyouri_Put(engine::Engine& eng, const BuildContext& ctx) {
    // Only the frame is made here. The cells come later, when start runs Syoki_Set, by which time
    // ctx_, _prePut and _scrollContent have to be set.
    GameObject& root = ui::create_canvas(eng, "MenuRyouri", layer::Dish_Board).object();
    MenuRyouri& board = root.add<MenuRyouri>();
    board._serect_Ryouri = &root.add<Serect_Ryouri>();
    board.ctx_ = ctx;

    // The counter runs down to the screen's bottom edge, under the advert banner.
    GameObject& stand = ui::create(root, "Menu_Dai", {720, kBoardBottom + 20});
    ui::rect_of(stand).set_anchors({0.5f, 0}, {0.5f, 0});
    ui::rect_of(stand).set_pivot({0.5f, 0});
    ui::rect_of(stand).set_anchored_position({0, 0});
    layout::Look(stand, {}).color = engine::Color::rgb(palette::WoodMid);
    GameObject& counter = ui::create(root, "Menu_Bood", {720, kBoardHeight});
    ui::rect_of(counter).set_anchors({0.5f, 0}, {0.5f, 0});
    ui::rect_of(counter).set_pivot({0.5f, 0});
    ui::rect_of(counter).set_anchored_position({0, kBoardBottom});
    layout::Picture(counter, "UI", "Menu_Bood");

    GameObject& view = ui::create(counter, "Viewport", {720, kCellHeight + 4}, {0, -10});
    view.add<ui::Image>().color = {1, 1, 1, 0};
    view.add<ui::RectMask>();
    GameObject& content = ui::create(view, "Content", {0, 0});
    ui::RectTransform& rect = ui::rect_of(content);
    // Pinned to the left edge and as high as the view, with its pivot on the left, so the strip
    // grows to the right when food_drink_set widens it. The 720 is only the starting width.
    rect.set_anchors({0, 0}, {0, 1});
    rect.set_pivot({0, 0.5f});
    rect.set_size_delta({720, 0});
    rect.set_anchored_position({0, 0});
    auto& scroll = view.add<ui::ScrollRect>();
    scroll.content = &rect;
    scroll.vertical = false;
    board._prePut = content.ref();
    board._scrollContent = &rect;
}

}  // namespace whisk
