#pragma once
// Canvases: the screen-space UI, 720 x 1280 canvas pixels with y up, the same space as screen
// points. A top-level canvas fills the screen. Canvases draw in order of `sort_order`, lower
// first, then in hierarchy order; those below 0 draw under the world. A canvas inside another
// draws its part of the tree with its own sort order. Within a canvas, graphics draw in
// hierarchy order, a parent under its children.
//
//   auto& canvas = engine::ui::create_canvas(eng, "MenuCanvas", 10);
//   auto& panel = engine::ui::create(canvas.object(), "Panel", {600, 400});
//   panel.add<engine::ui::Image>().color = engine::Color::rgb(0xfff4e0);
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/gfx/render.hpp"
#include "engine/math.hpp"
#include "engine/object.hpp"
#include "engine/tween/alpha_target.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine::ui {

class Graphic;

class Canvas : public Component {
  public:
    int sort_order = 0;

    std::shared_ptr<Component> clone() const override { return std::make_shared<Canvas>(*this); }
    bool is_behaviour() const override { return false; }

  protected:
    void awake() override;
};

// Fades a part of the UI and decides whether it takes pointer hits.
class CanvasGroup : public Component, public AlphaTarget {
  public:
    float group_alpha = 1;        // multiplies the alpha of every graphic inside
    bool blocks_raycasts = true;  // false: pointer hits go through to what lies beneath
    bool interactable = true;     // false: buttons, toggles and fields inside do not react

    float alpha() const override { return group_alpha; }
    void set_alpha(float a) override { group_alpha = a; }
    std::shared_ptr<Component> clone() const override {
        return std::make_shared<CanvasGroup>(*this);
    }
    bool is_behaviour() const override { return false; }
    bool blocks_controls() const override { return enabled() && !destroyed() && !interactable; }
};

// Clips what lies inside to its rectangle, for drawing and for pointer hits (a scroll view's
// viewport has one).
class RectMask : public Component {
  public:
    std::shared_ptr<Component> clone() const override { return std::make_shared<RectMask>(*this); }
    bool is_behaviour() const override { return false; }
};

// A top-level object with a canvas that fills the screen.
Canvas& create_canvas(Engine& engine, std::string name, int sort_order = 0);
// A UI object under parent: a rectangle of the given size, anchored at the parent's centre and
// placed at `position` from it.
GameObject& create(GameObject& parent, std::string name, Vec2 size = {100, 100},
                   Vec2 position = {});

// Interactable: enabled and no canvas group above it says otherwise.
bool interactable_in_groups(const GameObject& object);

// One graphic as it is drawn and hit-tested.
struct GraphicEntry {
    Graphic* graphic;
    Affine matrix;             // local space to canvas space
    float alpha;               // of the canvas groups above it
    bool blocks;               // no canvas group above it lets hits through
    std::optional<Rect> clip;  // canvas space
};

struct CanvasEntry {
    Canvas* canvas;
    std::vector<GraphicEntry> graphics;  // in drawing order
};

// The active canvases of the loaded scenes in drawing order, as laid out at the end of the last
// frame (FramePainter::settle applies the grid layouts).
std::vector<CanvasEntry> collect_canvases(Engine& engine);

}  // namespace engine::ui
