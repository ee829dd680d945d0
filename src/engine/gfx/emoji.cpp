/*
 * Draws one emoji into a square picture. The constructor opens the font, and if that fails
 * render() returns nothing from then on. render() draws at the font's native size, converts to
 * RGBA, crops to the visible pixels, then shrinks and centres the result.
 */
#include "engine/gfx/emoji.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstring>

#include "engine/log.hpp"

namespace engine {
namespace {

// Decodes the leading UTF-8 character: f0 9f 98 80 gives 0x1f600. A sequence cut short gives 0.
Uint32 first_code_point(const std::string& text) {
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    int extra = s[0] >= 0xf0 ? 3 : s[0] >= 0xe0 ? 2 : s[0] >= 0xc0 ? 1 : 0;
    if (text.size() < size_t(extra) + 1) return 0;
    Uint32 cp = extra == 0 ? s[0] : s[0] & (0x3f >> extra);
    for (int i = 1; i <= extra; ++i) cp = (cp << 6) | (s[i] & 0x3f);
    return cp;
}

}  // namespace

EmojiFont::EmojiFont(std::string path) : path_(std::move(path)) {
    if (!TTF_WasInit() && TTF_Init() != 0) {
        log("emoji: cannot start the font library: ", TTF_GetError());
        return;
    }
    font_ = TTF_OpenFont(path_.c_str(), kNativeSize);
    if (!font_) log("emoji: cannot open ", path_, ": ", TTF_GetError());
}

EmojiFont::~EmojiFont() {
    if (font_) TTF_CloseFont(font_);
}

std::optional<Image> EmojiFont::render(std::string_view utf8, int size) {
    if (!font_ || size <= 0 || utf8.empty()) return std::nullopt;
    std::string text(utf8);
    SDL_Surface* converted = nullptr;
    {
        // The lock covers the shared font only; the converted surface belongs to this call, so the
        // slower pixel work runs outside it.
        std::lock_guard lock(mutex_);
        // A glyph the font lacks comes out as its "missing" box; refuse it instead.
        if (!TTF_GlyphIsProvided32(font_, first_code_point(text))) return std::nullopt;
        SDL_Surface* drawn =
            TTF_RenderUTF8_Blended(font_, text.c_str(), SDL_Color{255, 255, 255, 255});
        if (!drawn) return std::nullopt;
        converted = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(drawn);
    }
    if (!converted) return std::nullopt;
    Image glyph(converted->w, converted->h);
    SDL_LockSurface(converted);
    for (int y = 0; y < converted->h; ++y) {
        // Copied row by row because a surface's pitch may exceed width * 4.
        std::memcpy(glyph.at(0, y),
                    static_cast<const uint8_t*>(converted->pixels) + size_t(y) * converted->pitch,
                    size_t(converted->w) * 4);
    }
    SDL_UnlockSurface(converted);
    SDL_FreeSurface(converted);

    // The line box carries ascent and descent around the glyph; keep only what is drawn.
    Image::Bounds b = glyph.opaque_bounds();
    if (b.w == 0) return std::nullopt;
    Image tight = glyph.cropped(b.x, b.y, b.w, b.h);
    // Never enlarges. For size 64, a glyph of 136 x 128 becomes 64 x 60 and sits 2 pixels down; a
    // 40 x 30 one keeps its size.
    float scale = std::min(1.f, float(size) / float(std::max(b.w, b.h)));
    int w = std::max(1, int(b.w * scale + 0.5f)), h = std::max(1, int(b.h * scale + 0.5f));
    Image fitted = (w == b.w && h == b.h) ? std::move(tight) : tight.resized(w, h);
    Image out(size, size);
    out.copy_from(fitted, (size - w) / 2, (size - h) / 2);
    return out;
}

}  // namespace engine
