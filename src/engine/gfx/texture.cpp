#include "engine/gfx/texture.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <atomic>
#include <cstring>
#include <optional>

namespace engine {
namespace {

std::atomic<uint64_t> g_next_texture_id{1};

std::optional<Image> decode_png(std::string_view bytes) {
    if (bytes.empty()) return std::nullopt;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return std::nullopt;
    SDL_Surface* loaded = IMG_LoadTyped_RW(rw, 1, "PNG");
    if (!loaded) return std::nullopt;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return std::nullopt;
    Image out(rgba->w, rgba->h);
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(out.at(0, y), static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch,
                    size_t(rgba->w) * 4);
    }
    SDL_FreeSurface(rgba);
    return out;
}

}  // namespace

Texture::Texture(Image image) : image_(std::move(image)), id_(g_next_texture_id++) {}

std::shared_ptr<Texture> Texture::make(Image image) {
    return std::make_shared<Texture>(std::move(image));
}

std::shared_ptr<Texture> Texture::from_png(std::string_view bytes) {
    auto image = decode_png(bytes);
    return image ? make(std::move(*image)) : nullptr;
}

void Texture::set_image(Image image) {
    image_ = std::move(image);
    ++version_;
}

}  // namespace engine
