#pragma once
// The development screen's ingredient list: one row for every ingredient at hand, in ingredient
// order, with its picture, name and description, and a check mark while it lies on a plate. A
// press puts the ingredient on the selected plate, or takes it off the plate it lies on. The
// row-data / cell / controller triple of game/ui/TableView.hpp; rows are 110 high.
#include <memory>
#include <string>
#include <vector>

#include "engine/object.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/text.hpp"
#include "game/ui/TableView.hpp"

namespace whisk {

class ZairyouSerect;

struct ZairyouItemData {
    int zairyouNam = 0;  // the ingredient

    friend bool operator==(const ZairyouItemData&, const ZairyouItemData&) = default;
};

class ZairyouItemTableViewCell : public TableViewCell<ZairyouItemData> {
  public:
    // The tutorial's first development puts Coffee Beans and Milk on the plates: the cells
    // showing them are its targets 16 and 17.
    static constexpr int Help_Row = 16;
    static constexpr int Help_Zairyou_Cnt = 2;
    engine::Ref<engine::ui::Image> zairyouImage;
    engine::ObjectRef _serectImage;  // the check mark
    engine::Ref<engine::ui::Text> _text_name, _text_setumei;
    std::string _baseName;  // the template's name, which a cell takes back while unused

    void UpdateContent(const ZairyouItemData& itemData) override;
    std::shared_ptr<engine::Component> clone() const override {
        return std::make_shared<ZairyouItemTableViewCell>(*this);
    }

  protected:
    // A cell is a copy of the template: its parts are the ones below its own object.
    void awake() override;
    void on_disable() override;
};

class ZairyouItemTableViewController : public TableViewController<ZairyouItemData> {
  public:
    static constexpr float Row_Height = 110;

    engine::Ref<ZairyouSerect> _zairyouSerect;

    ZairyouItemTableViewController();

    // The ingredients at hand (Zairyou_Get above 0), in order.
    static std::vector<ZairyouItemData> Rows();
    // Builds the list and lays it out.
    void Syokiset();
    void OnPressCell(Cell& cell) override;
    // Shows the check marks again.
    void Cell_Refresh();
    float CellHeightAtIndex(int index) override;

  protected:
    void start() override;
};

// The list "ZairyouItemTableViewController" under parent, its template cell dressed as a row of
// the pantry.
ZairyouItemTableViewController& ZairyouList_Put(engine::GameObject& parent, engine::Vec2 size,
                                                engine::Vec2 position);

}  // namespace whisk
