/*
 * Reads tab-separated text into a header and rows of unescaped cells, and looks cells up by
 * position or column name. Lookups outside the table give a shared empty string instead of
 * failing.
 */
#include "engine/tsv.hpp"

#include "engine/embed.hpp"
#include "engine/log.hpp"

namespace engine {
namespace {

// Returned by reference from cell(), so it must outlive the call.
const std::string kEmpty;

std::vector<std::string> split_cells(std::string_view line) {
    std::vector<std::string> cells;
    size_t start = 0;
    while (true) {
        size_t tab = line.find('\t', start);
        // Cells are unescaped after the split, so an escaped tab does not end a cell. For the last
        // cell the length is oversized and substr cuts it at the line's end.
        cells.push_back(Tsv::unescape(line.substr(start, tab - start)));
        if (tab == std::string_view::npos) break;
        start = tab + 1;
    }
    return cells;
}

}  // namespace

Tsv Tsv::parse(std::string_view text) {
    Tsv table;
    bool header = true;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // Applies before the header too, so the first line that is neither blank nor a comment
        // names the columns.
        if (line.empty() || line.front() == '#') continue;
        auto cells = split_cells(line);
        if (header) {
            table.columns_ = std::move(cells);
            header = false;
        } else {
            // Only short rows are changed; extra cells stay reachable by index.
            if (cells.size() < table.columns_.size()) cells.resize(table.columns_.size());
            table.rows_.push_back(std::move(cells));
        }
    }
    return table;
}

Tsv Tsv::embedded(std::string_view path) {
    auto bytes = embedded_file(path);
    if (!bytes) {
        log("text table ", path, " is not in the build");
        return {};
    }
    return parse(*bytes);
}

// Searches in order, so the first of two equal names wins.
std::optional<size_t> Tsv::column(std::string_view name) const {
    for (size_t i = 0; i < columns_.size(); ++i) {
        if (columns_[i] == name) return i;
    }
    return std::nullopt;
}

const std::string& Tsv::cell(size_t row, std::string_view name) const {
    auto c = column(name);
    return c ? cell(row, *c) : kEmpty;
}

const std::string& Tsv::cell(size_t row, size_t col) const {
    if (row >= rows_.size() || col >= rows_[row].size()) return kEmpty;
    return rows_[row][col];
}

// An unknown escape or a lone final backslash is kept as written. Pairs are consumed together, so
// two backslashes and an n give a backslash and an n, not a line break.
std::string Tsv::unescape(std::string_view cell) {
    std::string out;
    out.reserve(cell.size());
    for (size_t i = 0; i < cell.size(); ++i) {
        if (cell[i] == '\\' && i + 1 < cell.size()) {
            char next = cell[i + 1];
            if (next == 'n' || next == 't' || next == '\\') {
                out += next == 'n' ? '\n' : next == 't' ? '\t' : '\\';
                ++i;
                continue;
            }
        }
        out += cell[i];
    }
    return out;
}

// Backslashes are escaped as well, so unescape() gives back the exact text.
std::string Tsv::escape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '\n')
            out += "\\n";
        else if (c == '\t')
            out += "\\t";
        else if (c == '\\')
            out += "\\\\";
        else
            out += c;
    }
    return out;
}

}  // namespace engine
