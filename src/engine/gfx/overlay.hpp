#pragma once
// A colour over the whole screen, above the world and every canvas: the fades between screens
// and scenes. It draws nothing while its alpha is 0 and takes no pointer input.
#include <memory>

#include "engine/math.hpp"
#include "engine/object.hpp"
#include "engine/tween/alpha_target.hpp"

namespace engine {

class ScreenOverlay : public Component, public AlphaTarget {
  public:
    Color color{0, 0, 0, 0};
    // Several overlays draw lower orders first.
    int order = 0;

    float alpha() const override { return color.a; }
    void set_alpha(float a) override { color.a = a; }
    std::shared_ptr<Component> clone() const override {
        return std::make_shared<ScreenOverlay>(*this);
    }
    bool is_behaviour() const override { return false; }
};

}  // namespace engine
