#pragma once
// Drag and drop of UI pictures. Pressing a Draggable makes a floating copy of its picture that
// follows the pointer a little above the finger; let go anywhere, the copy flies back to the
// picture and vanishes there; let go over a Droppable, it vanishes on the spot. The picture
// itself never moves.
#include <memory>

#include "engine/math.hpp"
#include "engine/object.hpp"
#include "engine/ui/events.hpp"
#include "engine/ui/rect_transform.hpp"

namespace whisk {

// On a floating copy: flies it to a point and destroys it there. A copy flies home once, and
// a copy already destroyed (by a drop) does not fly at all.
class Move_End : public engine::Component {
  public:
    // Straight and linear, at 900 screen pixels a second.
    void Tween_Start(engine::Vec3 start_obj);

  private:
    bool _started = false;
};

class Draggable : public engine::Component,
                  public engine::ui::PointerDownHandler,
                  public engine::ui::PointerUpHandler,
                  public engine::ui::BeginDragHandler,
                  public engine::ui::DragHandler,
                  public engine::ui::EndDragHandler {
  public:
    engine::Vec2 draggingOffset{0, 40};  // screen offset from the pointer to the copy
    engine::ObjectRef draggingObject;    // the floating copy
    engine::Ref<engine::ui::RectTransform> _draggingPlane;  // the canvas the copy lives on
    engine::Vec3 _tap_path;                                 // where the copy flies back to
    engine::Ref<Move_End> _move_End;

    void UpdateDraggingObjectPos(const engine::ui::PointerEvent& pointerEventData);
    // Sends the copy home.
    void obj_return();
    void Drag_Destroy();

    void on_pointer_down(const engine::ui::PointerEvent& e) override { drag_start(e); }
    void on_begin_drag(const engine::ui::PointerEvent& e) override { drag_start(e); }
    void on_drag(const engine::ui::PointerEvent& e) override { UpdateDraggingObjectPos(e); }
    void on_end_drag(const engine::ui::PointerEvent&) override { obj_return(); }
    void on_pointer_up(const engine::ui::PointerEvent&) override { obj_return(); }

  protected:
    void start() override;

  private:
    void drag_start(const engine::ui::PointerEvent& e);
};

// A drop here removes the floating copy of the picture the drag began on.
class Droppable : public engine::Component, public engine::ui::DropHandler {
  public:
    void on_drop(const engine::ui::PointerEvent& e) override;
};

}  // namespace whisk
