// The demonstration list of shop rows: its eighteen rows, their heights by price, and a pressed
// row opening the titled alert.
#include <gtest/gtest.h>

#include <string>

#include "demo/list_demo.hpp"
#include "engine/engine.hpp"
#include "engine/ui/canvas.hpp"
#include "game/ui/AlertView.hpp"
#include "game/ui/UiDialogs.hpp"
#include "support/finger.hpp"

namespace {

namespace ui = engine::ui;

// Builds the demonstration list on a fresh engine for each test, so a dialog opened by one test is
// not there in the next.
class DemoList : public testing::Test {
  protected:
    DemoList() {
        whisk::install_dialogs(eng);
        engine::GameObject& canvas = ui::create_canvas(eng, "Canvas").object();
        list = &demo::CreateShopItemList(canvas, {656, 1100});
        frame();
    }
    // Steps the engine by a sixtieth of a second, then ends the input's frame so that input
    // belonging to one frame does not carry into the next.
    void frame() {
        eng.step(1.f / 60);
        eng.input().end_frame();
    }
    void tap(engine::GameObject& o) { finger.tap(o); }
    test_support::Finger finger{eng};
    // Gives -1 for a name that is not in the list. Callers that hand the result to std::next need
    // a name that is there.
    int row_named(const std::string& name) const {
        for (size_t i = 0; i < list->tableData.size(); ++i) {
            if (list->tableData[i].name == name) return int(i);
        }
        return -1;
    }
    // The path must lead to an object with a Text, as both results are used unchecked.
    std::string text_of(engine::GameObject& dialog, const char* path) {
        return dialog.find(path)->get<ui::Text>()->text;
    }

    engine::Engine eng;
    demo::ShopItemTableViewController* list = nullptr;
};

TEST_F(DemoList, RowsAreTallerThePricierTheyAre) {
    ASSERT_EQ(list->tableData.size(), 18u);
    const std::pair<const char*, float> heights[] = {
        {"WATER", 128}, {"ENERGY DRINK", 128}, {"BEER", 160},     {"COCKTAIL", 240},
        {"GRAPE", 160}, {"PINEAPPLE", 160},    {"SPACE GUN", 240}};
    for (const auto& [name, height] : heights) {
        EXPECT_FLOAT_EQ(list->CellHeightAtIndex(row_named(name)), height) << name;
    }
    // Rows run from 0 to 17, so 18 is the first index past the end; an index outside the rows gets
    // 128 instead of reading tableData.
    EXPECT_FLOAT_EQ(list->CellHeightAtIndex(18), 128);
    EXPECT_FLOAT_EQ(list->CellHeightAtIndex(-1), 128);
    // Its cells take those heights.
    auto* beer = *std::next(list->cells.begin(), row_named("BEER"));
    EXPECT_FLOAT_EQ(beer->Height(), 160);
}

TEST_F(DemoList, APressedRowOpensTheTitledAlertWhoseButtonsOnlyClose) {
    // The list has not been scrolled, so its cells start at row 0 and a row's number is also its
    // place in cells.
    auto* cocktail = *std::next(list->cells.begin(), row_named("COCKTAIL"));
    tap(cocktail->object());
    engine::GameObject* alert = eng.find(whisk::AlertViewController::Template);
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(text_of(*alert, "Panel/Title"), "COCKTAIL");
    EXPECT_EQ(text_of(*alert, "Panel/Message"), "1000");
    EXPECT_EQ(text_of(*alert, "Panel/Buttons/CancelButton/Label"), "CANCEL");
    EXPECT_EQ(text_of(*alert, "Panel/Buttons/OKButton/Label"), "BUY");

    tap(*alert->find("Panel/Buttons/OKButton"));
    // The dialog must be gone as soon as the tap returns, with no further frame. BUY does nothing
    // more than close it: the list keeps its 18 rows.
    EXPECT_EQ(eng.find(whisk::AlertViewController::Template), nullptr);
    EXPECT_EQ(list->tableData.size(), 18u);
}

}  // namespace
