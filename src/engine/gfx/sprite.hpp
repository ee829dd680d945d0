#pragma once
// Sprites: a region of a texture with a pivot, the picture that sprite renderers, UI images and
// animators show. A plain value; copies share the texture.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/gfx/atlas.hpp"
#include "engine/gfx/texture.hpp"
#include "engine/math.hpp"

namespace engine {

struct Sprite {
    std::shared_ptr<Texture> texture;
    Rect rect;  // in texture pixels, from its top-left corner
    // The point the sprite is placed by, as a share of its width and height from its
    // bottom-left corner (y up, as in the world): (0.5, 0.5) its centre, (0.5, 0) its feet.
    Vec2 pivot{0.5f, 0.5f};
    // Texture pixels per world unit, for sprite renderers; UI images use one pixel per unit.
    float pixels_per_unit = 100;

    // The whole texture.
    static Sprite whole(std::shared_ptr<Texture> texture, Vec2 pivot = {0.5f, 0.5f});
    // A sprite of an atlas over its page's texture.
    static Sprite of_atlas(const AtlasSprite& s, std::shared_ptr<Texture> page);
    explicit operator bool() const { return texture != nullptr; }
    Vec2 size() const { return {rect.w, rect.h}; }
};

// Something that shows one sprite and can be given another (what an animator drives).
class SpriteTarget {
  public:
    virtual ~SpriteTarget() = default;
    virtual const Sprite& sprite() const = 0;
    virtual void set_sprite(const Sprite& sprite) = 0;
};

// Named sprites over the pages of a texture atlas, one texture per page.
class SpriteSheet {
  public:
    SpriteSheet() = default;
    explicit SpriteSheet(const Atlas& atlas);

    // The sprite, or nullptr when the sheet has no such name.
    const Sprite* find(std::string_view name) const;
    const std::map<std::string, Sprite, std::less<>>& sprites() const { return sprites_; }

  private:
    std::map<std::string, Sprite, std::less<>> sprites_;
};

}  // namespace engine
