#pragma once
// Text: laying out rich text in the game's five languages and drawing it into a picture.
//
// Rich text understands <color=#rrggbb> (or #rrggbbaa) ... </color> and <size=N> ... </size>
// (N in pixels, 1 to 500), nested; "\n" breaks the line. Anything else between < and >,
// a closing tag with nothing open and a tag with a bad value are shown as they are written.
// A tag left open runs to the end of the text.
//
// Faces come from the Noto Sans CJK collection, one per language (English uses the Japanese
// face, whose Latin letters are fine), with Noto Color Emoji for what the face lacks. Lines
// break by the Unicode rules, with the Japanese rules on top (no line starts with 。、」ー！？
// small kana and the like, none ends with 「『（), and a Latin word is only cut when it alone is
// wider than the line.
//
// Both steps are cached: laying out the same text with the same style and box again, and
// rendering the same layout with the same visible count again, do no work. Main thread only.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/gfx/image.hpp"
#include "engine/math.hpp"

namespace engine {

// Language indexes, as the game numbers them.
enum TextLanguage : int {
    kTextJapanese = 0,
    kTextEnglish = 1,
    kTextSimplifiedChinese = 2,
    kTextTraditionalChinese = 3,
    kTextKorean = 4,
};

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

struct TextStyle {
    int language = kTextJapanese;  // 0-4; anything else falls back to Japanese
    float size = 32;               // pixels per em; with best_fit, the largest size tried
    Color color;                   // of text outside <color> tags; tag colours keep this alpha
    HAlign h_align = HAlign::Left;
    VAlign v_align = VAlign::Top;
    bool bold = false;
    // Shrinks the text to the largest whole size from `size` down to `min_size` at which it
    // fits the box without cutting a word; at `min_size` when nothing fits. Sizes given by
    // <size> tags shrink in the same proportion.
    bool best_fit = false;
    float min_size = 10;
    float line_spacing = 1;  // multiple of each line's height from one line to the next

    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

// One drawn unit: a character, or an emoji sequence of several code points.
struct TextGlyph {
    int first_char = 0;  // index of its first code point in TextLayout::text
    int chars = 1;       // code points it covers
    int x = 0;           // pen position at the start of the glyph, box pixels
    int advance = 0;
};

// Neighbouring glyphs on one line drawn with the same font, size and colour.
struct TextRun {
    int face = 0;        // the language's face (0-7), whose line an emoji run fills
    bool emoji = false;  // drawn from the emoji font
    int size = 0;        // pixels per em, after best fit
    Color color;
    int baseline = 0;                         // y of the baseline, box pixels, y down
    size_t first_glyph = 0, glyph_count = 0;  // in TextLayout::glyphs
};

struct TextLine {
    int top = 0, height = 0, baseline = 0;  // box pixels, y down
    int x = 0, width = 0;                   // trailing spaces not counted
    size_t first_run = 0, run_count = 0;    // in TextLayout::runs
};

struct TextLayout {
    std::u32string text;  // the visible text: tags removed, line breaks kept
    std::vector<TextLine> lines;
    std::vector<TextRun> runs;
    std::vector<TextGlyph> glyphs;
    float box_w = 0, box_h = 0;  // as asked; 0 or less means unbounded
    int width = 0, height = 0;   // the size the text needs
    int size = 0;                // the base size used, after best fit
    bool fits = true;            // false when the text is wider or taller than the box
    // Where render_text's picture goes, in box pixels from the box's top-left corner; it covers
    // every line and every glyph's ink.
    int image_x = 0, image_y = 0, image_w = 0, image_h = 0;
    // The same for the same text, style and box; a different one otherwise.
    uint64_t id = 0;
};

// Lays out rich text in a box of box_w x box_h pixels (either 0 or less for no limit: no
// wrapping, or no height to fit). Text outside a bounded box still lays out; the picture shows
// all of it and `fits` says it is too big.
std::shared_ptr<const TextLayout> layout_text(std::string_view rich, const TextStyle& style,
                                              float box_w, float box_h);

// The layout drawn into a picture of image_w x image_h (straight alpha), to be placed at
// (image_x, image_y) in the box. With visible_chars >= 0 only the first visible_chars code points
// of the visible text are drawn (an emoji sequence once all of its code points are), where the
// whole text would put them. For fades, keep the style and modulate the picture when drawing it.
std::shared_ptr<const Image> render_text(const TextLayout& layout, int visible_chars = -1);

// Code points of the visible text of rich text (tags removed; a line break counts as one), the
// count at which render_text shows everything.
size_t code_point_count(std::string_view rich);

// What the text system has done since the start or the last reset_text_stats().
struct TextStats {
    uint64_t layouts = 0;       // texts laid out (a best-fit search counts once)
    uint64_t renders = 0;       // pictures drawn
    uint64_t glyphs_drawn = 0;  // glyphs rasterised by the font library
};
TextStats text_stats();
void reset_text_stats();
// Forgets every cached layout, picture and glyph (fonts stay open).
void clear_text_caches();

}  // namespace engine
