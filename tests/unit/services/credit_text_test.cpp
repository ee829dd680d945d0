#include <gtest/gtest.h>

#include "game/services/CreditText.hpp"
#include "support/glyphs.hpp"

namespace {

using whisk::CreditText;

// Every text of the credits screen is there in every language and drawn by that language's font.
TEST(CreditText, EveryLabelIsWrittenInEveryLanguageAndEveryCharacterHasAGlyph) {
    for (int n = CreditText::First; n <= CreditText::Last; ++n) {
        for (int word = 0; word < 5; ++word) {
            const std::string& text = CreditText::Table().text(n, word);
            EXPECT_FALSE(text.empty()) << "label " << n << " language " << word;
            const auto missing = whisk::test::missing_glyphs(text, word);
            EXPECT_TRUE(missing.empty()) << "label " << n << " language " << word << ": "
                                         << whisk::test::describe_glyphs(missing);
        }
    }
}

}  // namespace
