#pragma once
// The catalogue's texts: one table per name lookup of DateLoad, each a data/catalogue_*.tsv file
// with a column per language, built from the embedded files once, on first use.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace whisk {

enum class CatalogueTable {
    Cat_Name,
    Cat_Seikaku,
    Cat_Gohan,
    Kigu_Name,
    Kigu_Setumei,
    Interior_deskSet,
    Interior_deskSet_Setumei,
    Ryouri_Name,
    Zairyou_Name,
    Zairyou_Setumei_Name,
    Recipe_Book_Name,
    Recipe_Setumei,
    Recipe_Book_Image_Name,
    Recipe_Hinto,
};

// The text of a row in language `word` (DateManager::Word numbering); "" for a row or a language
// outside the table.
const std::string& catalogue_text(CatalogueTable table, int row, int word);

// Every catalogue text in one language as ("TABLE ROW", text), tables in the order above and rows
// in order; line breaks are real line breaks. Empty for a language outside 0-4.
std::vector<std::pair<std::string, std::string>> catalogue_texts(int word);

// The text of a row of the table named like its lookup ("Ryouri_Name", "Cat_Name", ...);
// nullopt for an unknown table name, "" for a row or a language outside the table.
std::optional<std::string> catalogue_lookup(std::string_view table, int row, int word);

}  // namespace whisk
