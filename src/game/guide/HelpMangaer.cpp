#include "game/guide/HelpMangaer.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/engine.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/events.hpp"
#include "engine/ui/graphic.hpp"
#include "game/catalogue/DateLoad.hpp"
#include "game/guide/CharManager.hpp"
#include "game/guide/HelpChkCafeMangaer.hpp"
#include "game/guide/HelpChkMangaer.hpp"
#include "game/guide/HelpRules.hpp"
#include "game/guide/HelpTarget.hpp"
#include "game/state/DateManager.hpp"
#include "game/ui/AlertView.hpp"
#include "game/ui/Layers.hpp"
#include "game/ui/Layout.hpp"
#include "game/ui/MySpriteManager.hpp"
#include "game/ui/Palette.hpp"

namespace whisk {
namespace {

using D = DateManager;
using engine::GameObject;
using engine::Vec2;
namespace ui = engine::ui;

void put(std::vector<int>& v, int i, int value) {
    if (i >= 0 && static_cast<size_t>(i) < v.size()) v[static_cast<size_t>(i)] = value;
}

int get(const std::vector<int>& v, int i) {
    return i >= 0 && static_cast<size_t>(i) < v.size() ? v[static_cast<size_t>(i)] : 0;
}

bool is_or_inside(const GameObject& o, const GameObject& target) {
    return &o == &target || o.is_descendant_of(target);
}

Vec2 centre(const engine::Rect& r) {
    return {r.x + r.w / 2, r.y + r.h / 2};
}

// The finger's picture: its tip, from the picture's centre, and how far it bobs towards it.
constexpr Vec2 kYubi{112, 112};
constexpr Vec2 kTip{-30, 38};
constexpr float kBob = 9;
constexpr float kBobSeconds = 0.9f;
// Controls whose middle is lower than this, in canvas pixels from the bottom, are pointed at
// from above.
constexpr float kPointDownBelow = 320;
// The second finger slides a dish this far up, towards the seats, and back, in a second.
constexpr float kYubi2Rise = 300;

// The first dish cooked and the first cat: the café's own cat sits on the first café seat.
constexpr int kFirstCat = 4;

}  // namespace

HelpMangaer::HelpMangaer() {
    answer("Help_Start", &HelpMangaer::Help_Start, engine::ArgRange{0, Step_Cnt - 1});
    answer("Btn_Put", &HelpMangaer::Btn_Put);
    answer("btn_zahyo", &HelpMangaer::btn_zahyo, engine::ArgRange{0, Yubi2_Target});
    answer("yubi2_Destroy", &HelpMangaer::yubi2_Destroy);
    answer("next_36_yubi", &HelpMangaer::next_36_yubi);
    expose("_ugoki", &HelpMangaer::_ugoki);
    expose("_targetMask", &HelpMangaer::_targetMask);
}

bool HelpMangaer::Overlay_Active() const {
    const GameObject* o = _helpManger.get();
    return o && o->active_in_hierarchy();
}

void HelpMangaer::overlay(bool on) {
    _helpManger.set_active(on);
    if (!on) {
        _targetMask = -1;
        _yubi1.set_active(false);
        _yubi2.set_active(false);
        pressed_ = false;
    }
}

void HelpMangaer::mask_hide() {
    _targetMask = -1;
    pressed_ = false;
}

void HelpMangaer::btn_zahyo(int nam) {
    _targetMask = nam;
    _yubiHide = false;
    pressed_ = false;
    // A board the last conversation kept up would lie over the controls along the bottom.
    if (CharManager* box = _charManager.get()) box->Bood_Release();
}

void HelpMangaer::menu_btn(int i) {
    put(D::Menu_Btn, i, 1);
    if (GameObject* menu = _menuManager.get()) menu->send("Menu_Hyouji");
}

void HelpMangaer::panel(int alt, int ugoki) {
    HelpChkMangaer* director = _helpChkMangaer.get();
    if (director && director->_gamen.menu_out && director->_gamen.menu_out()) {
        Help_Start(alt);
        return;
    }
    btn_zahyo(0);
    _ugoki = ugoki;
}

void HelpMangaer::serifu(int nam, int ugoki, bool bood) {
    overlay(false);
    _ugoki = 0;
    if (HelpChkMangaer* director = _helpChkMangaer.get()) {
        director->Char_Start(nam, ugoki, bood ? 1 : 0);
    }
}

void HelpMangaer::Help_Start(int nam) {
    overlay(true);
    // Each step's target, and the step a press on it goes on with.
    struct Point {
        int target, ugoki;
    };
    static constexpr Point kPoints[Step_Cnt] = {
        {0, 1},   {5, 3},   {7, 4},   {8, 5},   {0, 6},   {9, 7},   {-1, 0},  {10, 8},
        {1, 2},   {-1, 9},  {1, 10},  {6, 11},  {13, 12}, {19, 13}, {14, 14}, {16, 15},
        {17, 16}, {18, 17}, {15, 18}, {-1, 21}, {3, 20},  {20, 22}, {-1, 24}, {3, 25},
        {21, 26}, {23, 28}, {-1, 0},  {2, 29},  {24, 30}, {25, 31}, {-1, 32}, {2, 33},
        {26, 34}, {27, 35}, {28, 36}, {29, 37}, {26, 38}, {25, 39}, {0, 40},
    };
    if (nam < 0 || nam >= Step_Cnt) return;
    const Point& p = kPoints[nam];
    switch (nam) {
        case 6:
            // The second finger shows how a dish is dragged to a customer.
            mask_hide();
            _yubi1.set_active(false);
            _yubi2.set_active(true);
            yubi2_start_ = engine().time().time;
            invoke(Yubi2_Time, [this] { yubi2_Destroy(); });
            return;
        case 9:
            panel(10, p.ugoki);
            return;
        case 19:
            panel(20, p.ugoki);
            return;
        case 22:
            panel(23, p.ugoki);
            return;
        case 30:
            panel(31, p.ugoki);
            return;
        case 26:
            // The new cat's word, with the overlay still up until the cat room is pointed out.
            mask_hide();
            _ugoki = 0;
            if (HelpChkMangaer* director = _helpChkMangaer.get()) director->Char_Start(65, 41, 0);
            return;
        case 8:
        case 10:
            menu_btn(1);
            break;
        case 20:
        case 23:
            menu_btn(2);
            break;
        case 27:
        case 31:
            menu_btn(3);
            break;
        case 35:
            HelpRule::Done(HelpRule::Gohan);
            break;
        default:
            break;
    }
    btn_zahyo(p.target);
    _ugoki = p.ugoki;
    if (nam == 36) {
        // The cat eats for a moment before it can be tapped again.
        _yubiHide = true;
        invoke(Yubi_Again, [this] { next_36_yubi(); });
    }
}

void HelpMangaer::Btn_Put() {
    mask_hide();
    switch (_ugoki) {
        case 1:
            Help_Start(8);
            break;
        case 2:
            HelpRule::Done(HelpRule::Intro);
            if (HelpChkMangaer* d = _helpChkMangaer.get(); d && d->_gamen.pop_up_still)
                d->_gamen.pop_up_still();
            _ugoki = 0;
            overlay(false);
            break;
        case 3:
            serifu(18, 8);
            break;
        case 4:
            Help_Start(7);
            break;
        case 5:
            _ugoki = 0;
            Help_Start(4);
            break;
        case 6:
            overlay(false);
            _ugoki = 0;
            break;
        case 7:
            overlay(false);
            _ugoki = 0;
            if (D::CafeOpen == 1) serifu(20, 11);
            break;
        case 8:
            if (HelpChkMangaer* d = _helpChkMangaer.get(); d && d->_gamen.first_dish)
                d->_gamen.first_dish();
            put(D::Neko_Level, kFirstCat, 1);
            put(D::Neko_Tai_Cnt, kFirstCat, DateLoad::Neko_Hajime_Tai);
            // Seated by the floor itself, so that it walks in and plays as any seated cat.
            if (HelpChkMangaer* d = _helpChkMangaer.get(); d && d->_gamen.seat_cat)
                d->_gamen.seat_cat(kFirstCat);
            HelpRule::Done(HelpRule::First_Cook);
            serifu(19, 9);
            break;
        case 9:
            Help_Start(10);
            break;
        case 10:
            overlay(false);
            _ugoki = 0;
            serifu(24, 13);
            if (HelpChkMangaer* d = _helpChkMangaer.get(); d && d->_gamen.pop_up_still)
                d->_gamen.pop_up_still();
            break;
        case 11:
        case 12:
        case 13:
        case 14:
            // The development room: the book, its tips, the ingredients (26 to 29).
            serifu(_ugoki + 15, _ugoki + 3);
            break;
        case 15:
        case 16: {
            const int next = _ugoki + 1;  // the second ingredient, then closing the list
            _ugoki = 0;
            Help_Start(next);
            break;
        }
        case 17:
            serifu(30, 18);
            break;
        case 18:
            overlay(false);
            _ugoki = 19;
            break;
        case 19:
            _ugoki = 0;
            serifu(31, 19);
            break;
        case 20:
            Help_Start(21);
            break;
        case 21:
            Help_Start(20);
            break;
        case 22:
            overlay(false);
            _ugoki = 23;
            break;
        case 23:
            _ugoki = 0;
            serifu(get(D::Kigu_Level, 5) <= 0 ? 58 : 57, 36);
            HelpRule::Done(HelpRule::Kigu);
            break;
        case 24:
            Help_Start(23);
            break;
        case 25:
            serifu(52, 38);
            break;
        case 26:
            overlay(false);
            _ugoki = 27;
            break;
        case 27:
            _ugoki = 0;
            serifu(get(D::My_Chair, 1) < 0 ? 54 : 53, 36);
            HelpRule::Done(HelpRule::Seat);
            break;
        case 28:
            _ugoki = 0;
            overlay(false);
            break;
        case 29:
            serifu(66, 42);
            break;
        case 30:
            Help_Start(29);
            break;
        case 31:
            serifu(67, 40);
            HelpRule::Done(HelpRule::Cat_Room);
            break;
        case 32:
            Help_Start(31);
            break;
        case 33:
            serifu(75, 47);
            break;
        case 34:
        case 35:
        case 36:
            Help_Start(_ugoki - 1);
            break;
        case 37:
            Help_Start(36);
            break;
        case 38:
        case 39:
            Help_Start(_ugoki - 1);
            break;
        case 40:
            serifu(73, 40, true);
            break;
        default:
            break;
    }
}

void HelpMangaer::yubi2_Destroy() {
    _yubi2.set_active(false);
    overlay(false);
    _ugoki = 0;
    HelpRule::Done(HelpRule::Early_Cafe);
}

void HelpMangaer::next_36_yubi() {
    if (_targetMask == 26 && _ugoki == 38) _yubiHide = false;
}

HelpTarget* HelpMangaer::target(bool* menu_first) const {
    if (menu_first) *menu_first = false;
    if (!Overlay_Active() || _targetMask < 0) return nullptr;
    HelpTarget* t = HelpTarget::Find(engine(), _targetMask);
    if (!t && _targetMask >= Target_Tab_First && _targetMask <= Target_Tab_Last) {
        // A tab the closed menu hides: the menu button first, which puts the tabs out.
        t = HelpTarget::Find(engine(), Target_Menu);
        if (t && menu_first) *menu_first = true;
    }
    if (!t || !t->object().get<ui::RectTransform>()) return nullptr;
    return t;
}

engine::GameObject* HelpMangaer::Finger_Target() const {
    if (_yubiHide) return nullptr;
    HelpTarget* t = target();
    return t ? &t->object() : nullptr;
}

void HelpMangaer::update() {
    const engine::Input& in = engine().input();
    bool menu_first = false;
    HelpTarget* t = target(&menu_first);
    if (!t || t->_advance == HelpTarget::Itself) {
        pressed_ = false;
        return;
    }
    // Looked at before this frame's presses reach the controls, which may hide or move them.
    if (in.pointer_pressed_this_frame()) {
        const Vec2 p = in.pointer_position();
        const engine::Rect hole = _toumeiMask ? _toumeiMask->current_hole() : engine::Rect{};
        ui::Graphic* hit = ui::EventSystem::of(engine()).raycast(p);
        const bool on = hole.contains(p) && hit && is_or_inside(hit->object(), t->object());
        pressed_ = on;
        press_hole_ = hole;
        press_at_ = p;
        press_mask_ = _targetMask;
        press_menu_first_ = menu_first;
    } else if (pressed_ && (in.pointer_position() - press_at_).length() >=
                               ui::EventSystem::of(engine()).drag_threshold) {
        // A drag, not a press.
        pressed_ = false;
    }
}

void HelpMangaer::late_update() {
    const engine::Input& in = engine().input();
    if (in.pointer_released_this_frame() && pressed_ && _targetMask == press_mask_ &&
        press_hole_.contains(in.pointer_position())) {
        // The control has had its press in this frame's events: now the tutorial goes on, unless
        // that was the menu button standing in for the step's tab.
        pressed_ = false;
        if (!press_menu_first_) Btn_Put();
    } else if (in.pointer_released_this_frame()) {
        pressed_ = false;
    }
    follow(target());
}

void HelpMangaer::follow(HelpTarget* t) {
    if (!Overlay_Active()) return;
    const bool masked = _targetMask >= 0;
    // Without a mask the overlay's clear blocker takes every press; a step whose target is
    // missing blocks nothing, so the player is never shut in.
    _toumei.set_active(!masked);
    ui::HoleMask* mask = _toumeiMask.get();
    if (mask) mask->object().set_active(masked && t);
    if (auto* canvas = object().get<ui::Canvas>()) {
        // A control on a canvas over the overlay's (a dialog's button) is masked from just above
        // its own canvas, so that the rest of its dialog takes no presses either.
        const ui::Canvas* own = t ? t->object().get_in_parent<ui::Canvas>() : nullptr;
        canvas->sort_order = own && own->sort_order >= layer::Tutorial
                                 ? std::min(own->sort_order + 1, layer::Tutorial_Finger - 1)
                                 : layer::Tutorial;
    }
    GameObject* yubi = _yubi1.get();
    if (!t) {
        if (yubi) yubi->set_active(false);
    } else {
        auto* rect = t->object().get<ui::RectTransform>();
        if (mask) {
            mask->around = rect;
            mask->margin = Margin;
        }
        if (yubi) {
            yubi->set_active(!_yubiHide);
            const float phase = static_cast<float>(std::fmod(engine().time().time, kBobSeconds));
            const float bob =
                kBob * 0.5f * (1 - std::cos(2 * std::numbers::pi_v<float> * phase / kBobSeconds));
            // Along the bottom the hand would lie over the advert banner: it points down there.
            const Vec2 at = centre(rect->world_bounds());
            const float up = at.y < kPointDownBelow ? -1.f : 1.f;
            yubi->transform().local_scale = {1, up};
            const Vec2 tip = at + Vec2{8 + bob, up * (-8 - bob)};
            yubi->transform().set_position({tip.x - kTip.x, tip.y - up * kTip.y, 0});
        }
    }
    if (GameObject* yubi2 = _yubi2.get(); yubi2 && yubi2->active_self()) {
        HelpTarget* from = HelpTarget::Find(engine(), Yubi2_Target);
        auto* rect = from ? from->object().get<ui::RectTransform>() : nullptr;
        if (!rect) {
            yubi2->set_active(false);
            return;
        }
        const float t2 = static_cast<float>(std::fmod(engine().time().time - yubi2_start_, 1.0));
        const float rise = kYubi2Rise * (t2 < 0.7f ? t2 / 0.7f : 1.0f);
        const Vec2 tip = centre(rect->world_bounds()) + Vec2{0, rise};
        yubi2->transform().set_position({tip.x - kTip.x, tip.y - kTip.y, 0});
    }
}

// ---- the overlay ----

namespace {

GameObject& finger(GameObject& layer, std::string name) {
    GameObject& o = ui::create(layer, std::move(name), kYubi);
    layout::Picture(o, "UI", "Help_Yubi");
    o.set_active(false);
    return o;
}

}  // namespace

void Help_Put(engine::Engine& eng, const BuildContext& /*ctx*/) {
    GameObject& root = ui::create_canvas(eng, "HelpMangaer", layer::Tutorial).object();
    HelpMangaer& pointer = root.add<HelpMangaer>();
    GameObject& help = layout::Stretched(root, "Help");
    GameObject& toumei = layout::Stretched(help, "Toumei");
    toumei.add<ui::InputBlocker>();
    GameObject& mask_object = layout::Stretched(help, "Mask");
    ui::HoleMask& mask = mask_object.add<ui::HoleMask>();
    mask.color = engine::Color::rgb(palette::Cocoa, 0.6f);
    help.set_active(false);
    pointer._helpManger = help.ref();
    pointer._toumei = toumei.ref();
    pointer._toumeiMask = &mask;

    GameObject& fingers = ui::create_canvas(eng, "HelpYubi", layer::Tutorial_Finger).object();
    pointer._yubi1 = finger(fingers, "Yubi1").ref();
    pointer._yubi2 = finger(fingers, "Yubi2").ref();

    CharManager* box = eng.find_component<CharManager>();
    pointer._charManager = box;
    HelpChkMangaer& director = eng.create("HelpChkMangaer").add<HelpChkMangaer>();
    HelpChkCafeMangaer& intro = eng.create("HelpChkCafeMangaer").add<HelpChkCafeMangaer>();
    director._HelpMangaer = &pointer;
    director._helpChkCafe = &intro;
    director._charManager = box;
    director._helpObj = help.ref();
    intro._HelpMangaer = &pointer;
    intro._charManager = box;
    pointer._helpChkMangaer = &director;
    // A confirmed message box lets the tutorial go on.
    MasegeAlertViewController::_helpMangaer = root.ref();
}

}  // namespace whisk
