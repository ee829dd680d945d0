#pragma once
// Effects handed to the tweens by their easing and loop names: a walk along way-points, the
// pulse of buttons, bars and equipment, a bob up and down, and a single squash.
//
// The TweenBasic effects count their completions: with loop_Cnt -1 they go on for ever,
// otherwise they stop after loop_Cnt completions. Every count other than -1 plays at least
// once, so a count of 0 is one run and never "for ever".
#include <string>
#include <vector>

#include "engine/math.hpp"
#include "engine/object.hpp"
#include "engine/tween/tween.hpp"

namespace whisk {

using easetypeType = engine::Ease;
using loopType = engine::Loop;

class TweenBasic : public engine::Component {
  public:
    bool tween_move = true;  // play as soon as set up
    float delay_Time = 0;    // seconds before the first cycle
    int loop_Cnt = -1;
    loopType tween_Loop = loopType::none;
    float speed = 1;  // seconds per cycle
    easetypeType tween_Easetype = easetypeType::linear;

    virtual void syoki() = 0;
    // true plays the effect, false stops it.
    virtual void Tween_Play(bool chk) = 0;
    // Called at every completion of a cycle.
    void CompleteHandler();

  protected:
    // A cycle with this effect's timing that reports its completions to CompleteHandler.
    engine::TweenOptions cycle(const engine::Named<engine::Ease>& ease,
                               const engine::Named<engine::Loop>& loop);
};

// Along the way-point objects, from where it stands; false pauses the walk, true resumes it.
class TweenPash : public TweenBasic {
  public:
    std::vector<engine::ObjectRef> path;

    void syoki() override;
    void Tween_Play(bool chk) override;

  protected:
    void start() override;

  private:
    engine::Tween walk_;
};

// Grows to bigScale and back, by the loop; stopped, it shrinks to its starting scale in 0.2 s.
class TweenPoyonPoyon : public TweenBasic {
  public:
    float bigScale = 1.2f;
    float syokiSclase = 1;  // the starting x scale
    std::string loop_string;
    std::string easetype_string;

    void syoki() override;
    void Tween_Play(bool chk) override;

  protected:
    void awake() override;
};

// Bobs through four points around where it stood on its first frame: down-left of it, it, up-
// right of it, it. Stopped, it goes back to where it stood.
class TweenUpDown : public TweenBasic {
  public:
    float haba_UpDown = 0;
    float haba_RightLeft = 0;
    std::vector<engine::Vec3> path;
    std::string loop_string;
    std::string easetype_string;
    bool _chk = false;  // set up

    void syoki() override;
    void Tween_Play(bool chk) override;

  protected:
    void update() override;
};

// One squash: after 0.1 s up to bigScale, down to smallScale, back to 1, _speed seconds each.
class TweenPoyon : public engine::Component {
  public:
    float bigScale = 1.2f;
    float smallScale = 0.8f;
    float _speed = 0.2f;

    void PoyonStart();
    void bigScale_end();
    void smallScale_end();
};

}  // namespace whisk
