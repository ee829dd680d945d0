/*
 * Turns the development wheel place by place, moving on by itself past equipment that is not
 * owned. A button changes _kiguNam at once and the rotation follows as a tween; when that ends,
 * turn_end either lets the wheel rest or steps again in the direction kept in _hou. start has to
 * run first, since it counts the owned pieces that turn_end relies on.
 */
#include "game/kitchen/Kigu_All.hpp"

#include <cstddef>

#include "engine/engine.hpp"
#include "engine/gfx/animator.hpp"
#include "game/kitchen/CookRules.hpp"

namespace whisk {
namespace {

size_t at(int place) {
    return static_cast<size_t>(place);
}

}  // namespace

Kigu_All::Kigu_All() {
    answer("Btn_Rigth", &Kigu_All::Btn_Rigth);
    answer("Btn_Left", &Kigu_All::Btn_Left);
    expose("_kiguNam", &Kigu_All::_kiguNam);
    expose("_hou", &Kigu_All::_hou);
    expose("_kigu_cnt", &Kigu_All::_kigu_cnt);
}

void Kigu_All::start() {
    _kigu_cnt = 0;
    for (int p = 0; p < Cnt; ++p) {
        const bool owned = CookRule::Kigu_Owned(KaihatuRule::Wheel_Kigu(p));
        _rookObj[at(p)].set_active(!owned);
        _kiguObj[at(p)].set_active(owned);
        if (owned) ++_kigu_cnt;
    }
    // With nothing to turn to, the arrows would only spin the wheel back to where it stands.
    _btn_left.set_active(_kigu_cnt > 1);
    _btn_right.set_active(_kigu_cnt > 1);
    // The wheel opens on owned equipment.
    const int rest = KaihatuRule::Wheel_Rest(_kiguNam, true);
    // With nothing owned the place stays as it was, because -1 would be no valid index into
    // _rotation.
    if (rest != -1) _kiguNam = rest;
    transform().local_rotation = static_cast<float>(_rotation[at(_kiguNam)]);
}

void Kigu_All::Btn_Rigth() {
    _kiguNam = KaihatuRule::Wheel_Step(_kiguNam, true);
    _hou = true;
    turn();
}

void Kigu_All::Btn_Left() {
    _kiguNam = KaihatuRule::Wheel_Step(_kiguNam, false);
    _hou = false;
    turn();
}

void Kigu_All::turn() {
    // Holds Rest_Chk at false until turn_end, since _kiguNam already names the new place while the
    // wheel is still moving.
    turning_ = true;
    turn_ = engine::tweens(engine()).rotate_local_to(
        object(), static_cast<float>(_rotation[at(_kiguNam)]),
        {.duration = MoveSpeed, .on_complete = engine::weak_call(*this, &Kigu_All::turn_end)});
}

void Kigu_All::turn_end() {
    turning_ = false;
    // The zero count stops a wheel with nothing owned from turning forever. With places 2 and 3
    // not owned, one right press from 1 makes three turns and rests at 4.
    if (_kigu_cnt == 0 || CookRule::Kigu_Owned(Get_kiguNam())) return;
    if (_hou) {
        Btn_Rigth();
    } else {
        Btn_Left();
    }
}

int Kigu_All::Get_kiguNam() const {
    return KaihatuRule::Wheel_Kigu(_kiguNam);
}

bool Kigu_All::Rest_Chk() const {
    return !turning_ && CookRule::Kigu_Owned(Get_kiguNam());
}

void Kigu_All::Kigu_Anime_Start() {
    // The piece is found by the current place, so the wheel must not turn before Kigu_Anime_Stop,
    // which would then reach another piece.
    if (engine::GameObject* kigu = _kiguObj[at(_kiguNam)].get()) {
        if (auto* anime = kigu->get_in_children<engine::Animator>())
            anime->set_integer("Tyouri", 1);
    }
}

void Kigu_All::Kigu_Anime_Stop() {
    if (engine::GameObject* kigu = _kiguObj[at(_kiguNam)].get()) {
        if (auto* anime = kigu->get_in_children<engine::Animator>())
            anime->set_integer("Tyouri", 0);
    }
}

void KiguRotation::late_update() {
    const engine::GameObject* parent = object().parent();
    // Cancels the parent's rotation to stay upright: a parent at 90 gives -90 here.
    transform().local_rotation = parent ? -parent->transform().rotation() : 0.f;
}

}  // namespace whisk
