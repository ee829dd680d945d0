#include "engine/gfx/texture.hpp"

#include <atomic>

namespace engine {
namespace {

std::atomic<uint64_t> g_next_texture_id{1};

}  // namespace

Texture::Texture(Image image) : image_(std::move(image)), id_(g_next_texture_id++) {}

std::shared_ptr<Texture> Texture::make(Image image) {
    return std::make_shared<Texture>(std::move(image));
}

std::shared_ptr<Texture> Texture::from_png(std::string_view bytes) {
    auto image = Image::decode_png(bytes);
    return image ? make(std::move(*image)) : nullptr;
}

void Texture::set_image(Image image) {
    image_ = std::move(image);
    ++version_;
}

}  // namespace engine
