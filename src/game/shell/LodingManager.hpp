#pragma once
// The loading screens. "Loding" rebuilds the title after a language change: Loding_Manager
// returns to the title half a second after the scene starts, LodingManger as soon as the game
// state is ready. "Loding2" only passes on to the game (Loding2Manger).
#include "engine/engine.hpp"
#include "engine/object.hpp"
#include "game/state/BuildContext.hpp"

namespace whisk {

class Loding_Manager : public engine::Component {
  protected:
    void start() override;
};

class LodingManger : public engine::Component {
  public:
    bool chk = true;

  protected:
    void update() override;
};

class Loding2Manger : public engine::Component {
  protected:
    void start() override;
};

// "Loding": cream with the loading paws, back to the title once the state is ready.
void Loding_Put(engine::Engine& eng, const BuildContext& ctx);
// "Loding2": nothing to see, on to the game.
void Loding2_Put(engine::Engine& eng, const BuildContext& ctx);

}  // namespace whisk
