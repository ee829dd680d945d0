#pragma once
// Texture atlases: many named pictures packed onto a few pages, so a whole sheet of sprites is
// one or two textures. Each sprite keeps its page, its rectangle and its pivot.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/gfx/image.hpp"

namespace engine {

struct AtlasRect {
    int x = 0, y = 0, w = 0, h = 0;
};

struct AtlasSprite {
    int page = 0;
    AtlasRect rect;  // in pixels of the page, without the padding
    // The point the sprite is placed by, as a share of its width and height from its top-left
    // corner: (0.5, 0.5) its centre, (0.5, 1) the middle of its bottom edge.
    float pivot_x = 0.5f, pivot_y = 0.5f;
};

struct AtlasOptions {
    // Pages are at most this wide and high; a single picture larger than that gets a page of
    // its own size.
    int max_page_size = 2048;
    // Pixels around each sprite filled with copies of its edge pixels, so that filtering at the
    // edge never picks up a neighbour.
    int padding = 2;
    // Page sides are powers of two; otherwise they are trimmed to the packed area (to a
    // multiple of 4).
    bool power_of_two = true;
};

struct AtlasEntry {
    std::string name;
    const Image* image = nullptr;  // entries naming the same picture share its pixels
    float pivot_x = 0.5f, pivot_y = 0.5f;
};

class Atlas {
  public:
    using SpriteMap = std::map<std::string, AtlasSprite, std::less<>>;

    Atlas() = default;
    Atlas(std::vector<Image> pages, SpriteMap sprites)
        : pages_(std::move(pages)), sprites_(std::move(sprites)) {}

    // Packs the pictures, tallest first. A name given twice keeps its first picture; an entry
    // without a picture or with an empty one is left out.
    static Atlas pack(const std::vector<AtlasEntry>& entries, const AtlasOptions& options = {});

    // The sprite, or nullptr when the atlas has no such name.
    const AtlasSprite* find(std::string_view name) const;
    // The sprite's pixels as a picture of their own; empty when there is no such name.
    Image extract(std::string_view name) const;

    const std::vector<Image>& pages() const { return pages_; }
    // Hands the pages over, leaving the atlas without pixels (its sprites stay).
    std::vector<Image> take_pages() { return std::exchange(pages_, {}); }
    const SpriteMap& sprites() const { return sprites_; }
    // Bytes the pages take as RGBA8 textures.
    size_t texture_bytes() const;

  private:
    std::vector<Image> pages_;
    SpriteMap sprites_;
};

}  // namespace engine
