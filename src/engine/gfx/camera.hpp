#pragma once
// The world camera: orthographic, y up, in world units. It looks at the world around its
// object's position; `size` is half the height it shows, so with the default 6.4 one world unit
// is 100 screen pixels and the 720 x 1280 screen shows 7.2 x 12.8 units.
//
// Screen points are logical pixels of the 720 x 1280 screen, origin at the bottom-left corner,
// y up: the space of the pointer and of the UI canvas.
#include "engine/math.hpp"
#include "engine/object.hpp"

#include <vector>

namespace engine {

constexpr int kScreenWidth = 720;
constexpr int kScreenHeight = 1280;

class Camera : public Component {
  public:
    static constexpr const char* kMainTag = "MainCamera";

    float size = 6.4f;
    // The colour behind the world.
    Color background = Color::rgb(0xf6ecdc);

    // The active camera tagged "MainCamera", or else the first active camera; null when none.
    static Camera* main(const Engine& engine);

    float pixels_per_unit() const { return size > 0 ? kScreenHeight / (2 * size) : 0; }
    Vec2 world_to_screen(Vec2 world) const;
    Vec2 screen_to_world(Vec2 screen) const;
    // The world rectangle it shows.
    Rect view() const;

  protected:
    void on_enable() override;
    void on_disable() override;

  private:
    // The cameras on active objects, in the order they came on: main() is asked every frame by
    // many figures, and a short list serves it without a walk through every object.
    static inline std::vector<Camera*> live_;
};

}  // namespace engine
