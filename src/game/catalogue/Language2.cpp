/*
 * Serves labels from a table built on first use, with the value CafeClear has at that moment
 * written into the texts, and marks a label outside the range visibly.
 */
#include "game/catalogue/Language2.hpp"

#include "game/state/DateManager.hpp"

namespace whisk {

const LanguageTable& Language2::Table() {
    static const LanguageTable table("data/language2.tsv", First, Last,
                                     {{"CafeClear", std::to_string(DateManager::CafeClear)}});
    return table;
}

std::string Language2::Gengo(int n) {
    return Gengo(n, DateManager::Word);
}

std::string Language2::Gengo(int n, int word) {
    if (!Table().has(n)) {
        return "null?" + std::to_string(n) + "Language2のGengoの部分の数字が追加されてない";
    }
    return Table().text(n, word);
}

}  // namespace whisk
