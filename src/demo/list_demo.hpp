#pragma once
// The demonstration list: eighteen shop rows in a table view whose cells open the titled alert
// when pressed, kept whole in this header so that the table view's tests can build it too, and
// the scene "DemoList" that shows it with a message box over it.
#include <memory>
#include <string>
#include <utility>

#include "engine/object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/text.hpp"
#include "game/ui/AlertView.hpp"
#include "game/ui/MySpriteManager.hpp"
#include "game/ui/TableView.hpp"
#include "game/ui/UiDialogs.hpp"

namespace engine {
class App;
}  // namespace engine

namespace demo {

// Registers the scene "DemoList".
void install_list_demo(engine::App& app);

struct ShopItemData {
    std::string iconName;
    std::string name;
    int price = 0;
    std::string description;
};

// Rows cost more, the taller they are.
inline float ShopItemHeight(int price) {
    return price >= 1000 ? 240.f : price >= 500 ? 160.f : 128.f;
}

class ShopItemTableViewCell : public whisk::TableViewCell<ShopItemData> {
  public:
    engine::Ref<engine::ui::Image> cardImage;
    engine::Ref<engine::ui::Image> iconImage;
    engine::Ref<engine::ui::Text> nameLabel;
    engine::Ref<engine::ui::Text> priceLabel;

    void UpdateContent(const ShopItemData& itemData) override {
        if (auto* t = nameLabel.get()) t->text = itemData.name;
        if (auto* t = priceLabel.get()) t->text = std::to_string(itemData.price);
        if (auto* image = iconImage.get()) {
            image->set_sprite(
                whisk::SpriteSheetManager::GetSpriteByName("IconAtlas", itemData.iconName));
        }
        // A card drawn for the row's height keeps its corners round.
        if (auto* card = cardImage.get()) {
            card->set_sprite(
                whisk::PanelSprite({.width = static_cast<int>(CachedRectTransform().size().x),
                                    .height = static_cast<int>(ShopItemHeight(itemData.price)),
                                    .line_width = 3,
                                    .radius = 20}));
        }
    }

    std::shared_ptr<engine::Component> clone() const override {
        return std::make_shared<ShopItemTableViewCell>(*this);
    }

  protected:
    // A cell is a copy of the template: its parts are the ones below its own object.
    void awake() override {
        engine::GameObject& o = object();
        cardImage = o.get<engine::ui::Image>();
        if (auto* icon = o.find("Icon")) iconImage = icon->get<engine::ui::Image>();
        if (auto* name = o.find("Name")) nameLabel = name->get<engine::ui::Text>();
        if (auto* price = o.find("Price")) priceLabel = price->get<engine::ui::Text>();
    }
};

class ShopItemTableViewController : public whisk::TableViewController<ShopItemData> {
  public:
    void LoadData() {
        tableData = {
            {"drink1", "WATER", 100, "Nothing else, just water."},
            {"drink2", "SODA", 150, "Sugar free and low calorie."},
            {"drink3", "COFFEE", 200, "How would you like your coffee?"},
            {"drink4", "ENERGY DRINK", 300, "It will give you wings."},
            {"drink5", "BEER", 500, "It's a drink for grown-ups."},
            {"drink6", "COCKTAIL", 1000, "A cocktail made of tropical fruits."},
            {"fruit1", "CHERRY", 100, "Do you like cherries?"},
            {"fruit2", "ORANGE", 150, "It contains much vitamin C."},
            {"fruit3", "APPLE", 300, "Enjoy the goodness without peeling it."},
            {"fruit4", "BANANA", 400, "Don't slip on its peel."},
            {"fruit5", "GRAPE", 600, "It's not a grapefruit."},
            {"fruit6", "PINEAPPLE", 800, "It's not a hand granade."},
            {"gun1", "MINI GUN", 1000, "A tiny concealed carry gun."},
            {"gun2", "CLASSIC GUN", 2000, "The gun that was used by a pirate."},
            {"gun3", "STANDARD GUN", 4000, "Just a standard weapon."},
            {"gun4", "REVOLVER", 5000, "It can hold a maximum of 6 bullets."},
            {"gun5", "AUTO RIFLE", 10000, "It can fire automatically and rapidly."},
            {"gun6", "SPACE GUN", 20000, "A weapon that comes from the future."},
        };
        UpdateContents();
    }

    // The row's name and price in the titled alert, whose two buttons only close it.
    void OnPressCell(Cell& cell) override {
        const ShopItemData& row = tableData[static_cast<size_t>(cell.DataIndex)];
        whisk::AlertViewOptions options;
        options.cancelButtonTitle = "CANCEL";
        options.okButtonTitle = "BUY";
        whisk::AlertViewController::Show(row.name, std::to_string(row.price), options);
    }

    float CellHeightAtIndex(int index) override {
        if (index < 0 || index >= RowCount()) return 128;
        return ShopItemHeight(tableData[static_cast<size_t>(index)].price);
    }

  protected:
    void awake() override {
        TableViewController::awake();
        whisk::SpriteSheetManager::Load("IconAtlas");
    }
    void start() override {
        TableViewController::start();
        LoadData();
    }
};

// The demonstration list under parent, its template cell dressed: a card, the icon on the left,
// the name and the price on the right.
inline ShopItemTableViewController& CreateShopItemList(engine::GameObject& parent,
                                                       engine::Vec2 size,
                                                       engine::Vec2 position = {}) {
    namespace ui = engine::ui;
    auto& list = whisk::CreateTableView<ShopItemTableViewController, ShopItemTableViewCell>(
        parent, "ShopList", size, position, 128, 16);
    list.padding = {0, 0, 16, 16};
    engine::GameObject& cell = *list.cellBase.get();
    cell.add<ui::Image>();
    cell.add<ui::Button>();

    auto place = [](engine::GameObject& o, engine::Vec2 anchor, engine::Vec2 at) {
        auto& rt = *o.get<ui::RectTransform>();
        rt.set_anchors(anchor, anchor);
        rt.set_anchored_position(at);
    };
    engine::GameObject& icon = ui::create(cell, "Icon", {96, 96});
    place(icon, {0, 0.5f}, {76, 0});
    icon.add<ui::Image>().raycast_target = false;

    auto text = [&](std::string name, engine::Vec2 box, engine::Vec2 anchor, engine::Vec2 at,
                    engine::HAlign align, uint32_t colour) {
        engine::GameObject& o = ui::create(cell, std::move(name), box);
        place(o, anchor, at);
        ui::Text& t = o.add<ui::Text>("", 34);
        t.h_align = align;
        t.v_align = engine::VAlign::Middle;
        t.bold = true;
        t.best_fit = true;
        t.color = engine::Color::rgb(colour);
        t.raycast_target = false;
        t.language = engine::kTextEnglish;
    };
    text("Name", {260, 64}, {0, 0.5f}, {276, 0}, engine::HAlign::Left, 0x5a3e2b);
    text("Price", {180, 64}, {1, 0.5f}, {-114, 0}, engine::HAlign::Right, 0xb97a45);
    return list;
}

}  // namespace demo
