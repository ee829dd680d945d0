// The table view: which rows its cells show while the list scrolls, how many cells it keeps,
// refills, rows taller than the view, lists it must refuse, and pressed cells.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "game/ui/TableView.hpp"
#include "support/finger.hpp"

namespace {

using engine::Engine;
using engine::Vec2;
namespace ui = engine::ui;

struct Row {
    int id = 0;
    float height = 100;
};

class RowCell : public whisk::TableViewCell<Row> {
  public:
    int shown = -1;  // the id of the row last shown
    void UpdateContent(const Row& row) override { shown = row.id; }
    std::shared_ptr<engine::Component> clone() const override {
        return std::make_shared<RowCell>(*this);
    }
};

class RowList : public whisk::TableViewController<Row> {
  public:
    std::vector<int> pressed;

    void Fill(std::vector<Row> rows) {
        tableData = std::move(rows);
        UpdateContents();
    }
    float CellHeightAtIndex(int index) override {
        return tableData[static_cast<size_t>(index)].height;
    }
    void OnPressCell(Cell& cell) override { pressed.push_back(cell.DataIndex); }
};

std::vector<Row> rows_of(int n, float height = 100) {
    std::vector<Row> out;
    for (int i = 0; i < n; ++i) out.push_back({i, height});
    return out;
}

// A list 600 x 800 in the middle of the screen, after its first frame.
class TableView : public testing::Test {
  protected:
    TableView() {
        engine::GameObject& canvas = ui::create_canvas(eng, "Canvas").object();
        list = &whisk::CreateTableView<RowList, RowCell>(canvas, "List", {600, 800}, {}, 100);
        // Cells take presses where they are drawn, through their button.
        list->cellBase->add<ui::Image>();
        list->cellBase->add<ui::Button>();
        scroll = list->CachedScrollRect();
        content = scroll->content.get();
        frame();
        engine::take_log_lines();
    }
    void frame() {
        eng.step(1.f / 60);
        eng.input().end_frame();
    }
    // Scrolls the content so that the view's top shows content y = -offset.
    void scroll_to(float offset) {
        content->set_anchored_position({0, offset});
        frame();
    }
    // Rows the shown cells carry, in chain order.
    std::vector<int> shown_rows() const {
        std::vector<int> out;
        for (auto* c : list->cells) {
            if (c->object().active_self()) out.push_back(c->DataIndex);
        }
        return out;
    }
    float row_top(int row) const {
        float top = -float(list->padding.top);
        for (int i = 0; i < row; ++i) {
            top -= list->tableData[size_t(i)].height + list->spacingHeight;
        }
        return top;
    }
    // Every cell stands below the one before it; every shown cell shows its own row, at the
    // row's place; together they cover the visible band.
    void expect_sound_chain() const {
        whisk::TableViewCell<Row>* prev = nullptr;
        std::vector<std::pair<float, float>> covered;
        for (auto* c : list->cells) {
            if (prev) {
                EXPECT_EQ(c->DataIndex, prev->DataIndex + 1);
                EXPECT_FLOAT_EQ(c->Top().y, prev->Bottom().y - list->spacingHeight);
            }
            if (c->object().active_self()) {
                EXPECT_EQ(static_cast<RowCell*>(c)->shown, c->DataIndex);
                EXPECT_FLOAT_EQ(c->Top().y, row_top(c->DataIndex)) << "row " << c->DataIndex;
                covered.emplace_back(c->Top().y, c->Bottom().y);
            }
            prev = c;
        }
        ASSERT_FALSE(covered.empty());
        const engine::Rect band = list->visibleRect;
        const float content_bottom = -content->size().y + float(list->padding.bottom);
        // The band's edges may fall into the spacing between two rows.
        const float gap = list->spacingHeight;
        EXPECT_GE(covered.front().first, std::min(band.y, -float(list->padding.top)) - gap);
        EXPECT_LE(covered.back().second, std::max(band.y - band.h, content_bottom) + gap);
    }

    Engine eng;
    RowList* list = nullptr;
    ui::ScrollRect* scroll = nullptr;
    ui::RectTransform* content = nullptr;
};

TEST_F(TableView, SizesTheContentFromTheRowsAndPaddings) {
    list->padding = {0, 0, 10, 20};
    list->Fill({});
    EXPECT_TRUE(list->cells.empty());
    EXPECT_FLOAT_EQ(content->size().y, 30);

    list->padding = {};
    list->Fill(rows_of(3, 200));
    EXPECT_FLOAT_EQ(content->size().y, 608);
    EXPECT_EQ(shown_rows(), (std::vector<int>{0, 1, 2}));
    expect_sound_chain();
}

TEST_F(TableView, ScrollingBindsTheCellsAgainAndKeepsTheirNumber) {
    list->Fill(rows_of(100));
    const size_t first_fill = list->cells.size();
    // 800 high at 104 a row: rows 0 to 7 touch the band.
    EXPECT_EQ(first_fill, 8u);
    expect_sound_chain();
    for (float offset = 0; offset <= 3000; offset += 37) {
        scroll_to(offset);
        expect_sound_chain();
        EXPECT_LE(list->cells.size(), first_fill + 1) << "at " << offset;
    }
    for (float offset = 3000; offset >= 0; offset -= 53) {
        scroll_to(offset);
        expect_sound_chain();
        EXPECT_LE(list->cells.size(), first_fill + 1) << "at " << offset;
    }
    EXPECT_EQ(shown_rows().front(), 0);
}

TEST_F(TableView, AJumpToTheEndAndBackHidesAndBringsBackCells) {
    // A wide bottom margin: at the end the band needs fewer cells than at the top.
    list->padding.bottom = 400;
    list->Fill(rows_of(40));
    frame();
    const size_t cells = list->cells.size();

    // One notification carries every cell that left the top to the bottom.
    scroll->set_vertical_normalized_position(0);
    frame();
    EXPECT_EQ(list->cells.size(), cells);
    std::vector<int> rows = shown_rows();
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.back(), 39);
    // The cells bound past the last row wait hidden at the end of the chain.
    EXPECT_LT(rows.size(), cells);
    EXPECT_GT(list->cells.back()->DataIndex, 39);
    EXPECT_FALSE(list->cells.back()->object().active_self());
    expect_sound_chain();

    scroll->set_vertical_normalized_position(1);
    frame();
    EXPECT_EQ(list->cells.size(), cells);
    EXPECT_EQ(shown_rows(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    expect_sound_chain();
    scroll_to(300);
    EXPECT_LE(list->cells.size(), cells + 1);
    expect_sound_chain();
}

TEST_F(TableView, RefillingWithFewerRowsThanTheFirstCellStartsAgainFromTheTop) {
    list->Fill(rows_of(100));
    frame();
    scroll_to(5000);
    ASSERT_GT(list->cells.front()->DataIndex, 40);

    list->Fill(rows_of(5));
    EXPECT_FLOAT_EQ(content->anchored_position().y, 0);
    EXPECT_EQ(shown_rows(), (std::vector<int>{0, 1, 2, 3, 4}));
    expect_sound_chain();
    frame();
    EXPECT_EQ(shown_rows(), (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST_F(TableView, RefillingHidesRowsThatAreGoneAndFillsTheBandWithNewOnes) {
    list->Fill(rows_of(20));
    list->Fill(rows_of(3));
    EXPECT_EQ(shown_rows(), (std::vector<int>{0, 1, 2}));
    expect_sound_chain();

    list->Fill(rows_of(20, 60));
    // 800 high at 64 a row: rows 0 to 12 touch the band.
    EXPECT_EQ(shown_rows().size(), 13u);
    expect_sound_chain();
}

TEST_F(TableView, ARowTallerThanTheBandGetsACell) {
    // The band lies inside row 1, whose top and bottom are both outside it.
    content->set_anchored_position({0, 500});
    list->Fill({{0, 100}, {1, 3000}, {2, 100}});
    EXPECT_EQ(shown_rows(), (std::vector<int>{1}));
    expect_sound_chain();
}

TEST_F(TableView, RefusesRowsWithoutHeightInsteadOfLoopingForEver) {
    struct Case {
        std::vector<Row> rows;
        float spacing;
    };
    const Case cases[] = {
        {rows_of(10, 0), 0},
        {{{0, 100}, {1, 0}, {2, 100}}, 0},
        {rows_of(10, 30), -30},
    };
    for (const Case& c : cases) {
        list->spacingHeight = 4;
        list->Fill(rows_of(30));
        ASSERT_FALSE(shown_rows().empty());
        engine::take_log_lines();

        list->spacingHeight = c.spacing;
        list->Fill(c.rows);
        EXPECT_TRUE(shown_rows().empty());
        std::vector<std::string> lines = engine::take_log_lines();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find("List"), std::string::npos) << lines[0];
        // Scrolling a refused list moves nothing.
        scroll_to(250);
        scroll_to(0);
        EXPECT_TRUE(shown_rows().empty());
    }
}

TEST_F(TableView, APressedCellReportsTheRowItShowsNow) {
    list->Fill(rows_of(30));
    auto tap_first_shown = [&] {
        for (auto* c : list->cells) {
            if (!c->object().active_self() || c->Top().y > list->visibleRect.y) continue;
            test_support::Finger(eng).tap(c->object());
            return;
        }
    };
    tap_first_shown();
    scroll_to(1040);  // row 10 at the view's top
    tap_first_shown();
    EXPECT_EQ(list->pressed, (std::vector<int>{0, 10}));
}

}  // namespace
