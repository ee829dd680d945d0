/*
 * Keeps the money and café points shown on screen as a copy apart from the totals in DateManager,
 * and builds the canvas that draws them. Score_Put creates the widgets and hands them to the
 * ScoreManager component, whose start() then fills them through all_Set. After that the copy moves
 * in two ways: the _Set methods add an amount to it, and Gen_Date replaces it with the stored
 * totals. Changes to the café points go through cafe_point_text, which settles the level before
 * anything that depends on it is drawn.
 */
#include "game/cafe/ScoreManager.hpp"

#include <string>

#include "engine/engine.hpp"
#include "engine/ui/canvas.hpp"
#include "game/cafe/CafeManager.hpp"
#include "game/cafe/CafeTimeManger.hpp"
#include "game/cafe/LevelRules.hpp"
#include "game/catalogue/DateLoad.hpp"
#include "game/state/AudioManager.hpp"
#include "game/state/DateManager.hpp"
#include "game/ui/Layers.hpp"
#include "game/ui/Layout.hpp"
#include "game/ui/Palette.hpp"
#include "game/ui/TweenBasic.hpp"
#include "game/ui/UiDialogs.hpp"

namespace whisk {
namespace {

using D = DateManager;
namespace ui = engine::ui;
using engine::GameObject;
using engine::Vec2;

void bounce(const engine::Ref<TweenPoyon>& poyon) {
    if (TweenPoyon* p = poyon.get()) p->PoyonStart();
}

}  // namespace

// The strings are the names under which these members are reached from outside, so they have to
// stay as they are even if a member is renamed.
ScoreManager::ScoreManager() {
    expose("_moneyPoint", &ScoreManager::_moneyPoint);
    expose("_cafePoint", &ScoreManager::_cafePoint);
    answer("all_Set", &ScoreManager::all_Set);
    answer("Gen_Date", &ScoreManager::Gen_Date);
    answer("MoneyPoint_Set", &ScoreManager::MoneyPoint_Set);
    answer("CafePoint_Set", &ScoreManager::CafePoint_Set);
}

// Both references are looked up before all_Set, because cafe_point_text, which it calls, may
// already need them to continue the pop-ups. A reference assigned beforehand is kept.
void ScoreManager::start() {
    if (!_cafeManager) _cafeManager = engine().find_component<CafeManager>();
    if (!_cafeTimeManger) _cafeTimeManger = engine().find_component<CafeTimeManger>();
    all_Set();
}

// The level is drawn last and unconditionally: cafe_point_text redraws it only when a level was
// gained, which would leave the label empty on the first call.
void ScoreManager::all_Set() {
    _moneyPoint = D::MoneyPoint;
    MoneyPoint_Gen();
    _cafePoint = D::CafePoint;
    cafe_point_text();
    level_Gen();
}

void ScoreManager::MoneyPoint_Gen() {
    if (engine::ui::Text* t = _moneyText.get()) t->text = LevelRules::Money_Text(_moneyPoint);
}

void ScoreManager::CafePoint_Gen() {
    if (engine::ui::Text* t = _cafeText.get()) t->text = LevelRules::Cafe_Point_Text(_cafePoint);
    engine::ui::Image* bar = _cafeBar.get();
    if (!bar) return;
    // At the top level the bar stays full. Returning here also keeps the table lookup below to
    // levels under CafeLevel_Max.
    if (D::CafeLevel >= D::CafeLevel_Max) {
        bar->fill_amount = 1;
        return;
    }
    // A level below 1 uses the cost of level 1.
    const int level = D::CafeLevel < 1 ? 1 : D::CafeLevel;
    const int cost = DateLoad::LvUp_cafe[static_cast<size_t>(level)];
    // 30 points against a cost of 120 fill 0.25 of the bar. A cost of zero or less gives an empty
    // bar instead of a division by zero, and the next line holds the share within 0 to 1.
    const float share = cost > 0 ? static_cast<float>(_cafePoint) / static_cast<float>(cost) : 0;
    bar->fill_amount = share < 0 ? 0 : share > 1 ? 1 : share;
}

void ScoreManager::level_Gen() {
    if (engine::ui::Text* t = _cafeLV.get()) t->text = std::to_string(D::CafeLevel);
}

// Each total is compared on its own, so only the one that changed bounces. Calling this while
// coins are in flight would count them twice: with 100 shown, 150 stored and 50 still flying, it
// shows 150 and the landing then makes it 200.
void ScoreManager::Gen_Date() {
    if (_moneyPoint != D::MoneyPoint) {
        _moneyPoint = D::MoneyPoint;
        MoneyPoint_Gen();
        bounce(_moneyPoyon);
    }
    if (_cafePoint != D::CafePoint) {
        _cafePoint = D::CafePoint;
        cafe_point_text();
        bounce(_cafePoyon);
    }
}

// Only the shown amount changes; DateManager's total is left alone, as it was credited earlier. A
// negative nam lowers the display.
void ScoreManager::MoneyPoint_Set(int nam) {
    AudioManager::SE("SE21");
    bounce(_moneyPoyon);
    _moneyPoint += nam;
    MoneyPoint_Gen();
}

void ScoreManager::CafePoint_Set(int nam) {
    AudioManager::SE("SE22");
    bounce(_cafePoyon);
    _cafePoint += nam;
    cafe_point_text();
}

// The order matters: Level_Up comes first because both the level label and the cost behind the bar
// are read from CafeLevel. With the café closed a gained level is still drawn, but the clock is
// not called.
void ScoreManager::cafe_point_text() {
    const int gained = LevelRules::Level_Up(_cafePoint);
    if (gained > 0) level_Gen();
    CafePoint_Gen();
    const CafeManager* cafe = _cafeManager.get();
    if (gained > 0 && cafe && cafe->Get_cafeObj_Open()) {
        if (CafeTimeManger* clock = _cafeTimeManger.get()) {
            clock->Get_Start(CafeTimeManger::Get_From::Level);
        }
    }
}

// The centre of the target's world bounds, so it follows the layout wherever the canvas puts it.
// Without a target or its RectTransform the result is a default Vec2.
Vec2 ScoreManager::Landing(bool money) const {
    const GameObject* target = (money ? _moneyObj : _cafeObj).get();
    const auto* rect = target ? target->get<ui::RectTransform>() : nullptr;
    if (!rect) return {};
    const engine::Rect r = rect->world_bounds();
    return {r.x + r.w / 2, r.y + r.h / 2};
}

// ---- the display ----

void Score_Put(engine::Engine& eng, const BuildContext& /*ctx*/) {
    GameObject& root = ui::create_canvas(eng, "ScoreManager", layer::Score).object();
    root.set_tag("ScoreManager");
    ScoreManager& score = root.add<ScoreManager>();

    // Anchored to the top edge: the money on the left, the café level on the right.
    auto pill = [&](const char* name, Vec2 size, float x) -> GameObject& {
        // Positions are measured from the canvas's top left corner to the pill's centre, with y
        // pointing up: a height of 68 gives y = -54, which leaves 20 above the pill.
        GameObject& o = ui::create(root, name, size);
        ui::rect_of(o).set_anchors({0, 1}, {0, 1});
        ui::rect_of(o).set_anchored_position({x, -20 - size.y / 2});
        layout::Look(o, PanelSprite({.width = static_cast<int>(size.x),
                                     .height = static_cast<int>(size.y),
                                     .line_width = 3,
                                     .radius = size.y / 2,
                                     .lip = palette::CreamDeep}));
        return o;
    };

    // 20 is the margin and 150 half the width, so the pill spans x from 20 to 320.
    GameObject& money = pill("Money", {300, 68}, 20 + 150);
    GameObject& coin = ui::create(money, "ScoreZahyouMoney", {64, 64}, {-118, 2});
    coin.set_tag("ScoreZahyouMoney");
    layout::Picture(coin, "UI", "Coin_Money");
    ui::Text& money_text = layout::Label(ui::create(money, "MoneyText", {210, 56}, {30, 0}), "", 32,
                                         palette::Cocoa, true);
    money_text.h_align = engine::HAlign::Right;
    money_text.best_fit = true;
    money_text.min_size = 18;
    score._moneyText = &money_text;
    score._moneyPoyon = &money.add<TweenPoyon>();
    // Coins fly to the coin picture, while the bounce added above moves the whole pill.
    score._moneyObj = coin.ref();

    // Mirrors the money pill on a width of 720: the centre at 526 plus half of 348 ends at 700, 20
    // short of the right edge.
    GameObject& cafe = pill("Cafe", {348, 68}, 720 - 20 - 174);
    GameObject& badge = ui::create(cafe, "ScoreZahyouCafe", {84, 84}, {-158, 0});
    badge.set_tag("ScoreZahyouCafe");
    layout::Look(badge, PanelSprite({.width = 84,
                                     .height = 84,
                                     .fill = palette::Caramel,
                                     .line_width = 3,
                                     .radius = 42,
                                     .lip = palette::CaramelDeep}));
    layout::Label(ui::create(badge, "LV", {60, 22}, {0, 20}), "LV", 18, palette::CreamLight, true);
    ui::Text& level = layout::Label(ui::create(badge, "CafeLV", {72, 44}, {0, -8}), "", 34,
                                    palette::CreamLight, true);
    level.best_fit = true;
    level.min_size = 18;
    score._cafeLV = &level;
    ui::Text& points = layout::Label(ui::create(cafe, "CafeText", {236, 32}, {34, 12}), "", 24,
                                     palette::Cocoa, true);
    points.best_fit = true;
    points.min_size = 14;
    score._cafeText = &points;
    GameObject& track = ui::create(cafe, "CafeBar", {236, 18}, {34, -16});
    layout::Look(track, PanelSprite({.width = 236,
                                     .height = 18,
                                     .fill = palette::CreamDeep,
                                     .line_width = 2,
                                     .radius = 9}));
    // 4 pixels smaller than the track on each side, so the track shows as a rim around the fill.
    GameObject& fill = ui::create(track, "BarColor", {228, 10});
    ui::Image& bar = layout::Look(fill, PanelSprite({.width = 228,
                                                     .height = 10,
                                                     .fill = palette::PinkDeep,
                                                     .line = palette::PinkDeep,
                                                     .line_width = 0,
                                                     .radius = 5}));
    // CafePoint_Gen only sets fill_amount; this mode makes that amount a horizontal length.
    bar.fill = ui::Image::Fill::Horizontal;
    score._cafeBar = &bar;
    score._cafePoyon = &cafe.add<TweenPoyon>();
    score._cafeObj = badge.ref();
}

}  // namespace whisk
