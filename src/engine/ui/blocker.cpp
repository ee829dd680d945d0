/*
 * Graphics that cover their parent, one filling it whole and one leaving an opening. The mask's
 * hit() and paint() both take the opening from current_hole(), so what the player sees and where
 * presses go through stay in step.
 */
#include "engine/ui/blocker.hpp"

#include <algorithm>

namespace engine::ui {

void InputBlocker::awake() {
    rect().stretch();
}

void InputBlocker::paint(PaintContext& ctx) {
    ctx.fill(local_rect(), final_color());
}

void HoleMask::awake() {
    rect().stretch();
}

Rect HoleMask::current_hole() const {
    RectTransform* target = around.get();
    if (!target) return hole;
    Rect b = target->world_bounds();
    return {b.x - margin, b.y - margin, b.w + 2 * margin, b.h + 2 * margin};
}

bool HoleMask::hit(Vec2 local) const {
    if (!local_rect().contains(local)) return false;
    // The hole is in screen points, hence the change from local to world space.
    return !current_hole().contains(transform().to_world(local));
}

void HoleMask::paint(PaintContext& ctx) {
    Rect r = local_rect();
    Rect h = current_hole();
    Vec2 a = ctx.to_local({h.x, h.y}), b = ctx.to_local({h.x + h.w, h.y + h.h});
    // Clamping keeps a hole partly or wholly outside the mask from giving a band a negative size.
    float hx0 = std::clamp(std::min(a.x, b.x), r.x, r.x + r.w);
    float hx1 = std::clamp(std::max(a.x, b.x), r.x, r.x + r.w);
    float hy0 = std::clamp(std::min(a.y, b.y), r.y, r.y + r.h);
    float hy1 = std::clamp(std::max(a.y, b.y), r.y, r.y + r.h);
    Color c = final_color();
    // Four bands around the hole: below, above, and the two sides between them.
    ctx.fill({r.x, r.y, r.w, hy0 - r.y}, c);
    ctx.fill({r.x, hy1, r.w, r.y + r.h - hy1}, c);
    ctx.fill({r.x, hy0, hx0 - r.x, hy1 - hy0}, c);
    ctx.fill({hx1, hy0, r.x + r.w - hx1, hy1 - hy0}, c);
}

}  // namespace engine::ui
