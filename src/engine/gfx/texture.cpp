/*
 * Holds a picture's pixels, either given outright or made on demand by a source, with an id and a
 * version by which a renderer recognises its copy.
 */
#include "engine/gfx/texture.hpp"

#include <atomic>

namespace engine {
namespace {

// Atomic, so textures made on different threads still get different ids.
std::atomic<uint64_t> g_next_texture_id{1};

}  // namespace

Texture::Texture(Image image)
    : pixels_(std::make_shared<const Image>(std::move(image))),
      width_(pixels_->width),
      height_(pixels_->height),
      id_(g_next_texture_id++) {}

Texture::Texture(int w, int h, std::shared_ptr<const Image> pixels, Source source)
    : pixels_(std::move(pixels)),
      source_(std::move(source)),
      width_(w),
      height_(h),
      id_(g_next_texture_id++) {}

std::shared_ptr<Texture> Texture::make(Image image) {
    return std::make_shared<Texture>(std::move(image));
}

std::shared_ptr<Texture> Texture::from_png(std::string_view bytes) {
    auto image = Image::decode_png(bytes);
    return image ? make(std::move(*image)) : nullptr;
}

const Image& Texture::image() const {
    static const Image kNone;
    // Runs the source only when the pixels are absent. This writes to the texture without a lock,
    // so calls for one texture must not overlap.
    if (!pixels_ && source_) {
        pixels_ = source_();
        // Pixels of another size would be drawn wrong; none is better.
        if (pixels_ && (pixels_->width != width_ || pixels_->height != height_)) pixels_.reset();
    }
    return pixels_ ? *pixels_ : kNone;
}

void Texture::release_pixels() {
    // Without a source the pixels could not be made again, so they stay.
    if (source_) pixels_.reset();
}

void Texture::set_image(Image image) {
    pixels_ = std::make_shared<const Image>(std::move(image));
    width_ = pixels_->width;
    height_ = pixels_->height;
    // The old source would bring back the old picture.
    source_ = nullptr;
    ++version_;
}

}  // namespace engine
