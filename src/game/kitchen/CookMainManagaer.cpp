/*
 * Builds the cooking screen as one template and runs its buttons. build lays out the wall, the
 * eight stations and the buttons, then adds the token layer, the advert button and the recipe
 * list, and finally links their components to one another. Station i keeps the same index
 * throughout: in the arrays of CookingTime, in its progress bar and in the number its button sends
 * to Btn_Kigu. Presses reach CookMainManagaer by name; it opens the recipe list itself and leaves
 * the tab bar, the score display and the development screen to CookManager.
 */
#include "game/kitchen/CookMainManagaer.hpp"

#include <array>
#include <memory>
#include <string>

#include "engine/gfx/animator.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "game/catalogue/Language1.hpp"
#include "game/guide/HelpTarget.hpp"
#include "game/kitchen/BtnCookKoukoku.hpp"
#include "game/kitchen/BtnKiguManager.hpp"
#include "game/kitchen/Conpleet.hpp"
#include "game/kitchen/CookManager.hpp"
#include "game/kitchen/CookingTime.hpp"
#include "game/kitchen/RyouriItemTableView.hpp"
#include "game/kitchen/TapRyouri.hpp"
#include "game/state/AudioManager.hpp"
#include "game/ui/Bar.hpp"
#include "game/ui/Layout.hpp"
#include "game/ui/MySpriteManager.hpp"
#include "game/ui/Palette.hpp"
#include "game/ui/TweenBasic.hpp"
#include "game/ui/UiDialogs.hpp"

namespace whisk {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
namespace ui = engine::ui;

// The tutorial's targets on the cooking screen.
constexpr int Help_Cook = 5;
constexpr int Help_Kaihatu = 6;

}  // namespace

// Buttons reach these methods by the text given here, so a renamed entry must also change in the
// bind calls that use it, such as "Btn_Kigu" in equipment.
CookMainManagaer::CookMainManagaer() {
    answer("Btn_Cook_Start", &CookMainManagaer::Btn_Cook_Start);
    answer("Btn_Kigu", &CookMainManagaer::Btn_Kigu);
    answer("Btn_Cook_End", &CookMainManagaer::Btn_Cook_End);
    answer("Btn_Kaihatu_Open", &CookMainManagaer::Btn_Kaihatu_Open);
}

void CookMainManagaer::start() {
    // The kitchen is looked up at run time because build is not given it. Each use tests the
    // reference, so without a CookManager the recipe list still opens.
    _cookManager = engine().find_component<CookManager>();
    tyouriCanvasObj.set_active(false);
}

// Both ways into the recipe list end here. Tabs, busy marks and statistics are filled anew on each
// opening, because levels and slots may have changed since the last one. The list is set to
// equipment nam before its tab is marked. Each part is tested, so a missing one is left out and
// the rest still opens.
void CookMainManagaer::list_Open(int nam) {
    tyouriCanvasObj.set_active(true);
    if (BtnKiguManager* tabs = _btnKiguManager.get()) {
        tabs->Tab_Set();
        tabs->Syoki();
    }
    if (Conpleet* stats = _conpleet.get()) stats->Syoki();
    if (RyouriItemTableViewController* list = _ryouriController.get()) list->Syokiset(nam);
    if (BtnKiguManager* tabs = _btnKiguManager.get()) tabs->Tab_Serect(nam);
    AudioManager::SE("SE0");
}

void CookMainManagaer::Btn_Cook_Start() {
    if (CookManager* kitchen = _cookManager.get()) kitchen->Canvas_Set(false);
    list_Open(0);
}

void CookMainManagaer::Btn_Kigu(int nam) {
    // nam stands for one of the eight pieces of equipment, 0 to 7, so any other number is dropped
    // before the panel opens.
    if (nam < 0 || nam >= CookingTime::Kigu_Cnt) return;
    list_Open(nam);
}

void CookMainManagaer::Btn_Cook_End() {
    if (CookManager* kitchen = _cookManager.get()) kitchen->Canvas_Set(true);
    AudioManager::SE("SE0");
}

void CookMainManagaer::Btn_Kaihatu_Open() {
    // Nothing of this object should be touched after the call, since CookManager destroys the
    // cooking screen in it.
    if (CookManager* kitchen = _cookManager.get()) kitchen->Btn_Kaihatu_Open();
}

// ---- the cooking screen ----

namespace {

// Rows of equipment, top to bottom, and the two places in a row: the centres of the stations.
constexpr std::array<float, 4> kRowY = {296, 76, -144, -364};
constexpr std::array<float, 2> kColX = {-180, 180};

// Stations run left to right, then down: i % 2 picks the column and i / 2 the row. Station 5 is
// column 1, row 2, which gives (180, -144).
Vec2 station(int i) {
    return {kColX[static_cast<size_t>(i % 2)], kRowY[static_cast<size_t>(i / 2)]};
}

void wall(GameObject& root) {
    GameObject& haikei = layout::Stretched(root, "Haikei");
    haikei.add<ui::Image>().color = Color::rgb(palette::Cream);
    // Square tiles behind the counters.
    const Color grout = Color::rgb(palette::CreamDeep);
    for (int x = -320; x <= 320; x += 80)
        ui::create(haikei, "TileV", {4, 1280}, {float(x), 0}).add<ui::Image>().color = grout;
    for (int y = -600; y <= 600; y += 80)
        ui::create(haikei, "TileH", {720, 4}, {0, float(y)}).add<ui::Image>().color = grout;
    // The tile lines are decoration and take no touches. The next line makes the backdrop itself a
    // target and has to come second, in case this loop switched it off as well.
    for (ui::Graphic* g : haikei.get_all_in_children<ui::Graphic>()) g->raycast_target = false;
    haikei.get<ui::Image>()->raycast_target = true;

    const engine::Sprite top = PanelSprite({.width = 760,
                                            .height = 44,
                                            .fill = palette::WoodLight,
                                            .line_width = 4,
                                            .radius = 10,
                                            .lip = palette::WoodMid});
    const engine::Sprite front = PanelSprite({.width = 760,
                                              .height = 56,
                                              .fill = palette::CreamDeep,
                                              .line = palette::WoodMid,
                                              .line_width = 3,
                                              .radius = 6});
    const engine::Sprite knob = PanelSprite(
        {.width = 16, .height = 16, .fill = palette::WoodMid, .line_width = 2.5f, .radius = 8});
    // The worktop lies 48 below the station's centre, and the cupboard is its child, another 44
    // down. For the top row at 296 that gives 248 and 204.
    for (size_t r = 0; r < kRowY.size(); ++r) {
        GameObject& counter =
            ui::create(root, "Counter" + std::to_string(r), {760, 44}, {0, kRowY[r] - 48});
        // The cupboards under the worktop: four doors, each with its knob.
        GameObject& cupboard = ui::create(counter, "Front", {760, 56}, {0, -44});
        layout::Look(cupboard, front);
        for (int door = 0; door < 4; ++door) {
            // The door centres are -270, -90, 90 and 270. A seam stands at a door's left edge, 90
            // from its centre, so the first door has none and the seams fall at -180, 0 and 180.
            const float x = -270 + 180.f * static_cast<float>(door);
            if (door > 0) {
                GameObject& seam = ui::create(cupboard, "Seam", {3, 52}, {x - 90, 0});
                seam.add<ui::Image>().color = Color::rgb(palette::WoodLight);
                seam.get<ui::Image>()->raycast_target = false;
            }
            layout::Look(ui::create(cupboard, "Knob", {16, 16}, {x + 62, 8}), knob);
        }
        layout::Look(counter, top);
    }
}

// Fills slot i of CookingTime's arrays with the animator, the tween, the equipment and its empty
// place. The equipment stands left of the station's centre, which leaves the right side for the
// finished token.
void equipment(GameObject& root, GameObject& kigu_all, CookingTime& cook, int i) {
    const auto s = static_cast<size_t>(i);
    const Vec2 c = station(i);
    GameObject& kigu =
        ui::create(kigu_all, "Kigu" + std::to_string(i), {136, 136}, {c.x - 88, c.y + 42});
    const std::string name = "kigu_all_" + std::to_string(i);
    auto picture = [&](const std::string& n) {
        return MySpriteSheetManager::Picture("kigu_all", n);
    };
    layout::Picture(kigu, "kigu_all", name, true);
    // Idle; at work and done, two steps each.
    auto& anime = kigu.add<engine::Animator>("Tyouri");
    anime.add_clip(0, engine::AnimationClip::pose(picture(name)));
    anime.add_clip(1, engine::AnimationClip::sequence(
                          {picture(name + "_Tyouri1_0"), picture(name + "_Tyouri1_1")}, 3));
    anime.add_clip(2, engine::AnimationClip::sequence(
                          {picture(name + "_Tyouri2_0"), picture(name + "_Tyouri2_1")}, 2.5f));
    cook._kiguAni[s] = &anime;
    kigu.add<ui::Button>().bind(root, "Btn_Kigu", i);
    cook._kiguPoyon[s] = &kigu.add<TweenPoyon>();
    cook._kiguObj[s] = &kigu;

    // Where equipment is not owned yet, its place waits empty, a faint lock on the counter.
    GameObject& aki =
        ui::create(kigu_all, "Aki" + std::to_string(i), {120, 84}, {c.x - 88, c.y + 16});
    layout::Look(aki, PanelSprite({.width = 120,
                                   .height = 84,
                                   .fill = palette::CreamDeep,
                                   .line = palette::WoodLight,
                                   .line_width = 3,
                                   .radius = 18}))
        .color.a = 0.55f;
    GameObject& lock = ui::create(aki, "look", {40, 40});
    layout::Picture(lock, "UI", "look").color.a = 0.6f;
    cook._kiguAki[s] = &aki;
}

void progress_bar(GameObject& bars, CookingTime& cook, int i) {
    const auto s = static_cast<size_t>(i);
    const Vec2 c = station(i);
    const float w = 296, h = 34;
    GameObject& bar = ui::create(bars, "Bar" + std::to_string(i), {w, h}, {c.x + 4, c.y - 92});
    layout::Look(bar, PanelSprite({.width = int(w),
                                   .height = int(h),
                                   .fill = palette::CreamLight,
                                   .line_width = 3,
                                   .radius = 17}));
    // The fill is 252 wide and runs from -112 to 140 inside a bar that reaches from -148 to 148,
    // leaving the left end to the dish picture.
    GameObject& fill = ui::create(bar, "BarColor", {w - 44, h - 14}, {-(w - 44) / 2 + 14, 0});
    // With the pivot on the left edge, the fill can change its width while that edge stays put.
    // The position is set again afterwards because it is measured to the pivot.
    ui::rect_of(fill).set_pivot({0, 0.5f});
    ui::rect_of(fill).set_anchored_position({-(w - 44) / 2 + 14, 0});
    fill.add<ui::Image>().color = Color::rgb(palette::CaramelLight);
    fill.get<ui::Image>()->raycast_target = false;
    GameObject& dish = ui::create(bar, "Ryouri", {60, 60}, {-w / 2 + 10, 4});
    cook._ryouriImg[s] = &layout::Look(dish, {});
    GameObject& time = ui::create(bar, "Time", {200, h}, {24, 0});
    ui::Text& label = layout::Label(time, "", 24, palette::Cocoa, true);
    auto& put = time.add<Bar_TimePut>();
    put._nam = i;
    put._text_time = &label;
    auto& pulse = bar.add<TweenPoyonPoyon>();
    pulse.tween_move = false;
    pulse.bigScale = 1.06f;
    pulse.speed = 0.6f;
    pulse.tween_Loop = engine::Loop::pingPong;
    pulse.tween_Easetype = engine::Ease::easeInOutSine;
    cook._barMove[s] = &bar.add<Bar>();
    cook._barObj[s] = &bar;
}

// op must be one of the texts the manager's constructor answers to. The caption is 28 narrower and
// 20 lower than the button, so 300 by 92 leaves 272 by 72, and its text may shrink from 34 to 16
// to fit longer wording.
engine::ui::Button& labelled_button(GameObject& root, std::string name, Vec2 size, Vec2 at,
                                    uint32_t fill, uint32_t lip, uint32_t text, int label,
                                    const char* op) {
    GameObject& o = ui::create(root, std::move(name), size, at);
    o.add<ui::Image>(PanelSprite({.width = int(size.x),
                                  .height = int(size.y),
                                  .fill = fill,
                                  .line_width = 3.5f,
                                  .radius = 24,
                                  .lip = lip}));
    GameObject& caption = ui::create(o, "Label", {size.x - 28, size.y - 20}, {0, 3});
    ui::Text& t = layout::Label(caption, Language1::Gengo(label), 34, text, true);
    t.best_fit = true;
    t.min_size = 16;
    return o.add<ui::Button>().bind(root, op);
}

// Siblings added later lie over earlier ones, so the order of the calls is the order of the
// layers: wall, equipment, bars, buttons, tokens, advert button, recipe list.
std::shared_ptr<GameObject> build() {
    std::shared_ptr<GameObject> root = GameObject::make("CookMainManagaer");
    root->set_tag(CookMainManagaer::Tag);
    ui::rect_of(*root).stretch();
    // These two come first because the builders below store their objects in cook, and the last
    // steps link both to the recipe list.
    auto& main = root->add<CookMainManagaer>();
    auto& cook = root->add<CookingTime>();

    wall(*root);
    GameObject& kigu_all = layout::Stretched(*root, "Kigu");
    GameObject& bars = layout::Stretched(*root, "BarAll");
    for (int i = 0; i < CookingTime::Kigu_Cnt; ++i) {
        equipment(*root, kigu_all, cook, i);
        progress_bar(bars, cook, i);
    }

    Help_Target(labelled_button(*root, "BtnCook", {300, 92}, {-190, 470}, palette::Caramel,
                                palette::CaramelDeep, palette::CreamLight, 116, "Btn_Cook_Start")
                    .object(),
                Help_Cook);
    Help_Target(labelled_button(*root, "BtnKaihatu", {220, 92}, {90, 470}, palette::CreamLight,
                                palette::WoodLight, palette::Cocoa, 115, "Btn_Kaihatu_Open")
                    .object(),
                Help_Kaihatu);
    // Collected portions fly onto the serving table.
    GameObject& end = ui::create(*root, "RyouriMoveEnd", {124, 124}, {290, 470});
    layout::Picture(end, "UI", "Shop2_FoodDai");
    cook._ryouriMoveEnd = &end;

    // The tokens lie over everything else of the kitchen.
    GameObject& tokens = layout::Stretched(*root, "RyouriPut");
    tokens.add<RyouriSweep>();
    cook._ryouriPut = &tokens;
    for (int i = 0; i < CookingTime::Kigu_Cnt; ++i) {
        const Vec2 c = station(i);
        GameObject& anchor = tokens.create_child("RyoXY" + std::to_string(i));
        // A token's place is 84 right of the station's centre, beside the equipment at 88 left;
        // for station 0 that is (-96, 302).
        anchor.transform().local_position = {c.x + 84, c.y + 6, 0};
        cook.ryoXY[static_cast<size_t>(i)] = &anchor;
    }

    // The advert button flies over the counters, under the recipe list.
    BtnCookKoukoku_Put(*root, cook);

    BtnKiguManager& tabs = TyouriCanvas_Put(*root);
    // The parts are built separately and meet only through these links. tabs._ryouriController and
    // tabs._tyouriCanvasObj are used without a test, so TyouriCanvas_Put must have set both.
    tabs._cookingTime = &cook;
    tabs._cookMainManagaer = &main;
    tabs._ryouriController->_cookingTime = &cook;
    cook._btnKiguManager = &tabs;
    main.tyouriCanvasObj = tabs._tyouriCanvasObj;
    main._btnKiguManager = &tabs;
    main._ryouriController = tabs._ryouriController;
    main._conpleet = tabs._tyouriCanvasObj->get_in_children<Conpleet>(true);
    return root;
}

}  // namespace

void install_cook_main(engine::Engine& eng) {
    // Nothing is built yet at this point; build runs when the template is instantiated, so each
    // opening of the kitchen gets a fresh screen.
    eng.register_template(CookMainManagaer::Template, [](engine::Engine&) { return build(); });
}

}  // namespace whisk
