/*
 * Turns an integer value and the passing game time into a frame number, and hands that frame's
 * sprite to the sprite targets on the same object. A sprite is passed on only when the value or
 * frame changes, or when shown_ says the current clip has yet to appear.
 */
#include "engine/gfx/animator.hpp"

#include <cmath>

#include "engine/engine.hpp"
#include "engine/log.hpp"

namespace engine {

void Animator::add_clip(int value, AnimationClip clip) {
    clips_.insert_or_assign(value, std::move(clip));
    // A replaced current clip appears at the next update(), at the frame already reached.
    if (value == value_) shown_ = false;
}

void Animator::set_integer(std::string_view name, int value) {
    if (name != parameter_) {
        log("animator of ", object().name(), " has no parameter ", name);
        return;
    }
    if (value == value_ && shown_) return;
    value_ = value;
    frame_ = 0;
    clock_ = 0;
    show();
}

int Animator::get_integer(std::string_view name) const {
    return name == parameter_ ? value_ : 0;
}

void Animator::update() {
    auto it = clips_.find(value_);
    if (it == clips_.end()) return;
    const AnimationClip& clip = it->second;
    if (!shown_) {
        show();
        return;
    }
    if (clip.frames.size() < 2 || clip.fps <= 0) return;
    clock_ += engine().time().delta;
    // Kept within one cycle, so a clip looping for hours keeps its float precision.
    float cycle = float(clip.frames.size()) / clip.fps;
    // Four frames at 8 fps make a cycle of 0.5 s: a clock of 0.6 wraps to 0.1, frame 0, and 0.3
    // gives frame 2.
    if (clip.loop && clock_ >= cycle) clock_ = std::fmod(clock_, cycle);
    auto n = static_cast<long>(std::floor(clock_ * clip.fps));
    long count = static_cast<long>(clip.frames.size());
    int next = static_cast<int>(clip.loop ? n % count : std::min(n, count - 1));
    if (next != frame_) {
        frame_ = next;
        show();
    }
}

void Animator::show() {
    auto it = clips_.find(value_);
    if (it == clips_.end() || it->second.frames.empty()) return;
    shown_ = true;
    // The modulo keeps frame_ in range after add_clip() puts in a shorter clip.
    const Sprite& s = it->second.frames[size_t(frame_) % it->second.frames.size()];
    for (const auto& c : object().components()) {
        if (auto* target = dynamic_cast<SpriteTarget*>(c.get()); target && !c->destroyed()) {
            target->set_sprite(s);
        }
    }
}

std::shared_ptr<Component> Animator::clone() const {
    return std::make_shared<Animator>(*this);
}

}  // namespace engine
