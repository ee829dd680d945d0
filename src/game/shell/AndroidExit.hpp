#pragma once
// The back key on Android quits at once, without asking; elsewhere it does nothing.
#include "engine/object.hpp"

namespace whisk {

class AndroidExit : public engine::Component {
  protected:
    void update() override;
};

}  // namespace whisk
