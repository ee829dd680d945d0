/*
 * Lists the ingredients whose Zairyou_Get entry is above zero and hands a press on one to
 * ZairyouSerect. The rows hold only ingredient numbers; whether one is chosen is read from
 * ZairyouSerect::Zairyou_Chk while a cell is being filled, so a changed choice needs the cells
 * filled again. Syokiset rebuilds the rows and then the cells, while Cell_Refresh keeps the rows
 * and is enough when only the choice has changed. ZairyouList_Put builds the template cell under
 * the names that awake looks up.
 */
#include "game/kitchen/ZairyouItemTableView.hpp"

#include <string>
#include <utility>

#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "game/catalogue/DateLoad.hpp"
#include "game/guide/HelpTarget.hpp"
#include "game/kitchen/ZairyouSerect.hpp"
#include "game/state/AudioManager.hpp"
#include "game/state/DateManager.hpp"
#include "game/ui/Layout.hpp"
#include "game/ui/MySpriteManager.hpp"
#include "game/ui/Palette.hpp"
#include "game/ui/UiDialogs.hpp"

namespace whisk {
namespace {

using D = DateManager;
using engine::GameObject;
namespace ui = engine::ui;

// A number outside Zairyou_Chk counts as not chosen, so the table may be shorter than the list of
// ingredients.
bool on_plate(int zairyou) {
    return zairyou >= 0 && static_cast<size_t>(zairyou) < ZairyouSerect::Zairyou_Chk.size() &&
           ZairyouSerect::Zairyou_Chk[static_cast<size_t>(zairyou)] != 0;
}

}  // namespace

// ---- the cell ----

void ZairyouItemTableViewCell::awake() {
    GameObject& o = object();
    if (GameObject* p = o.find("Picture")) zairyouImage = p->get<ui::Image>();
    // The parent of the disc's "Mark", so switching this one object shows or hides both.
    _serectImage = o.find("Chk");
    if (GameObject* t = o.find("Name")) _text_name = t->get<ui::Text>();
    if (GameObject* t = o.find("Setumei")) _text_setumei = t->get<ui::Text>();
    _baseName = o.name();
}

// Gives the plain name back, so an unused cell cannot be taken for the ingredient it last showed.
void ZairyouItemTableViewCell::on_disable() {
    object().set_name(_baseName);
}

void ZairyouItemTableViewCell::UpdateContent(const ZairyouItemData& itemData) {
    const int i = itemData.zairyouNam;
    if (ui::Image* image = zairyouImage.get()) {
        image->set_sprite(
            MySpriteSheetManager::Picture("ZairyouSprite", "ZairyouSprite_" + std::to_string(i)));
    }
    if (ui::Text* t = _text_name.get()) t->text = DateLoad::Zairyou_Name(i);
    if (ui::Text* t = _text_setumei.get()) t->text = DateLoad::Zairyou_Setumei_Name(i);
    _serectImage.set_active(on_plate(i));
    // Named after its ingredient, for scripts.
    object().set_name("ZairyouItem" + std::to_string(i));
    // The first Help_Zairyou_Cnt ingredients get consecutive targets: ingredient 0 is Help_Row,
    // ingredient 1 is Help_Row + 1. The rest pass an empty list, which clears what the cell had
    // from an earlier row.
    Help_Target(object(),
                i < Help_Zairyou_Cnt ? std::vector<int>{Help_Row + i} : std::vector<int>{});
}

// ---- the controller ----

ZairyouItemTableViewController::ZairyouItemTableViewController() {
    answer("Syokiset", &ZairyouItemTableViewController::Syokiset);
    answer("Cell_Refresh", &ZairyouItemTableViewController::Cell_Refresh);
}

// Fills the list at once, after the base class has started, since no equipment number has to be
// chosen first.
void ZairyouItemTableViewController::start() {
    TableViewController::start();
    Syokiset();
}

std::vector<ZairyouItemData> ZairyouItemTableViewController::Rows() {
    std::vector<ZairyouItemData> rows;
    // Stops at the smaller of Zairyou_Max and the table's size. Entries of 2, 0, 1 give rows for
    // ingredients 0 and 2, so a row's index is not its ingredient number.
    for (int i = 0; i < D::Zairyou_Max && static_cast<size_t>(i) < D::Zairyou_Get.size(); ++i) {
        if (D::Zairyou_Get[static_cast<size_t>(i)] > 0) rows.push_back({i});
    }
    return rows;
}

void ZairyouItemTableViewController::Syokiset() {
    tableData = Rows();
    UpdateContents();
}

void ZairyouItemTableViewController::Cell_Refresh() {
    UpdateContents();
}

float ZairyouItemTableViewController::CellHeightAtIndex(int /*index*/) {
    return Row_Height;
}

void ZairyouItemTableViewController::OnPressCell(Cell& cell) {
    if (cell.DataIndex < 0 || cell.DataIndex >= RowCount()) return;
    // Translates the row index to the ingredient, and does so before Zairyou_Set, which might
    // cause the list to be rebuilt.
    const int zairyou = tableData[static_cast<size_t>(cell.DataIndex)].zairyouNam;
    if (ZairyouSerect* plates = _zairyouSerect.get()) plates->Zairyou_Set(zairyou);
    AudioManager::SE("SE0");
}

// ---- the list's looks ----

ZairyouItemTableViewController& ZairyouList_Put(GameObject& parent, engine::Vec2 size,
                                                engine::Vec2 position) {
    const float inset = 12;
    // Taken from Row_Height, as CellHeightAtIndex is, so the panel and the row spacing stay in
    // step.
    const float h = ZairyouItemTableViewController::Row_Height;
    auto& list = CreateTableView<ZairyouItemTableViewController, ZairyouItemTableViewCell>(
        parent, "ZairyouItemTableViewController", size, position, h, inset);
    list.padding = {0, 0, 8, 8};
    list.spacingHeight = 8;
    GameObject& cell = *list.cellBase.get();
    const float w = size.x - 2 * inset;
    cell.add<ui::Image>(PanelSprite({.width = static_cast<int>(w),
                                     .height = static_cast<int>(h),
                                     .fill = palette::CreamLight,
                                     .line = palette::WoodMid,
                                     .line_width = 3,
                                     .radius = 20}));
    cell.add<ui::Button>();

    auto place = [&](std::string name, engine::Vec2 box, engine::Vec2 at) -> GameObject& {
        GameObject& o = ui::create(cell, std::move(name), box);
        auto& rt = *o.get<ui::RectTransform>();
        rt.set_anchors({0, 0.5f}, {0, 0.5f});
        rt.set_anchored_position(at);
        return o;
    };
    auto text = [&](std::string name, engine::Vec2 box, engine::Vec2 at, float font,
                    uint32_t colour, bool bold) -> ui::Text& {
        ui::Text& t = layout::Label(place(std::move(name), box, at), "", font, colour, bold);
        t.h_align = engine::HAlign::Left;
        t.best_fit = true;
        t.min_size = 14;
        return t;
    };

    // The ingredient on the left, its name and what it is beside it, the check on the right.
    layout::Look(place("Picture", {92, 92}, {64, 0}), {});
    text("Name", {440, 40}, {350, 24}, 28, palette::Cocoa, true);
    text("Setumei", {440, 52}, {350, -22}, 20, palette::WoodMid, false).v_align =
        engine::VAlign::Top;
    // Also anchored to the left edge, so its distance from the right comes from the card's width:
    // on a 676 wide card it sits at x = 624.
    GameObject& chk = place("Chk", {64, 64}, {w - 52, 0});
    layout::Look(
        chk,
        PanelSprite({.width = 64, .height = 64, .fill = 0xe2887a, .line_width = 3, .radius = 32}));
    layout::Picture(ui::create(chk, "Mark", {44, 44}, {0, 1}), "Kitchen", "Mark_Yes");
    return list;
}

}  // namespace whisk
