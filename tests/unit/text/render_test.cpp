// Drawing: colours in straight alpha, the typewriter's visible count, emoji from the fallback
// font, and a face per language.
#include <gtest/gtest.h>

#include <string>

#include "engine/text/text.hpp"
#include "text_test_util.hpp"

namespace {

using engine::code_point_count;
using engine::Image;
using engine::layout_text;
using engine::render_text;
using text_test::style;

// The leftmost and rightmost columns with ink, or {-1, -1}.
std::pair<int, int> ink_columns(const Image& image) {
    // Both ends start at -1 and change only when a pixel with ink is found, so a blank picture
    // returns {-1, -1}. The visible-count test relies on this for a count of 0.
    int first = -1, last = -1;
    for (int x = 0; x < image.width; ++x) {
        for (int y = 0; y < image.height; ++y) {
            if (image.at(x, y)[3] > 0) {
                if (first < 0) first = x;
                last = x;
                // One pixel with ink settles the column. Columns are scanned from left to right,
                // so the latest one to reach this point is the rightmost.
                break;
            }
        }
    }
    return {first, last};
}

TEST(TextRender, CountsVisibleCharactersInCodePoints) {
    struct Case {
        const char* rich;
        size_t count;
    };
    // Joined emoji count by their parts: the family is three people and two joiners, so 5, and a
    // flag is two regional indicators, so 2. Valid tags count for nothing, but "<color=red>" is
    // malformed and shows as text, so its 11 characters count.
    for (Case c :
         {Case{"", 0}, Case{"abc", 3}, Case{"あいう", 3}, Case{"🐱", 1}, Case{"猫🐱ねこ", 4},
          Case{"👍🏽", 2}, Case{"👨‍👩‍👧", 5}, Case{"🇯🇵", 2}, Case{"a\nb", 3},
          Case{"<color=#ff0000>赤</color><size=40>い</size>", 2}, Case{"<color=red>", 11}}) {
        EXPECT_EQ(code_point_count(c.rich), c.count) << c.rich;
    }
}

TEST(TextRender, ColouredGlyphsKeepTheirColourAtEveryAlpha) {
    auto s = style(0);
    s.color = engine::Color::rgb(0x204080);
    auto layout = layout_text("あ<color=#dc143c>い</color>", s, 0, 0);
    auto image = render_text(*layout);
    ASSERT_FALSE(image->empty());
    // Glyph positions are in layout coordinates while pixels count from the picture's left edge,
    // so image_x is subtracted to find the column where the second colour begins.
    int half = layout->glyphs[1].x - layout->image_x;
    bool antialiased = false;
    for (int y = 0; y < image->height; ++y) {
        for (int x = 0; x < image->width; ++x) {
            const uint8_t* p = image->at(x, y);
            // A fully transparent pixel has no visible colour to compare.
            if (p[3] == 0) continue;
            antialiased |= p[3] < 255;
            // Straight alpha: a glyph's edge is its colour, faint, not a darker colour.
            if (x < half) {
                EXPECT_EQ((std::array<int, 3>{p[0], p[1], p[2]}),
                          (std::array<int, 3>{0x20, 0x40, 0x80}));
            } else {
                EXPECT_EQ((std::array<int, 3>{p[0], p[1], p[2]}),
                          (std::array<int, 3>{0xdc, 0x14, 0x3c}));
            }
        }
    }
    // Without a partly transparent pixel, the colour checks above would have covered opaque ink
    // alone and proved nothing about the edges.
    EXPECT_TRUE(antialiased);
}

TEST(TextRender, VisibleCountDrawsAPrefixWithoutMovingIt) {
    auto layout = layout_text("あいう", style(0), 0, 0);
    auto whole = render_text(*layout);
    // A negative count and a count past the end, here 99 for three characters, both give the whole
    // picture.
    EXPECT_EQ(render_text(*layout, -1), whole);
    EXPECT_EQ(render_text(*layout, 99), whole);

    // Nothing is drawn at 0, yet the picture keeps its full size, so the text does not shift as
    // characters appear.
    auto none = render_text(*layout, 0);
    EXPECT_EQ(none->width, whole->width);
    EXPECT_EQ(none->height, whole->height);
    EXPECT_EQ(ink_columns(*none).first, -1);

    auto one = render_text(*layout, 1);
    int second_glyph = layout->glyphs[1].x - layout->image_x;
    EXPECT_EQ(one->width, whole->width);
    EXPECT_LT(ink_columns(*one).second, second_glyph);
    EXPECT_EQ(ink_columns(*one).first, ink_columns(*whole).first);
}

// The typewriter draws onto the picture it drew before; that must match drawing from scratch.
TEST(TextRender, TypingOnMatchesDrawingAtOnce) {
    const std::string text = "「<color=#ff0000>にゃーん</color>！」🐱\nCats";
    auto layout = layout_text(text, style(0), 120, 0);
    int total = int(code_point_count(text));
    // Tags are left out and the line break is counted: seven characters up to the closing bracket,
    // the cat, the break and four letters make 13, so the loop draws 14 pictures, from 0 to 13.
    std::vector<Image> typed;
    for (int n = 0; n <= total; ++n) typed.push_back(*render_text(*layout, n));
    engine::clear_text_caches();
    for (int n = 0; n <= total; ++n) {
        EXPECT_EQ(render_text(*layout, n)->pixels, typed[size_t(n)].pixels) << n;
    }
}

TEST(TextRender, AnEmojiSequenceAppearsOnceAllOfItIsVisible) {
    auto layout = layout_text("a👨‍👩‍👧", style(1), 0, 0);
    // The family's five code points form a single glyph, so the layout holds that glyph and the
    // "a".
    ASSERT_EQ(layout->glyphs.size(), 2u);
    int emoji_x = layout->glyphs[1].x - layout->image_x;
    // A count of 5 covers the "a" and four of the family's five code points, which is still too
    // few. The sixth completes the sequence and the glyph appears.
    for (int n = 1; n <= 5; ++n) {
        EXPECT_LT(ink_columns(*render_text(*layout, n)).second, emoji_x) << n;
    }
    EXPECT_GE(ink_columns(*render_text(*layout, 6)).second, emoji_x);
}

TEST(TextRender, EmojiComeFromTheFallbackFontInTheirOwnColours) {
    auto layout = layout_text("猫🐱cat", style(0), 0, 0);
    // The style is the same throughout; it is the change of font that splits the text into three
    // runs.
    ASSERT_EQ(layout->runs.size(), 3u);
    EXPECT_FALSE(layout->runs[0].emoji);
    EXPECT_TRUE(layout->runs[1].emoji);
    EXPECT_FALSE(layout->runs[2].emoji);
    EXPECT_EQ(layout->runs[1].glyph_count, 1u);
    // The emoji's line box matches the text's, so it does not make its line taller.
    EXPECT_EQ(layout->height, layout_text("猫cat", style(0), 0, 0)->height);

    auto s = style(0);
    // With white text, a glyph tinted in the text colour would have equal red, green and blue. An
    // opaque pixel whose channels differ must therefore take its colour from the emoji itself.
    s.color = {1, 1, 1, 1};
    auto image = render_text(*layout_text("🐱", s, 0, 0));
    bool coloured = false;
    for (size_t i = 0; i < image->pixels.size(); i += 4) {
        const uint8_t* p = &image->pixels[i];
        coloured |= p[3] == 255 && (p[0] != p[1] || p[1] != p[2]);
    }
    EXPECT_TRUE(coloured);
}

TEST(TextRender, EmojiSequencesPickTheEmojiFont) {
    struct Case {
        const char* text;
        size_t glyphs;
        bool emoji;
    };
    // A flag, a skin tone and a keycap each join several code points into one emoji glyph. A plain
    // "#", a star and a private-use character stay in the text font, still with one glyph each.
    for (Case c : {Case{"🇯🇵", 1, true}, Case{"👍🏽", 1, true}, Case{"1️⃣", 1, true},
                   Case{"#", 1, false}, Case{"★", 1, false}, Case{"\uE000", 1, false}}) {
        auto layout = layout_text(c.text, style(0), 0, 0);
        ASSERT_EQ(layout->runs.size(), 1u) << c.text;
        EXPECT_EQ(layout->glyphs.size(), c.glyphs) << c.text;
        EXPECT_EQ(layout->runs[0].emoji, c.emoji) << c.text;
    }
}

// Each language draws in its own face: the same characters look different in Japanese, both
// Chinese faces and Korean, and English uses the Japanese face.
TEST(TextRender, EachLanguageHasItsFace) {
    // These characters share code points across the languages but are drawn differently by region,
    // so comparing pixels shows which face was used.
    const char* text = "骨直述";
    auto pixels = [&](int language, bool bold = false) {
        auto s = style(language);
        s.bold = bold;
        return render_text(*layout_text(text, s, 0, 0))->pixels;
    };
    EXPECT_EQ(pixels(1), pixels(0));
    EXPECT_NE(pixels(2), pixels(0));
    EXPECT_NE(pixels(3), pixels(0));
    EXPECT_NE(pixels(3), pixels(2));
    EXPECT_NE(pixels(4), pixels(0));
    EXPECT_NE(pixels(0, true), pixels(0));
}

}  // namespace
