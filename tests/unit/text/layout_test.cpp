// Placement: alignment in the box, line spacing, the measured size, best fit, and the picture's
// rectangle.
#include <gtest/gtest.h>

#include <string>

#include "engine/text/text.hpp"
#include "text_test_util.hpp"

namespace {

using engine::HAlign;
using engine::layout_text;
using engine::VAlign;
using text_test::style;

TEST(TextLayout, AlignsEachLineAndTheBlockInTheBox) {
    // Two lines of 3 and 1 em in a 200 x 300 box.
    struct Case {
        HAlign h;
        VAlign v;
        int x0, x1;
    };
    for (Case c :
         {Case{HAlign::Left, VAlign::Top, 0, 0}, Case{HAlign::Center, VAlign::Middle, 52, 84},
          Case{HAlign::Right, VAlign::Bottom, 104, 168}}) {
        auto s = style(0);
        s.h_align = c.h;
        s.v_align = c.v;
        auto layout = layout_text("あいう\nえ", s, 200, 300);
        ASSERT_EQ(layout->lines.size(), 2u);
        EXPECT_EQ(layout->lines[0].x, c.x0);
        EXPECT_EQ(layout->lines[1].x, c.x1);
        int block = layout->height;
        int top = c.v == VAlign::Top ? 0 : c.v == VAlign::Middle ? (300 - block) / 2 : 300 - block;
        EXPECT_EQ(layout->lines[0].top, top);
        EXPECT_EQ(layout->lines.back().top + layout->lines.back().height, top + block);
        // The picture sits where the glyphs are.
        EXPECT_LE(layout->image_x, c.x0 < c.x1 ? c.x0 : c.x1);
        EXPECT_GE(layout->image_x + layout->image_w, c.x0 + 96);
    }
}

TEST(TextLayout, MeasuresTheTextAndSpacesItsLines) {
    auto one = layout_text("あ", style(0), 0, 0);
    int line = one->height;
    EXPECT_EQ(one->width, 32);
    EXPECT_GT(line, 32);  // the face's ascent and descent are taller than an em

    auto s = style(0);
    auto three = layout_text("あいう\nえ\nお", s, 0, 0);
    EXPECT_EQ(three->width, 96);
    EXPECT_EQ(three->height, 3 * line);
    s.line_spacing = 1.5f;
    auto spaced = layout_text("あいう\nえ\nお", s, 0, 0);
    EXPECT_EQ(spaced->lines[1].top - spaced->lines[0].top, int(std::lround(line * 1.5)));
    EXPECT_EQ(spaced->height, 2 * int(std::lround(line * 1.5)) + line);

    // A bigger size on a line makes that line taller and lowers its baseline.
    auto mixed = layout_text("あ<size=64>い</size>\nう", style(0), 0, 0);
    EXPECT_GT(mixed->lines[0].height, line);
    EXPECT_EQ(mixed->lines[1].height, line);
    EXPECT_EQ(mixed->runs[0].baseline, mixed->runs[1].baseline);
}

TEST(TextLayout, TrailingSpacesDoNotCountForAlignment) {
    auto s = style(1);
    s.h_align = HAlign::Right;
    auto plain = layout_text("cat", s, 200, 0);
    auto spaced = layout_text("cat   ", s, 200, 0);
    EXPECT_EQ(plain->lines[0].x, spaced->lines[0].x);
    EXPECT_EQ(plain->lines[0].width, spaced->lines[0].width);
}

TEST(TextLayout, BestFitPicksTheLargestSizeThatFits) {
    const std::string text = "猫カフェへようこそ！ゆっくりしていってくださいね。";
    auto s = style(0, 40);
    s.best_fit = true;
    s.min_size = 10;
    auto fit = layout_text(text, s, 200, 120);
    EXPECT_TRUE(fit->fits);
    EXPECT_LT(fit->size, 40);
    EXPECT_GE(fit->size, 10);
    EXPECT_LE(fit->height, 120);
    for (const auto& line : fit->lines) EXPECT_LE(line.width, 200);
    // One size larger no longer fits.
    auto larger = style(0, float(fit->size + 1));
    auto over = layout_text(text, larger, 200, 120);
    EXPECT_FALSE(over->fits);

    // Text that fits at the largest size keeps it; text that fits nowhere gets the smallest.
    EXPECT_EQ(layout_text("あ", s, 200, 120)->size, 40);
    auto tiny = layout_text(text, s, 30, 20);
    EXPECT_EQ(tiny->size, 10);
    EXPECT_FALSE(tiny->fits);
}

TEST(TextLayout, BestFitShrinksAWordInsteadOfCuttingIt) {
    auto s = style(1, 60);
    s.best_fit = true;
    auto fit = layout_text("Refrigerator", s, 200, 0);
    EXPECT_TRUE(fit->fits);
    EXPECT_EQ(fit->lines.size(), 1u);
    EXPECT_LE(fit->width, 200);
}

TEST(TextLayout, BestFitShrinksSizeTagsInProportion) {
    auto s = style(0, 40);
    s.best_fit = true;
    auto fit = layout_text("あいうえ<size=80>お</size>", s, 150, 80);
    EXPECT_TRUE(fit->fits);
    EXPECT_LT(fit->size, 40);
    EXPECT_NEAR(fit->runs.back().size, 2 * fit->size, 1);
}

TEST(TextLayout, EmptyTextHasNoLinesAndNoPicture) {
    auto layout = layout_text("", style(0), 100, 100);
    EXPECT_TRUE(layout->lines.empty());
    EXPECT_EQ(layout->width, 0);
    EXPECT_EQ(layout->height, 0);
    EXPECT_TRUE(engine::render_text(*layout)->empty());
}

}  // namespace
