#pragma once
// The back key on Android quits at once, without asking; elsewhere it does nothing. A full-screen
// advert takes the key for itself, so a press made while one shows never quits the game.
#include "engine/object.hpp"

namespace whisk {

class AndroidExit : public engine::Component {
  protected:
    void update() override;
};

}  // namespace whisk
