// The paging scroller and its page marks: the page a drag ends on, the snap, the centring
// margins, and the marks that come and go.
#include <gtest/gtest.h>

#include <vector>

#include "engine/engine.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/grid_layout.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "game/ui/PagingScroll.hpp"

namespace {

using engine::GameObject;
using engine::Vec2;
using whisk::PageControl;
using whisk::PagingScrollViewController;
namespace ui = engine::ui;

// Six pages of 500 x 300, 20 apart, in a view of 600 x 400; five marks below it.
class Paging : public testing::Test {
  protected:
    Paging() {
        GameObject& canvas = ui::create_canvas(eng, "Canvas").object();
        GameObject& view = ui::create(canvas, "Pages", {600, 400});
        view.add<ui::Image>();
        view.add<ui::RectMask>();
        GameObject& c = ui::create(view, "Content");
        content = c.get<ui::RectTransform>();
        content->set_anchors({0, 0}, {0, 1});
        content->set_pivot({0, 0.5f});
        content->set_size_delta({0, 0});
        content->set_anchored_position({0, 0});
        grid = &c.add<ui::GridLayout>();
        grid->cell_size = {500, 300};
        grid->spacing = {20, 0};
        grid->constraint = ui::GridLayout::Constraint::FixedRows;
        grid->constraint_count = 1;
        grid->fit_content = true;
        for (int i = 0; i < 6; ++i) ui::create(c, "Page").add<ui::Image>();
        auto& scroll = view.add<ui::ScrollRect>();
        scroll.content = content;
        scroll.vertical = false;

        GameObject& marks = ui::create(canvas, "Marks", {300, 40}, {0, -300});
        GameObject& mark = ui::create(marks, "Mark", {30, 30});
        mark.transform().local_scale = {0.5f, 0.5f};
        mark.add<ui::Image>();
        GameObject& dot = ui::create(mark, "Dot", {20, 20});
        auto& toggle = mark.add<ui::Toggle>();
        toggle.check_mark = &dot.add<ui::Image>();
        pages = &marks.add<PageControl>();
        pages->indicatorBase = &toggle;

        pager = &view.add<PagingScrollViewController>();
        pager->pageControl = pages;
        frame();
    }
    // A frame, with the grid laid out as drawing lays it out.
    void frame() {
        eng.step(1.f / 60);
        eng.input().end_frame();
        grid->apply();
    }
    // A drag that leaves the content at x and ends with a last move of delta_x.
    int end_drag_at(float x, float delta_x) {
        pager->on_begin_drag({});
        content->set_anchored_position({x, 0});
        ui::PointerEvent e;
        e.delta = {delta_x, 0};
        pager->on_end_drag(e);
        return pager->prevPageIndex;
    }
    std::vector<bool> marks_on() const {
        std::vector<bool> out;
        for (const auto& t : pages->indicators) out.push_back(t->is_on());
        return out;
    }

    engine::Engine eng;
    ui::RectTransform* content = nullptr;
    ui::GridLayout* grid = nullptr;
    PageControl* pages = nullptr;
    PagingScrollViewController* pager = nullptr;
};

TEST_F(Paging, ADragEndsOnTheNearestPageAndAFlickTurnsIt) {
    struct Case {
        int from;       // the page before the drag
        float x;        // where the drag left the content; a page is 520 wide
        float delta_x;  // the drag's last move
        int page;
    };
    const Case cases[] = {
        {0, -300, 0, 1},    // a slow drag past half a page
        {0, -260, 0, 0},    // exactly half: 0.5 goes to the even page 0
        {1, -780, 0, 2},    // 1.5 goes to 2
        {2, -1300, 0, 2},   // 2.5 goes to 2 as well
        {0, -100, -6, 1},   // a flick forward that stays less than half a page away
        {2, -1100, 5, 1},   // and back
        {0, -100, -3, 0},   // too small a move for a flick
        {0, 200, 8, 0},     // the first page clamps
        {5, -2600, -9, 5},  // and the last
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "from " << c.from << " at " << c.x);
        pager->prevPageIndex = c.from;
        EXPECT_EQ(end_drag_at(c.x, c.delta_x), c.page);
        EXPECT_FLOAT_EQ(pager->destPosition.x, -520.f * float(c.page));
        for (int i = 0; i < 30; ++i) frame();
        EXPECT_FALSE(pager->isAnimating);
        EXPECT_FLOAT_EQ(content->anchored_position().x, -520.f * float(c.page));
    }
}

TEST_F(Paging, TheSnapEasesAlongTheCurveAndANewDragStopsIt) {
    pager->animationDuration = 0.5f;
    end_drag_at(-400, 0);
    frame();
    const float early = content->anchored_position().x;
    EXPECT_LT(early, -400);
    EXPECT_GT(early, -520);
    for (int i = 0; i < 10; ++i) frame();
    const float later = content->anchored_position().x;
    EXPECT_LT(later, early);

    pager->on_begin_drag({});
    for (int i = 0; i < 30; ++i) frame();
    EXPECT_FLOAT_EQ(content->anchored_position().x, later);
}

TEST_F(Paging, MarginsCentreOnePageWithHalvesToEven) {
    struct Case {
        Vec2 view;
        float side, edge;
    };
    const Case cases[] = {
        {{600, 400}, 50, 50},
        {{601, 401}, 50, 50},  // 50.5
        {{603, 403}, 52, 52},  // 51.5
        {{640, 300}, 70, 0},
    };
    for (const Case& c : cases) {
        pager->CachedRectTransform().set_size(c.view);
        frame();
        EXPECT_FLOAT_EQ(grid->padding.left, c.side);
        EXPECT_FLOAT_EQ(grid->padding.right, c.side);
        EXPECT_FLOAT_EQ(grid->padding.top, c.edge);
        EXPECT_FLOAT_EQ(grid->padding.bottom, c.edge);
    }
}

TEST_F(Paging, TheMarksShowFivePagesAndFollowTheSnap) {
    ASSERT_EQ(pages->indicators.size(), 5u);
    EXPECT_FALSE(pages->indicatorBase->object().active_self());
    EXPECT_EQ(marks_on(), (std::vector<bool>{true, false, false, false, false}));
    for (const auto& t : pages->indicators) {
        EXPECT_EQ(t->object().parent(), pages->indicatorBase->object().parent());
        EXPECT_EQ(t->object().transform().local_scale, (Vec2{0.5f, 0.5f}));
    }
    end_drag_at(-1040, 0);
    EXPECT_EQ(marks_on(), (std::vector<bool>{true, false, true, false, false}));
    // Each mark shows its own dot.
    EXPECT_TRUE(pages->indicators[2]->check_mark->enabled());
    EXPECT_FALSE(pages->indicators[1]->check_mark->enabled());
    EXPECT_NE(&pages->indicators[2]->check_mark->object(),
              &pages->indicators[0]->check_mark->object());
}

TEST_F(Paging, MarksComeAndGoFromTheEnd) {
    std::vector<engine::ui::Toggle*> first;
    for (const auto& t : pages->indicators) first.push_back(t.get());
    pages->SetNumberOfPages(3);
    frame();
    ASSERT_EQ(pages->indicators.size(), 3u);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(pages->indicators[i].get(), first[i]);
    EXPECT_EQ(pages->indicatorBase->object().parent()->children().size(), 4u);

    pages->SetCurrentPage(7);
    pages->SetCurrentPage(-1);
    EXPECT_EQ(marks_on(), (std::vector<bool>{true, false, false}));
    pages->SetNumberOfPages(4);
    EXPECT_EQ(marks_on(), (std::vector<bool>{true, false, false, false}));
}

}  // namespace
