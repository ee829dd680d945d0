/*
 * Builds the common UI pieces on objects the caller supplies or under a given parent. Each helper
 * adds its component, sets it up and returns a reference, so a caller can adjust the result
 * further. Graphics made here refuse pointer hits by default, which keeps decoration from covering
 * the buttons beneath; a picture meant to be pressed has to ask for hits.
 */
#include "game/ui/Layout.hpp"

#include <utility>
#include <vector>

#include "engine/gfx/animator.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/ui/MySpriteManager.hpp"

namespace whisk::layout {

namespace ui = engine::ui;
using engine::GameObject;

GameObject& Stretched(GameObject& parent, std::string name) {
    GameObject& o = ui::create(parent, std::move(name));
    ui::rect_of(o).stretch();
    return o;
}

ui::Image& Picture(GameObject& o, std::string_view sheet, std::string_view name, bool hits) {
    auto& image = o.add<ui::Image>(MySpriteSheetManager::Picture(sheet, name));
    image.raycast_target = hits;
    return image;
}

ui::Image& Look(GameObject& o, const engine::Sprite& sprite) {
    auto& image = o.add<ui::Image>(sprite);
    image.raycast_target = false;
    return image;
}

ui::Text& Label(GameObject& o, std::string text, float size, uint32_t colour, bool bold) {
    auto& t = o.add<ui::Text>(std::move(text), size);
    t.color = engine::Color::rgb(colour);
    t.bold = bold;
    t.h_align = engine::HAlign::Center;
    t.v_align = engine::VAlign::Middle;
    t.raycast_target = false;
    return t;
}

void Set_Text(const engine::Ref<ui::Text>& label, std::string text) {
    if (ui::Text* t = label.get()) t->text = std::move(text);
}

ui::Button& Button(GameObject& o, const BuildContext& ctx, GameObject& target,
                   std::string operation, engine::Value argument) {
    // The touch sound is prepared on the button's own object, which is also where the first
    // binding sends its message; the target only receives the operation.
    ctx.Touch_Sound(o);
    return o.add<ui::Button>()
        .bind(o, "PlaySE_touch")
        .bind(target, std::move(operation), std::move(argument));
}

GameObject& Loading_Paws(GameObject& parent, engine::Vec2 position) {
    GameObject& o = ui::create(parent, "Loading", {200, 80}, position);
    // The first step doubles as the still picture, so the object already has an image when the
    // animator is added.
    Picture(o, "Loading", "Loading_0");
    std::vector<engine::Sprite> steps;
    for (int i = 0; i < 4; ++i)
        steps.push_back(MySpriteSheetManager::Picture("Loading", "Loading_" + std::to_string(i)));
    o.add<engine::Animator>().add_clip(0, engine::AnimationClip::sequence(std::move(steps), 4));
    return o;
}

}  // namespace whisk::layout
