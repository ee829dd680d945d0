#include <gtest/gtest.h>

#include "engine/gfx/svg.hpp"

namespace {

// A red square on the left half of a 2:1 view box, half-transparent blue on the right.
constexpr const char* kHalves =
    "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 20 10'>"
    "<rect x='0' y='0' width='10' height='10' fill='#ff0000'/>"
    "<rect x='10' y='0' width='10' height='10' fill='#0000ff' fill-opacity='0.5'/></svg>";

TEST(Svg, FillsTheAskedSizeWithStraightAlpha) {
    auto img = engine::rasterise_svg(kHalves, 40, 20);
    ASSERT_TRUE(img);
    ASSERT_EQ(img->width, 40);
    ASSERT_EQ(img->height, 20);
    const uint8_t* left = img->at(5, 10);
    EXPECT_EQ(left[0], 255);
    EXPECT_EQ(left[1], 0);
    EXPECT_EQ(left[3], 255);
    // Half coverage keeps the full colour: the alpha is not multiplied into it.
    const uint8_t* right = img->at(35, 10);
    EXPECT_EQ(right[2], 255);
    EXPECT_NEAR(right[3], 128, 1);
}

TEST(Svg, KeepsTheAspectRatioAndCentres) {
    // Asked for a square, the 2:1 picture fills the width and is centred top to bottom.
    auto img = engine::rasterise_svg(kHalves, 40, 40);
    ASSERT_TRUE(img);
    EXPECT_EQ(img->at(5, 2)[3], 0);
    EXPECT_EQ(img->at(5, 20)[3], 255);
    EXPECT_EQ(img->at(5, 37)[3], 0);
}

TEST(Svg, RefusesWhatItCannotDraw) {
    EXPECT_FALSE(engine::rasterise_svg("not an svg <", 16, 16));
    EXPECT_FALSE(engine::rasterise_svg(kHalves, 0, 16));
}

TEST(Svg, LaterStyleRulesWinOverTheDocumentsOwn) {
    // The sprite table recolours art by appending a style sheet; that must override.
    std::string doc =
        "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 10 10'><style>.c{fill:#ff0000}"
        ".opt{display:none}</style><rect class='c' width='10' height='10'/>"
        "<rect id='dot' class='opt' width='5' height='5' fill='#00ff00'/>"
        "<style>.c{fill:#0000ff}#dot{display:inline}</style></svg>";
    auto img = engine::rasterise_svg(doc, 10, 10);
    ASSERT_TRUE(img);
    EXPECT_EQ(img->at(8, 8)[2], 255);
    EXPECT_EQ(img->at(8, 8)[0], 0);
    EXPECT_EQ(img->at(2, 2)[1], 255);
}

}  // namespace
