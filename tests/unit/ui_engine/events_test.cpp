// The pointer's way through the UI: which object takes each event, and in which order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "engine/ui/blocker.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/events.hpp"
#include "engine/ui/graphic.hpp"
#include "support/finger.hpp"

namespace {

using engine::Engine;
using engine::GameObject;
using engine::Vec2;
namespace ui = engine::ui;

// Writes every event it takes as "name.kind", with the pressed object where there is one.
class Recorder : public engine::Component,
                 public ui::PointerDownHandler,
                 public ui::PointerUpHandler,
                 public ui::PointerClickHandler,
                 public ui::BeginDragHandler,
                 public ui::DragHandler,
                 public ui::EndDragHandler,
                 public ui::DropHandler,
                 public ui::PointerEnterHandler,
                 public ui::PointerExitHandler {
  public:
    // Keeps a reference, so several recorders can write into one log and the order between objects
    // shows up as well.
    explicit Recorder(std::vector<std::string>& log) : log_(log) {}
    void on_pointer_down(const ui::PointerEvent& e) override { note("down", e); }
    void on_pointer_up(const ui::PointerEvent& e) override { note("up", e); }
    void on_pointer_click(const ui::PointerEvent& e) override { note("click", e); }
    void on_begin_drag(const ui::PointerEvent& e) override { note("begin", e); }
    void on_drag(const ui::PointerEvent& e) override { note("drag", e); }
    void on_end_drag(const ui::PointerEvent& e) override { note("end", e); }
    void on_drop(const ui::PointerEvent& e) override { note("drop", e); }
    void on_pointer_enter(const ui::PointerEvent& e) override { note("enter", e); }
    void on_pointer_exit(const ui::PointerEvent& e) override { note("exit", e); }

  private:
    // A line reads "Slot.drop@Source" when a press is known and "Slot.exit" when e.pressed is
    // empty.
    void note(const char* kind, const ui::PointerEvent& e) {
        std::string line = object().name() + "." + kind;
        if (GameObject* p = e.pressed.get()) line += "@" + p->name();
        // Equal lines in a row are written once, so the expected lists do not depend on how often
        // a drag is repeated. A repeat after some other line is kept.
        if (log_.empty() || log_.back() != line) log_.push_back(line);
    }
    std::vector<std::string>& log_;
};

class PointerEvents : public testing::Test {
  protected:
    // eng is declared before canvas, so it already exists when the canvas is created in it.
    PointerEvents() : canvas(ui::create_canvas(eng, "Canvas").object()) {}

    // A hit target of 200 x 200 centred at (x, y) on the screen.
    GameObject& target(GameObject& parent, std::string name, float x, float y) {
        // The position given to create is relative to the parent, so its origin is taken off. A
        // row at (300, 300) in a list at (300, 300) gets (0, 0). This holds for parents without
        // scale or rotation.
        Vec2 origin = parent.transform().to_world({0, 0});
        GameObject& o =
            ui::create(parent, std::move(name), {200, 200}, {x - origin.x, y - origin.y});
        // The graphic is what a raycast finds; the handlers are added by each test.
        o.add<ui::Image>();
        return o;
    }
    // The step comes first because end_frame clears what was pressed or released in this frame.
    void frame() {
        eng.step(1.f / 60);
        eng.input().end_frame();
    }
    test_support::Finger finger{eng};

    Engine eng;
    GameObject& canvas;
    std::vector<std::string> log;
};

TEST_F(PointerEvents, ATapEntersPressesReleasesClicksAndLeaves) {
    GameObject& a = target(canvas, "A", 200, 300);
    a.add<Recorder>(log);
    finger.press({210, 310});
    finger.release({210, 310});
    // The pointer arrives before there is a press and leaves after the press is over, so enter and
    // exit carry no pressed object. Exit comes though the finger never moved off A, since a lifted
    // finger is over nothing.
    EXPECT_EQ(log,
              (std::vector<std::string>{"A.enter", "A.down@A", "A.up@A", "A.click@A", "A.exit"}));
}

TEST_F(PointerEvents, ADragSendsUpThenDropThenEndDragAndNoClick) {
    GameObject& source = target(canvas, "Source", 200, 300);
    GameObject& slot = target(canvas, "Slot", 500, 300);
    source.add<Recorder>(log);
    slot.add<Recorder>(log);
    finger.press({200, 300});
    finger.move({205, 300});  // under the drag threshold: no drag yet
    // Source covers x 100 to 300 and Slot 400 to 600, so 350 lies in the gap: Source is left, and
    // the same move starts the drag.
    finger.move({350, 300});
    finger.move({500, 300});
    finger.release({500, 300});
    // Slot.enter stands between the two drag lines, which is why both are in the log. The source
    // hears up before the slot hears drop, and its end comes last, so a drop handler runs while
    // the drag is still open.
    EXPECT_EQ(log,
              (std::vector<std::string>{
                  "Source.enter", "Source.down@Source", "Source.exit@Source", "Source.begin@Source",
                  "Source.drag@Source", "Slot.enter@Source", "Source.drag@Source",
                  "Source.up@Source", "Slot.drop@Source", "Source.end@Source", "Slot.exit"}));
}

TEST_F(PointerEvents, AnEventGoesToTheNearestObjectAboveThatTakesIt) {
    GameObject& button = target(canvas, "Button", 300, 300);
    int clicks = 0;
    button.add<ui::Button>().on_click([&] { ++clicks; });
    // The label covers the button and takes hits, but handles nothing itself.
    GameObject& label = ui::create(button, "Label", {200, 200});
    label.add<ui::Image>();
    finger.press({300, 300});
    // The raycast hits the label, but the press belongs to the ancestor that handles it.
    EXPECT_EQ(ui::EventSystem::of(eng).pointer().pressed.get(), &button);
    finger.release({300, 300});
    EXPECT_EQ(clicks, 1);

    // Released somewhere else, it is no click.
    finger.press({300, 300});
    // The button spans 200 to 400 both ways, so this release is over a different place than the
    // press.
    finger.release({600, 900});
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerEvents, ADragTakesThePressFromAButtonInsideIt) {
    GameObject& list = target(canvas, "List", 300, 300);
    list.add<Recorder>(log);
    // The row fills the same square as the list, so the list gets its events only by way of its
    // child.
    GameObject& row = target(list, "Row", 300, 300);
    int clicks = 0;
    auto& button = row.add<ui::Button>().on_click([&] { ++clicks; });
    finger.press({300, 300});
    EXPECT_TRUE(button.pressed());
    // The finger is still over the row, at y 360 of 200 to 400. The button loses the press because
    // the list takes the drag, not because the pointer left it.
    finger.move({300, 360});
    EXPECT_FALSE(button.pressed());
    finger.release({300, 360});
    EXPECT_EQ(clicks, 0);
    // There is no List.down, as the row's button took it. The begin event still names the row;
    // after that the press is dropped, so the later lines have no pressed object. The list also
    // takes the drop, being under the finger at the release.
    EXPECT_EQ(log, (std::vector<std::string>{"List.enter", "List.begin@Row", "List.drag",
                                             "List.drop", "List.end", "List.exit"}));
}

TEST_F(PointerEvents, WhatTakesHitsAndWhatLetsThemThrough) {
    GameObject& under = target(canvas, "Under", 360, 640);
    int clicks = 0;
    under.add<ui::Button>().on_click([&] { ++clicks; });
    auto tap = [&] {
        finger.press({360, 640});
        finger.release({360, 640});
    };

    // A floating copy in a group that lets hits through, as a dragged picture is.
    GameObject& copy = target(canvas, "Copy", 360, 640);
    auto& group = copy.add<ui::CanvasGroup>();
    group.blocks_raycasts = false;
    tap();
    EXPECT_EQ(clicks, 1);

    // The same copy blocking: the button beneath is covered.
    group.blocks_raycasts = true;
    tap();
    EXPECT_EQ(clicks, 1);
    // Out of the way, so that the next tap tests the group on the button alone.
    copy.set_active(false);

    // Not interactable through a group above it.
    under.add<ui::CanvasGroup>().interactable = false;
    tap();
    EXPECT_EQ(clicks, 1);
    under.get<ui::CanvasGroup>()->interactable = true;

    // A full-screen blocker on top takes every press.
    GameObject& blocker = ui::create(canvas, "Blocker");
    // No size is given for the object, yet the raycast at (10, 10) below finds it: the component
    // itself makes it cover the screen.
    blocker.add<ui::InputBlocker>();
    EXPECT_EQ(ui::EventSystem::of(eng).raycast({10, 10}), blocker.get<ui::Graphic>());
    tap();
    EXPECT_EQ(clicks, 1);
    blocker.set_active(false);
    tap();
    EXPECT_EQ(clicks, 2);
}

TEST_F(PointerEvents, AHoleMaskLetsPressesThroughItsHoleOnly) {
    GameObject& inside = target(canvas, "Inside", 200, 300);
    GameObject& outside = target(canvas, "Outside", 500, 300);
    int in_clicks = 0, out_clicks = 0;
    inside.add<ui::Button>().on_click([&] { ++in_clicks; });
    outside.add<ui::Button>().on_click([&] { ++out_clicks; });
    GameObject& mask_object = ui::create(canvas, "Mask");
    auto& mask = mask_object.add<ui::HoleMask>();
    mask.around = inside.get<ui::RectTransform>();
    // Inside spans x 100 to 300, so with the margin the hole runs from 90 to 310.
    mask.margin = 10;

    for (Vec2 p : {Vec2{200, 300}, Vec2{500, 300}, Vec2{295, 300}}) {
        finger.press(p);
        finger.release(p);
    }
    EXPECT_EQ(in_clicks, 2);  // the centre, and inside the margin at x 295
    EXPECT_EQ(out_clicks, 0);
    EXPECT_EQ(ui::EventSystem::of(eng).raycast({500, 300}), &mask);
    // 315 is just past the hole's edge at 310, so the mask itself is hit.
    EXPECT_EQ(ui::EventSystem::of(eng).raycast({315, 300}), &mask);

    // The hole follows its control.
    inside.transform().local_position.x += 300;
    finger.press({500, 300});
    finger.release({500, 300});
    EXPECT_EQ(out_clicks, 1);
}

TEST_F(PointerEvents, ButtonsSendTheirOperationAndTintWhilePressed) {
    // Its operation takes an argument, so the total shows that the 5 given to bind arrives with
    // the click.
    class Counter : public engine::Component {
      public:
        Counter() { answer("Add", &Counter::Add); }
        void Add(int n) { total += n; }
        int total = 0;
    };
    GameObject& target_object = eng.create("Target");
    auto& counter = target_object.add<Counter>();
    GameObject& b = target(canvas, "Button", 300, 300);
    auto& button = b.add<ui::Button>();
    button.bind(target_object, "Add", 5);
    // Asking for the base type finds the Image that target() added.
    auto& image = *b.get<ui::Graphic>();

    finger.press({300, 300});
    EXPECT_EQ(image.tint, button.pressed_color);
    finger.release({300, 300});
    EXPECT_EQ(image.tint, engine::Color{});
    EXPECT_EQ(counter.total, 5);

    button.interactable = false;
    // interactable is a plain field, so the tint is looked at only after a frame has given the
    // button the chance to apply it.
    frame();
    EXPECT_EQ(image.tint, button.disabled_color);
    finger.press({300, 300});
    finger.release({300, 300});
    EXPECT_EQ(counter.total, 5);
}

}  // namespace
