/*
 * Slides two groups of panels by tweening their local x, and removes its own object a fixed time
 * after the first pointer press. Both fades go through moveAction, which works from where a panel
 * stands at the time of the call.
 */
#include "game/ui/UIController.hpp"

#include "engine/engine.hpp"
#include "engine/tween/tween.hpp"

namespace whisk {
namespace {

constexpr float kLeaveSeconds = 1.5f;

}  // namespace

void UIController::start() {
    fadeIn();
}

void UIController::update() {
    if (!engine().input().pointer_pressed_this_frame()) return;
    fadeOut();
    if (_leaving) return;
    _leaving = true;
    // Later presses repeat the slide out but return above, so the removal is scheduled once.
    invoke(kLeaveSeconds, [this] { DestroySelf(); });
}

void UIController::fadeIn() {
    for (const auto& o : Left) moveAction(o.get(), true, true);
    for (const auto& o : Right) moveAction(o.get(), true, false);
}

void UIController::fadeOut() {
    for (const auto& o : Left) moveAction(o.get(), false, true);
    for (const auto& o : Right) moveAction(o.get(), false, false);
}

void UIController::moveAction(engine::GameObject* pObj, bool isIn, bool isLeft) {
    if (!pObj) return;
    engine::Vec3& at = pObj->transform().local_position;
    const engine::Vec3 edge{isLeft ? -EDGE : EDGE, at.y, at.z};
    engine::Vec3 to = edge;
    if (isIn) {
        // The target is saved before the panel jumps: with EDGE 5, a left panel at x -2 is put at
        // -5 and slides to -2.
        to = at;
        at = edge;
    }
    engine::tweens(engine()).move_local_to(*pObj, to, {.duration = TIME});
}

void UIController::DestroySelf() {
    object().destroy();
}

}  // namespace whisk
