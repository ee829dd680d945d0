/*
 * Holds which ingredient lies on which plate, changes that as the player presses plates and list
 * rows, and flies the plates into the equipment. _serectZairyou is the state the rest follows: the
 * pictures, the remove buttons and the shared Zairyou_Chk flags are brought in line with it after
 * a change. Selecting a plate works only between Open_Set and Btn_Serect_Exit, which raise and
 * drop _serect_Chk. For the flight, Zairyou_Osara starts one Zairyou_Move per plate, each reports
 * its arrival to KaihatuMainManager, and Zairyou_zahyou_Set brings the row back. ZairyouSerect_Put
 * has to run before ZairyouOsara_Put, which fills the component it returns.
 */
#include "game/kitchen/ZairyouSerect.hpp"

#include <algorithm>
#include <string>

#include "engine/engine.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "game/catalogue/Language1.hpp"
#include "game/guide/HelpTarget.hpp"
#include "game/kitchen/KaihatuMainManager.hpp"
#include "game/kitchen/ZairyouItemTableView.hpp"
#include "game/ui/Layout.hpp"
#include "game/ui/MySpriteManager.hpp"
#include "game/ui/Palette.hpp"
#include "game/ui/UiDialogs.hpp"

namespace whisk {
namespace {

using engine::GameObject;
using engine::Vec2;
namespace ui = engine::ui;

size_t at(int i) {
    return static_cast<size_t>(i);
}

bool is_plate(int sara) {
    return sara >= 0 && sara < ZairyouSerect::Cnt;
}

// Ignores numbers outside the flag list, so the -1 of an empty plate may be passed in: clearing a
// plate that holds nothing changes no flag.
void chk(int zairyou, bool on) {
    if (zairyou >= 0 && at(zairyou) < ZairyouSerect::Zairyou_Chk.size())
        ZairyouSerect::Zairyou_Chk[at(zairyou)] = on ? 1 : 0;
}

// Off the screen, where the plates wait after flying into the equipment.
constexpr engine::Vec3 kAway{-2000, 0, 0};
// The plates rise before they fall into the equipment, and shrink on the way in.
constexpr float kRise = 100;
// Rise and fall follow each other, so a flight lasts 0.5 + 0.8 = 1.3 in all, and a plate 136 wide
// arrives about 48 wide.
constexpr float kRiseTime = 0.5f;
constexpr float kFallTime = 0.8f;
constexpr float kInScale = 0.35f;

}  // namespace

// ---- the plates ----

ZairyouSerect::ZairyouSerect() {
    // The buttons reach these methods by name, as in bind(panel, "Btn_Serect_Exit"), so a renamed
    // method must keep its string or the bindings must change with it.
    answer("Syoki", &ZairyouSerect::Syoki);
    answer("Open_Set", &ZairyouSerect::Open_Set);
    answer("Zairyou_Set", &ZairyouSerect::Zairyou_Set,
           engine::ArgRange{0, DateManager::Zairyou_Max - 1});
    answer("Sara_Serect", &ZairyouSerect::Sara_Serect, engine::ArgRange{0, Cnt - 1});
    answer("Btn_Kesu", &ZairyouSerect::Btn_Kesu, engine::ArgRange{0, Cnt - 1});
    answer("Btn_Serect_Exit", &ZairyouSerect::Btn_Serect_Exit);
    expose("_serectSara", &ZairyouSerect::_serectSara);
    expose("_serectZairyou", &ZairyouSerect::_serectZairyou);
    expose("_serect_Chk", &ZairyouSerect::_serect_Chk);
}

// Brings only the picture in line with _serectZairyou, so it must be called after the entry
// changes; the frame and the remove button are left to the caller. Ingredient 7, for example, gets
// the sprite "ZairyouSprite_7".
void ZairyouSerect::plate_show(int sara) {
    const int zairyou = _serectZairyou[at(sara)];
    if (ui::Image* picture = _zairyou[at(sara)].get()) {
        picture->object().set_active(zairyou != -1);
        if (zairyou != -1) {
            picture->set_sprite(MySpriteSheetManager::Picture(
                "ZairyouSprite", "ZairyouSprite_" + std::to_string(zairyou)));
        }
    }
}

void ZairyouSerect::refresh() {
    if (ZairyouItemTableViewController* list = _zairyouItemTableViewController.get())
        list->Cell_Refresh();
}

// _serect_Chk is left as it is, and no frame is shown for plate 0: the frame appears when Open_Set
// runs.
void ZairyouSerect::Syoki() {
    _serectSara = 0;
    for (int s = 0; s < Cnt; ++s) {
        _serectZairyou[at(s)] = -1;
        plate_show(s);
        _serecrtWaku[at(s)].set_active(false);
        _btn_Kesu[at(s)].set_active(false);
    }
    std::fill(Zairyou_Chk.begin(), Zairyou_Chk.end(), 0);
}

// What lies on the plates is kept from the last time, so the remove buttons are set from it. With
// {4, -1, 9, -1} plates 0 and 2 get a remove button and plate 1 is selected.
void ZairyouSerect::Open_Set() {
    for (int s = 0; s < Cnt; ++s) {
        plate_show(s);
        _serecrtWaku[at(s)].set_active(false);
        _btn_Kesu[at(s)].set_active(_serectZairyou[at(s)] != -1);
    }
    _serect_Chk = true;
    // The frames were all hidden above, so the new one can be shown directly, without Sara_Serect
    // having to hide the old one.
    const auto empty = std::find(_serectZairyou.begin(), _serectZairyou.end(), -1);
    _serectSara =
        empty == _serectZairyou.end() ? 0 : static_cast<int>(empty - _serectZairyou.begin());
    _serecrtWaku[at(_serectSara)].set_active(true);
}

// Expects a real ingredient number: -1 would be found on an empty plate and treated as a press to
// take it off.
void ZairyouSerect::Zairyou_Set(int nam) {
    const auto on = std::find(_serectZairyou.begin(), _serectZairyou.end(), nam);
    // Already on a plate, so the press takes it off. This branch is what keeps an ingredient from
    // lying on two plates.
    if (on != _serectZairyou.end()) {
        Btn_Kesu(static_cast<int>(on - _serectZairyou.begin()));
        return;
    }
    // With no empty plate left, the selected one is still filled and the new ingredient replaces
    // the old. The old one's flag must be cleared before the entry is overwritten, or it would
    // stay marked while lying nowhere.
    const int held = _serectZairyou[at(_serectSara)];
    if (held != -1) chk(held, false);
    _serectZairyou[at(_serectSara)] = nam;
    chk(nam, true);
    plate_show(_serectSara);
    _btn_Kesu[at(_serectSara)].set_active(true);
    // The selection moves on to the first empty plate, so presses in a row fill the plates one
    // after another. With {3, -1, -1, -1} and plate 1 selected, pressing 8 gives {3, 8, -1, -1}
    // and selects plate 2. When none is empty the selection stays.
    const auto empty = std::find(_serectZairyou.begin(), _serectZairyou.end(), -1);
    Sara_Serect(empty == _serectZairyou.end() ? _serectSara
                                              : static_cast<int>(empty - _serectZairyou.begin()));
    refresh();
}

// Does nothing while the list is closed. The old frame is hidden before _serectSara changes, since
// that index is what finds it; choosing the selected plate again hides and shows the same frame.
void ZairyouSerect::Sara_Serect(int btn_nam) {
    if (!_serect_Chk || !is_plate(btn_nam)) return;
    _serecrtWaku[at(_serectSara)].set_active(false);
    _serectSara = btn_nam;
    _serecrtWaku[at(_serectSara)].set_active(true);
}

// Also the way Zairyou_Set takes an ingredient off. The emptied plate becomes the selected one, so
// the next ingredient pressed lands there. The plate is emptied even while the list is closed;
// only the selection then stays put.
void ZairyouSerect::Btn_Kesu(int btn_nam) {
    if (!is_plate(btn_nam)) return;
    _btn_Kesu[at(btn_nam)].set_active(false);
    // Goes before the entry is set to -1, because the entry says which flag to clear.
    chk(_serectZairyou[at(btn_nam)], false);
    _serectZairyou[at(btn_nam)] = -1;
    plate_show(btn_nam);
    Sara_Serect(btn_nam);
    refresh();
}

// The ingredients and _serectSara are kept, so the chosen plates can still be read through
// Get_serectZairyou after the list closes.
void ZairyouSerect::Btn_Serect_Exit() {
    for (int s = 0; s < Cnt; ++s) {
        _btn_Kesu[at(s)].set_active(false);
        _serecrtWaku[at(s)].set_active(false);
    }
    _serect_Chk = false;
}

bool ZairyouSerect::Any() const {
    return std::any_of(_serectZairyou.begin(), _serectZairyou.end(), [](int z) { return z != -1; });
}

// ---- the flight ----

void Zairyou_Move::awake() {
    // The target and the plates are children of the same row, so the target's local position can
    // serve as a plate's destination unchanged.
    if (engine::GameObject* target = _targetZairyou.get())
        _moveXY = target->transform().local_position;
}

// Runs in two steps, the second started by the end of the first: up by kRise from where the plate
// is now, then down into the target while shrinking.
void Zairyou_Move::Move_Start() {
    engine::Tweens& tw = engine::tweens(engine());
    engine::Vec3 up = transform().local_position;
    up.y += kRise;
    tw.move_local_to(object(), up,
                     {.duration = kRiseTime,
                      .ease = engine::Ease::easeOutQuad,
                      .on_complete = engine::weak_call(*this, [](Zairyou_Move& m) {
                          engine::Tweens& t = engine::tweens(m.engine());
                          // Shrinking and falling share one duration and ease, so they end
                          // together. Only the fall carries the callback, which makes arrived run
                          // once per flight.
                          t.scale_to(m.object(), {kInScale, kInScale},
                                     {.duration = kFallTime, .ease = engine::Ease::easeInQuad});
                          t.move_local_to(
                              m.object(), m._moveXY,
                              {.duration = kFallTime,
                               .ease = engine::Ease::easeInQuad,
                               .on_complete = engine::weak_call(m, &Zairyou_Move::arrived)});
                      })});
}

// Called for each plate on its own, so a flight of four plates gives four Zairyou_Move_End calls.
// The plate keeps its shrunken scale here until Zairyou_zahyou_Set.
void Zairyou_Move::arrived() {
    transform().local_position = kAway;
    if (KaihatuMainManager* main = _kaihatuMainManager.get()) main->Zairyou_Move_End();
}

// Remembers the places before a flight changes them; read after one, they would be the place off
// the screen.
void Zairyou_Osara::awake() {
    for (size_t s = 0; s < Zairyou.size(); ++s) {
        if (engine::GameObject* plate = Zairyou[s].get())
            zahyou[s] = plate->transform().local_position;
    }
}

void Zairyou_Osara::Zairyou_Move_Start() {
    // The whole row flies, plates without an ingredient included. The member Zairyou_Move hides
    // the type of the same name, hence the whisk:: in front.
    for (const engine::Ref<whisk::Zairyou_Move>& move : Zairyou_Move) {
        if (whisk::Zairyou_Move* m = move.get()) m->Move_Start();
    }
}

void Zairyou_Osara::Zairyou_zahyou_Set() {
    for (size_t s = 0; s < Zairyou.size(); ++s) {
        if (engine::GameObject* plate = Zairyou[s].get()) {
            // Stopped first: a flight still running would go on moving the plate away from the
            // place set here.
            engine::tweens(engine()).kill(*plate);
            plate->transform().local_position = zahyou[s];
            plate->transform().local_scale = {1, 1};
        }
    }
}

// ---- the looks ----

ZairyouSerect& ZairyouSerect_Put(GameObject& screen, GameObject& canvas) {
    // Over the lower screen, from the advert banner up to the plates, which stay in view.
    GameObject& panel = ui::create(screen, "ZairyouSerect", {720, 696}, {0, -180});
    // The sprite is half the panel's size, 360 by 348 for 720 by 696, so its line of 2 shows as 4.
    panel.add<ui::Image>(PanelSprite({.width = 360,
                                      .height = 348,
                                      .fill = palette::Cream,
                                      .line = palette::WoodMid,
                                      .line_width = 2,
                                      .radius = 12}));
    ZairyouSerect& serect = panel.add<ZairyouSerect>();

    // 306 + 42 = 348, half the panel's height, so the header ends flush with the panel's top.
    GameObject& header = ui::create(panel, "Header", {720, 84}, {0, 306});
    layout::Look(header, PanelSprite({.width = 360,
                                      .height = 42,
                                      .fill = palette::Caramel,
                                      .line = palette::CaramelDeep,
                                      .line_width = 1.5f,
                                      .radius = 10}));
    layout::Label(ui::create(header, "Title", {380, 64}, {-120, 0}), Language1::Gengo(32), 34,
                  palette::CreamLight, true)
        .best_fit = true;
    GameObject& exit = ui::create(header, "Btn_ZairyouExit", {168, 64}, {250, 0});
    exit.add<ui::Image>(PanelSprite({.width = 168,
                                     .height = 64,
                                     .fill = palette::CreamLight,
                                     .line_width = 3,
                                     .radius = 20,
                                     .lip = palette::WoodLight}));
    // The plates stop taking a selection before the list reports that it closed.
    exit.add<ui::Button>().bind(panel, "Btn_Serect_Exit").bind(canvas, "Btn_ZairyouExit");
    // The tutorial's target once the first recipe's ingredients are on the plates.
    Help_Target(exit, 18);
    ui::Text& label = layout::Label(ui::create(exit, "Label", {150, 52}, {0, 3}),
                                    Language1::Gengo(2), 28, palette::Cocoa, true);
    label.best_fit = true;

    // The list spans -336 to 264 in height: its top meets the header's lower edge and 12 stay free
    // at the bottom.
    ZairyouItemTableViewController& list = ZairyouList_Put(panel, {700, 600}, {0, -36});
    // The two refer to each other: the list needs the plates to pass presses on, and refresh()
    // needs the list.
    list._zairyouSerect = &serect;
    serect._zairyouItemTableViewController = &list;
    return serect;
}

// Row and target are both given in the screen's space. The plates start with picture, frame and
// remove button hidden, which matches the -1 entries a new ZairyouSerect holds.
Zairyou_Osara& ZairyouOsara_Put(GameObject& screen, ZairyouSerect& serect, Vec2 row, Vec2 target) {
    GameObject& osara = ui::create(screen, "Zairyou_Osara", {720, 160}, row);
    // What the plates fly into, in the row's own space.
    GameObject& into = ui::create(osara, "Target", {10, 10}, {target.x - row.x, target.y - row.y});
    Zairyou_Osara& flight = osara.add<Zairyou_Osara>();

    // These sprites are made once and shared by the plates in the loop.
    const engine::Sprite frame =
        PanelSprite({.width = 160, .height = 160, .fill = 0xf6c94c, .line_width = 3, .radius = 80});
    const engine::Sprite plate = PanelSprite({.width = 136,
                                              .height = 136,
                                              .fill = palette::CreamLight,
                                              .line_width = 3.5f,
                                              .radius = 68});
    const engine::Sprite well = PanelSprite({.width = 96,
                                             .height = 96,
                                             .fill = palette::Cream,
                                             .line = palette::CreamDeep,
                                             .line_width = 3,
                                             .radius = 48});
    const engine::Sprite kesu =
        PanelSprite({.width = 48, .height = 48, .fill = 0xe2887a, .line_width = 3, .radius = 24});
    for (int s = 0; s < ZairyouSerect::Cnt; ++s) {
        const auto i = static_cast<size_t>(s);
        // The centres are -264, -88, 88 and 264, even about the row's middle; frames 160 wide
        // leave gaps of 16.
        const float x = -264 + 176.f * static_cast<float>(s);
        GameObject& sara = ui::create(osara, "Sara" + std::to_string(s), {136, 136}, {x, 0});
        // The frame lies behind the plate, a golden ring round it.
        GameObject& waku = ui::create(sara, "Waku", {160, 160});
        layout::Look(waku, frame);
        serect._serecrtWaku[i] = &waku;
        GameObject& face = layout::Stretched(sara, "Osara");
        face.add<ui::Image>(plate);
        face.add<ui::Button>().bind(serect.object(), "Sara_Serect", s);
        layout::Look(ui::create(face, "Well", {96, 96}), well);
        GameObject& zairyou = ui::create(face, "Zairyou", {104, 104});
        serect._zairyou[i] = &layout::Look(zairyou, {});
        zairyou.set_active(false);
        // Made after the face, to lie over its upper right corner.
        GameObject& x_button = ui::create(sara, "Kesu" + std::to_string(s), {48, 48}, {50, 50});
        x_button.add<ui::Image>(kesu);
        x_button.add<ui::Button>().bind(serect.object(), "Btn_Kesu", s);
        layout::Label(ui::create(x_button, "X", {40, 40}, {0, 2}), "×", 32, palette::CreamLight,
                      true);
        x_button.set_active(false);
        serect._btn_Kesu[i] = &x_button;
        waku.set_active(false);

        // Sits on the plate's outer object, so frame, face, ingredient and remove button move and
        // shrink as one.
        auto& move = sara.add<Zairyou_Move>();
        move._targetZairyou = &into;
        flight.Zairyou[i] = &sara;
        flight.Zairyou_Move[i] = &move;
    }
    return flight;
}

}  // namespace whisk
