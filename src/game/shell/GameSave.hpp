#pragma once
// The game scene's own save: the whole state, flushed, at every pause, resume and quit.
#include "engine/object.hpp"

namespace whisk {

class GameSave : public engine::Component {
  protected:
    void on_application_pause(bool paused) override;
    void on_application_quit() override;
};

}  // namespace whisk
