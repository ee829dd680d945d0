#pragma once
// A finger on a test's engine. Each step of a gesture is followed by a frame, as the app runs
// them: the engine steps 1/60 s, then the input's frame ends.
#include "engine/engine.hpp"
#include "engine/math.hpp"
#include "engine/ui/rect_transform.hpp"

namespace test_support {

inline void frame(engine::Engine& eng) {
    eng.step(1.f / 60);
    eng.input().end_frame();
}

class Finger {
  public:
    explicit Finger(engine::Engine& eng) : eng_(eng) {}

    void press(engine::Vec2 p) {
        eng_.input().pointer_down(p);
        frame(eng_);
    }
    void move(engine::Vec2 p) {
        eng_.input().pointer_move(p);
        frame(eng_);
    }
    void release(engine::Vec2 p) {
        eng_.input().pointer_up(p);
        frame(eng_);
    }
    void tap(engine::Vec2 p) {
        press(p);
        release(p);
    }
    void tap(engine::GameObject& o) { tap(centre(o)); }
    // Pressed at `from`, moved to `to` in `steps` even steps, released there.
    void drag(engine::Vec2 from, engine::Vec2 to, int steps = 10) {
        press(from);
        for (int i = 1; i <= steps; ++i) {
            const float t = float(i) / float(steps);
            move({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
        }
        release(to);
    }
    // The centre of an object's UI rectangle on the screen.
    static engine::Vec2 centre(engine::GameObject& o) {
        const engine::Rect b = engine::ui::rect_of(o).world_bounds();
        return {b.x + b.w / 2, b.y + b.h / 2};
    }

  private:
    engine::Engine& eng_;
};

}  // namespace test_support
