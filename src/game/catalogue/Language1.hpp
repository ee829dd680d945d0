#pragma once
// The interface texts: labels 1–125, five languages each.
#include <string>

#include "game/catalogue/LanguageTexts.hpp"

namespace whisk {

struct Language1 {
    static constexpr int First = 1;
    static constexpr int Last = 125;

    // The label in the current language (DateManager::Word); a label outside the table gives
    // "null?" followed by its number.
    static std::string Gengo(int n);
    static std::string Gengo(int n, int word);

    static const LanguageTable& Table();
};

}  // namespace whisk
