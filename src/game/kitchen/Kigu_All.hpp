#pragma once
// The development screen's equipment wheel: a turning disc with the seven places of the
// equipment a recipe can name, each showing its equipment or, while that is not owned, a lock.
// The place at the top is the one a development uses. The arrows turn the wheel a place at a
// time; a turn that ends on equipment not owned goes on in the same direction, so the wheel only
// ever comes to rest on owned equipment, and until it rests nothing can be developed.
#include <array>

#include "engine/object.hpp"
#include "engine/tween/tween.hpp"
#include "game/kitchen/KaihatuRules.hpp"
#include "game/ui/TweenBasic.hpp"

namespace whisk {

class Kigu_All : public engine::Component {
  public:
    static constexpr int Cnt = KaihatuRule::Wheel_Cnt;
    // Seconds a turn of one place takes.
    static inline float MoveSpeed = 0.2f;

    std::array<engine::ObjectRef, Cnt> _kiguObj;  // the equipment at each place
    std::array<engine::ObjectRef, Cnt> _rookObj;  // its lock
    engine::ObjectRef _btn_left, _btn_right;
    // The wheel's angle, in degrees, that brings each place to the top.
    std::array<int, Cnt> _rotation{0, 51, 102, 153, 204, 255, 306};
    int _kiguNam = 0;   // the place at the top
    bool _hou = true;   // the last turn went right
    int _kigu_cnt = 0;  // owned equipment on the wheel

    Kigu_All();

    void Btn_Rigth();
    void Btn_Left();
    // The equipment at the top.
    int Get_kiguNam() const;
    // The equipment at the top is at work (its animation "Tyouri" 1), or idle again (0).
    void Kigu_Anime_Start();
    void Kigu_Anime_Stop();
    // The wheel has come to rest on owned equipment.
    bool Rest_Chk() const;

  protected:
    void start() override;

  private:
    void turn();
    void turn_end();
    engine::Tween turn_;
    bool turning_ = false;
};

// On a picture that rides on the wheel: keeps it upright however the wheel stands.
class KiguRotation : public engine::Component {
  protected:
    void late_update() override;
};

}  // namespace whisk
