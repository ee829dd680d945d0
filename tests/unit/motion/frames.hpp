#pragma once
// An engine stepped at 60 frames a second, with the input's frame ended after each step as the
// app does, and a screen canvas for UI pieces.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/engine.hpp"
#include "engine/ui/canvas.hpp"

namespace motion_test {

constexpr float kFrame = 1.f / 60;

class Frames : public testing::Test {
  protected:
    void frame() {
        eng.step(kFrame);
        eng.input().end_frame();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    // Runs frames until the game time reaches t seconds.
    void until(double t) {
        while (eng.time().time < t - 1e-6) frame();
    }
    double now() const { return eng.time().time; }

    engine::Engine eng;
    engine::GameObject& canvas = engine::ui::create_canvas(eng, "Canvas").object();
};

}  // namespace motion_test
