#pragma once
// A scroll view: drag its content within the viewport, vertically, horizontally or both. Let go,
// the content glides on (inertia) and, when elastic, springs back inside the bounds it was pulled
// past. Components on the same object take its begin and end drag events too (with the pointer's
// delta), as a paging scroller does.
#include <functional>
#include <memory>
#include <vector>

#include "engine/ui/events.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine::ui {

class ScrollRect : public Component,
                   public PointerDownHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler {
  public:
    enum class Movement { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // null: this object's rectangle
    bool horizontal = true;
    bool vertical = true;
    Movement movement = Movement::Elastic;
    float elasticity = 0.1f;  // seconds to spring back
    bool inertia = true;
    float deceleration_rate = 0.135f;  // share of the speed kept after a second

    // 0 at the left or bottom end, 1 at the right or top end.
    Vec2 normalized_position() const;
    void set_normalized_position(Vec2 p);
    float horizontal_normalized_position() const { return normalized_position().x; }
    float vertical_normalized_position() const { return normalized_position().y; }
    void set_horizontal_normalized_position(float x);
    void set_vertical_normalized_position(float y);

    Vec2 velocity() const { return velocity_; }
    void stop_movement() { velocity_ = {}; }
    bool dragging() const { return dragging_; }

    // Called with the normalised position whenever the content moved or changed size.
    ScrollRect& on_value_changed(std::function<void(Vec2)> fn);

    void on_pointer_down(const PointerEvent& e) override;
    void on_begin_drag(const PointerEvent& e) override;
    void on_drag(const PointerEvent& e) override;
    void on_end_drag(const PointerEvent& e) override;
    std::shared_ptr<Component> clone() const override;
    void remap_references(const CloneMap& copies) override;

  protected:
    void late_update() override;

  private:
    struct Bounds {
        Rect view, content;
    };
    RectTransform* view_rect() const;
    Bounds bounds() const;
    Vec2 offset(const Bounds& b, Vec2 delta) const;
    Vec2 local_cursor(Vec2 screen) const;
    void set_content_position(Vec2 p);
    void report_if_changed();

    Vec2 velocity_;
    bool dragging_ = false;
    Vec2 cursor_start_;
    Vec2 content_start_;
    Vec2 prev_position_;
    Rect prev_view_, prev_content_;
    bool has_prev_ = false;
    std::vector<std::function<void(Vec2)>> on_change_;
};

}  // namespace engine::ui
