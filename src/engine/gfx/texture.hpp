#pragma once
// A picture to draw, shared by sprites through shared_ptr. The renderer uploads its pixels when
// the texture is first drawn, and again after set_image. A texture made with a source (a
// cached file to decode, say) lets its pixels go once a renderer has them, and asks the source
// again only when another renderer needs them; it may also start without pixels, taking them
// from the source when first drawn.
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "engine/gfx/image.hpp"

namespace engine {

class Texture : public std::enable_shared_from_this<Texture> {
  public:
    // Makes the pixels again; null when it cannot (the texture then draws as nothing). It may be
    // called on another thread, since a renderer makes several textures' pixels side by side.
    using Source = std::function<std::shared_ptr<const Image>()>;

    explicit Texture(Image image);
    // A w x h texture whose pixels come from `pixels` (may be null) or else from the source.
    Texture(int w, int h, std::shared_ptr<const Image> pixels, Source source);
    static std::shared_ptr<Texture> make(Image image);
    // A PNG file's bytes decoded; null when they are not a PNG picture.
    static std::shared_ptr<Texture> from_png(std::string_view bytes);

    // The pixels, asked from the source when they were let go; an empty picture if it fails.
    const Image& image() const;
    int width() const { return width_; }
    int height() const { return height_; }
    bool holds_pixels() const { return pixels_ != nullptr; }
    // Whether a source can make the pixels again.
    bool reloadable() const { return bool(source_); }
    // Lets the pixels go when the source can make them again (a renderer has them now).
    void release_pixels();
    // New pixels, kept: no source makes these again.
    void set_image(Image image);

    // Identify the pixels for the renderer's upload cache: the id for the texture, the
    // version for each set_image.
    uint64_t id() const { return id_; }
    uint64_t version() const { return version_; }

    // Linear filtering when scaled; off for pixel art.
    bool smooth = true;

  private:
    mutable std::shared_ptr<const Image> pixels_;
    Source source_;
    int width_ = 0, height_ = 0;
    uint64_t id_;
    uint64_t version_ = 1;
};

}  // namespace engine
