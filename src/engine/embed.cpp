/*
 * Answers both lookups by walking the index of path and content pairs from end to end, handing out
 * views of its entries.
 */
#include "engine/embed.hpp"

#include <algorithm>
#include <span>
#include <utility>

namespace engine {
namespace detail {
std::span<const std::pair<std::string_view, std::string_view>> embedded_index();
}

std::optional<std::string_view> embedded_file(std::string_view path) {
    for (const auto& [name, bytes] : detail::embedded_index()) {
        if (name == path) return bytes;
    }
    return std::nullopt;
}

std::vector<std::string_view> embedded_files(std::string_view prefix) {
    std::vector<std::string_view> out;
    for (const auto& entry : detail::embedded_index()) {
        if (entry.first.starts_with(prefix)) out.push_back(entry.first);
    }
    // The index is read in whatever order it has, so the sorted result comes from here.
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace engine
