#pragma once
// A text written in Japanese in the scene, with its English form beside it: on a device set to
// any other language the English text (and its own font size, when one is given) is shown. It
// follows the device's language, not the language chosen in the game.
#include <string>

#include "engine/object.hpp"

namespace whisk {

class TextLocalizer : public engine::Component {
  public:
    std::string englishText;
    int englishFontSize = 0;  // 0: keep the size

  protected:
    void start() override;
};

}  // namespace whisk
