#pragma once
// The story, tutorial and dialogue lines and the speakers' names: labels 0–197, five languages
// each.
#include <string>

#include "game/catalogue/LanguageTexts.hpp"

namespace whisk {

struct Language2 {
    static constexpr int First = 0;
    static constexpr int Last = 197;

    // The label in the current language (DateManager::Word); a label outside the table gives
    // "null?" followed by its number and a note that the line is missing.
    static std::string Gengo(int n);
    static std::string Gengo(int n, int word);

    static const LanguageTable& Table();
};

}  // namespace whisk
