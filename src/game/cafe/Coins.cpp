/*
 * Carries a coin from its hop to the score display. Tap_Drag and AutoGet both lead to fly, which
 * stops the bounce and sends the coin off; on arrival CompleteHandler adds the amount and destroys
 * the coin. Money and café coins differ in sound, landing place and the total they feed, chosen
 * through money and amount.
 */
#include "game/cafe/Coins.hpp"

#include "engine/engine.hpp"
#include "engine/gfx/camera.hpp"
#include "engine/pointer_hit.hpp"
#include "engine/tween/tween.hpp"
#include "game/cafe/ScoreManager.hpp"
#include "game/state/AudioManager.hpp"
#include "game/ui/Bounce.hpp"

namespace whisk {

ObjBounce::ObjBounce() {
    expose("_tap_chk", &ObjBounce::_tap_chk);
    answer("Tap_Drag", &ObjBounce::Tap_Drag);
    answer("AutoGet", &ObjBounce::AutoGet);
}

Money_ObjBounce::Money_ObjBounce() {
    expose("_kingku", &Money_ObjBounce::_kingku);
    answer("Kingaku_Set", &Money_ObjBounce::Kingaku_Set);
}

Cafe_ObjBounce::Cafe_ObjBounce() {
    expose("_point", &Cafe_ObjBounce::_point);
    answer("Point_Set", &Cafe_ObjBounce::Point_Set);
}

void ObjBounce::awake() {
    _bounce = object().get<Bounce>();
}

void ObjBounce::start() {
    if (!_scoreManager) _scoreManager = engine().find_component<ScoreManager>();
}

void ObjBounce::Syoki_Set(float dx, float ground) {
    // awake has to have found the Bounce by now, or the hop is not set up.
    Bounce* b = _bounce.get();
    if (!b) return;
    b->cnt = Bounces;
    b->dx = dx;
    b->ground = ground;
}

bool ObjBounce::Flying() const {
    // The hit area that fly switches off doubles as the in-flight flag; a coin without one never
    // counts as flying.
    const auto* area = object().get<engine::HitArea>();
    return area && !area->enabled();
}

void ObjBounce::Tap_Drag() {
    if (Flying()) return;
    fly();
    if (!_tap_chk) return;
    AudioManager::SE(money() ? "SE12" : "SE14");
}

void ObjBounce::AutoGet() {
    if (Flying()) return;
    _tap_chk = false;
    fly();
}

void ObjBounce::fly() {
    // The bounce has to stop, or it and the tween would both move the coin.
    if (Bounce* b = _bounce.get()) b->_move = false;
    if (auto* area = object().get<engine::HitArea>()) area->set_enabled(false);
    const ScoreManager* score = _scoreManager.get();
    const engine::Camera* camera = engine::Camera::main(engine());
    if (!score || !camera) {
        // With no display or camera to aim by, the coin is settled on the spot.
        CompleteHandler();
        return;
    }
    const engine::Vec2 to = camera->screen_to_world(score->Landing(money()));
    engine::tweens(engine()).move_to(
        object(), {to.x, to.y, transform().position().z},
        {.duration = Fly_Seconds,
         .on_complete = engine::weak_call(*this, &ObjBounce::CompleteHandler)});
}

void ObjBounce::CompleteHandler() {
    if (ScoreManager* score = _scoreManager.get()) {
        if (money())
            score->MoneyPoint_Set(amount());
        else
            score->CafePoint_Set(amount());
    }
    object().destroy();
}

JidouKaisyu::JidouKaisyu() {
    expose("_cnt", &JidouKaisyu::_cnt);
    expose("_cntMax", &JidouKaisyu::_cntMax);
    expose("_move", &JidouKaisyu::_move);
}

void JidouKaisyu::update() {
    if (!_move) return;
    _cnt += engine().time().delta;
    if (_cnt <= _cntMax) return;
    // Cleared before sending, so the message goes out once.
    _move = false;
    object().send("AutoGet");
}

}  // namespace whisk
