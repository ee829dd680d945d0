#pragma once
// Draws a sprite in the world at its object's transform (a negative x scale mirrors it).
// Renderers are drawn by the main camera in order of `sorting_order`, lower first, then of z,
// farther (larger z) first, then in hierarchy order.
#include <memory>
#include <vector>

#include "engine/gfx/sprite.hpp"
#include "engine/object.hpp"
#include "engine/tween/alpha_target.hpp"

namespace engine {

class SpriteRenderer : public Component, public SpriteTarget, public AlphaTarget {
  public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(Sprite s) : sprite_(std::move(s)) {}
    // A copy is drawn on its own, so it starts unasked and not drawn.
    SpriteRenderer(const SpriteRenderer& other);
    ~SpriteRenderer() override;

    const Sprite& sprite() const override { return sprite_; }
    void set_sprite(const Sprite& s) override { sprite_ = s; }
    Color color;  // multiplies the sprite's pixels; its alpha fades it
    int sorting_order = 0;

    // Whether the main camera drew it in the last frame: enabled, on an active object, with a
    // sprite, and within the camera's view. The app works this out after every frame, but only
    // for renderers that were asked once (most never are), so the first question is answered
    // for the moment it is asked.
    bool drawn() const;

    float alpha() const override { return color.a; }
    void set_alpha(float a) override { color.a = a; }
    std::shared_ptr<Component> clone() const override;
    bool is_behaviour() const override { return false; }

  private:
    friend class FramePainter;
    // The renderers whose drawn flag was asked for, of every engine.
    static inline std::vector<const SpriteRenderer*> asked_;

    Sprite sprite_;
    mutable bool asked_once_ = false;
    mutable bool drawn_ = false;
};

}  // namespace engine
