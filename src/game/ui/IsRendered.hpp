#pragma once
// Hit areas that count only while the main camera shows their object: every frame the object's
// hit areas are switched on when the camera tagged "MainCamera" drew its sprite in the last
// frame, and off otherwise.
#include "engine/object.hpp"

namespace whisk {

class IsRendered : public engine::Component {
  public:
    static constexpr const char* MAIN_CAMERA_TAG_NAME = "MainCamera";

    // Whether the main camera drew the object in the last frame, as of this frame's update.
    bool _isRendered = false;

  protected:
    void update() override;
};

}  // namespace whisk
