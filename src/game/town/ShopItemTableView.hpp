#pragma once
// A shop's list: its rows from the state (ShopRules), one cell per visible row, and the
// purchase that a tap on a row starts: the checks, the confirm dialog and, on its OK, the
// purchase itself with its sound, then the list built again.
#include <memory>

#include "engine/object.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/text.hpp"
#include "game/screens/MenuRyouri.hpp"
#include "game/town/ShopRules.hpp"
#include "game/ui/AlertView.hpp"
#include "game/ui/TableView.hpp"

namespace whisk {

class ScoreManager;

class ShopItemTableViewCell : public TableViewCell<ShopItemData> {
  public:
    static constexpr float Height = 170;

    int _shop = ShopRules::Shop_Book;
    engine::Ref<engine::ui::Image> item_Sprite;
    engine::Ref<engine::ui::Text> item_Name;
    engine::Ref<engine::ui::Text> item_Setumei;
    engine::Ref<engine::ui::Text> item_Nedan;
    engine::ObjectRef new_obj;

    // Shows the row, and takes a name a script can tap: "Book3", "DeskSet0", "DrinkTable",
    // "FoodTable", "Kigu5".
    void UpdateContent(const ShopItemData& itemData) override;

    std::shared_ptr<engine::Component> clone() const override {
        return std::make_shared<ShopItemTableViewCell>(*this);
    }

  protected:
    // A cell is a copy of the template: its parts are the ones below its own object.
    void awake() override;
};

class ShopItemTableViewController : public TableViewController<ShopItemData> {
  public:
    ShopItemTableViewController();

    int _shop = ShopRules::Shop_Book;
    engine::ObjectRef _SoldOut;  // shown exactly when nothing is on sale

    // The rows from the state, and the list laid out again.
    void Syokiset();
    void Cell_Refresh();
    void OnPressCell(Cell& cell) override;
    // The dialog a row's tap opened, while it is up.
    MasegeAlertViewController* Dialog() const { return _dialog.get(); }

  protected:
    float CellHeightAtIndex(int index) override;
    void start() override;

  private:
    void kounyu(const ShopItemData& item);

    // While the dialog of one tap is up (and until it is gone, at the end of the frame of its
    // button), further taps do nothing: one tap buys once.
    engine::Ref<MasegeAlertViewController> _dialog;
    // The café's dish board, whose cells follow the serving tables bought here.
    engine::Ref<MenuRyouri> _menuRyouri;
    // The score display, which shows the money a purchase took.
    engine::Ref<ScoreManager> _scoreManager;
};

// The list of the shop under parent: the scroll view (named like its controller,
// "Shop1_ItemTableViewController") with its template cell dressed, and the sold-out sign.
ShopItemTableViewController& ShopList_Put(engine::GameObject& parent, int shop, engine::Vec2 size,
                                          engine::Vec2 position);

}  // namespace whisk
