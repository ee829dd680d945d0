/*
 * Tests world points against box and circle areas; the topmost pick relies on each area's own
 * contains, so it works for either shape.
 */
#include "engine/pointer_hit.hpp"

#include <algorithm>
#include <cmath>

#include "engine/engine.hpp"
#include "engine/gfx/sprite_renderer.hpp"

namespace engine {

bool BoxHitArea::contains(Vec2 world) const {
    // Going to local space first lets a turned box be tested with two plain comparisons; points on
    // the edge count.
    Vec2 p = transform().to_local(world) - offset;
    return std::abs(p.x) <= size.x / 2 && std::abs(p.y) <= size.y / 2;
}

bool CircleHitArea::contains(Vec2 world) const {
    Vec2 centre = transform().to_world(offset);
    Vec2 s = transform().lossy_scale();
    // Absolute values keep a mirrored object's radius positive: radius 0.5 at scales 2 and -3
    // gives 1.5.
    float r = radius * std::max(std::abs(s.x), std::abs(s.y));
    return (world - centre).length() <= r;
}

HitArea* HitArea::at(const Engine& engine, Vec2 world) {
    HitArea* best = nullptr;
    int best_order = 0;
    float best_z = 0;
    for (HitArea* h : engine.find_components<HitArea>()) {
        if (!h->active_and_enabled() || !h->contains(world)) continue;
        auto* sr = h->object().get<SpriteRenderer>();
        // Without a sprite renderer the area ranks as order 0, above a sprite at -1.
        int order = sr ? sr->sorting_order : 0;
        float z = h->transform().position().z;
        // The !best test lets a first hit with a negative order in; <= gives full ties to the
        // later area.
        if (!best || order > best_order || (order == best_order && z <= best_z)) {
            best = h;
            best_order = order;
            best_z = z;
        }
    }
    return best;
}

}  // namespace engine
