/*
 * Shows a value by scaling a fill along x. When the bar awakes, the fill's scale is recorded as
 * the full width; SetBar divides it by the full value, so it must come after awake. Bar draws on
 * SetCnt, while BarMove steps towards its target in update.
 */
#include "game/ui/Bar.hpp"

#include <algorithm>

#include "game/ui/TweenBasic.hpp"

namespace whisk {
namespace {

engine::ObjectRef find_fill(engine::GameObject& bar, float& width) {
    engine::GameObject* fill = bar.find("BarColor");
    if (fill) width = fill->transform().local_scale.x;
    return fill;
}

// Without a full value there is nothing to divide: the fill stays empty.
float per_unit(float width, float full) {
    // Width 2 and full value 50 give 0.04 per unit, so 25 is drawn at scale 1.
    return full > 0 ? width / full : 0;
}

void show(const engine::ObjectRef& fill, float x_scale) {
    if (engine::GameObject* f = fill.get()) f->transform().local_scale.x = x_scale;
}

}  // namespace

// ---- Bar ----

void Bar::awake() {
    _objBar = find_fill(object(), _memori_width);
}

// Does not redraw; the fill changes at the next SetCnt.
void Bar::SetBar(float v) {
    _jikan_max = v;
    _memori_up = per_unit(_memori_width, v);
}

void Bar::SetCnt(float v) {
    _jikan_cnt = std::min(v, _jikan_max);
    draw();
}

void Bar::SetMax() {
    SetCnt(_jikan_max);
}

void Bar::Poyon(bool chk) {
    if (auto* pulse = object().get<TweenPoyonPoyon>()) pulse->Tween_Play(chk);
}

void Bar::draw() {
    show(_objBar, _memori_up * _jikan_cnt);
}

// ---- BarMove ----

void BarMove::awake() {
    _objBar = find_fill(object(), _memori_width);
}

void BarMove::SetBar(float v, float s, float syoki) {
    _jikan_max = v;
    _memori_up = per_unit(_memori_width, v);
    _speed = s;
    _jikan_cnt = syoki;
    _jikan_genzai = syoki;
    draw();
}

void BarMove::SetCnt(float v) {
    _jikan_cnt = v;
}

bool BarMove::BarMoveChk() const {
    return _jikan_genzai == _jikan_cnt;
}

// Clamping each step to the target makes the two values exactly equal on arrival, as BarMoveChk
// requires: from 9 at speed 2 towards 10 gives 10, not 11.
void BarMove::update() {
    if (_jikan_genzai == _jikan_cnt) return;
    if (_jikan_genzai < _jikan_cnt)
        _jikan_genzai = std::min(_jikan_genzai + _speed, _jikan_cnt);
    else
        _jikan_genzai = std::max(_jikan_genzai - _speed, _jikan_cnt);
    // A target beyond full is pulled back too; otherwise the bar would never count as arrived.
    if (_jikan_genzai >= _jikan_max) {
        _jikan_genzai = _jikan_max;
        _jikan_cnt = _jikan_max;
    }
    draw();
}

void BarMove::draw() {
    show(_objBar, _memori_up * _jikan_genzai);
}

}  // namespace whisk
