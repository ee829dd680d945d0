/*
 * Loads label tables from embedded TSV data and answers requests for their texts. The constructor
 * reads the rows, fills the markers and files each text under its label and language, so that
 * text() is a plain index afterwards. language_texts and language_lookup reach both tables through
 * Language1 and Language2, and so share their markers for unknown rows.
 */
#include "game/catalogue/LanguageTexts.hpp"

#include <charconv>

#include "engine/log.hpp"
#include "engine/tsv.hpp"
#include "game/catalogue/Language1.hpp"
#include "game/catalogue/Language2.hpp"

namespace whisk {
namespace {

// Replaces each marker wherever it occurs. The search goes on behind the inserted value, so a
// value that contains its own marker cannot loop for ever.
std::string filled(std::string text, const std::vector<LanguageTable::Fill>& fills) {
    for (const auto& [name, value] : fills) {
        const std::string marker = "{" + std::string(name) + "}";
        for (size_t at = text.find(marker); at != std::string::npos;
             at = text.find(marker, at + value.size())) {
            text.replace(at, marker.size(), value);
        }
    }
    return text;
}

// The whole cell must be a number: "12" gives 12, while "12a" and an empty cell give nothing.
std::optional<int> label_number(const std::string& cell) {
    int n = 0;
    auto [end, ec] = std::from_chars(cell.data(), cell.data() + cell.size(), n);
    if (ec != std::errc() || end != cell.data() + cell.size()) return std::nullopt;
    return n;
}

// text() returns a reference, so the empty answer needs an object that outlives the call.
const std::string kNoText;

}  // namespace

LanguageTable::LanguageTable(std::string_view path, int first, int last,
                             const std::vector<Fill>& fills)
    : first_(first), last_(last), rows_(static_cast<size_t>(last - first + 1)) {
    const auto tsv = engine::Tsv::embedded(path);
    const auto label_column = tsv.column("label");
    for (size_t r = 0; r < tsv.rows(); ++r) {
        const auto label = label_column ? label_number(tsv.cell(r, *label_column)) : std::nullopt;
        if (!label || !has(*label)) {
            engine::log(path, ": row ", r + 1, " has no label of the table");
            continue;
        }
        // A label that occurs twice keeps its later row, and one that never occurs keeps empty
        // texts.
        auto& row = rows_[static_cast<size_t>(*label - first_)];
        for (size_t w = 0; w < kLanguageColumns.size(); ++w) {
            row[w] = filled(tsv.cell(r, kLanguageColumns[w]), fills);
        }
    }
}

const std::string& LanguageTable::text(int label, int word) const {
    if (!has(label) || word < 0 || word >= static_cast<int>(kLanguageColumns.size())) {
        return kNoText;
    }
    return rows_[static_cast<size_t>(label - first_)][static_cast<size_t>(word)];
}

std::vector<std::pair<std::string, std::string>> language_texts(int word) {
    std::vector<std::pair<std::string, std::string>> out;
    for (int n = Language1::First; n <= Language1::Last; ++n) {
        out.emplace_back("Language1 " + std::to_string(n), Language1::Gengo(n, word));
    }
    for (int n = Language2::First; n <= Language2::Last; ++n) {
        out.emplace_back("Language2 " + std::to_string(n), Language2::Gengo(n, word));
    }
    return out;
}

std::optional<std::string> language_lookup(std::string_view table, int row, int word) {
    // A row outside the table reads as the game shows it there ("null?126").
    if (table == "Language1") return Language1::Gengo(row, word);
    if (table == "Language2") return Language2::Gengo(row, word);
    return std::nullopt;
}

}  // namespace whisk
