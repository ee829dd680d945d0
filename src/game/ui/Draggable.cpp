/*
 * Drives the floating copy of a picture through a drag. A press or the start of a drag builds a
 * fresh clone on the nearest parent canvas, drag events move it, and letting go hands it to its
 * own Move_End, which outlives the gesture. One gesture can deliver both pointer-up and end-drag,
 * so the return may be asked for twice and only the first request counts.
 */
#include "game/ui/Draggable.hpp"

#include "engine/engine.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/canvas.hpp"

namespace whisk {
namespace {

constexpr float kReturnSpeed = 900;  // screen pixels a second

}  // namespace

// ---- Move_End ----

void Move_End::Tween_Start(engine::Vec3 start_obj) {
    // The destroyed check matters after a drop: Drag_Destroy leaves _move_End set, so a later
    // obj_return can still reach a mover whose object is already going.
    if (_started || object().destroyed()) return;
    _started = true;
    const engine::Vec3 from = transform().position();
    // Measured in x and y only, so depth doesn't lengthen the flight: 450 pixels away takes 0.5
    // seconds.
    const float distance = (start_obj.xy() - from.xy()).length();
    engine::tweens(engine()).move_to(
        object(), start_obj,
        {.duration = distance / kReturnSpeed, .on_complete = [copy = object().ref()] {
             if (copy) copy->destroy();
         }});
}

// ---- Draggable ----

void Draggable::start() {
    _tap_path = transform().position();
}

void Draggable::drag_start(const engine::ui::PointerEvent& e) {
    // Press and drag start both come here; without this the press's copy would stay on the canvas
    // with nothing tracking it.
    Drag_Destroy();
    engine::ui::Canvas* canvas = object().get_in_parent<engine::ui::Canvas>();
    if (!canvas) return;

    // The figure without its behaviours: the picture, its size, colour and scale.
    std::shared_ptr<engine::GameObject> copy = object().clone(false);
    copy->set_name("Dragging Object");
    const engine::Vec2 size = engine::ui::rect_of(object()).size();
    engine::ui::RectTransform& rect = engine::ui::rect_of(*copy);
    rect.set_anchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.set_size(size);
    // Hits go through the copy to the drop targets beneath it.
    auto* group = copy->get<engine::ui::CanvasGroup>();
    if (!group) group = &copy->add<engine::ui::CanvasGroup>();
    group->blocks_raycasts = false;
    _move_End = &copy->add<Move_End>();
    canvas->object().add_child(copy);

    draggingObject = copy.get();
    _draggingPlane = &engine::ui::rect_of(canvas->object());
    // Needs draggingObject and _draggingPlane, set just above; otherwise it returns early and the
    // copy isn't placed under the pointer.
    UpdateDraggingObjectPos(e);
    _tap_path = transform().position();
}

void Draggable::UpdateDraggingObjectPos(const engine::ui::PointerEvent& pointerEventData) {
    engine::GameObject* copy = draggingObject.get();
    engine::ui::RectTransform* plane = _draggingPlane.get();
    if (!copy || !plane) return;
    // Canvas space is screen space: the point needs no camera to land on the canvas.
    const engine::Vec2 at = pointerEventData.position + draggingOffset;
    copy->transform().set_position({at.x, at.y, plane->transform().position().z});
    copy->transform().local_rotation = 0;
}

void Draggable::obj_return() {
    if (Move_End* mover = _move_End.get()) mover->Tween_Start(_tap_path);
}

void Draggable::Drag_Destroy() {
    if (engine::GameObject* copy = draggingObject.get()) copy->destroy();
    draggingObject = nullptr;
}

// ---- Droppable ----

void Droppable::on_drop(const engine::ui::PointerEvent& e) {
    engine::GameObject* source = e.dragged.get();
    if (!source) return;
    if (auto* draggable = source->get<Draggable>()) draggable->Drag_Destroy();
}

}  // namespace whisk
