#pragma once
// The rich-text markup: colour and size tags around runs of text.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.hpp"

namespace engine::text_detail {

// The style a stretch of text has from the tags around it.
struct TextSpan {
    bool has_color = false;
    Color color;   // as written in the tag, alpha included
    int size = 0;  // pixels from a <size> tag; 0 for the text's own size
    friend bool operator==(const TextSpan&, const TextSpan&) = default;
};

struct StyledText {
    std::u32string text;          // tags removed
    std::vector<uint32_t> span;   // per code point of `text`, an index into `spans`
    std::vector<TextSpan> spans;  // spans[0] is the untagged style
};

// Sizes a <size> tag may give; any other value leaves the tag as text.
inline constexpr int kMinTagSize = 1;
inline constexpr int kMaxTagSize = 500;

StyledText parse_rich_text(std::string_view rich);

}  // namespace engine::text_detail
