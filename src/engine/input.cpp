/*
 * Turns raw pointer calls into per-frame state and an ordered list of events; end_frame resets the
 * first, take_pointer_events empties the second.
 */
#include "engine/input.hpp"

namespace engine {

std::vector<Touch> Input::touches() const {
    // A release is still reported as Ended until end_frame clears its flag.
    if (!held_pointer_ && !released_pointer_) return {};
    Touch t;
    t.position = position_;
    t.delta = pointer_delta();
    if (!held_pointer_)
        t.phase = TouchPhase::Ended;
    else if (pressed_pointer_)
        t.phase = TouchPhase::Began;
    else if (t.delta.x != 0 || t.delta.y != 0)
        t.phase = TouchPhase::Moved;
    else
        t.phase = TouchPhase::Stationary;
    return {t};
}

void Input::pointer_down(Vec2 p) {
    if (held_pointer_) return;
    // A new press measures its delta from the touched point, so the jump from the last finger
    // position is no movement.
    if (!pressed_pointer_) frame_start_ = p;
    position_ = p;
    held_pointer_ = true;
    pressed_pointer_ = true;
    events_.push_back({PointerInput::Kind::Down, p});
}

void Input::pointer_move(Vec2 p) {
    if (p == position_) return;
    position_ = p;
    // Moves in a row count as one: a mouse reports many per frame.
    if (!events_.empty() && events_.back().kind == PointerInput::Kind::Move) {
        events_.back().position = p;
    } else {
        events_.push_back({PointerInput::Kind::Move, p});
    }
}

void Input::pointer_up(Vec2 p) {
    if (!held_pointer_) return;
    // A release elsewhere is first reported as a move, so the dispatch sees the final position
    // before Up.
    if (p != position_) pointer_move(p);
    held_pointer_ = false;
    released_pointer_ = true;
    events_.push_back({PointerInput::Kind::Up, p});
}

std::vector<PointerInput> Input::take_pointer_events() {
    std::vector<PointerInput> out;
    out.swap(events_);
    return out;
}

void Input::end_frame() {
    down_.clear();
    pressed_pointer_ = false;
    released_pointer_ = false;
    frame_start_ = position_;
    typed_.clear();
}

}  // namespace engine
