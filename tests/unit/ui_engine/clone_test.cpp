// A copied control works its own copy: references inside the copied tree follow the copy, and
// references outside it stay.
#include <gtest/gtest.h>

#include "engine/engine.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/scroll_rect.hpp"

namespace {

using engine::GameObject;
namespace ui = engine::ui;

// Counts how often its operation ran, on this instance alone. clone() uses the copy constructor,
// so the constructor that registers "Hit" does not run for a copy: the registration has to come
// along with the base class, and it must then act on the copy.
class Counter : public engine::Component {
  public:
    int hits = 0;
    Counter() { answer("Hit", &Counter::Hit); }
    void Hit() { ++hits; }
    std::shared_ptr<Component> clone() const override { return std::make_shared<Counter>(*this); }
};

TEST(CopiedControls, ReferencesInsideTheTreeFollowTheCopy) {
    engine::Engine eng;
    GameObject& canvas = ui::create_canvas(eng, "Canvas").object();
    GameObject& outside = eng.create("Outside");
    auto& outside_counter = outside.add<Counter>();

    GameObject& cell = ui::create(canvas, "Cell");
    auto& cell_counter = cell.add<Counter>();
    GameObject& mark = ui::create(cell, "Mark");
    auto& mark_image = mark.add<ui::Image>();
    GameObject& knob = ui::create(cell, "Knob");
    knob.add<ui::Image>();
    auto& button = knob.add<ui::Button>();
    // Both targets answer to the same name, so a single click tells whether each one was followed
    // or kept.
    button.bind(cell, "Hit").bind(outside, "Hit");
    auto& toggle = cell.add<ui::Toggle>();
    toggle.check_mark = &mark_image;
    GameObject& content = ui::create(cell, "Content");
    auto& scroll = cell.add<ui::ScrollRect>();
    scroll.content = content.get<ui::RectTransform>();

    // The clone is taken after every reference is set and before any click, so its counter starts
    // at 0.
    GameObject& copy = canvas.add_child(cell.clone());
    GameObject* copy_knob = copy.find("Knob");
    ASSERT_NE(copy_knob, nullptr);
    ASSERT_NE(copy.get<Counter>(), nullptr);
    copy_knob->get<ui::Button>()->click();
    // One click on the copy's knob gives 1, 0, 1: the copied cell, not the original, and the
    // shared outside object.
    EXPECT_EQ(copy.get<Counter>()->hits, 1);
    EXPECT_EQ(cell_counter.hits, 0);
    EXPECT_EQ(outside_counter.hits, 1);

    EXPECT_EQ(copy.get<ui::Toggle>()->check_mark.get(), copy.find("Mark")->get<ui::Image>());
    EXPECT_EQ(copy.get<ui::ScrollRect>()->content.get(),
              copy.find("Content")->get<ui::RectTransform>());
    // The original keeps its own.
    EXPECT_EQ(toggle.check_mark.get(), &mark_image);
}

}  // namespace
