// Rich-text tags: colours and sizes, nesting, and malformed markup shown as written.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/text/rich_text.hpp"
#include "engine/text/text.hpp"
#include "engine/text/utf8.hpp"
#include "text_test_util.hpp"

namespace {

using engine::Color;
using engine::text_detail::parse_rich_text;
using engine::text_detail::to_utf8;

// One run in a form that can be compared whole. The defaulted equality compares the colour's
// floats exactly, so expected colours must be computed the same way as the parser's.
struct Styled {
    std::string text;
    Color color;
    int size;
    friend bool operator==(const Styled&, const Styled&) = default;
};

// The layout's runs as (text, colour, size), for a style of white 30-pixel text.
std::vector<Styled> runs_of(const std::string& rich) {
    engine::TextStyle style = text_test::style(1, 30);
    // A box of 0 by 0 sets no width limit, so wrapping cannot split a run and the results depend
    // on the tags alone.
    auto layout = engine::layout_text(rich, style, 0, 0);
    std::vector<Styled> out;
    for (const auto& run : layout->runs) {
        std::u32string text;
        for (size_t g = run.first_glyph; g < run.first_glyph + run.glyph_count; ++g) {
            const auto& glyph = layout->glyphs[g];
            // A glyph may stand for several code points, so its text is the stretch of chars code
            // points from first_char, not a single character.
            text += layout->text.substr(size_t(glyph.first_char), size_t(glyph.chars));
        }
        out.push_back({to_utf8(text), run.color, run.size});
    }
    return out;
}

// runs_of sets no colour, so this has to equal the default colour of a TextStyle.
const Color kWhite{1, 1, 1, 1};
const Color kRed{1, 0, 0, 1};
const Color kGreen{0, 1, 0, 1};

TEST(RichText, ColoursAndSizesNestAndUnwind) {
    // Each closing tag returns to the colour that was in force before its opening tag: "c" goes
    // back to red, and "d" to the style's own white.
    EXPECT_EQ(runs_of("<color=#ff0000>a<color=#00ff00>b</color>c</color>d"),
              (std::vector<Styled>{
                  {"a", kRed, 30}, {"b", kGreen, 30}, {"c", kRed, 30}, {"d", kWhite, 30}}));
    // Colour and size unwind separately. Closing size 40 returns "d" to size 20 while the red
    // around it stays open.
    EXPECT_EQ(runs_of("<size=20>a<color=#ff0000>b<size=40>c</size>d</color></size>e"),
              (std::vector<Styled>{{"a", kWhite, 20},
                                   {"b", kRed, 20},
                                   {"c", kRed, 40},
                                   {"d", kRed, 20},
                                   {"e", kWhite, 30}}));
    // Closing tags close the innermost of their own kind, whatever else is open.
    EXPECT_EQ(runs_of("<color=#ff0000><size=20>a</color>b</size>c"),
              (std::vector<Styled>{{"a", kRed, 20}, {"b", kWhite, 20}, {"c", kWhite, 30}}));
}

TEST(RichText, ColourTagsTakeAlphaAndKeepTheTextsOwnAlpha) {
    auto runs = runs_of("<color=#0000ff80>a</color>");
    ASSERT_EQ(runs.size(), 1u);
    // The last two of eight hex digits are the alpha: 80 is 128, or about 0.5 of 255.
    EXPECT_FLOAT_EQ(runs[0].color.a, 128.f / 255.f);

    engine::TextStyle faded = text_test::style(1, 30);
    faded.color = {1, 1, 1, 0.5f};
    auto layout = engine::layout_text("<color=#DC143C>a</color>", faded, 0, 0);
    ASSERT_EQ(layout->runs.size(), 1u);
    // Six digits give no alpha, so the style's 0.5 stays. DC, 14 and 3C are 220, 20 and 60, and
    // the capital hex digits are accepted.
    EXPECT_EQ(layout->runs[0].color, (Color{220 / 255.f, 20 / 255.f, 60 / 255.f, 0.5f}));
}

TEST(RichText, TagsAreNotPartOfTheVisibleText) {
    auto styled = parse_rich_text("<color=#dc143c>ほろ苦い豆</color>と\n<size=30>牛乳</size>");
    EXPECT_EQ(to_utf8(styled.text), "ほろ苦い豆と\n牛乳");
    // The line break is visible text too: five characters, one more, the break and two characters
    // make 9.
    EXPECT_EQ(engine::code_point_count("<color=#dc143c>ほろ苦い豆</color>と\n<size=30>牛乳</size>"),
              9u);
}

// Malformed markup is text: each of these shows exactly as written.
TEST(RichText, MalformedTagsAreShownAsWritten) {
    // Colours here need exactly six or eight hex digits, so five and seven both fail. Sizes 0 and
    // 501 lie just outside the accepted range, and 99999999999 does not fit in 32 bits, so it must
    // be refused and not wrap into a valid size. Spaces, line breaks and capitals in the tag name
    // also make a tag plain text.
    const char* cases[] = {
        "<color=red>x",
        "<color=#12345>x",
        "<color=#1234567>x",
        "<color=#gg0000>x",
        "<color=#ff0000 >x",
        "<color=#ff0000",
        "<color=>x",
        "<size=abc>x",
        "<size=>x",
        "<size=0>x",
        "<size=501>x",
        "<size=-5>x",
        "<size=12.5>x",
        "<size=99999999999>x",
        "</color>x",
        "</size>x",
        "<b>x</b>",
        "a < b > c",
        "<",
        "<<color=#ff0000>",
        "<color=#ff\n0000>x",
        "<COLOR=#ff0000>x",
        "<size=20 >x</size>",
    };
    for (const char* rich : cases) {
        auto styled = parse_rich_text(rich);
        std::string shown = to_utf8(styled.text);
        // "<<color=#ff0000>" is a stray "<" followed by a good tag.
        if (std::string_view(rich) == "<<color=#ff0000>") {
            EXPECT_EQ(shown, "<");
        } else {
            EXPECT_EQ(shown, rich) << rich;
        }
        // The entries of span are indices into spans, so one at or past its size would read beyond
        // the list, even when the markup was refused.
        for (uint32_t span : styled.span) EXPECT_LT(span, styled.spans.size());
    }
}

TEST(RichText, UnclosedTagRunsToTheEndAndStrayClosersShow) {
    EXPECT_EQ(runs_of("a<color=#ff0000>b"),
              (std::vector<Styled>{{"a", kWhite, 30}, {"b", kRed, 30}}));
    // The first closer ends size 20. The second finds no open size, so it is shown as text, at the
    // style's 30.
    EXPECT_EQ(runs_of("<size=20>a</size></size>"),
              (std::vector<Styled>{{"a", kWhite, 20}, {"</size>", kWhite, 30}}));
}

TEST(RichText, BadUtf8BecomesReplacementCharacters) {
    // A stray continuation byte, a truncated sequence, an overlong "/", an encoded surrogate.
    auto styled = parse_rich_text("a\x80z\xE3\x81\xC0\xAF\xED\xA0\x80");
    // Every bad byte gets its own replacement character, not one for a whole broken sequence.
    // After the "z" come two truncated bytes, two overlong ones and three of the surrogate, hence
    // seven.
    std::u32string expected = U"a\uFFFDz\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD";
    EXPECT_EQ(styled.text, expected);
}

// Random mixes of tag fragments, text and bad bytes lay out and draw without trouble, and the
// visible count always agrees with the layout.
TEST(RichText, AnyMarkupLaysOutAndDraws) {
    // Several pieces are halves that can meet to form something valid, such as "</" and "color>",
    // while others are cut UTF-8, a lone joiner, a variation selector or half a flag.
    const std::vector<std::string> pieces = {"<color=#ff0000>",
                                             "<color=#00ff0080>",
                                             "</color>",
                                             "<size=12>",
                                             "<size=60>",
                                             "</size>",
                                             "<",
                                             ">",
                                             "<color=",
                                             "#",
                                             "<size=",
                                             "=",
                                             "\n",
                                             " ",
                                             "あ",
                                             "。",
                                             "「",
                                             "」",
                                             "cat",
                                             "🐱",
                                             "\u200D",
                                             "\xF0\x9F",
                                             "\xFF",
                                             "🇯",
                                             "️",
                                             "</",
                                             "color>",
                                             "size>"};
    // The fixed seed gives the generator the same numbers on every run.
    std::mt19937 rng(1234);
    for (int round = 0; round < 300; ++round) {
        std::string rich;
        // From 0 to 23 pieces, so the empty text is among the possible inputs.
        int count = int(rng() % 24);
        for (int k = 0; k < count; ++k) rich += pieces[rng() % pieces.size()];
        engine::TextStyle style = text_test::style(int(rng() % 5), 20);
        style.best_fit = rng() % 2 == 0;
        auto layout = engine::layout_text(rich, style, float(rng() % 300), float(rng() % 200));
        EXPECT_EQ(layout->text.size(), engine::code_point_count(rich));
        // The count runs from -5 to 24, which takes in negative counts, partial text and counts
        // beyond the end. The picture must have the layout's size whichever is drawn.
        auto image = engine::render_text(*layout, int(rng() % 30) - 5);
        EXPECT_EQ(image->width, layout->image_w);
        EXPECT_EQ(image->height, layout->image_h);
    }
}

}  // namespace
