#pragma once
// Hit areas that count only while the main camera shows their object: every frame the object's
// hit areas are switched on when the camera tagged "MainCamera" drew its sprite in the last
// frame, and off otherwise. The renderer and the hit areas are those on the object when it
// starts.
#include <vector>

#include "engine/gfx/sprite_renderer.hpp"
#include "engine/object.hpp"
#include "engine/pointer_hit.hpp"

namespace whisk {

class IsRendered : public engine::Component {
  public:
    static constexpr const char* MAIN_CAMERA_TAG_NAME = "MainCamera";

    // Whether the main camera drew the object in the last frame, as of this frame's update.
    bool _isRendered = false;

  protected:
    void start() override;
    void update() override;

  private:
    engine::Ref<engine::SpriteRenderer> renderer_;
    std::vector<engine::Ref<engine::HitArea>> areas_;
};

}  // namespace whisk
