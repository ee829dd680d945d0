/*
 * Moves objects by writing their local position every frame. The bounce and the sway begin from
 * where the object stands, whereas the two circles use only the centre and depth given in their
 * fields.
 */
#include "game/ui/Bounce.hpp"

#include <cmath>
#include <numbers>

#include "engine/engine.hpp"

namespace whisk {
namespace {

constexpr float kBounceKeep = -0.9f;    // share of the speed a bounce sends back up
constexpr float kBounceLeast = 0.003f;  // a bounce slower than this is the last

// Degrees run from the x axis: 90 at radius 2 gives (px, py + 2).
engine::Vec3 on_circle(float px, float py, float radius, float degrees, float z) {
    const float r = degrees * std::numbers::pi_v<float> / 180;
    return {px + radius * std::cos(r), py + radius * std::sin(r), z};
}

}  // namespace

// ---- Bounce ----

void Bounce::start() {
    const engine::Vec3 p = transform().local_position;
    px = p.x;
    py = p.y;
    _objZ = p.z;
    _move = true;
}

void Bounce::update() {
    if (!_move) return;
    dy += g * engine().time().delta;
    px += dx;
    py += dy;
    if (py < ground) {
        // Counted down before the test, so a cnt of 3 allows two bounces and the third landing
        // ends the motion.
        if (--cnt <= 0) {
            _move = false;
        } else {
            py = ground;
            // Falling at -0.1 becomes rising at 0.09.
            dy *= kBounceKeep;
            if (dy < kBounceLeast) _move = false;
        }
    }
    transform().local_position = {px, py, _objZ};
}

// ---- circles ----

void Circle_motion::update() {
    rot += rot_speed * engine().time().delta;
    transform().local_position = on_circle(px, py, radius, rot, _objZ);
}

void Circle_Swirl::update() {
    radius += henka * engine().time().delta;
    // Advances per frame without the frame time: at 5 degrees a full turn takes 72 frames.
    rot += rot_speed;
    transform().local_position = on_circle(px, py, radius, rot, _objZ);
}

// ---- YuraYuraUpDown ----

void YuraYuraUpDown::awake() {
    // The sway's centre is taken here, so the object must already be in place.
    syokiX = transform().local_position.x;
    syokiY = transform().local_position.y;
    _left = true;
    if (_rundom) _speedX = engine().random().range(_speedX - _rundom_haba, _speedX + _rundom_haba);
}

void YuraYuraUpDown::update() {
    const float dt = engine().time().delta;
    engine::Vec3& p = transform().local_position;
    p.x += _left ? -_speedX * dt : _speedX * dt;
    if (p.x < syokiX - habaWidth) _left = false;
    if (p.x > syokiX + habaWidth) _left = true;
    p.y += _up ? _speedY * dt : -_speedY * dt;
    // Stays last, because it may destroy the object whose position p refers to.
    if (_up ? p.y > syokiY + habaHeight : p.y < syokiY - habaHeight) my_Destroy();
}

void YuraYuraUpDown::my_Destroy() {
    object().destroy();
}

}  // namespace whisk
