#include "engine/tween/hermite.hpp"

#include <utility>

namespace engine {

HermiteCurve::HermiteCurve(CurveKey a, CurveKey b) : first_(a), last_(b) {
    if (last_.time < first_.time) std::swap(first_, last_);
}

float HermiteCurve::evaluate(float time) const {
    // Two keys at the same moment make a step, not a division by zero.
    if (time <= first_.time && time < last_.time) return first_.value;
    if (time >= last_.time) return last_.value;
    const float span = last_.time - first_.time;
    const float s = (time - first_.time) / span;
    const float s2 = s * s, s3 = s2 * s;
    return (2 * s3 - 3 * s2 + 1) * first_.value + (s3 - 2 * s2 + s) * span * first_.out_tangent +
           (-2 * s3 + 3 * s2) * last_.value + (s3 - s2) * span * last_.in_tangent;
}

}  // namespace engine
