#pragma once
// Easing curves and loop kinds, in code and by name. Screens keep their choices as names (set up
// per object), so both come with a lookup that fails cleanly on an unknown name.
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

// The usual Penner set. Every curve maps 0 to 0 and 1 to 1; back, elastic and spring overshoot
// in between. `spring` is an overshoot that settles:
//   (sin(pi t (0.2 + 2.5 t^3)) (1 - t)^2.2 + t) (1 + 1.2 (1 - t))
// it rises fast, passes 1 before half-time, swings about 8% over and settles on 1 after a small
// dip, like a weight on a soft spring.
enum class Ease {
    linear,
    easeInQuad,
    easeOutQuad,
    easeInOutQuad,
    easeInCubic,
    easeOutCubic,
    easeInOutCubic,
    easeInQuart,
    easeOutQuart,
    easeInOutQuart,
    easeInQuint,
    easeOutQuint,
    easeInOutQuint,
    easeInSine,
    easeOutSine,
    easeInOutSine,
    easeInExpo,
    easeOutExpo,
    easeInOutExpo,
    easeInCirc,
    easeOutCirc,
    easeInOutCirc,
    spring,
    easeInBounce,
    easeOutBounce,
    easeInOutBounce,
    easeInBack,
    easeOutBack,
    easeInOutBack,
    easeInElastic,
    easeOutElastic,
    easeInOutElastic,
};

// How a tween goes on after a cycle: `none` stops; `loop` starts again from the start;
// `pingPong` plays the cycle backwards, then forwards again; `incremental` goes on from where
// the cycle ended by the same change (a walk that keeps walking, a turn that keeps turning).
enum class Loop { none, loop, pingPong, incremental };

// The eased progress at t (clamped to 0..1).
float ease(Ease e, float t);

std::optional<Ease> ease_by_name(std::string_view name);
std::optional<Loop> loop_by_name(std::string_view name);
std::string_view name_of(Ease e);
std::string_view name_of(Loop l);

// A choice given in code (Ease::easeOutQuad) or by name ("easeOutQuad"). An unknown name is kept
// so that the call it is given to can fail and say which name it was.
template <typename Enum>
class Named {
  public:
    Named(Enum value) : value_(value) {}
    Named(std::string_view name) : value_(parse(name)), name_(name) {}
    Named(const char* name) : Named(std::string_view(name)) {}
    Named(const std::string& name) : Named(std::string_view(name)) {}

    const std::optional<Enum>& value() const { return value_; }
    std::string_view name() const { return value_ ? name_of(*value_) : std::string_view(name_); }

  private:
    static std::optional<Enum> parse(std::string_view name) {
        if constexpr (std::is_same_v<Enum, Ease>)
            return ease_by_name(name);
        else
            return loop_by_name(name);
    }
    std::optional<Enum> value_;
    std::string name_;
};

}  // namespace engine
