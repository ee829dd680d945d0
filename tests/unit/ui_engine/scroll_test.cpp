// Scroll views: dragging, the bounds, springing back and gliding on.
#include <gtest/gtest.h>

#include <vector>

#include "engine/engine.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "support/finger.hpp"

namespace {

using engine::Engine;
using engine::GameObject;
using engine::Vec2;
namespace ui = engine::ui;

// A 300 x 300 view centred on the screen over a 900-high list whose top starts at the view's top.
class Scrolling : public testing::Test {
  protected:
    Scrolling() {
        GameObject& canvas = ui::create_canvas(eng, "Canvas").object();
        GameObject& view = ui::create(canvas, "View", {300, 300});
        view.add<ui::Image>();
        view.add<ui::RectMask>();
        GameObject& list = ui::create(view, "Content");
        content = list.get<ui::RectTransform>();
        content->set_anchors({0, 1}, {1, 1});
        content->set_pivot({0.5f, 1});
        content->set_size_delta({0, 900});
        content->set_anchored_position({0, 0});
        scroll = &view.add<ui::ScrollRect>();
        scroll->content = content;
        scroll->horizontal = false;
        scroll->on_value_changed([this](Vec2 p) { reported.push_back(p.y); });
    }
    void frame() {
        eng.step(1.f / 60);
        eng.input().end_frame();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    // A drag in `steps` frames from the view's centre by dy, then the release.
    void drag(float dy, int steps = 10) { finger.drag({360, 640}, {360, 640 + dy}, steps); }
    test_support::Finger finger{eng};
    float offset() const { return content->anchored_position().y; }

    Engine eng;
    ui::RectTransform* content = nullptr;
    ui::ScrollRect* scroll = nullptr;
    std::vector<float> reported;
};

TEST_F(Scrolling, DraggingMovesTheContentAndReportsThePosition) {
    scroll->inertia = false;
    EXPECT_FLOAT_EQ(scroll->vertical_normalized_position(), 1);
    drag(200);
    // The drag starts once past the threshold, so the content follows the rest of the way.
    EXPECT_NEAR(offset(), 200 - 20, 1e-3);
    EXPECT_NEAR(scroll->vertical_normalized_position(), 1 - 180.f / 600, 1e-4);
    ASSERT_FALSE(reported.empty());
    EXPECT_NEAR(reported.back(), scroll->vertical_normalized_position(), 1e-4);

    scroll->set_vertical_normalized_position(0);
    EXPECT_NEAR(offset(), 600, 1e-3);  // the list's bottom on the view's bottom
}

TEST_F(Scrolling, ElasticContentStretchesPastItsEndAndSpringsBack) {
    scroll->inertia = false;
    drag(-300);  // pulling the top of the list down, past its end
    float stretched = offset();
    EXPECT_LT(stretched, 0);
    EXPECT_GT(stretched, -280);  // it follows less than the finger
    frames(60);
    EXPECT_NEAR(offset(), 0, 0.5);
    EXPECT_EQ(scroll->velocity().y, 0);
}

TEST_F(Scrolling, ClampedContentStopsAtItsEnds) {
    scroll->movement = ui::ScrollRect::Movement::Clamped;
    scroll->inertia = false;
    drag(-300);
    EXPECT_NEAR(offset(), 0, 1e-3);
    drag(2000);
    EXPECT_NEAR(offset(), 600, 1e-3);
}

TEST_F(Scrolling, AFlickGlidesOnAndSlowsToAStop) {
    drag(240, 3);
    float released = offset();
    EXPECT_GT(scroll->velocity().y, 100);
    frames(10);
    EXPECT_GT(offset(), released + 20);
    scroll->stop_movement();
    float stopped = offset();
    frames(5);
    EXPECT_NEAR(offset(), stopped, 1e-3);

    // Left alone it slows down and comes to rest inside the bounds.
    drag(150, 2);
    frames(600);
    EXPECT_EQ(scroll->velocity().y, 0);
    EXPECT_LE(offset(), 600 + 1e-3);
}

}  // namespace
