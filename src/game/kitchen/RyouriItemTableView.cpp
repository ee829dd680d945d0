/*
 * Builds the recipe rows of one piece of equipment from the catalogue and the state in
 * DateManager, shows them as cards, and acts on a press. RyouriList_Put makes the template cell,
 * and its child names are the paths that awake looks up. Syokiset fills tableData through Rows,
 * and UpdateContent writes one row into one cell. The rows are a snapshot, so new levels or stock
 * show after another Syokiset, whereas OnPressCell reads the slot's state at the moment of the
 * press. Dialog answers arrive later, through callbacks that check the controller still exists
 * before they act.
 */
#include "game/kitchen/RyouriItemTableView.hpp"

#include <algorithm>
#include <span>
#include <utility>

#include "engine/engine.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "game/catalogue/DateLoad.hpp"
#include "game/catalogue/Language1.hpp"
#include "game/guide/CharManager.hpp"
#include "game/guide/HelpTarget.hpp"
#include "game/kitchen/BtnKiguManager.hpp"
#include "game/kitchen/CookRules.hpp"
#include "game/kitchen/CookingTime.hpp"
#include "game/kitchen/RyouriAlertView.hpp"
#include "game/state/AudioManager.hpp"
#include "game/state/DateManager.hpp"
#include "game/state/MyFunction.hpp"
#include "game/ui/AlertView.hpp"
#include "game/ui/Layout.hpp"
#include "game/ui/MySpriteManager.hpp"
#include "game/ui/Palette.hpp"
#include "game/ui/UiDialogs.hpp"

namespace whisk {
namespace {

using D = DateManager;
using engine::GameObject;
namespace ui = engine::ui;

// Full-width question marks, as the locked rows show them.
constexpr const char* kQ1 = "？";
constexpr const char* kQ3 = "？？？";

// Gives -1 for a slot outside Kigu_Jyoutai, which matches none of the cases in OnPressCell, so
// such a press opens nothing.
int state_of(int kigu) {
    return kigu >= 0 && static_cast<size_t>(kigu) < D::Kigu_Jyoutai.size()
               ? D::Kigu_Jyoutai[static_cast<size_t>(kigu)]
               : -1;
}

// Gives 0 outside the table. For Kaihatu_Ryouri that means undeveloped, so Rows lists a dish
// without an entry as locked.
int element(const std::vector<int>& values, int i) {
    return i >= 0 && static_cast<size_t>(i) < values.size() ? values[static_cast<size_t>(i)] : 0;
}

// Expects a dish that has a column in Ryouri_Rieki, because that lookup is not range-checked here.
// Rows calls this for dishes whose level is not 0.
RyouriItemData developed_row(int nam, int dish) {
    const auto d = static_cast<size_t>(dish);
    const int level = element(D::Kaihatu_Ryouri, dish);
    // Levels 1 to 5 map to profit rows 0 to 4: level 3 reads row 2, and a level above 5 still
    // reads row 4. Only the profit lookup uses the clamped value; r.level keeps the stored one.
    const int row = std::clamp(level, 1, 5) - 1;
    RyouriItemData r;
    r.nam = MyFunction::SuujiZero("No.", 3, dish + 1);
    r.ryouri_cnt = std::to_string(CookRule::Batch_Size(nam, dish));
    r.rieki = MyFunction::Comma(DateLoad::Ryouri_Rieki[static_cast<size_t>(row)][d]) +
              Language1::Gengo(17);
    r.level = level;
    // From level 5 on there is no next star, so a fixed text replaces the one built around the
    // dish's Ryouri_LevelUp_Cnt.
    r.level_up = level >= 5
                     ? Language1::Gengo(18)
                     : Language1::Gengo(19) + std::to_string(element(D::Ryouri_LevelUp_Cnt, dish)) +
                           Language1::Gengo(20) + Language1::Gengo(57);
    r.time_byou = CookRule::Time_Text(CookRule::Cook_Seconds(dish));
    r.ryouri_Nam = dish;
    r.kigu_Nam = nam;
    r.ryouri_Name = DateLoad::Ryouri_Name(dish);
    r.syoji_Cnt = std::to_string(element(D::Ryouri_Cnt, dish)) + Language1::Gengo(20);
    return r;
}

// Leaves ryouri_Nam at -1 and level at 0, the defaults. The -1 is what UpdateContent and
// OnPressCell recognise a locked row by, so it must not be set to the dish here. The number stays
// readable; the other texts are masked.
RyouriItemData locked_row(int dish) {
    RyouriItemData r;
    r.nam = MyFunction::SuujiZero("No.", 3, dish + 1);
    r.ryouri_cnt = kQ1;
    r.rieki = kQ3;
    r.level_up = kQ3;
    r.time_byou = kQ3;
    r.ryouri_Name = kQ3;
    r.syoji_Cnt = std::string(kQ3) + Language1::Gengo(20);
    return r;
}

}  // namespace

// ---- the cell ----

void RyouriItemTableViewCell::awake() {
    // The paths must match the names given in RyouriList_Put. A part that is not found leaves its
    // reference empty, and UpdateContent then skips it without a message.
    GameObject& o = object();
    auto text = [&](const char* path) -> ui::Text* {
        GameObject* t = o.find(path);
        return t ? t->get<ui::Text>() : nullptr;
    };
    ryouriCntLabel = text("Picture/Batch/Label");
    nam_Label = text("Number");
    riekiLabel = text("Rieki");
    levelUpLabel = text("LevelUp");
    timeLabel = text("Time");
    nameLabel = text("Name");
    cntLabel = text("Stock");
    if (GameObject* p = o.find("Picture")) ryouriImage = p->get<ui::Image>();
    for (size_t k = 0; k < star_all.size(); ++k) {
        if (GameObject* s = o.find("Stars/star" + std::to_string(k + 1)))
            star_all[k] = s->get<ui::Image>();
    }
    kurai = o.find("Kurai");
    // Taken before UpdateContent renames the object, so that on_disable and locked rows have the
    // plain name to go back to.
    _baseName = o.name();
}

// Drops the dish's name from a cell that is no longer shown, so a lookup by that name does not
// land on it.
void RyouriItemTableViewCell::on_disable() {
    object().set_name(_baseName);
}

// Sets every part on each call, for locked and developed rows alike, because the same cell may
// have shown a different row before.
void RyouriItemTableViewCell::UpdateContent(const RyouriItemData& itemData) {
    const std::pair<engine::Ref<ui::Text>*, const std::string*> texts[] = {
        {&ryouriCntLabel, &itemData.ryouri_cnt}, {&nam_Label, &itemData.nam},
        {&riekiLabel, &itemData.rieki},          {&levelUpLabel, &itemData.level_up},
        {&timeLabel, &itemData.time_byou},       {&nameLabel, &itemData.ryouri_Name},
        {&cntLabel, &itemData.syoji_Cnt}};
    for (const auto& [label, value] : texts) {
        if (ui::Text* t = label->get()) t->text = *value;
    }
    for (size_t k = 0; k < star_all.size(); ++k) {
        // Star k lights when k + 1 is within the level: level 3 lights k = 0, 1 and 2 and leaves 3
        // and 4 off. A locked row has level 0 and lights none.
        if (ui::Image* s = star_all[k].get())
            s->set_sprite(static_cast<int>(k) + 1 <= itemData.level ? star_On : star_Off);
    }
    const bool locked = itemData.ryouri_Nam == -1;
    if (ui::Image* image = ryouriImage.get()) {
        image->set_sprite(
            locked ? ryouri_Off
                   : MySpriteSheetManager::Picture(
                         "RyouriSprite", "RyouriSprite_" + std::to_string(itemData.ryouri_Nam)));
    }
    kurai.set_active(locked);
    // A developed dish's cell is named after it, for scripts; the first cooking's dish is the
    // tutorial's target.
    object().set_name(locked ? _baseName : "RyouriItem" + std::to_string(itemData.ryouri_Nam));
    // The other rows pass an empty list rather than skipping the call, so a cell that showed
    // Help_Dish earlier does not remain the target.
    Help_Target(object(),
                itemData.ryouri_Nam == Help_Dish ? std::vector<int>{Help_Row} : std::vector<int>{});
}

// ---- the controller ----

RyouriItemTableViewController::RyouriItemTableViewController() {
    // These strings are the names the methods answer to. They are separate from the C++ names, so
    // renaming a method does not change them.
    answer("Syokiset", &RyouriItemTableViewController::Syokiset);
    answer("btn_tyouri", &RyouriItemTableViewController::btn_tyouri);
    answer("btn_kansei", &RyouriItemTableViewController::btn_kansei);
    answer("Ryouri_Gen_Riset", &RyouriItemTableViewController::Ryouri_Gen_Riset);
}

// Looks up only the CharManager. _cookingTime and _btnKiguManager have to be set from outside; the
// code that uses them skips its calls while they are empty.
void RyouriItemTableViewController::start() {
    TableViewController::start();
    _charManager = engine().find_component<CharManager>();
}

// Goes over the dishes twice, so each group keeps its catalogue order. With dishes 4, 5 and 6
// where only 5 is undeveloped, the rows come out as 4, 6, 5.
std::vector<RyouriItemData> RyouriItemTableViewController::Rows(int nam) {
    std::vector<RyouriItemData> rows;
    if (nam < 0 || static_cast<size_t>(nam) >= DateLoad::Kigu_Kaihatu_All.size()) return rows;
    const std::span<const int> dishes = DateLoad::Kigu_Kaihatu_All[static_cast<size_t>(nam)];
    for (int dish : dishes) {
        if (element(D::Kaihatu_Ryouri, dish) != 0) rows.push_back(developed_row(nam, dish));
    }
    for (int dish : dishes) {
        if (element(D::Kaihatu_Ryouri, dish) == 0) rows.push_back(locked_row(dish));
    }
    return rows;
}

// The rows must be replaced before UpdateContents, which lays the list out from tableData. An
// unknown equipment number gives an empty list.
void RyouriItemTableViewController::Syokiset(int nam) {
    tableData = Rows(nam);
    UpdateContents();
}

float RyouriItemTableViewController::CellHeightAtIndex(int /*index*/) {
    return 200;
}

void RyouriItemTableViewController::OnPressCell(Cell& cell) {
    if (cell.DataIndex < 0 || cell.DataIndex >= RowCount()) return;
    // A copy, not a reference: the calls below may lead to tableData being rebuilt, and the row is
    // still needed then.
    const RyouriItemData row = tableData[static_cast<size_t>(cell.DataIndex)];
    if (row.ryouri_Nam == -1) return;
    AudioManager::SE("SE0");
    switch (state_of(row.kigu_Nam)) {
        case 0: {
            // Any result other than 0 is a refusal, and it is also the number handed to Syoki_Set.
            // The cook dialog is not opened in that case, even when there is no CharManager to
            // show the refusal.
            if (const int refusal = CookRule::Desk_Chk(row.ryouri_Nam)) {
                if (CharManager* box = _charManager.get()) box->Syoki_Set(refusal, object(), false);
                return;
            }
            RyouriAlertViewOptions options;
            options.cancelButtonTitle = "";
            options.cancelButtonDelegate = [] { AudioManager::SE("SE0"); };
            options.okButtonTitle = "";
            // Captures the slot and the dish by value, since the row is gone by the time the
            // dialog is answered. The Ref gives null if the list was destroyed meanwhile, and the
            // answer then does nothing.
            options.okButtonDelegate = [self = engine::Ref<RyouriItemTableViewController>(this),
                                        kigu = row.kigu_Nam, dish = row.ryouri_Nam] {
                if (auto* c = self.get()) c->btn_aki(kigu, dish);
            };
            RyouriAlertViewController::Show(row.ryouri_Nam, options);
            break;
        }
        case 1:
            btn_tyouri(row.kigu_Nam);
            break;
        case 2:
            btn_kansei();
            break;
        default:
            break;
    }
}

void RyouriItemTableViewController::btn_tyouri(int kigu) {
    Ryouri_Gen_Riset(kigu);
}

// Only asks; the reset happens in the OK callback. The dish named in the question is the one now
// in the slot, which need not be the one on the pressed row.
void RyouriItemTableViewController::Ryouri_Gen_Riset(int kigu) {
    AlertViewOptions options;
    options.cancelButtonTitle = Language1::Gengo(8);
    options.cancelButtonDelegate = [] { AudioManager::SE("SE0"); };
    options.okButtonTitle = Language1::Gengo(9);
    options.okButtonDelegate = [self = engine::Ref<RyouriItemTableViewController>(this), kigu] {
        AudioManager::SE("SE0");
        RyouriItemTableViewController* c = self.get();
        if (!c) return;
        // The batch may have come out while the question was open.
        if (state_of(kigu) == 2) {
            c->btn_kansei();
        } else if (CookingTime* cook = c->_cookingTime.get()) {
            // Reached when the slot's state is anything but 2 at the time of the answer, so a
            // finished batch goes to the collect message instead of being reset.
            cook->Kigu_Riset(kigu);
        }
    };
    MasegeAlertViewController::Show(
        DateLoad::Ryouri_Name(element(D::Kigu_Ryouri, kigu)) + " " + Language1::Gengo(58), options);
}

// Changes no cooking state itself: OK just calls Btn_Exit, and the finished batch stays where it
// is.
void RyouriItemTableViewController::btn_kansei() {
    AlertViewOptions options;
    options.okButtonTitle = Language1::Gengo(9);
    options.okButtonDelegate = [self = engine::Ref<RyouriItemTableViewController>(this)] {
        RyouriItemTableViewController* c = self.get();
        if (BtnKiguManager* tabs = c ? c->_btnKiguManager.get() : nullptr) tabs->Btn_Exit();
    };
    MasegeAlertViewController::Show(Language1::Gengo(29), options);
}

void RyouriItemTableViewController::btn_aki(int kigu, int dish) {
    if (kigu < 0 || static_cast<size_t>(kigu) >= D::Kigu_Ryouri.size()) return;
    // Must come before the calls below. They are given at most the slot number, so the dish
    // reaches CookingTime only by way of Kigu_Ryouri.
    D::Kigu_Ryouri[static_cast<size_t>(kigu)] = dish;
    if (CookingTime* cook = _cookingTime.get()) {
        cook->Ryouri_Yoyaku(kigu);
        cook->Ryouri_KiguSet();
    }
    if (BtnKiguManager* tabs = _btnKiguManager.get()) tabs->Btn_Exit();
}

// ---- the list's looks ----

RyouriItemTableViewController& RyouriList_Put(GameObject& parent, engine::Vec2 size,
                                              engine::Vec2 position) {
    const float inset = 12;
    // The 200 here, the panel and cover heights below and CellHeightAtIndex are the same row
    // height and have to change together.
    auto& list = CreateTableView<RyouriItemTableViewController, RyouriItemTableViewCell>(
        parent, "RyouriItemTableViewController", size, position, 200, inset);
    list.padding = {0, 0, 8, 8};
    list.spacingHeight = 10;
    GameObject& cell = *list.cellBase.get();
    // The card is as wide as the list less the inset on both sides: a 700 wide list gives 676.
    const float w = size.x - 2 * inset;
    cell.add<ui::Image>(PanelSprite({.width = static_cast<int>(w),
                                     .height = 200,
                                     .fill = palette::CreamLight,
                                     .line = palette::WoodMid,
                                     .line_width = 3,
                                     .radius = 22}));
    cell.add<ui::Button>();
    // The sprites are set on the template once; clone copies them with the component, so the cells
    // need no lookup of their own.
    auto& card = *cell.get<RyouriItemTableViewCell>();
    card.star_On = MySpriteSheetManager::Picture("UI", "star_On");
    card.star_Off = MySpriteSheetManager::Picture("UI", "star_Off");
    card.ryouri_Off = MySpriteSheetManager::Picture("UI", "ryouri_Off");

    // Anchors a part to the middle of its parent's left edge, so x counts from that edge and y
    // from the centre line, with positive values above it.
    auto place = [&](GameObject& parent_of, std::string name, engine::Vec2 box,
                     engine::Vec2 at) -> GameObject& {
        GameObject& o = ui::create(parent_of, std::move(name), box);
        auto& rt = *o.get<ui::RectTransform>();
        rt.set_anchors({0, 0.5f}, {0, 0.5f});
        rt.set_anchored_position(at);
        return o;
    };
    auto text = [&](std::string name, engine::Vec2 box, engine::Vec2 at, float font,
                    uint32_t colour, bool bold = false,
                    engine::HAlign align = engine::HAlign::Left) -> ui::Text& {
        ui::Text& t = layout::Label(place(cell, std::move(name), box, at), "", font, colour, bold);
        t.h_align = align;
        t.best_fit = true;
        t.min_size = 14;
        return t;
    };

    // The dish on the left, its number above it and the batch size in a badge on its corner.
    text("Number", {150, 30}, {96, 78}, 20, palette::WoodMid, true, engine::HAlign::Center);
    GameObject& picture = place(cell, "Picture", {128, 128}, {96, -6});
    layout::Look(picture, card.ryouri_Off);
    // A child of the picture rather than of the card, which is why awake looks for
    // "Picture/Batch/Label".
    GameObject& batch = ui::create(picture, "Batch", {52, 52}, {50, -46});
    layout::Look(
        batch,
        PanelSprite(
            {.width = 52, .height = 52, .fill = palette::Caramel, .line_width = 3, .radius = 26}));
    GameObject& batch_label = layout::Stretched(batch, "Label");
    ui::Text& batch_text = layout::Label(batch_label, "", 26, palette::CreamLight, true);
    batch_text.best_fit = true;
    batch_text.min_size = 14;

    // The name and the stars on the first line, then profit and stock, the time, the next star.
    text("Name", {300, 44}, {338, 64}, 30, palette::Cocoa, true);
    GameObject& stars = place(cell, "Stars", {170, 34}, {580, 64});
    for (int k = 0; k < 5; ++k) {
        // Spaced 34 apart and centred on the strip: x runs -68, -34, 0, 34, 68. The names count
        // from 1, as awake expects.
        GameObject& s = ui::create(stars, "star" + std::to_string(k + 1), {32, 32},
                                   {-68 + 34.f * static_cast<float>(k), 0});
        card.star_all[static_cast<size_t>(k)] = &layout::Look(s, card.star_Off);
    }
    // Captions get their text here, once. UpdateContent does not touch them, and awake does not
    // look them up.
    auto caption = [&](std::string name, int label, engine::Vec2 at, float width) {
        ui::Text& t = text(std::move(name), {width, 34}, at, 22, palette::WoodMid);
        t.text = Language1::Gengo(label);
    };
    caption("RiekiCaption", 10, {244, 20}, 100);
    text("Rieki", {150, 36}, {378, 20}, 26, palette::CaramelDeep, true);
    caption("StockCaption", 56, {478, 20}, 96);
    text("Stock", {120, 36}, {590, 20}, 26, palette::Cocoa, true);
    caption("TimeCaption", 11, {244, -22}, 100);
    text("Time", {250, 36}, {428, -22}, 26, palette::Cocoa, true);
    text("LevelUp", {470, 32}, {423, -64}, 20, palette::WoodMid);

    // A locked row lies under a dark cover.
    GameObject& kurai = layout::Stretched(cell, "Kurai");
    // Has the card's size and corner radius so that it covers it exactly, and is partly
    // transparent so the masked texts still show through. UpdateContent switches it on and off.
    kurai
        .add<ui::Image>(PanelSprite({.width = static_cast<int>(w),
                                     .height = 200,
                                     .fill = palette::Cocoa,
                                     .line = palette::Cocoa,
                                     .line_width = 3,
                                     .radius = 22}))
        .color.a = 0.45f;
    // The cover must not catch the pointer in place of the card below it. A press on a locked row
    // is turned away in OnPressCell instead.
    kurai.get<ui::Image>()->raycast_target = false;
    return list;
}

}  // namespace whisk
