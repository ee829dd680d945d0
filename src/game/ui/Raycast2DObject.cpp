/*
 * Turns pointer and touch input into messages and movement in the 2-D world, converting screen
 * points through the main camera. Raycast2DObject chooses an operation by pointer state and probe
 * sends it to the hit area found there, while CursorChk moves its own transform.
 */
#include "game/ui/Raycast2DObject.hpp"

#include "engine/engine.hpp"
#include "engine/gfx/camera.hpp"
#include "engine/pointer_hit.hpp"

namespace whisk {

void Raycast2DObject::update() {
    const engine::Input& in = engine().input();
    // Held is tested first, so one update sends at most one operation.
    if (in.pointer_held()) {
        probe(Drag_Name);
    } else if (in.pointer_released_this_frame()) {
        probe(Tap_Name);
    }
}

void Raycast2DObject::probe(std::string_view op) {
    const engine::Camera* camera = engine::Camera::main(engine());
    if (!camera) return;
    const engine::Vec2 world = camera->screen_to_world(engine().input().pointer_position());
    if (engine::HitArea* hit = engine::HitArea::at(engine(), world)) hit->object().send(op);
}

void CursorChk::update() {
    const auto touches = engine().input().touches();
    if (touches.empty()) return;
    const engine::Touch& first = touches.front();
    // In other phases the object stays where it last was.
    if (first.phase == engine::TouchPhase::Began || first.phase == engine::TouchPhase::Moved)
        tapMove(first.position);
}

void CursorChk::tapMove(engine::Vec2 xy) {
    const engine::Camera* camera = engine::Camera::main(engine());
    if (!camera) return;
    const engine::Vec2 world = camera->screen_to_world(xy);
    transform().set_position({world.x, world.y, 0});
}

}  // namespace whisk
