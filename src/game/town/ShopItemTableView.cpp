/*
 * Fills a shop's list with rows and turns a tap on one into a purchase. Syokiset takes the rows
 * from ShopRules, and each cell shows its row with a picture and an object name worked out from
 * the shop number. A tap goes through OnPressCell to a dialog, and its OK to kounyu, which changes
 * the state and ends in Syokiset, so the list shows what is on sale afterwards. ShopList_Put
 * builds the template cell and sets the shop number that both the list and its cells go by.
 */
#include "game/town/ShopItemTableView.hpp"

#include <string>
#include <utility>

#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/cafe/ScoreManager.hpp"
#include "game/catalogue/Language1.hpp"
#include "game/state/AudioManager.hpp"
#include "game/ui/Layout.hpp"
#include "game/ui/MySpriteManager.hpp"
#include "game/ui/Palette.hpp"
#include "game/ui/UiDialogs.hpp"

namespace whisk {
namespace {

namespace ui = engine::ui;
using engine::GameObject;
using engine::Vec2;

// The picture of a row and the size it is shown at.
struct RowPicture {
    const char* sheet;
    std::string name;
    Vec2 size;
};

// Books and kigu take their sprite from nam, so book 3 is "Sprite_Shop1_3"; the interior shop goes
// by syu, and a syu that is neither drink nor food gets the desk set. A shop number that is
// neither book nor interior is treated as the kigu shop.
RowPicture picture_of(int shop, const ShopItemData& item) {
    switch (shop) {
        case ShopRules::Shop_Book:
            return {"Sprite_Shop1", "Sprite_Shop1_" + std::to_string(item.nam), {126, 140}};
        case ShopRules::Shop_Interior:
            // Each kind of row has its one picture, shown at its own size.
            return {"UI",
                    item.syu == ShopRules::Syu_Drink  ? "Shop2_DrinkDai"
                    : item.syu == ShopRules::Syu_Food ? "Shop2_FoodDai"
                                                      : "Shop2_DeskSet",
                    {144, 144}};
        default:
            return {"kigu_all", "kigu_all_" + std::to_string(item.nam), {140, 140}};
    }
}

std::string cell_name(int shop, const ShopItemData& item) {
    switch (shop) {
        case ShopRules::Shop_Book:
            return "Book" + std::to_string(item.nam);
        case ShopRules::Shop_Interior:
            if (item.syu == ShopRules::Syu_Drink) return "DrinkTable";
            if (item.syu == ShopRules::Syu_Food) return "FoodTable";
            return "DeskSet" + std::to_string(item.nam);
        default:
            return "Kigu" + std::to_string(item.nam);
    }
}

GameObject& placed(GameObject& parent, std::string name, Vec2 size, Vec2 at) {
    return ui::create(parent, std::move(name), size, at);
}

// The label starts empty for UpdateContent to fill, and long words may shrink to 60% of size: 30
// goes down to 18.
ui::Text& text(GameObject& o, float size, uint32_t colour, bool bold, engine::HAlign h,
               engine::VAlign v) {
    ui::Text& t = layout::Label(o, "", size, colour, bold);
    t.h_align = h;
    t.v_align = v;
    t.best_fit = true;
    t.min_size = size * 0.6f;
    return t;
}

}  // namespace

// Looks the parts up by the names ShopList_Put gives them, so a rename must be made in both
// places; a text or picture not found is skipped in UpdateContent.
void ShopItemTableViewCell::awake() {
    GameObject& o = object();
    if (GameObject* p = o.find("Picture")) item_Sprite = p->get<ui::Image>();
    if (GameObject* n = o.find("Name")) item_Name = n->get<ui::Text>();
    if (GameObject* s = o.find("Setumei")) item_Setumei = s->get<ui::Text>();
    if (GameObject* p = o.find("Nedan")) item_Nedan = p->get<ui::Text>();
    if (GameObject* n = o.find("New")) new_obj = n->ref();
}

void ShopItemTableViewCell::UpdateContent(const ShopItemData& itemData) {
    object().set_name(cell_name(_shop, itemData));
    if (ui::Text* t = item_Name.get()) t->text = itemData.name;
    if (ui::Text* t = item_Setumei.get()) t->text = itemData.setumei;
    if (ui::Text* t = item_Nedan.get()) t->text = ShopRules::Nedan_Text(itemData.nedan);
    if (ui::Image* image = item_Sprite.get()) {
        const RowPicture pic = picture_of(_shop, itemData);
        image->set_sprite(MySpriteSheetManager::Picture(pic.sheet, pic.name));
        // The template's picture box is 140 by 140, but a book needs 126 by 140 and an interior
        // row 144 by 144.
        ui::rect_of(image->object()).set_size(pic.size);
    }
    // Set both ways, so a cell that showed a new row before loses its mark when it is given an old
    // one.
    new_obj.set_active(itemData.new_chk);
}

ShopItemTableViewController::ShopItemTableViewController() {
    answer("Syokiset", &ShopItemTableViewController::Syokiset);
    answer("Cell_Refresh", &ShopItemTableViewController::Cell_Refresh);
}

void ShopItemTableViewController::start() {
    TableViewController::start();
    _menuRyouri = engine().find_component<MenuRyouri>();
    _scoreManager = engine().find_component<ScoreManager>();
    Syokiset();
}

float ShopItemTableViewController::CellHeightAtIndex(int /*index*/) {
    return ShopItemTableViewCell::Height;
}

void ShopItemTableViewController::Syokiset() {
    tableData = ShopRules::Rows(_shop);
    UpdateContents();
    _SoldOut.set_active(tableData.empty());
}

// Updates the cells at hand without reading the state again; new rows need Syokiset.
void ShopItemTableViewController::Cell_Refresh() {
    for (Cell* cell : cells) UpdateCellForIndex(*cell, cell->DataIndex);
}

void ShopItemTableViewController::OnPressCell(Cell& cell) {
    if (_dialog) return;
    if (cell.DataIndex < 0 || cell.DataIndex >= RowCount()) return;
    AudioManager::SE("SE0");
    // A copy, which the OK button keeps: the dialog outlives this call, and a reference into
    // tableData would not survive Syokiset replacing the rows.
    const ShopItemData item = tableData[static_cast<size_t>(cell.DataIndex)];
    const ShopRules::Press press = ShopRules::Press_Chk(_shop, item);
    AlertViewOptions options;
    options.okButtonTitle = Language1::Gengo(9);
    // Confirm offers a cancel button and buys on OK; with any other result no cancel title is set,
    // and OK makes its sound and buys nothing.
    if (press == ShopRules::Press::Confirm) {
        options.cancelButtonTitle = Language1::Gengo(8);
        options.cancelButtonDelegate = [] { AudioManager::SE("SE0"); };
        options.okButtonDelegate = engine::weak_call(
            *this, [item](ShopItemTableViewController& list) { list.kounyu(item); });
    } else {
        options.okButtonDelegate = [] { AudioManager::SE("SE0"); };
    }
    _dialog =
        MasegeAlertViewController::Show(ShopRules::Press_Message(_shop, item, press), options);
}

// The state changes first, since the dish board, the score display and the list are brought up to
// date after it.
void ShopItemTableViewController::kounyu(const ShopItemData& item) {
    AudioManager::SE("SE0");
    ShopRules::Kounyu(_shop, item);
    // True for the drink and food tables alone: a desk set is bought in the same shop but leaves
    // the dish board as it is.
    const bool table = _shop == ShopRules::Shop_Interior && item.syu != ShopRules::Syu_DeskSet;
    if (MenuRyouri* board = _menuRyouri.get(); board && table) board->Desk_Cnt_Riset();
    AudioManager::SE("SE21");
    if (ScoreManager* score = _scoreManager.get()) score->Gen_Date();
    Syokiset();
}

ShopItemTableViewController& ShopList_Put(GameObject& parent, int shop, Vec2 size, Vec2 position) {
    constexpr float kInset = 10;
    auto& list = CreateTableView<ShopItemTableViewController, ShopItemTableViewCell>(
        parent, "Shop" + std::to_string(shop) + "_ItemTableViewController", size, position,
        ShopItemTableViewCell::Height, kInset);
    list._shop = shop;
    list.padding = {0, 0, 10, 10};
    list.spacingHeight = 10;

    GameObject& cell = *list.cellBase.get();
    // The cells are copies of this template and take the number with them; left out, they would
    // keep the default, Shop_Book, and show book names and pictures.
    cell.get<ShopItemTableViewCell>()->_shop = shop;
    const float w = size.x - 2 * kInset;
    const float h = ShopItemTableViewCell::Height;
    cell.add<ui::Image>(PanelSprite({.width = static_cast<int>(w),
                                     .height = static_cast<int>(h),
                                     .fill = palette::CreamLight,
                                     .line = palette::WoodMid,
                                     .line_width = 3,
                                     .radius = 22,
                                     .lip = palette::CreamDeep}));
    cell.add<ui::Button>().pressed_color = {0.93f, 0.88f, 0.82f, 1};

    // Positions are from the cell's middle. With a list 660 wide, w is 640 and left is -320, so
    // the picture's centre is at -320 + 22 + 70 = -228, which leaves a margin of 22 at the edge.
    const float left = -w / 2;
    const float pic_x = left + 22 + 70;
    GameObject& pic = placed(cell, "Picture", {140, 140}, {pic_x, 2});
    auto& image = pic.add<ui::Image>();
    image.preserve_aspect = true;
    image.raycast_target = false;

    // With the same numbers the text starts at -228 + 70 + 22 = -136, is 320 - 24 + 136 = 432 wide
    // and is centred at 80, leaving 24 free on the right.
    const float text_left = pic_x + 70 + 22;
    const float text_w = w / 2 - 24 - text_left;
    const float text_x = text_left + text_w / 2;
    text(placed(cell, "Name", {text_w, 46}, {text_x, 46}), 30, palette::Cocoa, true,
         engine::HAlign::Left, engine::VAlign::Middle);
    text(placed(cell, "Setumei", {text_w, 62}, {text_x, -6}), 21, palette::WoodDark, false,
         engine::HAlign::Left, engine::VAlign::Top);
    text(placed(cell, "Nedan", {text_w, 42}, {text_x, -56}), 30, palette::CaramelDeep, true,
         engine::HAlign::Right, engine::VAlign::Middle);

    // Lies over the picture's upper left corner, at (-276, 57) in a cell 640 by 170.
    GameObject& tag = placed(cell, "New", {80, 44}, {left + 44, h / 2 - 28});
    layout::Picture(tag, "UI", "New_Tag");
    tag.set_active(false);

    // Over the list's middle, where the first rows would be.
    GameObject& sold = placed(parent, "SoldOut", {330, 132}, {position.x, position.y + 120});
    layout::Picture(sold, "UI", "Sold_Out");
    auto& word = layout::Label(placed(sold, "Text", {250, 70}, {0, 4}), Language1::Gengo(47), 44,
                               0xc9454a, true);
    word.best_fit = true;
    word.min_size = 24;
    word.object().transform().local_rotation = -6;
    // Stays hidden until Syokiset has looked at the rows.
    sold.set_active(false);
    list._SoldOut = sold.ref();
    return list;
}

}  // namespace whisk
