#pragma once
// A text element that shows a Language1 label named by its object: "Label_37" shows label 37
// ("CafeP"). A name without a number after "_" shows "null?", so a misnamed element is seen on
// screen instead of breaking the scene.
#include <optional>
#include <string>
#include <string_view>

#include "engine/object.hpp"

namespace whisk {

class Word1 : public engine::Component {
  protected:
    void start() override;
};

// The Language1 label that a Word1 or Word2 element shows, read from its object name: the number
// after the first "_" ("Label_37" gives 37); nothing when no number follows.
std::optional<int> Word_Label(std::string_view object_name);
// The element's text in the current language: that label, or "null?" when the name has no number.
std::string Word_Text(std::string_view object_name);

}  // namespace whisk
