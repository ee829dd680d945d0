#pragma once
// UI graphics: what a canvas draws. Every graphic fills its object's rectangle, takes its colour
// (times the tint a button or toggle gives it, times the alpha of its canvas groups) and, when
// `raycast_target` is on, takes pointer hits there.
#include <memory>
#include <string_view>

#include "engine/gfx/render.hpp"
#include "engine/gfx/sprite.hpp"
#include "engine/gfx/texture.hpp"
#include "engine/math.hpp"
#include "engine/object.hpp"
#include "engine/tween/alpha_target.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine::ui {

class Graphic : public Component, public AlphaTarget {
  public:
    Color color;
    bool raycast_target = true;
    // Set by the selectable that uses this graphic (pressed, disabled); multiplies `color`.
    Color tint;

    // The object's rectangle, added when it has none.
    RectTransform& rect() { return rect_of(object()); }
    // Whether a point of the object's local space hits it (inside its rectangle).
    virtual bool hit(Vec2 local) const;
    virtual void paint(PaintContext& ctx) = 0;

    float alpha() const override { return color.a; }
    void set_alpha(float a) override { color.a = a; }
    bool is_behaviour() const override { return false; }

  protected:
    Color final_color() const {
        return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a};
    }
    Rect local_rect() const;
};

// A sprite stretched over the rectangle, or a plain colour without one. A filled image shows
// only `fill_amount` of itself from one edge, for bars.
class Image : public Graphic, public SpriteTarget {
  public:
    enum class Fill { None, Horizontal, Vertical };

    Image() = default;
    explicit Image(Sprite s) : sprite_(std::move(s)) {}

    const Sprite& sprite() const override { return sprite_; }
    void set_sprite(const Sprite& s) override { sprite_ = s; }
    Fill fill = Fill::None;
    float fill_amount = 1;
    bool fill_from_end = false;  // from the right or top edge instead of the left or bottom
    bool preserve_aspect = false;

    // Sizes the rectangle to the sprite's pixels.
    void set_native_size();

    void paint(PaintContext& ctx) override;
    std::shared_ptr<Component> clone() const override { return std::make_shared<Image>(*this); }

  private:
    Sprite sprite_;
};

// A texture of its own, such as a picture downloaded as PNG bytes.
class RawImage : public Graphic {
  public:
    std::shared_ptr<Texture> texture;

    // False (and the texture unchanged) when the bytes are not a PNG picture.
    bool set_png(std::string_view bytes);
    void set_native_size();

    void paint(PaintContext& ctx) override;
    std::shared_ptr<Component> clone() const override { return std::make_shared<RawImage>(*this); }
};

}  // namespace engine::ui
