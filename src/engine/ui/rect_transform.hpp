#pragma once
// The rectangle of a UI object, laid out in its parent's rectangle.
//
// Anchors are shares of the parent's rectangle (0 its left or bottom edge, 1 its right or top
// edge). With both anchors at one point the size is the size delta; with the anchors apart the
// rectangle stretches with the parent, the size delta adding to the anchors' span. The pivot is
// the point of the rectangle (as a share of its size) that the transform's position places; the
// anchored position is the pivot's offset from the anchors' reference point. Units are canvas
// pixels, y up.
//
// The transform's local position is the truth, so tweens and code may move UI objects like any
// other; the anchored position is read from it. Resizing a rectangle keeps the anchored
// positions of the rectangles inside it. A top-level object's parent rectangle is the screen;
// a parent without a rectangle counts as an empty one at its origin.
#include <memory>

#include "engine/math.hpp"
#include "engine/object.hpp"

namespace engine::ui {

class RectTransform : public Component {
  public:
    Vec2 anchor_min() const { return anchor_min_; }
    Vec2 anchor_max() const { return anchor_max_; }
    Vec2 pivot() const { return pivot_; }
    // Both keep the anchored position, as a layout tool expects.
    void set_anchors(Vec2 min, Vec2 max);
    void set_pivot(Vec2 pivot);
    // Anchors at 0 and 1 with no offsets: the whole of the parent.
    void stretch();

    Vec2 anchored_position() const;
    void set_anchored_position(Vec2 p);
    Vec2 size_delta() const { return size_delta_; }
    void set_size_delta(Vec2 d);
    // The rectangle's width and height.
    Vec2 size() const;
    void set_size(Vec2 size);
    // The lower-left corner's offset from the lower-left anchor, and the upper-right corner's
    // from the upper-right anchor.
    Vec2 offset_min() const;
    Vec2 offset_max() const;
    void set_offset_min(Vec2 v);
    void set_offset_max(Vec2 v);

    // The rectangle in its own local space (x, y the lower-left corner, relative to the pivot).
    Rect rect() const;
    // Corners bottom-left, top-left, top-right, bottom-right: in local space, and in canvas
    // space (screen points for a screen canvas).
    void local_corners(Vec2 out[4]) const;
    void world_corners(Vec2 out[4]) const;
    // The axis-aligned bounds of the world corners.
    Rect world_bounds() const;
    bool contains(Vec2 screen_point) const;

    std::shared_ptr<Component> clone() const override;
    bool is_behaviour() const override { return false; }

  private:
    Rect parent_rect() const;
    Vec2 anchor_reference(const Rect& parent) const;
    void place(Vec2 anchored, const Rect& parent);
    Vec2 anchored_in(const Rect& parent) const;

    Vec2 anchor_min_{0.5f, 0.5f};
    Vec2 anchor_max_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 size_delta_{100, 100};
};

// The object's rectangle, added when it has none.
RectTransform& rect_of(GameObject& object);

}  // namespace engine::ui
