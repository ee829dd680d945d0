/*
 * Walks the label tables and the keyed game texts in each language column and checks that the
 * language's fonts hold every character; a failure names the text, the column and the missing
 * glyphs.
 */
#include <gtest/gtest.h>

#include "game/catalogue/GameText.hpp"
#include "game/catalogue/LanguageTexts.hpp"
#include "support/glyphs.hpp"

namespace {

TEST(LanguageGlyphs, EveryCharacterIsInTheFontsOfItsLanguage) {
    for (int word = 0; word < static_cast<int>(whisk::kLanguageColumns.size()); ++word) {
        for (const auto& texts : {whisk::language_texts(word), whisk::GameText::All(word)}) {
            for (const auto& [name, text] : texts) {
                const auto missing = whisk::test::missing_glyphs(text, word);
                EXPECT_TRUE(missing.empty()) << name << " in " << whisk::kLanguageColumns[word]
                                             << ": " << whisk::test::describe_glyphs(missing);
            }
        }
    }
}

}  // namespace
