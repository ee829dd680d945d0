#pragma once
// Tab-separated text tables: the first row names the columns; "#" starts a comment line.
// In a cell, the two characters \n stand for a line break, \t for a tab and \\ for a backslash.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Tsv {
  public:
    // Parses the text; a row with fewer cells than the header is padded with "".
    static Tsv parse(std::string_view text);
    // Parses an embedded file; a missing file gives an empty table and a log line.
    static Tsv embedded(std::string_view path);

    const std::vector<std::string>& columns() const { return columns_; }
    std::optional<size_t> column(std::string_view name) const;
    size_t rows() const { return rows_.size(); }
    const std::vector<std::string>& row(size_t i) const { return rows_[i]; }
    // The cell, or "" when the row or the column is outside the table.
    const std::string& cell(size_t row, std::string_view column) const;
    const std::string& cell(size_t row, size_t column) const;

    static std::string unescape(std::string_view cell);
    static std::string escape(std::string_view text);

  private:
    std::vector<std::string> columns_;
    std::vector<std::vector<std::string>> rows_;
};

}  // namespace engine
