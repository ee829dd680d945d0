#pragma once
// A curve through two keys, each with a value and the slopes that enter and leave it (value per
// second). Between the keys it is the cubic Hermite spline of the first key's out-slope and the
// second key's in-slope; before the first key it holds the first value, after the last the last.
// A snapping scroller eases its content with one: keys (now, 0) and (now + duration, 1).
namespace engine {

struct CurveKey {
    float time = 0;
    float value = 0;
    float in_tangent = 0;
    float out_tangent = 0;
};

class HermiteCurve {
  public:
    HermiteCurve() = default;
    // The keys in either order; the earlier one comes first.
    HermiteCurve(CurveKey a, CurveKey b);

    float evaluate(float time) const;
    const CurveKey& first() const { return first_; }
    const CurveKey& last() const { return last_; }

  private:
    CurveKey first_;
    CurveKey last_;
};

}  // namespace engine
