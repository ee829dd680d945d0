#pragma once
// The portions of a finished batch, lying as tokens on the counter beside their equipment. A
// new token pops out and bounces twice; one left from before lies still. A finger sliding over
// a token picks it up: it flies up and off to the serving table ("RyouriMoveEnd"), and when it
// arrives the portion goes into stock (CookingTime::Ryouri_Get, then Ryouri_Uketori).
//
// Tokens live in the kitchen's units, as their motion is given: Tani canvas pixels each, the
// token node's origin at 0, 0.
#include "engine/math.hpp"
#include "engine/object.hpp"

namespace whisk {

class CookingTime;

class TapRyouri : public engine::Component {
  public:
    static constexpr float Tani = 64;  // canvas pixels of one kitchen unit

    float px = 0, py = 0;  // place, kitchen units
    float dx = 0;          // sideways step per frame
    float dy = 0.2f;       // upward speed, units per frame
    float ground = 0;      // where it comes to rest
    float g = -0.5f;       // gravity, units per frame per second
    int bund_Max = 2;      // bounces left
    float _objZ = 0;
    bool _move = false;  // bouncing
    engine::Vec3 path1, path2;
    int _kigu = -1;
    engine::Ref<CookingTime> _cookingTime;
    int _ryouri = -1;
    engine::ObjectRef _moveEnd;  // where a picked-up token flies

    TapRyouri();
    // A new token at anchor zahyou (kitchen units) of slot kigu, for the dish; move: it pops
    // out and bounces, otherwise it lies at rest a little off the anchor.
    void Syoki_Set(engine::Vec3 zahyou, int kigu, CookingTime* cook, bool move, int ryouri);
    // The finger came over it: picked up once, then it flies.
    void Ryouri_Tap();
    bool Taken() const { return taken_; }

  protected:
    void update() override;

  private:
    void place();
    void arrived();

    bool taken_ = false;
};

// Watches the finger on the token node's tokens: every token under the path the finger slid
// along since the last frame is picked up, so a quick sweep misses none it crossed. Only what
// the finger really touches counts: a token under something drawn over it (the recipe list, a
// dialog) stays.
class RyouriSweep : public engine::Component {
  protected:
    void update() override;
};

// The tutorial's target number of the tokens.
inline constexpr int Help_Tokens = 8;

// A token of the dish under the token node, named "Ryouri" + slot + "_" + n.
TapRyouri& TapRyouri_Put(engine::GameObject& node, int kigu, int n, int ryouri);

}  // namespace whisk
