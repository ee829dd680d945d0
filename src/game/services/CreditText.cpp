/*
 * Builds the credits table on first use and looks up labels in the language current at the call.
 */
#include "game/services/CreditText.hpp"

#include "game/state/DateManager.hpp"

namespace whisk {

const LanguageTable& CreditText::Table() {
    static const LanguageTable table("data/credits.tsv", First, Last);
    return table;
}

std::string CreditText::Gengo(int n) {
    return Table().text(n, DateManager::Word);
}

}  // namespace whisk
