/*
 * Opens the text faces and the emoji font on first use, measures and rasterises glyphs through
 * SDL_ttf, and caches the results. A request first looks in its cache; on a miss it gets the face
 * from font(), which also sets the size, then measures or draws and stores the outcome, even an
 * empty one. Each face has a single open font whose size is shared state, so code that depends on
 * the size has to go through font() first. Drawn glyphs are cropped to their ink and placed
 * relative to the pen and baseline. A full cache is emptied whole.
 */
#include "engine/text/fonts.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/log.hpp"
#include "engine/text/text_stats.hpp"
#include "engine/text/utf8.hpp"

namespace engine::text_detail {
namespace {

constexpr const char* kRegularPath = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
constexpr const char* kBoldPath = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";
constexpr const char* kEmojiPath = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
// The emoji font only has bitmaps of this size; it is drawn at it and scaled.
constexpr int kEmojiStrike = 109;
// Past these, cached glyphs are dropped and drawn again when next needed.
constexpr size_t kMaxBitmapBytes = size_t(32) << 20;
// Counts entries, and bounds the glyph metrics and the emoji advances separately.
constexpr size_t kMaxMetrics = 200000;

// Packs the three into separate bit ranges: the code point needs 21 bits and sits below bit 24,
// the size fills bits 24 to 39, the face starts at 40. Face 2, size 16, 'A' gives 0x20010000041. A
// size of 65536 or more would run into the face.
uint64_t metrics_key(int face, int px, char32_t c) {
    return (uint64_t(face) << 40) | (uint64_t(px) << 24) | c;
}

// The pixels' alpha as coverage, cropped to the ink; false when nothing is drawn.
struct Ink {
    int x = 0, y = 0, w = 0, h = 0;
};
Ink find_ink(const SDL_Surface* s) {
    // The bounds start inside out, so x1 still being -1 after the scan means no pixel had any
    // alpha. They are inclusive, hence the + 1 below: ink in columns 3 to 7 is 5 wide.
    int x0 = s->w, y0 = s->h, x1 = -1, y1 = -1;
    for (int y = 0; y < s->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const uint8_t*>(s->pixels) +
                                                          size_t(y) * size_t(s->pitch));
        for (int x = 0; x < s->w; ++x) {
            if (row[x] & s->format->Amask) {
                x0 = std::min(x0, x), x1 = std::max(x1, x);
                y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
        }
    }
    if (x1 < 0) return {};
    return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

}  // namespace

int language_face(int language, bool bold) {
    // Japanese, English (the Japanese face), Simplified Chinese, Traditional Chinese, Korean.
    static constexpr std::array<int, 5> kFaces{0, 0, 2, 3, 1};
    // An unknown language gets the Japanese face. Korean (4) gives face 1, or 5 in bold.
    int face = language >= 0 && language < int(kFaces.size()) ? kFaces[size_t(language)] : 0;
    return bold ? face + 4 : face;
}

Fonts& Fonts::shared() {
    static Fonts fonts;
    return fonts;
}

Fonts::~Fonts() {
    // After TTF_Quit the fonts are gone with the library.
    if (!TTF_WasInit()) return;
    for (auto& [face, o] : fonts_) {
        if (o.font) TTF_CloseFont(o.font);
    }
}

TTF_Font* Fonts::font(int face, int px) {
    if (face == kEmojiFace) px = kEmojiStrike;
    if (auto it = fonts_.find(face); it != fonts_.end()) {
        // One font a face, set to the size asked for: each open font holds the face's tables.
        Open& o = it->second;
        // If the size cannot be changed, the old one stays on record and the caller gets null, so
        // the next call tries again.
        if (o.font && o.px != px && TTF_SetFontSize(o.font, px) == 0) o.px = px;
        return o.px == px ? o.font : nullptr;
    }
    TTF_Font* opened = nullptr;
    if (!TTF_WasInit() && !init_failed_ && TTF_Init() != 0) {
        log("text: cannot start the font library: ", TTF_GetError());
        // Remembered so that a library that will not start is tried and logged once, not for each
        // face.
        init_failed_ = true;
    }
    if (TTF_WasInit()) {
        const char* path = face == kEmojiFace ? kEmojiPath : face >= 4 ? kBoldPath : kRegularPath;
        // Both collections share one face order, so face 6 is index 2 of the bold file.
        opened = TTF_OpenFontIndex(path, px, face == kEmojiFace ? 0 : face % 4);
        if (!opened) log("text: cannot open ", path, " face ", face % 4, ": ", TTF_GetError());
    }
    // A failed open is recorded as null too, and the lookup above then returns null without trying
    // the file again.
    fonts_[face] = {opened, px};
    return opened;
}

LineMetrics Fonts::line(int face, int px) {
    TTF_Font* f = font(face, px);
    // Without a font a line still gets the height px, so the layout does not collapse to zero.
    if (!f) return {px, 0};
    // SDL_ttf reports the descent as a negative number; LineMetrics keeps it positive.
    return {TTF_FontAscent(f), -TTF_FontDescent(f)};
}

bool Fonts::provides(int face, char32_t c) {
    // Any size will do, so the font keeps the size it has.
    auto it = fonts_.find(face);
    TTF_Font* f = it != fonts_.end() ? it->second.font : font(face, 16);
    return f && TTF_GlyphIsProvided32(f, c);
}

bool Fonts::emoji_provides(char32_t c) {
    TTF_Font* f = font(kEmojiFace, kEmojiStrike);
    return f && TTF_GlyphIsProvided32(f, c);
}

GlyphMetrics Fonts::glyph(int face, int px, char32_t c) {
    auto key = metrics_key(face, px, c);
    if (auto it = metrics_.find(key); it != metrics_.end()) return it->second;
    GlyphMetrics m;
    if (TTF_Font* f = font(face, px)) {
        if (TTF_GlyphMetrics32(f, c, &m.min_x, &m.max_x, &m.min_y, &m.max_y, &m.advance) != 0) {
            // A failed call may leave some fields written, so all go back to zero. The zeros are
            // cached like real metrics.
            m = {};
        }
    }
    if (metrics_.size() >= kMaxMetrics) metrics_.clear();
    metrics_.emplace(key, m);
    return m;
}

int Fonts::emoji_advance(const LineMetrics& line, std::u32string_view sequence) {
    // The advance depends on the line only through its height, so lines with equal heights share
    // an entry.
    std::u32string key{char32_t(line.height())};
    key += sequence;
    if (auto it = emoji_advances_.find(key); it != emoji_advances_.end()) return it->second;
    int advance = 0;
    if (TTF_Font* f = font(kEmojiFace, kEmojiStrike)) {
        int w = 0, h = 0;
        if (TTF_SizeUTF8(f, to_utf8(sequence).c_str(), &w, &h) == 0 && TTF_FontHeight(f) > 0) {
            advance = int(std::lround(double(w) * line.height() / TTF_FontHeight(f)));
        }
    }
    if (emoji_advances_.size() >= kMaxMetrics) emoji_advances_.clear();
    emoji_advances_.emplace(std::move(key), advance);
    return advance;
}

const GlyphBitmap& Fonts::store(std::u32string key, GlyphBitmap bitmap) {
    size_t bytes = bitmap.coverage.size() + bitmap.color.bytes() + key.size() * 4 + 64;
    // Clearing comes before the insertion, so the new bitmap survives it, but references handed
    // out earlier do not. A bitmap larger than the whole limit is still stored.
    if (bitmap_bytes_ + bytes > kMaxBitmapBytes) clear_bitmaps();
    bitmap_bytes_ += bytes;
    ++stats().glyphs_drawn;
    return bitmaps_.emplace(std::move(key), std::move(bitmap)).first->second;
}

const GlyphBitmap& Fonts::bitmap(int face, int px, std::u32string_view chars) {
    // Faces 0 to 7 keep these keys apart from those of emoji_bitmap, which start with kEmojiFace.
    std::u32string key{char32_t(face), char32_t(px)};
    key += chars;
    if (auto it = bitmaps_.find(key); it != bitmaps_.end()) return it->second;

    GlyphBitmap out;
    TTF_Font* f = font(face, px);
    if (f && !chars.empty()) {
        constexpr SDL_Color white{255, 255, 255, 255};
        SDL_Surface* s = chars.size() == 1
                             ? TTF_RenderGlyph32_Blended(f, chars[0], white)
                             : TTF_RenderUTF8_Blended(f, to_utf8(chars).c_str(), white);
        if (s && s->format->BytesPerPixel == 4) {
            // The font library puts the pen where the first glyph's ink starts when that ink
            // reaches left of it, and the baseline lower when ink reaches above the ascent.
            GlyphMetrics m = glyph(face, px, chars[0]);
            // With min_x -2 the pen is at column 2 of the surface, so ink found at column 0 gives
            // left = -2.
            int pen_x = std::max(0, -m.min_x);
            int ascent = TTF_FontAscent(f);
            // With ascent 20 and max_y 23 the baseline moves down to row 23, and ink in row 0
            // gives top = -23.
            int baseline = ascent + std::max(0, m.max_y - ascent);
            Ink ink = find_ink(s);
            out.left = ink.x - pen_x;
            out.top = ink.y - baseline;
            out.width = ink.w;
            out.height = ink.h;
            out.coverage.resize(size_t(ink.w) * size_t(ink.h));
            int shift = s->format->Ashift;
            for (int y = 0; y < ink.h; ++y) {
                const auto* row = reinterpret_cast<const Uint32*>(
                    static_cast<const uint8_t*>(s->pixels) + size_t(ink.y + y) * size_t(s->pitch));
                for (int x = 0; x < ink.w; ++x) {
                    out.coverage[size_t(y) * size_t(ink.w) + size_t(x)] =
                        uint8_t((row[ink.x + x] & s->format->Amask) >> shift);
                }
            }
        }
        if (s) SDL_FreeSurface(s);
    }
    return store(std::move(key), std::move(out));
}

const GlyphBitmap& Fonts::emoji_bitmap(const LineMetrics& line, std::u32string_view sequence) {
    // Ascent and descent are both in the key, unlike in emoji_advance, because the bitmap's top
    // depends on where the baseline falls within the height.
    std::u32string key{char32_t(kEmojiFace), char32_t(line.ascent), char32_t(line.descent)};
    key += sequence;
    if (auto it = bitmaps_.find(key); it != bitmaps_.end()) return it->second;

    GlyphBitmap out;
    TTF_Font* f = font(kEmojiFace, kEmojiStrike);
    SDL_Surface* drawn =
        f ? TTF_RenderUTF8_Blended(f, to_utf8(sequence).c_str(), SDL_Color{255, 255, 255, 255})
          : nullptr;
    // Fixes the byte order to R, G, B, A, so that rows can be copied as they are.
    SDL_Surface* s = drawn ? SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (drawn) SDL_FreeSurface(drawn);
    if (s && s->h > 0 && line.height() > 0) {
        Image native(s->w, s->h);
        for (int y = 0; y < s->h; ++y) {
            // Copied row by row, since the surface's pitch may be wider than its pixels.
            std::copy_n(static_cast<const uint8_t*>(s->pixels) + size_t(y) * size_t(s->pitch),
                        size_t(s->w) * 4, native.at(0, y));
        }
        // The emoji font's line box (ascent to descent) covers the text's line box.
        double scale = double(line.height()) / s->h;
        int w = std::max(1, int(std::lround(s->w * scale)));
        Image scaled = native.resized(w, line.height());
        Image::Bounds ink = scaled.opaque_bounds();
        if (ink.w > 0) {
            out.left = ink.x;
            // The baseline lies line.ascent rows below the top of the scaled image: ink from row 4
            // with ascent 26 gives top = -22.
            out.top = ink.y - line.ascent;
            out.width = ink.w;
            out.height = ink.h;
            out.color = scaled.cropped(ink.x, ink.y, ink.w, ink.h);
        }
    }
    if (s) SDL_FreeSurface(s);
    return store(std::move(key), std::move(out));
}

void Fonts::clear_bitmaps() {
    bitmaps_.clear();
    bitmap_bytes_ = 0;
}

// The entries in fonts_ stay, so a face that failed to open is not tried again after this either.
void Fonts::clear() {
    clear_bitmaps();
    metrics_.clear();
    emoji_advances_.clear();
}

}  // namespace engine::text_detail
