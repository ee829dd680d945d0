#pragma once
// Progress bars: the child "BarColor" is the coloured fill, whose x scale at creation is the
// full width. Bar shows a value at once; BarMove lets the shown value run to its target. A bar
// whose full value is 0 (or was never given) shows empty.
#include "engine/object.hpp"

namespace whisk {

class Bar : public engine::Component {
  public:
    engine::ObjectRef _objBar;
    float _memori_up = 0;     // fill scale per unit of value
    float _memori_width = 0;  // the fill's x scale when full
    float _jikan_max = 0;     // the value at full
    float _jikan_cnt = 0;     // the value shown

    void SetBar(float v);
    // The value, clipped to the full value.
    void SetCnt(float v);
    void SetMax();
    // Starts (true) or stops (false) the pulse of the TweenPoyonPoyon on the bar.
    void Poyon(bool chk);

  protected:
    void awake() override;

  private:
    void draw();
};

class BarMove : public engine::Component {
  public:
    engine::ObjectRef _objBar;
    float _memori_up = 0;
    float _memori_width = 0;
    float _jikan_max = 0;
    float _jikan_cnt = 0;     // the target value
    float _jikan_genzai = 0;  // the value shown
    float _speed = 0;         // value units per frame

    // Full value v, speed s, and both the target and the shown value syoki.
    void SetBar(float v, float s, float syoki);
    void SetCnt(float v);
    // Whether the shown value has reached the target.
    bool BarMoveChk() const;

  protected:
    void awake() override;
    void update() override;

  private:
    void draw();
};

}  // namespace whisk
