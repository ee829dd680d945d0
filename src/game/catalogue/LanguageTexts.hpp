#pragma once
// The two text tables as data: every label in one language for the translators' listing, and one
// label looked up by table name for the script runner.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace whisk {

// Columns in the order of the language index: Japanese, English, Simplified Chinese,
// Traditional Chinese, Korean.
inline constexpr std::array<std::string_view, 5> kLanguageColumns = {"ja", "en", "zh-Hans",
                                                                     "zh-Hant", "ko"};

// The labels first..last of one table, read once from an embedded TSV file (a "label" column,
// then one column per language). A cell may name a number to insert as {Name}; the table fills it
// from the values it is given when it is built.
class LanguageTable {
  public:
    using Fill = std::pair<std::string_view, std::string>;

    LanguageTable(std::string_view path, int first, int last, const std::vector<Fill>& fills = {});

    int first() const { return first_; }
    int last() const { return last_; }
    bool has(int label) const { return label >= first_ && label <= last_; }
    // The text of a label that exists; "" for a language index outside 0–4, so that a damaged
    // stored choice shows nothing rather than reading past the row.
    const std::string& text(int label, int word) const;

  private:
    int first_;
    int last_;
    std::vector<std::array<std::string, kLanguageColumns.size()>> rows_;
};

// ("Language1 17", text) for every label of both tables, in table and label order.
std::vector<std::pair<std::string, std::string>> language_texts(int word);

// The text of a row of "Language1" or "Language2" as the game shows it, the "null?" marker for a
// row outside the table; nothing for another table name.
std::optional<std::string> language_lookup(std::string_view table, int row, int word);

}  // namespace whisk
