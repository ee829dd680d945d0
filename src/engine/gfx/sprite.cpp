/*
 * Builds sprites from whole textures or atlas regions, and a sheet that finds them by name.
 */
#include "engine/gfx/sprite.hpp"

#include <vector>

namespace engine {

Sprite Sprite::whole(std::shared_ptr<Texture> texture, Vec2 pivot) {
    Sprite s;
    if (texture) s.rect = {0, 0, float(texture->width()), float(texture->height())};
    // Moved only after its size was read above.
    s.texture = std::move(texture);
    s.pivot = pivot;
    return s;
}

Sprite Sprite::of_atlas(const AtlasSprite& s, std::shared_ptr<Texture> page) {
    Sprite sprite;
    sprite.texture = std::move(page);
    sprite.rect = {float(s.rect.x), float(s.rect.y), float(s.rect.w), float(s.rect.h)};
    // The atlas measures the pivot from the top edge.
    sprite.pivot = {s.pivot_x, 1 - s.pivot_y};
    return sprite;
}

SpriteSheet::SpriteSheet(const Atlas& atlas) {
    std::vector<std::shared_ptr<Texture>> pages;
    // Kept in page order, so a sprite's page number is its index here and sprites of one page
    // share a texture.
    for (const Image& page : atlas.pages()) pages.push_back(Texture::make(page));
    for (const auto& [name, s] : atlas.sprites()) {
        // A sprite naming a page that does not exist is left out, so find() returns null for it.
        if (s.page < 0 || size_t(s.page) >= pages.size()) continue;
        sprites_.emplace(name, Sprite::of_atlas(s, pages[size_t(s.page)]));
    }
}

const Sprite* SpriteSheet::find(std::string_view name) const {
    auto it = sprites_.find(name);
    return it == sprites_.end() ? nullptr : &it->second;
}

}  // namespace engine
