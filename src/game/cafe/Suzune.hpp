#pragma once
// The part-timer on the café floor, shown while she works (KoukokuBaitoMangaer hides and shows
// her). She paces between two places near the door, now and then stopping to look about, and
// hurries to a table whenever she serves a customer from stock: the clock sends her there by
// CafeTimeManger::Suzune_Goto. Her art faces left; she is mirrored to face right.
//
// Animation values ("Ugoki"): 0 standing, 1 walking, 2 serving.
#include <array>

#include "engine/gfx/animator.hpp"
#include "engine/math.hpp"
#include "engine/object.hpp"

namespace whisk {

class Suzune : public engine::Component {
  public:
    static constexpr int Seats = 4;
    static constexpr int Wait_A = 4;  // the two places where she waits
    static constexpr int Wait_B = 5;

    engine::Ref<engine::Animator> _animator;
    std::array<engine::Vec3, 6> _target{};  // floor units: beside the seats 0-3, then 4 and 5
    int _move_target = Wait_A;              // where she walks, or last walked
    bool _ugoki = false;                    // walking to a seat

    Suzune();

    void obj_move(int nam);
    // Mirrored (facing right) when chk is set.
    void sayu(bool chk);
    void CompleteHandler();
    // On to the other waiting place: 5 after 4, otherwise 4.
    void next_ugoki();

  protected:
    void awake() override;
    void on_enable() override;
    void update() override;

  private:
    void ugoki(int n);
    void sayu_op(int chk) { sayu(chk != 0); }
};

// Her figure "Suzune" on the café view's floor plane (floor units), hidden until she works.
void Suzune_Put(engine::GameObject& floor);

}  // namespace whisk
