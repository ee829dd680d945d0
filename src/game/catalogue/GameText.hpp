#pragma once
// The game's own texts, beside the given tables Language1 and Language2: data/game_texts.tsv holds
// one row per text, named by a key such as "Title_Tagline", in the five languages. A screen that
// needs words of its own adds a row there and looks it up here.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace whisk {

struct GameText {
    // The text in the current language (DateManager::Word); a key the table lacks gives "null?"
    // followed by the key, as Language1 does for a label outside its table.
    static std::string Gengo(std::string_view key);
    // "" for a language index outside 0-4.
    static std::string Gengo(std::string_view key, int word);
    static bool Has(std::string_view key);
    // ("GameText KEY", text) for every row in one language, in the file's order.
    static std::vector<std::pair<std::string, std::string>> All(int word);
};

}  // namespace whisk
