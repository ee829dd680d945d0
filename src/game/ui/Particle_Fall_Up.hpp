#pragma once
// Confetti and the like: Particle_Fall_Up makes particles from a template under its object, one
// after another, each at a random spread and size; Out_Set removes those made so far. The
// making ends by itself, or with the effect's object (destroyed or hidden).
#include <string>
#include <vector>

#include "engine/gfx/sprite.hpp"
#include "engine/object.hpp"
#include "engine/routine.hpp"

namespace whisk {

class Particle_Fall_Up : public engine::Component {
  public:
    std::string _obj;  // the particle's template; its own motion comes with it
    int _syutugenSuu = 100;
    float _syutugenKankaku = 0.2f;  // seconds between two particles
    float mySclaeSmall = 0.4f;
    float mySclaeBig = 1.0f;
    int _sayuuHaba = 100;  // particles start at a whole x in [-_sayuuHaba, _sayuuHaba)

    void Syoki_Set();
    // Tells this object and everything under it to run Self_destroy.
    void Out_Set();

  private:
    engine::Routine make();
};

// On a particle: Self_destroy removes its object.
class Partcle_destroy : public engine::Component {
  public:
    Partcle_destroy();
    void Self_destroy();
};

// At start the picture of its object (sprite renderer or UI image) becomes one of _objSprite.
class SpriteRandom : public engine::Component {
  public:
    std::vector<engine::Sprite> _objSprite;

  protected:
    void start() override;
};

}  // namespace whisk
