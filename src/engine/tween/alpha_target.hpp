#pragma once
// A component whose see-through amount a tween can fade (sprites, UI images, canvas groups).
// The tween system sees nothing else of them, so figures and widgets implement this themselves.
namespace engine {

class AlphaTarget {
  public:
    virtual ~AlphaTarget() = default;
    virtual float alpha() const = 0;
    // 0 transparent to 1 opaque; fades never pass a value outside that range.
    virtual void set_alpha(float alpha) = 0;
};

}  // namespace engine
