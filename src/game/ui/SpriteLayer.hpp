#pragma once
// Depth and draw order by height in the 2-D scenes: what stands lower on the screen is nearer
// and drawn in front.
#include "engine/gfx/sprite_renderer.hpp"
#include "engine/object.hpp"

namespace whisk {

// Every frame the renderer's sorting order = -(world y x 1000), cut to a whole number.
class SpriteLayer : public engine::Component {
  public:
    engine::Ref<engine::SpriteRenderer> _rendere;

    // The order for a world height. The product is rounded to a float before it is cut, so a
    // height set as 1.234 gives 1234 and not 1233.
    static int Order(float world_y);

  protected:
    void awake() override;
    void update() override;
};

// At creation, local z = local y x _double + _smallZ.
class SpriteKasanariLoad : public engine::Component {
  public:
    float _double = 1;
    float _smallZ = -10;

  protected:
    void awake() override;
};

// Every frame, local z = local y.
class SpriteKasanariUpdate : public engine::Component {
  protected:
    void update() override;
};

}  // namespace whisk
