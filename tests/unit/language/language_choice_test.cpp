/*
 * Checks how a start picks its language and how an element's name picks its label. A device locale
 * becomes an index from 0 to 4, the stored flag decides whether that index or the stored one is
 * used, and Word_Text then reads the table in DateManager::Word.
 */
#include <gtest/gtest.h>

#include "game/catalogue/LanguageTexts.hpp"
#include "game/catalogue/Word1.hpp"
#include "game/state/DateManager.hpp"
#include "game/state/LanguageChoice.hpp"

namespace {

using whisk::DateManager;

TEST(DeviceWord, MapsTheDeviceLocale) {
    struct Case {
        const char* locale;
        int word;
    };
    // For Chinese the script outranks the region: "zh-HK" gives 3, but "zh-Hans-HK" gives 2.
    // Letter case, underscores and an encoding suffix make no difference, and unlisted languages
    // and an empty locale fall to 1.
    const Case cases[] = {
        {"ja-JP", 0},   {"ja", 0},      {"ja_JP.UTF-8", 0}, {"zh", 2},          {"zh-CN", 2},
        {"zh-Hans", 2}, {"zh-SG", 2},   {"zh-Hans-HK", 2},  {"zh-TW", 3},       {"zh-HK", 3},
        {"zh-MO", 3},   {"zh-Hant", 3}, {"zh-Hant-HK", 3},  {"zh_TW.UTF-8", 3}, {"ko-KR", 4},
        {"ko", 4},      {"en-US", 1},   {"en-GB", 1},       {"fr-FR", 1},       {"de", 1},
        {"", 1},        {"JA-jp", 0},   {"ZH-hant-tw", 3},
    };
    for (const auto& c : cases) EXPECT_EQ(whisk::Device_Word(c.locale), c.word) << c.locale;
}

TEST(FirstStart, ChoosesFromTheDeviceAndAppliesAtOnce) {
    const auto traditional = whisk::Syokai_Choice(0, 0, "zh-Hant-TW");
    EXPECT_TRUE(traditional.Choose);
    EXPECT_EQ(traditional.Word, 3);

    const auto french = whisk::Syokai_Choice(0, 0, "fr-FR");
    EXPECT_TRUE(french.Choose);
    EXPECT_EQ(french.Word, 1);

    // Anything but 1 in "My_Word_Syokai" counts as not chosen yet.
    EXPECT_TRUE(whisk::Syokai_Choice(2, 4, "ko-KR").Choose);
}

TEST(FirstStart, SecondStartIgnoresTheDevice) {
    // The flag is 1, so the stored 4 wins over the 0 that "ja-JP" would give.
    const auto start = whisk::Syokai_Choice(1, 4, "ja-JP");
    EXPECT_FALSE(start.Choose);
    EXPECT_EQ(start.Word, 4);
}

class WordElement : public ::testing::Test {
  protected:
    void SetUp() override { saved_ = DateManager::Word; }
    void TearDown() override { DateManager::Word = saved_; }

  private:
    int saved_ = 0;
};

TEST_F(WordElement, ShowsTheLabelNamedAfterTheUnderscore) {
    DateManager::Word = 1;
    // The word before the underscore does not choose the table: "Word1_17" and "Word2_17" both
    // read label 17 of Language1. A second underscore ends the number, so "Label_9_copy" is label
    // 9.
    EXPECT_EQ(whisk::Word_Text("Label_37"), "CafeP");
    EXPECT_EQ(whisk::Word_Text("Word1_17"), "$");
    EXPECT_EQ(whisk::Word_Text("Label_9_copy"), "Yes");
    DateManager::Word = 0;
    EXPECT_EQ(whisk::Word_Text("Word2_17"), "円");
}

TEST_F(WordElement, NameWithoutANumberShowsNull) {
    for (const char* name : {"Label", "Label_", "Label_x", "Label_12abc", "_", ""}) {
        EXPECT_EQ(whisk::Word_Text(name), "null?") << name;
    }
    // A number outside the table is the table's own marker.
    EXPECT_EQ(whisk::Word_Text("Label_126"), "null?126");
}

TEST_F(WordElement, DamagedStoredLanguageShowsNothing) {
    const auto start = whisk::Syokai_Choice(1, 9, "ja-JP");
    // The choice does not correct a stored 9, so the lookups run with an index outside the tables
    // and give an empty text, not the "null?" marker.
    DateManager::Word = start.Word;
    EXPECT_EQ(whisk::Word_Text("Label_1"), "");
    EXPECT_EQ(whisk::language_lookup("Language2", 25, start.Word), "");
}

}  // namespace
