#pragma once
// The recipe list of one piece of equipment: every dish it can make, the developed ones first
// with their figures, then the undeveloped ones as locked rows, each part in catalogue order.
// A press on a developed dish goes by the state of that equipment's cooking slot: idle, it
// checks that the serving tables have room and asks with the cook dialog; cooking, it offers
// to cancel; done, it asks to collect first. A list is the row-data / cell / controller triple
// of game/ui/TableView.hpp; rows are 200 high.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/gfx/sprite.hpp"
#include "engine/object.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/text.hpp"
#include "game/ui/TableView.hpp"

namespace whisk {

class BtnKiguManager;
class CharManager;
class CookingTime;

// One row, its texts made when the list is built.
struct RyouriItemData {
    std::string nam;         // "No.001" for dish 0
    std::string ryouri_cnt;  // portions a batch yields on this equipment
    std::string rieki;       // money a portion earns at its stars
    int level = 0;           // stars, 0 for an undeveloped dish
    std::string level_up;    // what the next star needs
    std::string time_byou;   // the cooking time
    int ryouri_Nam = -1;     // the dish, -1 for a locked row
    int kigu_Nam = 0;        // the equipment the list was built for
    std::string ryouri_Name;
    std::string syoji_Cnt;  // portions in stock

    friend bool operator==(const RyouriItemData&, const RyouriItemData&) = default;
};

class RyouriItemTableViewCell : public TableViewCell<RyouriItemData> {
  public:
    // The tutorial points at the first cooking's dish, the Hot Coffee, as target Help_Row.
    static constexpr int Help_Dish = 0;
    static constexpr int Help_Row = 7;

    engine::Ref<engine::ui::Text> ryouriCntLabel, nam_Label, riekiLabel, levelUpLabel, timeLabel,
        nameLabel, cntLabel;
    engine::Ref<engine::ui::Image> ryouriImage;
    std::array<engine::Ref<engine::ui::Image>, 5> star_all;
    engine::Sprite star_On, star_Off, ryouri_Off;
    engine::ObjectRef kurai;  // the dark cover of a locked row
    std::string _baseName;    // the template's name, which a cell takes back while unused

    void UpdateContent(const RyouriItemData& itemData) override;
    std::shared_ptr<engine::Component> clone() const override {
        return std::make_shared<RyouriItemTableViewCell>(*this);
    }

  protected:
    // A cell is a copy of the template: its parts are the ones below its own object.
    void awake() override;
    void on_disable() override;
};

class RyouriItemTableViewController : public TableViewController<RyouriItemData> {
  public:
    engine::Ref<CookingTime> _cookingTime;
    engine::Ref<BtnKiguManager> _btnKiguManager;
    engine::Ref<CharManager> _charManager;

    RyouriItemTableViewController();

    // The rows of equipment nam (0 to 7; any other number has none).
    static std::vector<RyouriItemData> Rows(int nam);
    // Builds the list of equipment nam and lays it out.
    void Syokiset(int nam);
    float CellHeightAtIndex(int index) override;
    void OnPressCell(Cell& cell) override;

    // The three answers to a press on a developed dish, and the cancel prompt.
    void btn_tyouri(int kigu);
    void btn_kansei();
    void btn_aki(int kigu, int dish);
    void Ryouri_Gen_Riset(int kigu);

  protected:
    void start() override;
};

// The list "RyouriItemTableViewController" under parent, its template cell dressed as a recipe
// card.
RyouriItemTableViewController& RyouriList_Put(engine::GameObject& parent, engine::Vec2 size,
                                              engine::Vec2 position);

}  // namespace whisk
