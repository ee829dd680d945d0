#include <gtest/gtest.h>

#include "support/glyphs.hpp"

namespace {

using whisk::test::missing_glyphs;

TEST(Glyphs, TagsAndLineBreaksAreNotCharacters) {
    EXPECT_EQ(missing_glyphs("<color=#dc143c>珈琲</color>\n<size=40>Ａ</size>", 0),
              std::vector<char32_t>{});
    // A private-use character stands for one that no font of the game has; tags around it do not
    // hide it.
    EXPECT_EQ(missing_glyphs("<color=#4682b4>\uE000</color>a\uE000", 1),
              std::vector<char32_t>{U'\uE000'});
    // Only the exact tag forms are skipped; an unknown one is text and drawn as such.
    EXPECT_EQ(missing_glyphs("<b>x</b>", 1), std::vector<char32_t>{});
}

TEST(Glyphs, EachLanguageUsesItsFontAndTheEmojiFont) {
    for (int word = 0; word < 5; ++word) {
        EXPECT_EQ(missing_glyphs("猫 ＋ 🐱 Aa1", word), std::vector<char32_t>{}) << word;
    }
    EXPECT_EQ(missing_glyphs("고양이", 4), std::vector<char32_t>{});
    EXPECT_EQ(missing_glyphs("貓", 3), std::vector<char32_t>{});
    EXPECT_THROW(missing_glyphs("a", 5), std::invalid_argument);
}

TEST(Glyphs, MalformedBytesAreReported) {
    EXPECT_EQ(missing_glyphs("a\xff", 1), std::vector<char32_t>{U'\uFFFD'});
    EXPECT_EQ(missing_glyphs("\xe7\x8c", 0), std::vector<char32_t>{U'\uFFFD'});  // cut short
}

}  // namespace
