#include <gtest/gtest.h>

#include "engine/gfx/emoji.hpp"

namespace {

TEST(Emoji, FitsTheGlyphCentredInTheAskedSquare) {
    engine::EmojiFont font;
    ASSERT_TRUE(font.available()) << "the colour emoji font is missing: " << font.path();
    auto img = font.render("🍓", 64);
    ASSERT_TRUE(img);
    EXPECT_EQ(img->width, 64);
    EXPECT_EQ(img->height, 64);
    engine::Image::Bounds b = img->opaque_bounds();
    // Scaled down to the square, the glyph fills it one way and is centred the other.
    EXPECT_TRUE(b.w >= 60 || b.h >= 60);
    EXPECT_NEAR(b.x + b.w / 2.0, 32, 2);
    EXPECT_NEAR(b.y + b.h / 2.0, 32, 2);
    // It is in colour: the strawberry is mostly red.
    const uint8_t* mid = img->at(32, 40);
    EXPECT_GT(mid[0], mid[2]);
}

TEST(Emoji, RefusesTextTheFontHasNoPictureFor) {
    engine::EmojiFont font;
    EXPECT_FALSE(font.render("Q", 64));
    EXPECT_FALSE(font.render("", 64));
    engine::EmojiFont missing("/nonexistent/font.ttf");
    EXPECT_FALSE(missing.available());
    EXPECT_FALSE(missing.render("🍓", 64));
}

}  // namespace
