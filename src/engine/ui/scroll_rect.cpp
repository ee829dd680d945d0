/*
 * Moves a content rectangle behind a view by dragging, gliding and springing back. bounds()
 * measures both in the view's local space and offset() tells how far a move would leave a gap at
 * an edge; dragging, the spring and clamping all correct themselves with it. The drag handlers
 * place the content directly, while late_update() handles motion after release, measures the speed
 * during a drag and last reports changes. Corrections measured in the view's space are added to
 * the content's anchored position, so the two spaces need the same scale and rotation.
 */
#include "engine/ui/scroll_rect.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/engine.hpp"

namespace engine::ui {
namespace {

// How far content pulled `over` past its bounds follows the finger: less and less, never more
// than the view's size.
float rubber(float over, float view) {
    // Avoids dividing by an empty view. Otherwise a pull of 100 in a view of 400 gives (1 - 1 /
    // 1.1375) * 400, about 48.
    if (view <= 0) return 0;
    float sign = over < 0 ? -1.f : 1.f;
    return (1 - 1 / (std::abs(over) * 0.55f / view + 1)) * view * sign;
}

// A critically damped spring towards target that takes about smooth_time to arrive.
float smooth_damp(float current, float target, float& velocity, float smooth_time, float dt) {
    // Keeps an elasticity of 0 from dividing by zero; the spring then arrives almost at once.
    smooth_time = std::max(0.0001f, smooth_time);
    float omega = 2 / smooth_time;
    float x = omega * dt;
    // Approximates e to the power -x and stays between 0 and 1 for any positive step, so a long
    // frame can't make the spring blow up.
    float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float out = target + (change + temp) * decay;
    // True when the step went past the target from either side: from 0 towards 10, a result of
    // 10.2 is cut to 10 and the speed dropped, so the spring doesn't swing back.
    if ((target - current > 0) == (out > target)) {
        out = target;
        velocity = 0;
    }
    return out;
}

float& axis(Vec2& v, int i) {
    return i == 0 ? v.x : v.y;
}

}  // namespace

RectTransform* ScrollRect::view_rect() const {
    if (RectTransform* v = viewport.get()) return v;
    return object().get<RectTransform>();
}

ScrollRect::Bounds ScrollRect::bounds() const {
    Bounds b;
    RectTransform* view = view_rect();
    RectTransform* c = content.get();
    // Without a view or content both rectangles are empty, which gives no correction in offset()
    // and 0 as the normalised position.
    if (!view || !c) return b;
    b.view = view->rect();
    Vec2 corners[4];
    c->world_corners(corners);
    float x0 = std::numeric_limits<float>::max(), y0 = x0, x1 = -x0, y1 = -x0;
    for (const Vec2& w : corners) {
        // Going through world space takes in the content's own scale and rotation as well as both
        // pivots.
        Vec2 p = view->transform().to_local(w);
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    Vec2 size{x1 - x0, y1 - y0}, centre{(x0 + x1) / 2, (y0 + y1) / 2};
    // Content smaller than the view counts as filling it, placed by its pivot, so a short list
    // rests at its top rather than anywhere in between.
    Vec2 pivot = c->pivot();
    if (b.view.w > size.x) {
        centre.x -= (b.view.w - size.x) * (pivot.x - 0.5f);
        size.x = b.view.w;
    }
    if (b.view.h > size.y) {
        // For a view of 400 and content 100 high with pivot 1 and its top at 0, the centre goes
        // from -50 to -200 and the height to 400, so the top edge stays at 0.
        centre.y -= (b.view.h - size.y) * (pivot.y - 0.5f);
        size.y = b.view.h;
    }
    b.content = {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
    return b;
}

// Returns what to add to a move of `delta` so that no gap is left. With a view from 0 to 400 and
// content from -100 to 500, a move of 150 would put the left edge at 50, so the answer is -50.
// bounds() makes the content at least as large as the view, so at most one side of an axis can
// show a gap.
Vec2 ScrollRect::offset(const Bounds& b, Vec2 delta) const {
    Vec2 off;
    if (movement == Movement::Unrestricted) return off;
    float min_x = b.content.x + delta.x, max_x = b.content.x + b.content.w + delta.x;
    float min_y = b.content.y + delta.y, max_y = b.content.y + b.content.h + delta.y;
    if (horizontal) {
        if (min_x > b.view.x)
            off.x = b.view.x - min_x;
        else if (max_x < b.view.x + b.view.w)
            off.x = b.view.x + b.view.w - max_x;
    }
    if (vertical) {
        if (max_y < b.view.y + b.view.h)
            off.y = b.view.y + b.view.h - max_y;
        else if (min_y > b.view.y)
            off.y = b.view.y - min_y;
    }
    return off;
}

Vec2 ScrollRect::local_cursor(Vec2 screen) const {
    RectTransform* view = view_rect();
    return view ? view->transform().to_local(screen) : screen;
}

void ScrollRect::set_content_position(Vec2 p) {
    RectTransform* c = content.get();
    if (!c) return;
    Vec2 now = c->anchored_position();
    if (!horizontal) p.x = now.x;
    if (!vertical) p.y = now.y;
    // A locked axis keeps its current value, so callers may pass a position or speed for both.
    if (p != now) c->set_anchored_position(p);
}

Vec2 ScrollRect::normalized_position() const {
    Bounds b = bounds();
    auto one = [](float view_min, float view_size, float content_min, float content_size) {
        // Content that just fills the view has no scroll range to divide by, so it reports one end
        // or the other.
        if (content_size <= view_size) return view_min > content_min ? 1.f : 0.f;
        return (view_min - content_min) / (content_size - view_size);
    };
    return {one(b.view.x, b.view.w, b.content.x, b.content.w),
            one(b.view.y, b.view.h, b.content.y, b.content.h)};
}

void ScrollRect::set_normalized_position(Vec2 p) {
    set_horizontal_normalized_position(p.x);
    set_vertical_normalized_position(p.y);
}

void ScrollRect::set_horizontal_normalized_position(float x) {
    RectTransform* c = content.get();
    if (!c) return;
    Bounds b = bounds();
    // Where the content's left edge should be: a view from 0 to 400 over content 600 wide at 0.75
    // gives -150. The content is then shifted by the distance from its present edge. The share
    // isn't limited to 0..1, and a locked axis is moved too.
    float min_pos = b.view.x - x * (b.content.w - b.view.w);
    Vec3& lp = c->transform().local_position;
    float target = lp.x + min_pos - b.content.x;
    if (std::abs(lp.x - target) > 0.01f) lp.x = target;
    // Otherwise a glide in progress would carry the content away from the place just set.
    velocity_.x = 0;
}

void ScrollRect::set_vertical_normalized_position(float y) {
    RectTransform* c = content.get();
    if (!c) return;
    Bounds b = bounds();
    float min_pos = b.view.y - y * (b.content.h - b.view.h);
    Vec3& lp = c->transform().local_position;
    float target = lp.y + min_pos - b.content.y;
    if (std::abs(lp.y - target) > 0.01f) lp.y = target;
    velocity_.y = 0;
}

ScrollRect& ScrollRect::on_value_changed(std::function<void(Vec2)> fn) {
    on_change_.push_back(std::move(fn));
    return *this;
}

void ScrollRect::on_pointer_down(const PointerEvent&) {
    // A press stops a glide, but content outside its bounds still springs back until a drag
    // begins.
    velocity_ = {};
}

void ScrollRect::on_begin_drag(const PointerEvent& e) {
    RectTransform* c = content.get();
    if (!c) return;
    // The drag is measured from these starting points rather than by adding up small moves, so the
    // content returns to its place when the pointer does.
    cursor_start_ = local_cursor(e.position);
    content_start_ = c->anchored_position();
    dragging_ = true;
}

void ScrollRect::on_drag(const PointerEvent& e) {
    RectTransform* c = content.get();
    if (!dragging_ || !c) return;
    Vec2 pos = content_start_ + (local_cursor(e.position) - cursor_start_);
    Bounds b = bounds();
    Vec2 off = offset(b, pos - c->anchored_position());
    // Puts the content exactly at the edge. When elastic, the lines below give part of the excess
    // back: 100 too far in a view of 400 ends about 48 past the edge.
    pos = pos + off;
    if (movement == Movement::Elastic) {
        if (off.x != 0) pos.x -= rubber(off.x, b.view.w);
        if (off.y != 0) pos.y -= rubber(off.y, b.view.h);
    }
    set_content_position(pos);
}

void ScrollRect::on_end_drag(const PointerEvent&) {
    dragging_ = false;
}

void ScrollRect::late_update() {
    RectTransform* c = content.get();
    if (!c) return;
    float dt = engine().time().unscaled_delta;
    Bounds b = bounds();
    Vec2 off = offset(b, {});
    Vec2 now = c->anchored_position();
    if (dt > 0 && !dragging_ && (off != Vec2{} || velocity_ != Vec2{})) {
        Vec2 pos = now;
        for (int i = 0; i < 2; ++i) {
            float& v = axis(velocity_, i);
            // Each axis is handled by itself: one may spring back while the other still glides.
            // The spring starts from the speed left by the drag.
            if (movement == Movement::Elastic && axis(off, i) != 0) {
                axis(pos, i) =
                    smooth_damp(axis(now, i), axis(now, i) + axis(off, i), v, elasticity, dt);
                if (std::abs(v) < 1) v = 0;
            } else if (inertia) {
                // Raising the rate to the frame's time makes the slowdown independent of the frame
                // rate: at 0.135 a speed of 1000 falls to 135 after a second. Below 1 it is
                // stopped, or it would creep on for long.
                v *= std::pow(deceleration_rate, dt);
                if (std::abs(v) < 1) v = 0;
                axis(pos, i) += v * dt;
            } else {
                v = 0;
            }
        }
        // The bounds were measured before the move, so the test passes the distance from the old
        // position. It also pulls content back in one step when a resize left a gap.
        if (movement == Movement::Clamped) pos = pos + offset(b, pos - now);
        set_content_position(pos);
    }
    if (dt > 0 && dragging_ && inertia) {
        // The previous position is the one report_if_changed() saved, so the speed must be
        // measured before that call below.
        Vec2 moved = c->anchored_position() - prev_position_;
        Vec2 measured{moved.x / dt, moved.y / dt};
        // Blends in part of the new speed, 0.2 of it for a frame of 0.02 seconds, so one jerky
        // frame doesn't decide the glide and holding still lets the speed fade.
        float k = std::min(1.f, dt * 10);
        velocity_ = {lerp(velocity_.x, measured.x, k), lerp(velocity_.y, measured.y, k)};
    }
    report_if_changed();
}

void ScrollRect::report_if_changed() {
    RectTransform* c = content.get();
    if (!c) return;
    Bounds b = bounds();
    Vec2 pos = c->anchored_position();
    bool changed = b.view != prev_view_ || b.content != prev_content_ || pos != prev_position_;
    bool first = !has_prev_;
    has_prev_ = true;
    if (!changed) return;
    // Saved before the callbacks, so a callback that moves the content causes another report next
    // frame instead of being missed.
    prev_view_ = b.view;
    prev_content_ = b.content;
    prev_position_ = pos;
    // The first pass only records the starting state; placing the content for the first time isn't
    // a scroll.
    if (first) return;
    auto fns = on_change_;
    Vec2 n = normalized_position();
    for (const auto& fn : fns) fn(n);
}

std::shared_ptr<Component> ScrollRect::clone() const {
    auto c = std::make_shared<ScrollRect>(*this);
    c->velocity_ = {};
    c->dragging_ = false;
    // The copy records its own starting state, so being placed elsewhere doesn't count as a
    // scroll.
    c->has_prev_ = false;
    return c;
}

void ScrollRect::remap_references(const CloneMap& copies) {
    copies.remap(content);
    copies.remap(viewport);
}

}  // namespace engine::ui
