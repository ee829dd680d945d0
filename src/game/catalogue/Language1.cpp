/*
 * Serves labels from one LanguageTable with four DateManager figures written into its texts, and
 * answers an unknown label with a marker.
 */
#include "game/catalogue/Language1.hpp"

#include <charconv>

#include "game/state/DateManager.hpp"

namespace whisk {
namespace {

// Shortest decimal form, so an average of 2.0 stars reads "2".
std::string number_text(float value) {
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    return ec == std::errc() ? std::string(buf, end) : std::string();
}

}  // namespace

const LanguageTable& Language1::Table() {
    // The static is built on the first call and kept, so a later change of these values would not
    // reach the texts.
    static const LanguageTable table("data/language1.tsv", First, Last,
                                     {{"Comp6", std::to_string(DateManager::Comp6)},
                                      {"Ave7", number_text(DateManager::Ave7)},
                                      {"Comp8", std::to_string(DateManager::Comp8)},
                                      {"Ave9", number_text(DateManager::Ave9)}});
    return table;
}

std::string Language1::Gengo(int n) {
    return Gengo(n, DateManager::Word);
}

std::string Language1::Gengo(int n, int word) {
    // Checked before text(), which would answer an unknown label with an empty string.
    if (!Table().has(n)) return "null?" + std::to_string(n);
    return Table().text(n, word);
}

}  // namespace whisk
