/*
 * Runs and builds two panels of the cat room: one cat's details, and the meal list opened from
 * them. Cat_Kakunin::Syoki fills the details for the chosen cat from the lists in DateManager, and
 * update then counts down the wait after a meal and moves the gauges until Btn_Exit. The moment of
 * the last meal is held twice, as text in Neko_Gohan_Time and as ticks in _old_time, and both are
 * cleared when the wait ends. A purchase runs from Cat_Gohan::Btn_Gohan through the yes of its
 * question, which takes the money, to Cat_Gohan_Ok, which has the room feed the cat and closes the
 * details. CatKakunin_Put has to come first, because it creates both panels and links them.
 */
#include "game/cats/Cat_Kakunin.hpp"

#include <algorithm>
#include <string>

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/catalogue/DateLoad.hpp"
#include "game/catalogue/Language1.hpp"
#include "game/cats/CatLevelMangaer.hpp"
#include "game/cats/CatMainMangaer.hpp"
#include "game/cats/CatRules.hpp"
#include "game/cats/NekoFigure.hpp"
#include "game/guide/HelpTarget.hpp"
#include "game/state/AudioManager.hpp"
#include "game/state/DateManager.hpp"
#include "game/state/MyFunction.hpp"
#include "game/state/WallTime.hpp"
#include "game/ui/AlertView.hpp"
#include "game/ui/Layout.hpp"
#include "game/ui/MySpriteManager.hpp"
#include "game/ui/Palette.hpp"
#include "game/ui/UiDialogs.hpp"

namespace whisk {
namespace {

using D = DateManager;
namespace ui = engine::ui;
using engine::GameObject;
using engine::Vec2;

// An index outside the list reads as 0, so the -1 that _cat_syu holds before the first opening
// does no harm.
int value_of(const std::vector<int>& v, int i) {
    return i >= 0 && static_cast<size_t>(i) < v.size() ? v[static_cast<size_t>(i)] : 0;
}

// Points into the state's own list, so clearing or assigning through the result changes the stored
// time itself. Null for a cat outside the list, which callers have to check.
std::string* meal_time(int cat) {
    return cat >= 0 && static_cast<size_t>(cat) < D::Neko_Gohan_Time.size()
               ? &D::Neko_Gohan_Time[static_cast<size_t>(cat)]
               : nullptr;
}

// The gauges run to a new value in about a second.
float gauge_speed(float max) {
    // A maximum of 300 gives a speed of 5. Below a maximum of 3 the floor of 0.05 takes over, so a
    // gauge with a tiny or zero maximum still gets a speed above 0.
    return std::max(max / 60.f, 0.05f);
}

}  // namespace

// ---- the details panel ----

Cat_Kakunin::Cat_Kakunin() {
    answer("Btn_Gohan", &Cat_Kakunin::Btn_Gohan);
    answer("Btn_Cafe_InOut", &Cat_Kakunin::Btn_Cafe_InOut);
    answer("Btn_Exit", &Cat_Kakunin::Btn_Exit);
    // 0 to 4 are the row numbers of the meal list, so this range has to follow Cat_Gohan::Row_Cnt.
    answer("Cat_Gohan_Ok", &Cat_Kakunin::Cat_Gohan_Ok, engine::ArgRange{0, 4});
    answer("Cat_SetActive", &Cat_Kakunin::Cat_SetActive);
    expose("_cat_syu", &Cat_Kakunin::_cat_syu);
    expose("_cafe_chk", &Cat_Kakunin::_cafe_chk);
    expose("_befor_lv", &Cat_Kakunin::_befor_lv);
    expose("_befor_Level", &Cat_Kakunin::_befor_Level);
    expose("_time_put", &Cat_Kakunin::_time_put);
    expose("_btn_gohan_chk", &Cat_Kakunin::_btn_gohan_chk);
    expose("_btn_cafe_chk", &Cat_Kakunin::_btn_cafe_chk);
}

// The cat and its seat are stored first because the gauge, time and button steps below read them
// from the fields. The panel's own object is not switched on here; that is left to the caller.
void Cat_Kakunin::Syoki(int cat_syu, bool chk) {
    CatMainMangaer::Menu_Gamen = true;
    _time_put = true;
    _cat_syu = cat_syu;
    _cafe_chk = chk;

    // A second opening without Btn_Exit in between would otherwise leave the previous cat's figure
    // standing beside the new one.
    if (GameObject* old = _catObj.get()) old->destroy();
    _catObj = nullptr;
    if (GameObject* point = _target.get()) {
        // The figure becomes a sibling of the marker, not its child, and takes over the marker's
        // local position.
        GameObject& big = NekoFigure_Put(*point->parent(), "Neko_Big", cat_syu,
                                         point->transform().local_position.xy());
        big.transform().local_scale = {1.2f, 1.2f};
        Neko_Ugoki(&big, Neko_Pose::Stand);
        _catObj = big.ref();
    }
    if (_name) _name->text = Language1::Gengo(75) + DateLoad::Cat_Name(cat_syu);
    if (_setumei) _setumei->text = DateLoad::Cat_Seikaku(cat_syu);
    bar_syoki_set();

    // A cat without stamina may eat at once, whatever is left of its wait.
    std::string* stored = meal_time(cat_syu);
    if (stored && value_of(D::Neko_Tai_Cnt, cat_syu) < 1) stored->clear();
    // The panel is reused for one cat after another, so the last cat's moment is dropped before
    // this cat's stored time is looked at. If that time is empty, the 0 stays and means no wait.
    _old_time = 0;
    if (_gohanTime) _gohanTime->text.clear();
    if (stored && !stored->empty()) {
        if (const auto meal = MyFunction::Time_Parse(*stored)) {
            _old_time = *meal;
        } else {
            engine::log("cat ", cat_syu,
                        ": the stored time of its meal is no moment; its wait "
                        "starts now");
            // The new moment is also written back as text, so the next opening can read it and
            // continues this wait instead of starting another.
            _old_time = engine().now_ticks();
            *stored = WallTime::Stamp(_old_time);
        }
    }
    // btn_chk needs _old_time settled, since it takes any value but 0 as a running wait. time_chk
    // then shows the countdown without waiting for the next frame, and if the wait has already run
    // out it clears it and sets the buttons once more.
    btn_chk();
    time_chk();
}

void Cat_Kakunin::bar_syoki_set() {
    // Gives both gauges their maximum, speed and value afresh and notes the level they were set up
    // for, which bar_set compares against on later frames.
    const Neko_Gauge g = Neko_Gauge::Of(_cat_syu);
    if (BarMove* bar = _bar_Level.get())
        bar->SetBar(g.level_max, gauge_speed(g.level_max), g.level_cnt);
    if (BarMove* bar = _bar_Tai.get()) bar->SetBar(g.tai_max, gauge_speed(g.tai_max), g.tai_cnt);
    if (_lv_text) _lv_text->text = g.level_text;
    _befor_lv = value_of(D::Neko_Level, _cat_syu);
    _befor_Level = value_of(D::Neko_Level_Cnt, _cat_syu);
}

void Cat_Kakunin::bar_set() {
    // A new level may bring other maxima, so the gauges are set up anew. With the level unchanged
    // it is enough to send them the current values.
    if (value_of(D::Neko_Level, _cat_syu) != _befor_lv) {
        bar_syoki_set();
        return;
    }
    const Neko_Gauge g = Neko_Gauge::Of(_cat_syu);
    if (BarMove* bar = _bar_Level.get()) bar->SetCnt(g.level_cnt);
    if (BarMove* bar = _bar_Tai.get()) bar->SetCnt(g.tai_cnt);
    _befor_Level = value_of(D::Neko_Level_Cnt, _cat_syu);
}

void Cat_Kakunin::update() {
    // Syoki sets the flag and Btn_Exit clears it, so the refresh covers just the time the panel is
    // in use.
    if (!_time_put) return;
    time_chk();
    bar_set();
}

void Cat_Kakunin::time_chk() {
    if (_old_time == 0) return;
    const float left = CatRules::Gohan_Nokori(_old_time, engine().now_ticks());
    // The wait ends below 0. At exactly 0 neither branch runs and the last text stands for another
    // frame. The cast drops the fraction, so 1198.7 seconds show as 19:58.
    if (left < 0) {
        // Zeroed before btn_chk is called, which would otherwise still see a running wait and keep
        // the buttons as they were. The stored text goes too, or the next opening would read the
        // finished wait again.
        _old_time = 0;
        if (std::string* stored = meal_time(_cat_syu)) stored->clear();
        if (_gohanTime) _gohanTime->text.clear();
        btn_chk();
    } else if (left > 0 && _gohanTime) {
        _gohanTime->text = CatRules::Gohan_Time_Text(static_cast<int>(left));
    }
}

void Cat_Kakunin::btn_chk() {
    // Runs on opening and when the wait ends, not every frame, so the two flags keep their values
    // in between. They decide what a tap does: a grey button stays tappable, and its handler
    // answers with the reason.
    const CatRules::Buttons b =
        CatRules::Btn_Chk(_cafe_chk, _old_time != 0, value_of(D::Neko_Tai_Cnt, _cat_syu));
    _btn_gohan_chk = b.gohan;
    _btn_cafe_chk = b.cafe;
    if (_btn_gohan) _btn_gohan->set_sprite(_btn_OnOff[b.gohan ? 0 : 1]);
    if (_btn_cafe) _btn_cafe->set_sprite(_btn_OnOff[b.cafe ? 0 : 1]);
    if (_gohan_text) _gohan_text->text = CatRules::Btn_Text(Language1::Gengo(77), b.gohan);
    if (_cafe_text) _cafe_text->text = CatRules::Btn_Text(Language1::Gengo(b.cafe_text), b.cafe);
}

void Cat_Kakunin::Btn_Gohan() {
    AudioManager::SE("SE0");
    if (_cafe_chk) {
        serifu(113);
    } else if (!_btn_gohan_chk) {
        serifu(111);
    } else if (value_of(D::Neko_Tai_Cnt, _cat_syu) >= DateLoad::Neko_Tai_Max) {
        serifu(115);
    } else {
        // The large figure is hidden while the meal list is up. Both ways out of the list bring it
        // back through Cat_SetActive.
        _catObj.set_active(false);
        if (Cat_Gohan* list = _cat_gohan.get()) {
            list->object().set_active(true);
            list->Syoki(_cat_syu);
        }
    }
}

void Cat_Kakunin::Btn_Cafe_InOut() {
    AudioManager::SE("SE0");
    CatMainMangaer* room = _catMainMangaer.get();
    if (!room) return;
    // Taking a seated cat out does not look at _btn_cafe_chk; the flag matters just for seating
    // one. The panel stays open when Cat_Cafe_In returns false.
    if (_cafe_chk) {
        room->Cat_Cafe_Out(_cat_syu);
        Btn_Exit();
    } else if (_btn_cafe_chk) {
        // Without a free seat the room has the assistant say so.
        if (room->Cat_Cafe_In(_cat_syu)) Btn_Exit();
    } else {
        serifu(112);
    }
}

void Cat_Kakunin::Btn_Exit() {
    if (GameObject* big = _catObj.get()) big->destroy();
    _catObj = nullptr;
    _canvasUI.set_active(true);
    _time_put = false;
    object().set_active(false);
    AudioManager::SE("SE0");
    // Menu_Gamen stays true for another half second after the panel is gone. The delayed call is
    // placed on the room, because the panel's own object has just been switched off.
    if (CatMainMangaer* room = _catMainMangaer.get()) {
        room->invoke(0.5f, [] { CatMainMangaer::Menu_Gamen = false; });
    }
}

void Cat_Kakunin::Cat_Gohan_Ok(int gohan_lv) {
    // The price has already been taken in the meal list. The panel closes after the meal, so the
    // cat's new stamina and wait are read by the next Syoki.
    if (CatMainMangaer* room = _catMainMangaer.get()) room->Set_Gohan(gohan_lv, _cat_syu);
    Cat_SetActive();
    Btn_Exit();
}

void Cat_Kakunin::Cat_SetActive() {
    _catObj.set_active(true);
}

void Cat_Kakunin::serifu(int nam) {
    // The box busy with another line drops this one: these lines only explain a refusal.
    if (CharManager* box = _charManager.get()) box->Syoki_Set(nam, object(), false);
}

// ---- the meal list ----

Cat_Gohan::Cat_Gohan() {
    answer("Btn_Gohan", &Cat_Gohan::Btn_Gohan, engine::ArgRange{0, Row_Cnt - 1});
    answer("Btn_Exit", &Cat_Gohan::Btn_Exit);
    expose("_cat_syu", &Cat_Gohan::_cat_syu);
    expose("_gohanMaxLv", &Cat_Gohan::_gohanMaxLv);
}

void Cat_Gohan::Syoki(int cat_syu) {
    _cat_syu = cat_syu;
    // Fixed when the list opens; Btn_Gohan tests taps against this same number, so what a row
    // shows and what it allows agree.
    _gohanMaxLv = CatRules::Gohan_MaxLv();
    if (_donoko) {
        _donoko->text =
            "LV" + std::to_string(value_of(D::Neko_Level, cat_syu)) + Language1::Gengo(80);
    }
    if (_catImage) {
        // The icon numbers run two ahead of the cats: cat 0 takes cat_icon-01_2, the picture the
        // list is also built with.
        _catImage->set_sprite(MySpriteSheetManager::Picture(
            "cat_icon-01", "cat_icon-01_" + std::to_string(cat_syu + 2)));
    }
    const std::string unknown = "？？？？？";
    for (int k = 0; k < Row_Cnt; ++k) {
        const size_t i = static_cast<size_t>(k);
        // Row k stands for level k + 1. With two meals on offer, rows 0 and 1 show their name,
        // price and "LV1" or "LV2", while rows 2 to 4 show question marks and food picture 10.
        const bool on = k < _gohanMaxLv;
        if (_name[i]) _name[i]->text = on ? DateLoad::Cat_Gohan(k) : unknown;
        if (_nedan[i]) {
            _nedan[i]->text =
                on ? MyFunction::Comma(DateLoad::Cat_Nedan[i]) + Language1::Gengo(17) : unknown;
        }
        if (_setumei[i]) {
            _setumei[i]->text = on ? "LV" + std::to_string(k + 1) + Language1::Gengo(73) : unknown;
        }
        if (_catGohan[i]) {
            _catGohan[i]->set_sprite(MySpriteSheetManager::Picture(
                "CatFood-01", "CatFood-01_" + std::to_string(on ? k : 10)));
        }
    }
    if (_text2) _text2->object().set_active(true);
}

void Cat_Gohan::Btn_Gohan(int nam) {
    // Rows that show question marks are still buttons, so a tap on one arrives here and is dropped
    // without a sound or message. With no cat collected the limit is 0 and this holds for each
    // row.
    if (nam < 0 || nam >= _gohanMaxLv) return;
    const int price = DateLoad::Cat_Nedan[static_cast<size_t>(nam)];
    AlertViewOptions options;
    // Money equal to the price is enough and leaves 0, and a meal with price 0 can be had with an
    // empty purse. The refusal offers a single button, as there is nothing to choose.
    if (D::MoneyPoint < price) {
        options.okButtonTitle = Language1::Gengo(9);
        MasegeAlertViewController::Show(Language1::Gengo(46), options);
        return;
    }
    options.cancelButtonTitle = Language1::Gengo(8);
    options.cancelButtonDelegate = [] { AudioManager::SE("SE0"); };
    options.okButtonTitle = Language1::Gengo(9);
    // Runs when the yes is tapped, after this method has returned, so the meal and its price are
    // captured by value. The list is hidden before the details feed the cat and close, which
    // leaves neither panel up.
    options.okButtonDelegate = engine::weak_call(*this, [nam, price](Cat_Gohan& list) {
        AudioManager::SE("SE0");
        D::MoneyPoint -= price;
        list.object().set_active(false);
        if (Cat_Kakunin* details = list._cat_Kakunin.get()) details->Cat_Gohan_Ok(nam);
    });
    // The tutorial's target can be set only once the question exists, since its yes button is
    // created with it.
    if (auto* ask = MasegeAlertViewController::Show(DateLoad::Cat_Gohan(nam) + Language1::Gengo(72),
                                                    options)) {
        // The tutorial's finger goes to the yes; the yes itself lets the tutorial go on.
        if (engine::ui::Button* yes = ask->okButton.get())
            Help_Target(yes->object(), Help_Gohan_Yes, HelpTarget::Itself);
    }
}

void Cat_Gohan::Btn_Exit() {
    // Leaves without buying: the details are still open underneath and just get their figure back.
    object().set_active(false);
    if (Cat_Kakunin* details = _cat_Kakunin.get()) details->Cat_SetActive();
}

// ---- the panels' trees ----

namespace {

// Places inside a panel count from its middle, so x runs from -330 to 330 and y from -490 to 490.
constexpr Vec2 kPanel{660, 980};
constexpr float kPanelY = -20;
constexpr Vec2 kButton{286, 104};

// A panel over the room, which it dims; the dimmed room takes no tap while the panel is up.
GameObject& panel_of(GameObject& parent, std::string name) {
    // Returns the inner panel, whose parent is the cover. The callers add their component to that
    // parent, so switching off the component's object hides the dimming and the panel together.
    GameObject& cover = layout::Stretched(parent, std::move(name));
    cover.add<ui::Image>().color = engine::Color::rgb(palette::Cocoa, 0.35f);
    GameObject& o = ui::create(cover, "Panel", kPanel, {0, kPanelY});
    o.add<ui::Image>(PanelSprite({.width = static_cast<int>(kPanel.x),
                                  .height = static_cast<int>(kPanel.y),
                                  .fill = palette::CreamLight,
                                  .line_width = 4,
                                  .radius = 34,
                                  .lip = palette::CreamDeep}));
    return o;
}

ui::Text& text_at(GameObject& parent, std::string name, Vec2 size, Vec2 at, float font,
                  uint32_t colour, bool bold, engine::HAlign align = engine::HAlign::Center) {
    auto& t = layout::Label(ui::create(parent, std::move(name), size, at), "", font, colour, bold);
    // The text starts empty and is filled later with strings of varying length. The lower limit is
    // 60 percent of the given size, for example 18 for a font of 30.
    t.h_align = align;
    t.best_fit = true;
    t.min_size = font * 0.6f;
    return t;
}

GameObject& close_button(GameObject& panel, std::string name, GameObject& target) {
    // The centre lies at 274, 434, which leaves 14 between the 84 wide button and the panel's
    // edges. Both panels answer to "Btn_Exit", so one builder serves both, with target being the
    // object that holds the component.
    GameObject& o =
        ui::create(panel, std::move(name), {84, 84}, {kPanel.x / 2 - 56, kPanel.y / 2 - 56});
    o.add<ui::Image>(PanelSprite({.width = 84,
                                  .height = 84,
                                  .fill = palette::CaramelLight,
                                  .line_width = 3.5f,
                                  .radius = 42,
                                  .lip = palette::CaramelDeep}));
    layout::Label(ui::create(o, "Text", {70, 70}, {0, 3}), "×", 48, palette::CreamLight, true);
    o.add<ui::Button>().bind(target, "Btn_Exit");
    return o;
}

// A row of the meal list, a button for that meal.
void meal_row(GameObject& list, Cat_Gohan& meals, int k) {
    const size_t i = static_cast<size_t>(k);
    // The rows sit at 282, 148, 14, -120 and -254. A step of 134 for a height of 122 leaves gaps
    // of 12, and the last row ends at -315, above the note that begins at -340.
    GameObject& row = ui::create(list, "Gohan_" + std::to_string(k), {600, 122},
                                 {0, 282 - 134 * static_cast<float>(k)});
    row.add<ui::Image>(PanelSprite({.width = 600,
                                    .height = 122,
                                    .fill = palette::Cream,
                                    .line = palette::WoodMid,
                                    .line_width = 3,
                                    .radius = 22}));
    // The row number travels with the binding and arrives as nam in Cat_Gohan::Btn_Gohan.
    row.add<ui::Button>().bind(meals.object(), "Btn_Gohan", k);
    // The tutorial feeds the first meal, which every cat eats and costs nothing.
    if (k == 0) Help_Target(row, Cat_Gohan::Help_Gohan);
    // The pictures and texts are kept in the component's arrays under the row number, so
    // Cat_Gohan::Syoki can rewrite them at each opening.
    meals._catGohan[i] = &layout::Picture(ui::create(row, "Image", {108, 108}, {-228, 0}),
                                          "CatFood-01", "CatFood-01_10");
    const auto left = engine::HAlign::Left;
    meals._name[i] = &text_at(row, "Name", {400, 40}, {40, 32}, 28, palette::Cocoa, true, left);
    meals._setumei[i] =
        &text_at(row, "Setumei", {400, 32}, {40, -2}, 22, palette::CaramelDeep, false, left);
    meals._nedan[i] = &text_at(row, "Nedan", {400, 36}, {40, -34}, 26, palette::Cocoa, true, left);
}

Cat_Gohan& gohan_list(GameObject& room) {
    GameObject& o = panel_of(room, "Cat_Gohan");
    auto& meals = o.parent()->add<Cat_Gohan>();
    meals._catImage = &layout::Picture(ui::create(o, "CatIcon", {96, 96}, {-246, 412}),
                                       "cat_icon-01", "cat_icon-01_2");
    meals._donoko =
        &text_at(o, "Donoko", {420, 70}, {40, 412}, 28, palette::Cocoa, true, engine::HAlign::Left);
    for (int k = 0; k < Cat_Gohan::Row_Cnt; ++k) meal_row(o, meals, k);
    auto& note = text_at(o, "Text2", {600, 120}, {0, -400}, 22, palette::WoodDark, false,
                         engine::HAlign::Left);
    // The note does not depend on the cat, so it is written once here and not in Syoki.
    note.text = Language1::Gengo(74);
    note.line_spacing = 1.1f;
    meals._text2 = &note;
    close_button(o, "Btn_Gohan_Exit", meals.object());
    meals.object().set_active(false);
    return meals;
}

// A button of the details panel with its caption.
GameObject& panel_button(GameObject& panel, std::string name, float x, GameObject& target,
                         std::string op, engine::Ref<ui::Image>& picture,
                         engine::Ref<ui::Text>& caption, const engine::Sprite& look) {
    // The picture and caption go back through the reference parameters, because btn_chk changes
    // both later. At x of -156 and 156 the two buttons, each 286 wide, leave a gap of 26.
    GameObject& o = ui::create(panel, std::move(name), kButton, {x, -350});
    picture = &o.add<ui::Image>(look);
    o.add<ui::Button>().bind(target, std::move(op));
    auto& t = layout::Label(ui::create(o, "Text", {kButton.x - 30, kButton.y - 24}, {0, 4}), "", 28,
                            palette::CreamLight, true);
    t.best_fit = true;
    t.min_size = 16;
    caption = &t;
    return o;
}

}  // namespace

// Builds the details first and the meal list second, both hidden, and returns the details. The
// links to the room and to its own controls, _catMainMangaer and _canvasUI, are not set here;
// without the room, the café button does nothing beyond its sound.
Cat_Kakunin& CatKakunin_Put(GameObject& room, CharManager* box) {
    GameObject& o = panel_of(room, "Cat_Kakunin");
    auto& details = o.parent()->add<Cat_Kakunin>();
    details._charManager = box;

    details._name = &text_at(o, "Name", {500, 60}, {-20, 420}, 34, palette::Cocoa, true);
    // The cat on the room's rug.
    layout::Picture(ui::create(o, "Rug", {330, 150}, {0, 150}), "Rug-01", "Rug-01_0");
    // A bare marker without a picture. The figure's pivot is the middle of its bottom edge, so
    // this is where the cat's paws stand on the rug.
    details._target = ui::create(o, "CatPoint", {10, 10}, {0, 152}).ref();
    details._setumei = &text_at(o, "Setumei", {580, 120}, {0, 30}, 26, palette::WoodDark, false,
                                engine::HAlign::Left);
    details._setumei->v_align = engine::VAlign::Top;

    text_at(o, "Lv_Title", {150, 44}, {-214, -90}, 26, palette::Cocoa, true, engine::HAlign::Left)
        .text = Language1::Gengo(12);
    details._lv_text = &text_at(o, "Lv", {80, 44}, {-106, -90}, 30, palette::CaramelDeep, true);
    details._bar_Level = &Gauge_Put(o, "Bar_Level", {330, 28}, {112, -90}, 0xf6c94c).add<BarMove>();
    text_at(o, "Tai_Title", {150, 44}, {-214, -150}, 26, palette::Cocoa, true, engine::HAlign::Left)
        .text = Language1::Gengo(39);
    details._bar_Tai = &Gauge_Put(o, "Bar_Tai", {330, 28}, {112, -150}, 0x7fae62).add<BarMove>();
    details._gohanTime = &text_at(o, "GohanTime", {580, 44}, {0, -228}, 26, palette::Cocoa, true);

    // The order is fixed by btn_chk: index 0 is the usable look, 1 the grey one. Both have to
    // exist before the buttons below are made, which start with look 0.
    details._btn_OnOff = {PanelSprite({.width = static_cast<int>(kButton.x),
                                       .height = static_cast<int>(kButton.y),
                                       .fill = 0xe2887a,
                                       .line_width = 3.5f,
                                       .radius = 28,
                                       .lip = 0xc9454a}),
                          PanelSprite({.width = static_cast<int>(kButton.x),
                                       .height = static_cast<int>(kButton.y),
                                       .fill = 0xd9d0c5,
                                       .line_width = 3.5f,
                                       .radius = 28,
                                       .lip = 0xbdb2a6})};
    Help_Target(panel_button(o, "Btn_Gohan", -156, details.object(), "Btn_Gohan",
                             details._btn_gohan, details._gohan_text, details._btn_OnOff[0]),
                Cat_Kakunin::Help_Gohan);
    Help_Target(panel_button(o, "Btn_Cafe", 156, details.object(), "Btn_Cafe_InOut",
                             details._btn_cafe, details._cafe_text, details._btn_OnOff[0]),
                Cat_Kakunin::Help_Cafe);
    close_button(o, "Btn_Kakunin_Exit", details.object());
    details.object().set_active(false);

    Cat_Gohan& meals = gohan_list(room);
    // Each panel needs the other: the details open the list, and the list reports a purchase or
    // its closing back to the details.
    meals._cat_Kakunin = &details;
    details._cat_gohan = &meals;
    return details;
}

}  // namespace whisk
