/*
 * Loads the catalogue's text tables and answers lookups by table, language and row. kTables names
 * the file and the expected row count of each table; load() turns one file into lists of exactly
 * that length, and all_texts() keeps the result for the rest of the run. The public functions
 * check their indices against the same counts, so an index that passes has an entry behind it.
 */
#include "game/catalogue/CatalogueTexts.hpp"

#include <array>

#include "engine/log.hpp"
#include "engine/tsv.hpp"

namespace whisk {
namespace {

// rows serves both as the length load() builds and as the limit catalogue_text checks, so it has
// to change together with the file.
struct TableInfo {
    std::string_view name;
    std::string_view path;
    int rows;
};

// Indexed by CatalogueTable.
constexpr std::array<TableInfo, 14> kTables{{
    {"Cat_Name", "data/catalogue_cat_name.tsv", 10},
    {"Cat_Seikaku", "data/catalogue_cat_seikaku.tsv", 10},
    {"Cat_Gohan", "data/catalogue_cat_gohan.tsv", 5},
    {"Kigu_Name", "data/catalogue_kigu_name.tsv", 8},
    {"Kigu_Setumei", "data/catalogue_kigu_setumei.tsv", 8},
    {"Interior_deskSet", "data/catalogue_interior_deskset.tsv", 3},
    {"Interior_deskSet_Setumei", "data/catalogue_interior_deskset_setumei.tsv", 3},
    {"Ryouri_Name", "data/catalogue_ryouri_name.tsv", 52},
    {"Zairyou_Name", "data/catalogue_zairyou_name.tsv", 29},
    {"Zairyou_Setumei_Name", "data/catalogue_zairyou_setumei_name.tsv", 29},
    {"Recipe_Book_Name", "data/catalogue_recipe_book_name.tsv", 11},
    {"Recipe_Setumei", "data/catalogue_recipe_setumei.tsv", 11},
    {"Recipe_Book_Image_Name", "data/catalogue_recipe_book_image_name.tsv", 11},
    {"Recipe_Hinto", "data/catalogue_recipe_hinto.tsv", 52},
}};

// The position is the language number callers pass as word: 1 is English. The strings must match
// the column headings in the files.
constexpr std::array<std::string_view, 5> kLanguageColumns{"ja", "en", "zh-Hans", "zh-Hant", "ko"};

// texts[language][row]
using Texts = std::array<std::vector<std::string>, kLanguageColumns.size()>;

Texts load(const TableInfo& info) {
    auto tsv = engine::Tsv::embedded(info.path);
    // A translator's missing or extra line would shift every row after it, so say so.
    if (tsv.rows() != static_cast<size_t>(info.rows)) {
        engine::log("catalogue table ", info.path, " has ", tsv.rows(), " rows, expected ",
                    info.rows);
    }
    // A wrong row count is only logged. Rows beyond info.rows are ignored, and a missing column
    // becomes that many empty strings, which keeps every list at full length for indexing.
    Texts texts;
    for (size_t lang = 0; lang < kLanguageColumns.size(); ++lang) {
        auto column = tsv.column(kLanguageColumns[lang]);
        if (!column)
            engine::log("catalogue table ", info.path, " has no column ", kLanguageColumns[lang]);
        texts[lang].reserve(info.rows);
        for (int row = 0; row < info.rows; ++row) {
            texts[lang].push_back(column ? tsv.cell(row, *column) : std::string());
        }
    }
    return texts;
}

// The static local is built on the first call and not changed afterwards, so references into it
// stay valid.
const std::array<Texts, kTables.size()>& all_texts() {
    static const std::array<Texts, kTables.size()> texts = [] {
        std::array<Texts, kTables.size()> built;
        for (size_t t = 0; t < kTables.size(); ++t) built[t] = load(kTables[t]);
        return built;
    }();
    return texts;
}

// A named object, because catalogue_text returns a reference and needs something lasting to refer
// to when there is no text.
const std::string kNone;

}  // namespace

// Only row and word are checked; table must be a real enumerator, as it indexes kTables directly.
// Cat_Gohan has 5 rows, so row 4 is its last and row 5 gives the empty text.
const std::string& catalogue_text(CatalogueTable table, int row, int word) {
    auto t = static_cast<size_t>(table);
    if (word < 0 || word >= static_cast<int>(kLanguageColumns.size())) return kNone;
    if (row < 0 || row >= kTables[t].rows) return kNone;
    return all_texts()[t][word][row];
}

// Labels look like "Cat_Name 0", with rows counted from 0. The counts in kTables add up to 242
// entries for each valid language.
std::vector<std::pair<std::string, std::string>> catalogue_texts(int word) {
    std::vector<std::pair<std::string, std::string>> out;
    if (word < 0 || word >= static_cast<int>(kLanguageColumns.size())) return out;
    for (size_t t = 0; t < kTables.size(); ++t) {
        for (int row = 0; row < kTables[t].rows; ++row) {
            out.emplace_back(std::string(kTables[t].name) + " " + std::to_string(row),
                             all_texts()[t][word][row]);
        }
    }
    return out;
}

// The name must match exactly. Its position in kTables is cast to the enum, which relies on both
// keeping the same order. The text is returned as a copy.
std::optional<std::string> catalogue_lookup(std::string_view table, int row, int word) {
    for (size_t t = 0; t < kTables.size(); ++t) {
        if (kTables[t].name == table) {
            return catalogue_text(static_cast<CatalogueTable>(t), row, word);
        }
    }
    return std::nullopt;
}

}  // namespace whisk
