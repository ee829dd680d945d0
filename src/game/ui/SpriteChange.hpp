#pragma once
// The sample picture of the recipe row: the sprite "Ryouri1_1" of the sheet "Ryouri1", taken
// from the shared cache.
#include "engine/object.hpp"
#include "engine/ui/graphic.hpp"

namespace whisk {

class SpriteChange : public engine::Component {
  public:
    engine::Ref<engine::ui::Image> iconImage;

  protected:
    void awake() override;
    void start() override;
};

}  // namespace whisk
