/*
 * Checks the keyed game texts: a key occurs once and has a text in each language column, a lookup
 * without a language follows the global DateManager::Word, and a bad key or language index gives a
 * fixed result. The test that changes the global puts the old value back.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/catalogue/GameText.hpp"
#include "game/catalogue/LanguageTexts.hpp"
#include "game/state/DateManager.hpp"

namespace {

using whisk::GameText;

constexpr int kLanguages = static_cast<int>(whisk::kLanguageColumns.size());

TEST(GameText, EveryRowHasAKeyOnceAndATextInEveryLanguage) {
    std::set<std::string> keys;
    const auto japanese = GameText::All(0);
    ASSERT_FALSE(japanese.empty());
    for (const auto& [name, text] : japanese) {
        EXPECT_TRUE(keys.insert(name).second) << name << " is in the table twice";
        // Names come back as "GameText " plus the key, while Has and Gengo take the bare key, so
        // "GameText Title_Tagline" is cut to "Title_Tagline".
        const std::string key = name.substr(std::string("GameText ").size());
        ASSERT_TRUE(GameText::Has(key)) << name;
        for (int w = 0; w < kLanguages; ++w) {
            EXPECT_FALSE(GameText::Gengo(key, w).empty()) << name << " in " << w;
        }
    }
}

TEST(GameText, FollowsTheCurrentLanguage) {
    const int saved = whisk::DateManager::Word;
    const std::pair<int, const char*> taglines[] = {
        {0, "ねこと過ごす、おいしい時間"},    {1, "Tasty times with purring friends"},
        {2, "和猫咪一起的美味时光"},          {3, "和貓咪一起的美味時光"},
        {4, "고양이와 함께하는 맛있는 시간"},
    };
    for (const auto& [word, tagline] : taglines) {
        whisk::DateManager::Word = word;
        EXPECT_EQ(GameText::Gengo("Title_Tagline"), tagline) << word;
    }
    // A failed EXPECT_EQ does not leave the test, so the old language comes back after a mismatch
    // too.
    whisk::DateManager::Word = saved;
}

TEST(GameText, AKeyOutsideTheTableGivesTheMarkerAndALanguageOutsideNothing) {
    EXPECT_FALSE(GameText::Has("No_Such_Text"));
    EXPECT_EQ(GameText::Gengo("No_Such_Text", 1), "null?No_Such_Text");
    EXPECT_EQ(GameText::Gengo("Title_Tagline", 5), "");
    EXPECT_EQ(GameText::Gengo("Title_Tagline", -1), "");
}

}  // namespace
