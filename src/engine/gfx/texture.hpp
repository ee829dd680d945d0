#pragma once
// A picture to draw: its pixels stay in main memory and the renderer uploads them when the
// texture is first drawn, and again after set_image. Shared by sprites through shared_ptr.
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/gfx/image.hpp"

namespace engine {

class Texture : public std::enable_shared_from_this<Texture> {
  public:
    explicit Texture(Image image);
    static std::shared_ptr<Texture> make(Image image);
    // A PNG file's bytes decoded; null when they are not a PNG picture.
    static std::shared_ptr<Texture> from_png(std::string_view bytes);

    const Image& image() const { return image_; }
    int width() const { return image_.width; }
    int height() const { return image_.height; }
    void set_image(Image image);

    // Identify the pixels for the renderer's upload cache: the id for the texture, the
    // version for each set_image.
    uint64_t id() const { return id_; }
    uint64_t version() const { return version_; }

    // Linear filtering when scaled; off for pixel art.
    bool smooth = true;

  private:
    Image image_;
    uint64_t id_;
    uint64_t version_ = 1;
};

}  // namespace engine
