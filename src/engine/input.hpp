#pragma once
// What the player does this frame: keys, the pointer and typed text.
//
// Mouse and touch are one pointer: the left mouse button or the first finger. Its position is a
// screen point, in logical pixels of the 720 x 1280 screen with the origin at the bottom-left
// corner and y up (the UI canvas uses the same space). The app feeds the pointer from SDL and the
// script runner feeds it for `tap` and `drag`; the UI's event system takes the pointer events in
// order and dispatches them (engine/ui/events.hpp). The back key is Escape on a desktop and the
// Android back button through SDL.
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.hpp"

namespace engine {

enum class Key { Back };

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    int id = 0;
    Vec2 position;
    Vec2 delta;  // since the last frame
    TouchPhase phase = TouchPhase::Began;
};

// One pointer change as it arrived, kept for the UI's dispatch.
struct PointerInput {
    enum class Kind { Down, Move, Up };
    Kind kind = Kind::Move;
    Vec2 position;
};

class Input {
  public:
    bool held(Key k) const { return held_.count(k) != 0; }
    bool pressed_this_frame(Key k) const { return down_.count(k) != 0; }
    void press(Key k) {
        if (held_.insert(k).second) down_.insert(k);
    }
    void release(Key k) { held_.erase(k); }

    // ---- the pointer ----
    Vec2 pointer_position() const { return position_; }
    // Movement since the last frame.
    Vec2 pointer_delta() const { return position_ - frame_start_; }
    bool pointer_held() const { return held_pointer_; }
    bool pointer_pressed_this_frame() const { return pressed_pointer_; }
    bool pointer_released_this_frame() const { return released_pointer_; }
    // The pointer as a touch: one while it is held, and on the frame it is released.
    std::vector<Touch> touches() const;

    void pointer_down(Vec2 p);
    void pointer_move(Vec2 p);
    void pointer_up(Vec2 p);
    // The pointer changes since the last call, in order, moves in a row merged into one; the UI's
    // event system takes them.
    std::vector<PointerInput> take_pointer_events();

    // ---- typed text ----
    // UTF-8 typed this frame, for the focused input field. Backspace arrives as "\b" and Enter
    // as "\n", each time the key repeats.
    const std::string& typed_text() const { return typed_; }
    void type_text(std::string_view utf8) { typed_ += utf8; }
    // Whether a text field wants typing (the app opens the platform's text input for it).
    bool text_input_wanted() const { return text_wanted_; }
    void set_text_input_wanted(bool on) { text_wanted_ = on; }

    // Called by the app after each frame's step: what happened "this frame" is over, and what
    // arrives next (from SDL or the script runner) belongs to the next frame.
    void end_frame();

  private:
    std::set<Key> held_;
    std::set<Key> down_;
    Vec2 position_;
    Vec2 frame_start_;
    bool held_pointer_ = false;
    bool pressed_pointer_ = false;
    bool released_pointer_ = false;
    std::vector<PointerInput> events_;
    std::string typed_;
    bool text_wanted_ = false;
};

}  // namespace engine
