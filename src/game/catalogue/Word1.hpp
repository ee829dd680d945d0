#pragma once
// A text element that shows a Language1 label named by its object: "Label_37" shows label 37
// ("CafeP"). A name without a number after "_" shows "null?", so a misnamed element is seen on
// screen instead of breaking the scene.
#include "engine/object.hpp"

namespace whisk {

class Word1 : public engine::Component {
  protected:
    void start() override;
};

}  // namespace whisk
