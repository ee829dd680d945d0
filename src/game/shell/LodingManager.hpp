#pragma once
// The loading screens. "Loding" rebuilds the title after a language change: Loding_Manager
// returns to the title half a second after the scene starts, LodingManger as soon as the game
// state is ready. "Loding2" only passes on to the game (Loding2Manger).
#include "engine/object.hpp"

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

}  // namespace whisk
