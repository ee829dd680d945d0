#pragma once
// Marks a picture of the scene as one that exists per language. It has no behaviour: it is part
// of the picture's looks, so a copy of the figure keeps the mark.
#include <memory>

#include "engine/object.hpp"

namespace whisk {

class LanguageSprite : public engine::Component {
  public:
    bool is_behaviour() const override { return false; }
    std::shared_ptr<Component> clone() const override {
        return std::make_shared<LanguageSprite>(*this);
    }
};

}  // namespace whisk
