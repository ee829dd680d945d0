// The caches: an unchanged text costs nothing the second time, a change is noticed, and the
// caches stay bounded.
#include <gtest/gtest.h>

#include <string>

#include "engine/text/text.hpp"
#include "text_test_util.hpp"

namespace {

using engine::layout_text;
using engine::render_text;
using engine::text_stats;
using text_test::style;

// Caches and counters are shared by the whole program. Both are reset before each test, because
// the exact counts below would otherwise depend on which tests ran earlier.
class TextCache : public testing::Test {
  protected:
    void SetUp() override {
        engine::clear_text_caches();
        engine::reset_text_stats();
    }
};

TEST_F(TextCache, TheSameTextTwiceIsLaidOutAndDrawnOnce) {
    const std::string text = "<color=#dc143c>ほろ苦い豆</color>と牛乳 🐱";
    auto s = style(0);
    s.best_fit = true;
    auto first = layout_text(text, s, 200, 100);
    auto image = render_text(*first);
    auto after_first = text_stats();
    EXPECT_EQ(after_first.layouts, 1u);
    EXPECT_EQ(after_first.renders, 1u);
    EXPECT_GT(after_first.glyphs_drawn, 0u);

    for (int frame = 0; frame < 3; ++frame) {
        auto again = layout_text(text, s, 200, 100);
        // Compares the handles themselves: the second call must return the very same layout, not
        // an equal one made again.
        EXPECT_EQ(again, first);
        EXPECT_EQ(render_text(*again), image);
    }
    auto after = text_stats();
    EXPECT_EQ(after.layouts, after_first.layouts);
    EXPECT_EQ(after.renders, after_first.renders);
    EXPECT_EQ(after.glyphs_drawn, after_first.glyphs_drawn);
}

TEST_F(TextCache, AnyChangeOfTextStyleOrBoxIsANewLayout) {
    auto base = layout_text("あいう", style(0), 100, 50);
    // Each variant changes one thing against the base: text, style, size, width or height. A box
    // one unit wider already counts as another layout.
    auto variants = {
        layout_text("あいえ", style(0), 100, 50),     layout_text("あいう", style(2), 100, 50),
        layout_text("あいう", style(0, 30), 100, 50), layout_text("あいう", style(0), 101, 50),
        layout_text("あいう", style(0), 100, 51),
    };
    for (const auto& v : variants) {
        EXPECT_NE(v, base);
        EXPECT_NE(v->id, base->id);
    }
    auto s = style(0);
    s.color = {1, 0, 0, 1};
    EXPECT_NE(layout_text("あいう", s, 100, 50)->id, base->id);
    // Starts again from the plain style, so that only the alignment differs and not the red colour
    // too.
    s = style(0);
    s.h_align = engine::HAlign::Right;
    EXPECT_NE(layout_text("あいう", s, 100, 50)->id, base->id);
    // One base, five variants, one colour and one alignment make 8.
    EXPECT_EQ(text_stats().layouts, 8u);
}

TEST_F(TextCache, GlyphsAreSharedBetweenTexts) {
    render_text(*layout_text("ねこ", style(0), 0, 0));
    auto drawn = text_stats().glyphs_drawn;
    // Uses only the two characters drawn for the first text, so the image is new but no glyph is
    // drawn.
    render_text(*layout_text("こねこ", style(0), 0, 0));
    EXPECT_EQ(text_stats().glyphs_drawn, drawn);
    EXPECT_EQ(text_stats().renders, 2u);
}

TEST_F(TextCache, TheTypewriterDrawsOnlyTheNewGlyphs) {
    auto layout = layout_text("あいうえお", style(0), 0, 0);
    // Showing 0 to 5 characters gives six images, yet each step draws just the one glyph it adds:
    // five in all.
    for (int n = 0; n <= 5; ++n) render_text(*layout, n);
    EXPECT_EQ(text_stats().renders, 6u);
    EXPECT_EQ(text_stats().glyphs_drawn, 5u);
    render_text(*layout, 5);
    EXPECT_EQ(text_stats().renders, 6u);
}

TEST_F(TextCache, OldEntriesAreForgotten) {
    auto first = layout_text("text 0", style(1), 0, 0);
    // Enough other texts to push "text 0" out of the cache, so asking for it again costs one new
    // layout.
    for (int i = 1; i <= 5000; ++i) layout_text("text " + std::to_string(i), style(1), 0, 0);
    auto layouts = text_stats().layouts;
    auto again = layout_text("text 0", style(1), 0, 0);
    EXPECT_EQ(text_stats().layouts, layouts + 1);
    // The id is the same after laying out anew, so it follows from the content and not from a
    // running count.
    EXPECT_EQ(again->id, first->id);
}

}  // namespace
