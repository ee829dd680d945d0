#pragma once
// Files compiled into the binary at build time (texts under data/, art sources under assets/),
// found by their path relative to the source tree, such as "data/dishes.tsv".
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

std::optional<std::string_view> embedded_file(std::string_view path);

// Every embedded path that starts with the prefix, sorted.
std::vector<std::string_view> embedded_files(std::string_view prefix);

}  // namespace engine
