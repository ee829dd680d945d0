/*
 * Finds the game's own texts by key and language in a table embedded in the program. The first
 * lookup parses the table into rows, and later ones scan those same rows. Both Gengo overloads,
 * Has and All depend on that one list, which never changes once built.
 */
#include "game/catalogue/GameText.hpp"

#include <array>

#include "engine/log.hpp"
#include "engine/tsv.hpp"
#include "game/catalogue/LanguageTexts.hpp"
#include "game/state/DateManager.hpp"

namespace whisk {
namespace {

// texts[w] comes from column kLanguageColumns[w], so the order of that list decides what a
// language index means.
struct Row {
    std::string key;
    std::array<std::string, kLanguageColumns.size()> texts;
};

const std::vector<Row>& rows() {
    // Built once, on first use, and const afterwards, so the row pointers find() returns stay
    // valid.
    static const std::vector<Row> table = [] {
        constexpr std::string_view path = "data/game_texts.tsv";
        const auto tsv = engine::Tsv::embedded(path);
        std::vector<Row> out;
        for (size_t r = 0; r < tsv.rows(); ++r) {
            Row row{tsv.cell(r, "key"), {}};
            if (row.key.empty()) {
                engine::log(path, ": row ", r + 1, " has no key");
                continue;
            }
            for (size_t w = 0; w < kLanguageColumns.size(); ++w) {
                row.texts[w] = tsv.cell(r, kLanguageColumns[w]);
            }
            out.push_back(std::move(row));
        }
        return out;
    }();
    return table;
}

// Scans in file order, so the first of two rows with the same key wins.
const Row* find(std::string_view key) {
    for (const Row& row : rows()) {
        if (row.key == key) return &row;
    }
    return nullptr;
}

}  // namespace

std::string GameText::Gengo(std::string_view key) {
    return Gengo(key, DateManager::Word);
}

std::string GameText::Gengo(std::string_view key, int word) {
    const Row* row = find(key);
    // The key is tested before the language, so an unknown key gives "null?" plus the key even
    // when word is out of range.
    if (!row) return "null?" + std::string(key);
    if (word < 0 || word >= static_cast<int>(kLanguageColumns.size())) return "";
    return row->texts[static_cast<size_t>(word)];
}

bool GameText::Has(std::string_view key) {
    return find(key) != nullptr;
}

std::vector<std::pair<std::string, std::string>> GameText::All(int word) {
    std::vector<std::pair<std::string, std::string>> out;
    for (const Row& row : rows()) out.emplace_back("GameText " + row.key, Gengo(row.key, word));
    return out;
}

}  // namespace whisk
