/*
 * Maps linear progress to eased progress, and translates easing and loop names to enum values and
 * back. ease() settles the two ends itself and then picks a curve, so the helpers can count on t
 * lying inside 0..1. Many families are defined by an in curve, with the out and in-out forms made
 * by mirroring it, so a change to such a helper moves all three. The two name tables serve both
 * directions: a search from name to value and an index from value to name.
 */
#include "engine/tween/ease.hpp"

#include <array>
#include <cmath>

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kBack = 1.70158f;  // a 10% overshoot

struct EaseName {
    Ease ease;
    std::string_view name;
};

// Rows stand in the order of the Ease enumerators, because name_of() uses the enum value as an
// index. A row out of place would give back a wrong name while ease_by_name() went on working.
constexpr std::array<EaseName, 32> kEases{{
    {Ease::linear, "linear"},
    {Ease::easeInQuad, "easeInQuad"},
    {Ease::easeOutQuad, "easeOutQuad"},
    {Ease::easeInOutQuad, "easeInOutQuad"},
    {Ease::easeInCubic, "easeInCubic"},
    {Ease::easeOutCubic, "easeOutCubic"},
    {Ease::easeInOutCubic, "easeInOutCubic"},
    {Ease::easeInQuart, "easeInQuart"},
    {Ease::easeOutQuart, "easeOutQuart"},
    {Ease::easeInOutQuart, "easeInOutQuart"},
    {Ease::easeInQuint, "easeInQuint"},
    {Ease::easeOutQuint, "easeOutQuint"},
    {Ease::easeInOutQuint, "easeInOutQuint"},
    {Ease::easeInSine, "easeInSine"},
    {Ease::easeOutSine, "easeOutSine"},
    {Ease::easeInOutSine, "easeInOutSine"},
    {Ease::easeInExpo, "easeInExpo"},
    {Ease::easeOutExpo, "easeOutExpo"},
    {Ease::easeInOutExpo, "easeInOutExpo"},
    {Ease::easeInCirc, "easeInCirc"},
    {Ease::easeOutCirc, "easeOutCirc"},
    {Ease::easeInOutCirc, "easeInOutCirc"},
    {Ease::spring, "spring"},
    {Ease::easeInBounce, "easeInBounce"},
    {Ease::easeOutBounce, "easeOutBounce"},
    {Ease::easeInOutBounce, "easeInOutBounce"},
    {Ease::easeInBack, "easeInBack"},
    {Ease::easeOutBack, "easeOutBack"},
    {Ease::easeInOutBack, "easeInOutBack"},
    {Ease::easeInElastic, "easeInElastic"},
    {Ease::easeOutElastic, "easeOutElastic"},
    {Ease::easeInOutElastic, "easeInOutElastic"},
}};

struct LoopName {
    Loop loop;
    std::string_view name;
};

// The same rule as for kEases: the row number is the Loop value.
constexpr std::array<LoopName, 4> kLoops{{
    {Loop::none, "none"},
    {Loop::loop, "loop"},
    {Loop::pingPong, "pingPong"},
    {Loop::incremental, "incremental"},
}};

// The in-out curves are the in curve on the first half and its mirror on the second.
template <typename In>
float in_out(In in, float t) {
    // With the square as in curve, t = 0.25 gives in(0.5) / 2 = 0.125 and t = 0.75 gives 1 - 0.125
    // = 0.875. The halves meet at 0.5 because in(1) is 1.
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

float in_power(float t, int n) {
    float v = 1;
    for (int i = 0; i < n; ++i) v *= t;
    return v;
}

// Four parabolas of equal steepness with low points at 0, 0.75, 0.9375 and 0.984375. n equals d *
// d, so neighbours meet at 1: at t = 1 / d the first gives n / (d * d) = 1, and the second, 0.5 /
// d before its centre, gives 0.25 + 0.75 = 1.
float out_bounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Negative until t reaches overshoot / (overshoot + 1), then up to 1 at t = 1. With 1.70158 the
// sign changes near t = 0.63 and the lowest value is about -0.1, near t = 0.42.
float in_back(float t, float overshoot) {
    return t * t * ((overshoot + 1) * t - overshoot);
}

// A sine whose swing doubles with each tenth of t. The quarter-period shift s brings the sine to
// -1 at t = 1, so the negated result arrives at 1.
float in_elastic(float t, float period) {
    const float s = period / 4;
    const float u = t - 1;
    return -std::exp2(10 * u) * std::sin((u - s) * 2 * kPi / period);
}

// pow() with a fractional exponent needs 1 - t not to be negative, so t must not pass 1. At t =
// 0.5 the sum is about 0.157 + 0.5 and the factor 1.6, which gives about 1.05.
float spring(float t) {
    return (std::sin(t * kPi * (0.2f + 2.5f * t * t * t)) * std::pow(1 - t, 2.2f) + t) *
           (1 + 1.2f * (1 - t));
}

}  // namespace

float ease(Ease e, float t) {
    // Exact ends, whatever rounding the formulas carry (the exponential and elastic ones miss
    // them by a little), so a finished tween stands exactly on its target.
    if (!(t > 0)) return 0;
    // A NaN has already left by the test above, as it is not greater than 0; past this line t is
    // strictly between 0 and 1.
    if (t >= 1) return 1;
    auto in_pow = [](int n) { return [n](float u) { return in_power(u, n); }; };
    auto in_sine = [](float u) { return 1 - std::cos(u * kPi / 2); };
    auto in_expo = [](float u) { return u <= 0 ? 0.f : std::exp2(10 * (u - 1)); };
    auto in_circ = [](float u) { return 1 - std::sqrt(1 - u * u); };
    // Here the out curve is the basic one and the in curve is derived from it.
    auto in_bounce = [](float u) { return 1 - out_bounce(1 - u); };
    auto back = [](float u) { return in_back(u, kBack); };
    // Holds t itself, so it takes just the curve: easeOutQuad at 0.25 is 1 - 0.75 * 0.75 = 0.4375.
    auto mirror = [t](auto in) { return 1 - in(1 - t); };
    switch (e) {
        case Ease::linear:
            return t;
        case Ease::easeInQuad:
            return in_power(t, 2);
        case Ease::easeOutQuad:
            return mirror(in_pow(2));
        case Ease::easeInOutQuad:
            return in_out(in_pow(2), t);
        case Ease::easeInCubic:
            return in_power(t, 3);
        case Ease::easeOutCubic:
            return mirror(in_pow(3));
        case Ease::easeInOutCubic:
            return in_out(in_pow(3), t);
        case Ease::easeInQuart:
            return in_power(t, 4);
        case Ease::easeOutQuart:
            return mirror(in_pow(4));
        case Ease::easeInOutQuart:
            return in_out(in_pow(4), t);
        case Ease::easeInQuint:
            return in_power(t, 5);
        case Ease::easeOutQuint:
            return mirror(in_pow(5));
        case Ease::easeInOutQuint:
            return in_out(in_pow(5), t);
        case Ease::easeInSine:
            return in_sine(t);
        case Ease::easeOutSine:
            // What the mirrored in curve, cos((1 - t) * pi / 2), reduces to.
            return std::sin(t * kPi / 2);
        case Ease::easeInOutSine:
            return (1 - std::cos(t * kPi)) / 2;
        case Ease::easeInExpo:
            return in_expo(t);
        case Ease::easeOutExpo:
            return mirror(in_expo);
        case Ease::easeInOutExpo:
            return in_out(in_expo, t);
        case Ease::easeInCirc:
            return in_circ(t);
        case Ease::easeOutCirc:
            return mirror(in_circ);
        case Ease::easeInOutCirc:
            return in_out(in_circ, t);
        case Ease::spring:
            return spring(t);
        case Ease::easeInBounce:
            return in_bounce(t);
        case Ease::easeOutBounce:
            return out_bounce(t);
        case Ease::easeInOutBounce:
            return in_out(in_bounce, t);
        case Ease::easeInBack:
            return in_back(t, kBack);
        case Ease::easeOutBack:
            return mirror(back);
        // The usual stronger overshoot for the two-sided curve.
        case Ease::easeInOutBack:
            return in_out([](float u) { return in_back(u, kBack * 1.525f); }, t);
        case Ease::easeInElastic:
            return in_elastic(t, 0.3f);
        case Ease::easeOutElastic:
            return 1 - in_elastic(1 - t, 0.3f);
        case Ease::easeInOutElastic:
            return in_out([](float u) { return in_elastic(u, 0.45f); }, t);
    }
    // Reached when e holds none of the enumerators; such a value runs as linear.
    return t;
}

std::optional<Ease> ease_by_name(std::string_view name) {
    for (const auto& e : kEases) {
        if (e.name == name) return e.ease;
    }
    return std::nullopt;
}

std::optional<Loop> loop_by_name(std::string_view name) {
    for (const auto& l : kLoops) {
        if (l.name == name) return l.loop;
    }
    return std::nullopt;
}

// There is no range check, so e must be one of the enumerators. The view points at a string
// literal and stays valid for the whole run.
std::string_view name_of(Ease e) {
    return kEases[static_cast<size_t>(e)].name;
}
std::string_view name_of(Loop l) {
    return kLoops[static_cast<size_t>(l)].name;
}

}  // namespace engine
