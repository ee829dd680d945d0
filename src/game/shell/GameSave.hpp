#pragma once
// The game scene's own save: the whole state, flushed, at every pause, resume and quit.
#include "engine/engine.hpp"
#include "engine/object.hpp"
#include "game/state/BuildContext.hpp"

namespace whisk {

class GameSave : public engine::Component {
  protected:
    void on_application_pause(bool paused) override;
    void on_application_quit() override;
};

void GameSave_Put(engine::Engine& eng, const BuildContext& ctx);

}  // namespace whisk
