#pragma once
// The texts of the credits screen and the share button, five languages each (data/credits.tsv):
//   1-3 who made the game, 4-6 the fonts and their licence, 7-9 the soundfont and its licence,
//   10 the share button, 11-12 the share's confirmation and its failure, 13 a line on the art.
#include <string>

#include "game/catalogue/LanguageTexts.hpp"

namespace whisk {

struct CreditText {
    static constexpr int First = 1;
    static constexpr int Last = 13;

    // The label in the current language (DateManager::Word); "" outside the table.
    static std::string Gengo(int n);
    static const LanguageTable& Table();
};

}  // namespace whisk
