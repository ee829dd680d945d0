/*
 * Derives draw order or depth from an object's height, each frame or once in awake.
 */
#include "game/ui/SpriteLayer.hpp"

namespace whisk {

int SpriteLayer::Order(float world_y) {
    const float scaled = world_y * 1000.f;
    // The cast cuts toward zero: 2.5 gives -2500, but -0.0004 gives 0.
    return -static_cast<int>(scaled);
}

void SpriteLayer::awake() {
    _rendere = object().get<engine::SpriteRenderer>();
}

void SpriteLayer::update() {
    if (engine::SpriteRenderer* r = _rendere.get())
        r->sorting_order = Order(transform().position().y);
}

void SpriteKasanariLoad::awake() {
    engine::Vec3& p = transform().local_position;
    // With the defaults, y 3 gives z 3 - 10 = -7.
    p.z = p.y * _double + _smallZ;
}

void SpriteKasanariUpdate::update() {
    engine::Vec3& p = transform().local_position;
    p.z = p.y;
}

}  // namespace whisk
