#pragma once
// The fonts behind the text system: the faces of the Noto Sans CJK collections and the colour
// emoji font, each opened once per pixel size and shared, with their metrics and rasterised
// glyphs cached.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/gfx/image.hpp"

typedef struct _TTF_Font TTF_Font;

namespace engine::text_detail {

// Faces 0-3 are the regular Japanese, Korean, Simplified and Traditional Chinese faces (their
// order in the collection), 4-7 the same in bold, kEmojiFace the colour emoji font.
inline constexpr int kEmojiFace = 8;
int language_face(int language, bool bold);

struct LineMetrics {
    int ascent = 0;   // above the baseline
    int descent = 0;  // below the baseline, positive
    int height() const { return ascent + descent; }
};

struct GlyphMetrics {
    int min_x = 0, max_x = 0;  // ink from the pen position
    int min_y = 0, max_y = 0;  // ink from the baseline, y up
    int advance = 0;
};

// A rasterised glyph: `coverage` for a face's glyph (drawn in the text's colour), `color` for an
// emoji. Its top-left corner sits at (left, top) from the pen position on the baseline.
struct GlyphBitmap {
    int left = 0, top = 0;
    int width = 0, height = 0;
    std::vector<uint8_t> coverage;
    Image color;
};

class Fonts {
  public:
    static Fonts& shared();
    ~Fonts();

    // For the faces 0-7.
    LineMetrics line(int face, int px);
    bool provides(int face, char32_t c);
    GlyphMetrics glyph(int face, int px, char32_t c);
    bool emoji_provides(char32_t c);
    // An emoji sequence scaled so that the emoji font's line fills `line`.
    int emoji_advance(const LineMetrics& line, std::u32string_view sequence);

    // A glyph of face 0-7 (one code point, or a base with combining marks), or an emoji
    // sequence fitted to `line`. Valid until the next call.
    const GlyphBitmap& bitmap(int face, int px, std::u32string_view chars);
    const GlyphBitmap& emoji_bitmap(const LineMetrics& line, std::u32string_view sequence);

    // Forgets the glyphs and metrics; the fonts stay open.
    void clear();

  private:
    Fonts() = default;
    TTF_Font* font(int face, int px);
    const GlyphBitmap& store(std::u32string key, GlyphBitmap bitmap);
    void clear_bitmaps();

    struct Open {
        TTF_Font* font = nullptr;  // null for a font that did not open
        int px = 0;                // the size it is set to
    };
    std::map<int, Open> fonts_;  // by face
    std::unordered_map<uint64_t, GlyphMetrics> metrics_;
    // Keyed by a few numbers (face, sizes) followed by the code points.
    std::unordered_map<std::u32string, int> emoji_advances_;
    std::unordered_map<std::u32string, GlyphBitmap> bitmaps_;
    size_t bitmap_bytes_ = 0;
    bool init_failed_ = false;
};

}  // namespace engine::text_detail
