#pragma once
// Placeholders that help while laying out a scene and must not show in the game: at creation
// ImageVisible removes its object's UI picture and SpriteVisible its sprite renderer.
#include "engine/object.hpp"

namespace whisk {

class ImageVisible : public engine::Component {
  protected:
    void awake() override;
};

class SpriteVisible : public engine::Component {
  protected:
    void awake() override;
};

}  // namespace whisk
