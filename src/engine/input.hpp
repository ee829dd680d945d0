#pragma once
// Keys held and released this frame. The back key is Escape on a desktop and the Android back
// button through SDL.
#include <set>

namespace engine {

enum class Key { Back };

class Input {
public:
    bool held(Key k) const { return held_.count(k) != 0; }
    bool pressed_this_frame(Key k) const { return down_.count(k) != 0; }
    void press(Key k) {
        if (held_.insert(k).second) down_.insert(k);
    }
    void release(Key k) { held_.erase(k); }
    // Called by the app when a frame starts.
    void begin_frame() { down_.clear(); }

private:
    std::set<Key> held_;
    std::set<Key> down_;
};

}  // namespace engine
