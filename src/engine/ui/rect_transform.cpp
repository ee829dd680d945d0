/*
 * Computes UI rectangles from anchors, pivot and size delta, and converts between anchored
 * positions and the transform's local position. Sizes are worked out on demand by climbing through
 * the parents, so nothing is cached and a change shows in the next read. Because positions are
 * stored as local ones, a setter that alters this rectangle first records the anchored positions
 * of the rectangles below it, makes the change, then writes them back against the new parent
 * rectangles.
 */
#include "engine/ui/rect_transform.hpp"

#include <algorithm>
#include <vector>

#include "engine/gfx/camera.hpp"

namespace engine::ui {
namespace {

// Every rectangle below `object`, with its anchored position, parents first.
void collect_inside(const GameObject& object, std::vector<std::pair<RectTransform*, Vec2>>& out) {
    // Goes below direct children, because a stretched child changes size with this object and so
    // shifts the reference points of its own children. Inactive objects are included, and one
    // without a rectangle is still searched.
    for (const auto& ch : object.children()) {
        if (ch->destroyed()) continue;
        if (auto* rt = ch->get<RectTransform>()) out.emplace_back(rt, rt->anchored_position());
        collect_inside(*ch, out);
    }
}

}  // namespace

RectTransform& rect_of(GameObject& object) {
    if (auto* rt = object.get<RectTransform>()) return *rt;
    return object.add<RectTransform>();
}

Rect RectTransform::parent_rect() const {
    GameObject* parent = object().parent();
    // A parent that belongs to an engine and has no parent itself is taken as the root, so its
    // children are laid out on the screen. That rectangle starts at 0, 0, while a parent's own
    // rect() is relative to its pivot.
    if (!parent || (parent->engine() && !parent->parent())) {
        return {0, 0, float(kScreenWidth), float(kScreenHeight)};
    }
    if (auto* rt = parent->get<RectTransform>()) return rt->rect();
    return {};
}

// The reference lies between the anchors at the pivot's share. In a parent from -100 to 100 with
// anchors 0.25 and 0.75, a pivot of 0 gives -50 and a pivot of 0.5 gives 0.
Vec2 RectTransform::anchor_reference(const Rect& p) const {
    return {p.x + p.w * lerp(anchor_min_.x, anchor_max_.x, pivot_.x),
            p.y + p.h * lerp(anchor_min_.y, anchor_max_.y, pivot_.y)};
}

Vec2 RectTransform::anchored_in(const Rect& parent) const {
    Vec2 ref = anchor_reference(parent);
    const Vec3& lp = transform().local_position;
    return {lp.x - ref.x, lp.y - ref.y};
}

void RectTransform::place(Vec2 anchored, const Rect& parent) {
    Vec2 ref = anchor_reference(parent);
    Vec3& lp = transform().local_position;
    lp.x = ref.x + anchored.x;
    lp.y = ref.y + anchored.y;
}

Vec2 RectTransform::anchored_position() const {
    return anchored_in(parent_rect());
}

void RectTransform::set_anchored_position(Vec2 p) {
    place(p, parent_rect());
}

void RectTransform::set_anchors(Vec2 min, Vec2 max) {
    Rect parent = parent_rect();
    Vec2 keep = anchored_in(parent);
    std::vector<std::pair<RectTransform*, Vec2>> inside;
    // Must be read before the anchors change, as anchored positions are derived from the current
    // sizes.
    collect_inside(object(), inside);
    anchor_min_ = min;
    anchor_max_ = max;
    // The size delta is kept too, so the size can change: in a parent 400 wide, a delta of 100
    // gives 100 at point anchors but 500 once they span 0 to 1.
    place(keep, parent);
    for (auto& [rt, p] : inside) rt->set_anchored_position(p);
}

void RectTransform::set_pivot(Vec2 pivot) {
    Rect parent = parent_rect();
    Vec2 keep = anchored_in(parent);
    std::vector<std::pair<RectTransform*, Vec2>> inside;
    collect_inside(object(), inside);
    // The size stays but the rectangle moves around its position: at point anchors, a width of 100
    // going from pivot 0.5 to 0 shifts its left edge right by 50.
    pivot_ = pivot;
    place(keep, parent);
    for (auto& [rt, p] : inside) rt->set_anchored_position(p);
}

void RectTransform::stretch() {
    set_anchors({0, 0}, {1, 1});
    set_size_delta({0, 0});
    set_anchored_position({0, 0});
}

void RectTransform::set_size_delta(Vec2 d) {
    // Skips the walk over the descendants when a layout sets the same size again.
    if (d == size_delta_) return;
    std::vector<std::pair<RectTransform*, Vec2>> inside;
    collect_inside(object(), inside);
    size_delta_ = d;
    for (auto& [rt, p] : inside) rt->set_anchored_position(p);
}

Vec2 RectTransform::size() const {
    Rect p = parent_rect();
    return {p.w * (anchor_max_.x - anchor_min_.x) + size_delta_.x,
            p.h * (anchor_max_.y - anchor_min_.y) + size_delta_.y};
}

void RectTransform::set_size(Vec2 s) {
    Vec2 now = size();
    // Only the difference goes into the delta, which works for any anchors: a width of 180 made of
    // a 200 span and a delta of -20 becomes 200 with a delta of 0.
    set_size_delta({size_delta_.x + s.x - now.x, size_delta_.y + s.y - now.y});
}

Vec2 RectTransform::offset_min() const {
    Vec2 ap = anchored_position();
    // The anchors' span cancels out between the corner and its anchor, so the parent's size isn't
    // needed here.
    return {ap.x - size_delta_.x * pivot_.x, ap.y - size_delta_.y * pivot_.y};
}

Vec2 RectTransform::offset_max() const {
    Vec2 ap = anchored_position();
    return {ap.x + size_delta_.x * (1 - pivot_.x), ap.y + size_delta_.y * (1 - pivot_.y)};
}

void RectTransform::set_offset_min(Vec2 v) {
    Vec2 shift = v - offset_min();
    Vec2 ap = anchored_position();
    set_size_delta(size_delta_ - shift);
    // Moves the lower-left corner and leaves the upper-right one in place. With pivot 0.5 and a
    // shift of 10, a delta of 100 becomes 90 and the position moves by 5, so the left edge moves
    // 10 and the right edge 0.
    set_anchored_position({ap.x + shift.x * (1 - pivot_.x), ap.y + shift.y * (1 - pivot_.y)});
}

void RectTransform::set_offset_max(Vec2 v) {
    Vec2 shift = v - offset_max();
    Vec2 ap = anchored_position();
    set_size_delta(size_delta_ + shift);
    set_anchored_position({ap.x + shift.x * pivot_.x, ap.y + shift.y * pivot_.y});
}

Rect RectTransform::rect() const {
    Vec2 s = size();
    // The pivot is the origin: a width of 200 with pivot 0.25 runs from -50 to 150.
    return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

void RectTransform::local_corners(Vec2 out[4]) const {
    Rect r = rect();
    out[0] = {r.x, r.y};
    out[1] = {r.x, r.y + r.h};
    out[2] = {r.x + r.w, r.y + r.h};
    out[3] = {r.x + r.w, r.y};
}

void RectTransform::world_corners(Vec2 out[4]) const {
    local_corners(out);
    for (int i = 0; i < 4; ++i) out[i] = transform().to_world(out[i]);
}

Rect RectTransform::world_bounds() const {
    Vec2 c[4];
    world_corners(c);
    return bounds_of(c);
}

bool RectTransform::contains(Vec2 screen_point) const {
    // The point is taken into local space rather than tested against world_bounds(), so a rotated
    // rectangle is hit by its true shape.
    return rect().contains(transform().to_local(screen_point));
}

std::shared_ptr<Component> RectTransform::clone() const {
    return std::make_shared<RectTransform>(*this);
}

}  // namespace engine::ui
