#pragma once
// The language of the run, settled when its scene starts: on the first start it is chosen from
// the device language and stored, on every later start it is the stored one. It sits in the logo
// scene, so the title is built in the right language from the very first start.
#include "engine/object.hpp"

namespace whisk {

class Language_Serect_Syokai : public engine::Component {
  protected:
    void start() override;
};

}  // namespace whisk
