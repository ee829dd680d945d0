/*
 * Shows what a customer's seat has to tell: the order bubble with its dishes and wait bar, the
 * speech bubble, and the dishes on the table. The contents are read from CafeTimeManger, from
 * K_Menu for the order and T_Menu for what was served, so those lists have to be up to date before
 * a bubble or table is drawn. Nothing here follows the lists by itself: a change shows after the
 * next Pre_Put() or Desk_Ryouri call. Only the wait bar and the speech bubbles' timers run on from
 * frame to frame.
 */
#include "game/cafe/MenuTyumon.hpp"

#include <string>

#include "engine/engine.hpp"
#include "engine/ui/canvas.hpp"
#include "game/cafe/CafeTimeManger.hpp"
#include "game/catalogue/Language1.hpp"
#include "game/ui/Layout.hpp"
#include "game/ui/MySpriteManager.hpp"
#include "game/ui/Palette.hpp"
#include "game/ui/UiDialogs.hpp"

namespace whisk {
namespace {

using engine::GameObject;
namespace ui = engine::ui;

constexpr float kTail = 18;     // the tail's height below the panel
constexpr float kPicture = 80;  // a dish picture's rectangle, shown at 0.8
constexpr float kBarHeight = 14;

size_t at(int i) {
    return static_cast<size_t>(i);
}

engine::Sprite bubble_panel(int w, int h) {
    return PanelSprite({.width = w, .height = h, .line_width = 4, .radius = 20});
}

}  // namespace

// ---- the order bubbles ----

void MenuTyumonMangaer::start() {
    if (!_cafeTimeManger) _cafeTimeManger = engine().find_component<CafeTimeManger>();
}

// Builds the whole bubble anew, removing the old one first, so it can be called again after part
// of an order has been served.
void MenuTyumonMangaer::Pre_Put(int nam) {
    if (nam < 0 || nam >= 4) return;
    Destroy_menyu(nam);
    GameObject& bubble =
        ui::create(object(), "MenuTyumon" + std::to_string(nam), {0, 0}, _zaXY[at(nam)]);
    MenuTyumon& tyumon = bubble.add<MenuTyumon>();

    GameObject& panel = ui::create(bubble, "Hukidashi", {90, 100});
    // With the pivot at the bottom middle, the panel keeps its place on the tail and widens evenly
    // to both sides when hukidashi_Set() resizes it. Its edge lies at 18 - 4 = 14, a little into
    // the tail, so no gap shows.
    ui::rect_of(panel).set_pivot({0.5f, 0});
    ui::rect_of(panel).set_anchored_position({0, kTail - 4});
    tyumon._hukidashi = &ui::rect_of(panel);
    tyumon._hukidashi_image = &layout::Look(panel, {});
    GameObject& tail = ui::create(bubble, "Sippo", {32, 22}, {0, 11});
    layout::Picture(tail, "UI", "Hukidashi_Sippo");
    tyumon._tail = tail.ref();

    // The wait bar: a frame, and its fill "BarColor" from the left edge.
    GameObject& bar = ui::create(panel, "Bar", {70, kBarHeight});
    ui::rect_of(bar).set_anchors({0.5f, 0}, {0.5f, 0});
    ui::rect_of(bar).set_anchored_position({0, 16});
    tyumon._bar_frame = &layout::Look(bar, {});
    GameObject& fill = ui::create(bar, "BarColor", {64, kBarHeight - 6});
    // The fill hangs by its left edge, 3 in from the frame: 3 + 64 + 3 makes the frame's 70.
    ui::rect_of(fill).set_pivot({0, 0.5f});
    ui::rect_of(fill).set_anchors({0, 0.5f}, {0, 0.5f});
    ui::rect_of(fill).set_anchored_position({3, 0});
    fill.add<ui::Image>().color = engine::Color::rgb(0x7fae62);
    bar.add<Bar>();
    auto& wait = bar.add<Bar_Tyumon_Get>();
    wait._cafeTimeManger = _cafeTimeManger;
    wait._bar = bar.get<Bar>();

    _menyuTumonObj[at(nam)] = bubble.ref();
    _menuTyumon[at(nam)] = &tyumon;
    tyumon.Syoki_Set(nam);
    wait.Syoki(nam);
}

// Can be called for a seat without a bubble. Both references are cleared, so a repeated call finds
// nothing to destroy.
void MenuTyumonMangaer::Destroy_menyu(int nam) {
    if (nam < 0 || nam >= 4) return;
    if (GameObject* o = _menyuTumonObj[at(nam)].get()) o->destroy();
    _menyuTumonObj[at(nam)] = nullptr;
    _menuTyumon[at(nam)] = nullptr;
}

// One gap more than there are pictures: two of width 80 with a space of 10 need 10 * 3 + 80 * 2 =
// 190.
int MenuTyumon::Width(int n, int width, int space) {
    return space * (n + 1) + width * n;
}

// The middle of picture i, measured from the middle of the panel. For two pictures of width 80 and
// a space of 10 it gives 10 - 15 - 40 = -45 and 20 - 15 + 80 - 40 = 45; a single one lands on 0.
// The halves are whole-number divisions, so width and space should be even for the row to sit
// exactly in the middle.
int MenuTyumon::Picture_X(int i, int n, int width, int space) {
    return space * (i + 1) - (space / 2) * (n + 1) + width * i - (width / 2) * (n - 1);
}

// The pictures come first, because hukidashi_Set() takes the panel's width from how many there
// are.
void MenuTyumon::Syoki_Set(int nam) {
    for (int dish : CafeTimeManger::K_Menu(nam)) {
        image_put(dish);
    }
    hukidashi_Set();
}

// Adds to two lists that must stay in step: _ryouriNam holds the dish for the picture at the same
// index in _ryouriObj. The x of 0 is provisional; hukidashi_Set() spreads the row and keeps the y.
void MenuTyumon::image_put(int nam) {
    GameObject* panel = _hukidashi ? &_hukidashi->object() : nullptr;
    if (!panel) return;
    GameObject& picture =
        ui::create(*panel, "Ryouri" + std::to_string(_ryouriObj.size()), {kPicture, kPicture});
    ui::rect_of(picture).set_anchors({0.5f, 1}, {0.5f, 1});
    ui::rect_of(picture).set_anchored_position({0, -44});
    picture.transform().local_scale = {0.8f, 0.8f};
    layout::Look(picture, {});
    _ryouriObj.push_back(picture.ref());
    _ryouriNam.push_back(nam);
    ryouri_Sprite(static_cast<int>(_ryouriObj.size()) - 1);
}

void MenuTyumon::ryouri_Sprite(int nam) {
    if (nam < 0 || at(nam) >= _ryouriObj.size()) return;
    GameObject* picture = _ryouriObj[at(nam)].get();
    if (!picture) return;
    if (auto* image = picture->get<ui::Image>()) {
        image->set_sprite(MySpriteSheetManager::Picture(
            "RyouriSprite", "RyouriSprite_" + std::to_string(_ryouriNam[at(nam)])));
    }
}

// Fits the panel, the row of pictures and the wait bar to the number of dishes. The panel's sprite
// is made for the new size too, rather than stretched.
void MenuTyumon::hukidashi_Set() {
    const int n = static_cast<int>(_ryouriObj.size());
    const int w = Width(n, _hukidashi_widht, _space);
    if (ui::RectTransform* panel = _hukidashi.get()) {
        panel->set_size_delta({static_cast<float>(w), static_cast<float>(_hukidashi_height)});
    }
    if (ui::Image* image = _hukidashi_image.get())
        image->set_sprite(bubble_panel(w, _hukidashi_height));
    for (int i = 0; i < n; ++i) {
        GameObject* picture = _ryouriObj[at(i)].get();
        if (!picture) continue;
        ui::RectTransform& rect = ui::rect_of(*picture);
        rect.set_anchored_position({static_cast<float>(Picture_X(i, n, _hukidashi_widht, _space)),
                                    rect.anchored_position().y});
    }
    if (ui::Image* frame = _bar_frame.get()) {
        GameObject& bar = frame->object();
        // The frame leaves 10 free on each side of the panel, and the fill 3 on each side of the
        // frame: a panel of 190 gives 170 and 164.
        ui::rect_of(bar).set_size_delta({static_cast<float>(w - 20), kBarHeight});
        if (GameObject* fill = bar.find("BarColor")) {
            ui::rect_of(*fill).set_size_delta({static_cast<float>(w - 26), kBarHeight - 6});
        }
        frame->set_sprite(PanelSprite({.width = w - 20,
                                       .height = static_cast<int>(kBarHeight),
                                       .fill = palette::CreamDeep,
                                       .line_width = 2.5f,
                                       .radius = 7}));
    }
}

// ---- the wait bar ----

void Bar_Tyumon_Get::Syoki(int nam) {
    _myNumber = nam;
    CafeTimeManger* clock = _cafeTimeManger.get();
    Bar* bar = _bar.get();
    if (!clock || !bar) return;
    // The bar's full measure is set before the count that is shown against it.
    bar->SetBar(clock->Get_tyumon_Max());
    bar->SetCnt(clock->Get_kyaku_Cnt(nam));
}

void Bar_Tyumon_Get::update() {
    CafeTimeManger* clock = _cafeTimeManger.get();
    Bar* bar = _bar.get();
    // A wait that has run below zero is shown as zero.
    if (clock && bar) bar->SetCnt(std::max(0.f, clock->Get_kyaku_Cnt(_myNumber)));
}

// ---- speech bubbles ----

void HukidashiMangaer::start() {
    if (!_cafeTimeMangaer) _cafeTimeMangaer = engine().find_component<CafeTimeManger>();
    for (const engine::ObjectRef& bubble : _hukiObj) bubble.set_active(false);
}

// A new text at the same seat replaces the old one and starts its time afresh.
void HukidashiMangaer::Set_hukidashi(int basyo, int serihu) {
    if (basyo < 0 || basyo >= 4) return;
    _basyo = basyo;
    _hukiObj[at(basyo)].set_active(true);
    if (ui::Text* text = _hukiText[at(basyo)].get()) text->text = Language1::Gengo(serihu);
    const CafeTimeManger* clock = _cafeTimeMangaer.get();
    _time_Cnt[at(basyo)] = clock ? clock->Get_Kyaku_Time(basyo) : 0;
}

void HukidashiMangaer::update() {
    const float dt = engine().time().delta;
    for (size_t i = 0; i < _time_Cnt.size(); ++i) {
        // At zero or below no countdown is running, so a bubble already closed is not switched off
        // again every frame.
        if (_time_Cnt[i] <= 0) continue;
        _time_Cnt[i] -= dt;
        if (_time_Cnt[i] < 0) _hukiObj[i].set_active(false);
    }
}

// ---- the dishes on the tables ----

void RyouriGloop::start() {
    for (int t = 0; t < 4; ++t) Desk_Ryouri_Destroy(t);
}

// Hides all the slots first; otherwise a lone dish in slot 2 would stay there when a second
// arrives and the pair moves to slots 0 and 1. Dishes after the second are not drawn. Both sheets
// use the same numbering, so dish 4 is "RyouriSprite_4" when full and "OsaraSprite_4" when eaten.
void RyouriGloop::show(int nam, const char* sheet) {
    Desk_Ryouri_Destroy(nam);
    if (nam < 0 || nam >= 4) return;
    const std::vector<int>& served = CafeTimeManger::T_Menu(nam);
    auto put = [&](size_t slot, int dish) {
        if (engine::SpriteRenderer* r = _tukue[at(nam)][slot].get()) {
            r->set_sprite(MySpriteSheetManager::Picture(
                sheet, std::string(sheet) + "_" + std::to_string(dish)));
            r->set_enabled(true);
        }
    };
    if (served.size() == 1) {
        put(2, served[0]);
    } else if (served.size() >= 2) {
        put(0, served[0]);
        put(1, served[1]);
    }
}

void RyouriGloop::Desk_Ryouri_Put(int nam) {
    show(nam, "RyouriSprite");
}

// Needs the served dishes still in T_Menu, since each plate is chosen by its dish; with an empty
// list the table is left bare.
void RyouriGloop::Desk_Ryouri_Clear(int nam) {
    show(nam, "OsaraSprite");
}

// Only switches the pictures off. T_Menu is untouched, so the same dishes can be put out again.
void RyouriGloop::Desk_Ryouri_Destroy(int nam) {
    if (nam < 0 || nam >= 4) return;
    for (auto& slot : _tukue[at(nam)]) {
        if (engine::SpriteRenderer* r = slot.get()) r->set_enabled(false);
    }
}

}  // namespace whisk
