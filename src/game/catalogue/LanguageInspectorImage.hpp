#pragma once
// An image with a picture per language (pictures with words drawn in), which shows the one of
// the current language when it wakes.
#include <array>
#include <utility>

#include "engine/gfx/sprite.hpp"
#include "engine/object.hpp"

namespace whisk {

class LanguageInspectorImage : public engine::Component {
  public:
    explicit LanguageInspectorImage(std::array<engine::Sprite, 5> sprite)
        : _sprite(std::move(sprite)) {}

    std::array<engine::Sprite, 5> _sprite;  // by language index

  protected:
    void awake() override;
};

}  // namespace whisk
