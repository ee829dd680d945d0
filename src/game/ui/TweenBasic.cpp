/*
 * Plays effects by handing the engine's tweens options filled from public fields. In the
 * TweenBasic effects syoki prepares the state and then calls Tween_Play, while cycle wires
 * completions to CompleteHandler, which calls Tween_Play(false) once the count is spent.
 * TweenPoyon uses none of this: its three steps start one another through on_complete.
 */
#include "game/ui/TweenBasic.hpp"

namespace whisk {
namespace {

engine::Vec2 both(float s) {
    return {s, s};
}

}  // namespace

void TweenBasic::CompleteHandler() {
    if (loop_Cnt == -1) return;
    // The count is spent in the field itself: with 3, two completions leave 1 and the third stops
    // the effect.
    if (loop_Cnt-- <= 1) Tween_Play(false);
}

engine::TweenOptions TweenBasic::cycle(const engine::Named<engine::Ease>& ease,
                                       const engine::Named<engine::Loop>& loop) {
    engine::TweenOptions o;
    o.duration = speed;
    o.delay = delay_Time;
    o.ease = ease;
    o.loop = loop;
    o.on_complete = engine::weak_call(*this, &TweenBasic::CompleteHandler);
    return o;
}

// ---- TweenPash ----

void TweenPash::start() {
    syoki();
}

void TweenPash::syoki() {
    // Positions are read once here and empty references skipped, so way-points that move later do
    // not bend the walk.
    std::vector<engine::Vec3> points;
    for (const engine::ObjectRef& p : path) {
        if (p) points.push_back(p->transform().position());
    }
    walk_ = engine::tweens(engine()).move_path(object(), std::move(points),
                                               cycle(tween_Easetype, tween_Loop));
    // Must follow the assignment above, since Tween_Play acts on walk_.
    Tween_Play(tween_move);
}

void TweenPash::Tween_Play(bool chk) {
    if (chk)
        walk_.play();
    else
        walk_.pause();
}

// ---- TweenPoyonPoyon ----

void TweenPoyonPoyon::awake() {
    syoki();
}

void TweenPoyonPoyon::syoki() {
    // Read before the first pulse starts, because stopping returns both axes to this x scale.
    syokiSclase = transform().local_scale.x;
    loop_string = engine::name_of(tween_Loop);
    easetype_string = engine::name_of(tween_Easetype);
    Tween_Play(tween_move);
}

void TweenPoyonPoyon::Tween_Play(bool chk) {
    auto& tw = engine::tweens(engine());
    if (chk) {
        tw.scale_to(object(), both(bigScale), cycle(easetype_string, loop_string));
    } else {
        // No on_complete here, so the shrink back is not counted as a cycle.
        tw.scale_to(object(), both(syokiSclase), {.duration = 0.2f, .ease = easetype_string});
    }
}

// ---- TweenUpDown ----

void TweenUpDown::update() {
    if (_chk) return;
    _chk = true;
    syoki();
}

void TweenUpDown::syoki() {
    const engine::Vec3 p = transform().local_position;
    const engine::Vec3 half{haba_RightLeft / 2, haba_UpDown / 2, 0};
    // With haba_RightLeft 10 and haba_UpDown 4 around (0, 0): (-5, -2), (0, 0), (5, 2), (0, 0).
    // The stop branch relies on path[1] being the resting place.
    path = {p - half, p, p + half, p};
    loop_string = engine::name_of(tween_Loop);
    easetype_string = engine::name_of(tween_Easetype);
    Tween_Play(tween_move);
}

void TweenUpDown::Tween_Play(bool chk) {
    // Until syoki has filled the path, calls do nothing.
    if (path.size() < 2) return;
    auto& tw = engine::tweens(engine());
    if (chk) {
        tw.move_local_path(object(), path, cycle(easetype_string, loop_string));
    } else {
        tw.move_local_to(object(), path[1],
                         {.duration = speed, .delay = delay_Time, .ease = easetype_string});
    }
}

// ---- TweenPoyon ----

void TweenPoyon::PoyonStart() {
    engine::tweens(engine()).scale_to(
        object(), both(bigScale),
        {.duration = _speed,
         .delay = 0.1f,
         .ease = engine::Ease::easeOutCubic,
         .on_complete = engine::weak_call(*this, &TweenPoyon::bigScale_end)});
}

void TweenPoyon::bigScale_end() {
    engine::tweens(engine()).scale_to(
        object(), both(smallScale),
        {.duration = _speed,
         .ease = engine::Ease::easeInQuart,
         .on_complete = engine::weak_call(*this, &TweenPoyon::smallScale_end)});
}

void TweenPoyon::smallScale_end() {
    engine::tweens(engine()).scale_to(object(), both(1), {.duration = _speed});
}

}  // namespace whisk
