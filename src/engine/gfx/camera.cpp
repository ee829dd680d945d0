/*
 * Converts between world units and screen pixels around the camera's position, and finds the
 * camera to draw with. Cameras enter a shared list when enabled and leave it when disabled, and
 * main() searches that list.
 */
#include "engine/gfx/camera.hpp"

#include "engine/engine.hpp"

#include <algorithm>

namespace engine {

Camera* Camera::main(const Engine& engine) {
    Camera* first = nullptr;
    for (Camera* c : live_) {
        // The list is shared by all engines, so cameras of others are passed over.
        if (c->object().engine() != &engine || !c->active_and_enabled()) continue;
        if (c->object().tag() == kMainTag) return c;
        if (!first) first = c;
    }
    return first;
}

void Camera::on_enable() {
    live_.push_back(this);
}

void Camera::on_disable() {
    std::erase(live_, this);
}

Vec2 Camera::world_to_screen(Vec2 world) const {
    Vec2 eye = transform().position().xy();
    float ppu = pixels_per_unit();
    return {(world.x - eye.x) * ppu + kScreenWidth * 0.5f,
            (world.y - eye.y) * ppu + kScreenHeight * 0.5f};
}

Vec2 Camera::screen_to_world(Vec2 screen) const {
    Vec2 eye = transform().position().xy();
    float ppu = pixels_per_unit();
    // A size of zero or less gives zero pixels per unit, which must not be divided by.
    if (ppu <= 0) return eye;
    return {(screen.x - kScreenWidth * 0.5f) / ppu + eye.x,
            (screen.y - kScreenHeight * 0.5f) / ppu + eye.y};
}

Rect Camera::view() const {
    Vec2 eye = transform().position().xy();
    float h = size * 2;
    float w = h * kScreenWidth / kScreenHeight;
    return {eye.x - w / 2, eye.y - h / 2, w, h};
}

}  // namespace engine
