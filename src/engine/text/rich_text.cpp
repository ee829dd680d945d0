/*
 * Turns a string with colour and size tags into code points, each with an index into a table of
 * distinct styles. The parser either consumes a tag at the current position, which pushes or pops
 * a colour or size, or decodes one code point in the style then in force. Colours and sizes have
 * separate stacks, so their tags may overlap without nesting. Whatever is not a valid tag stays in
 * the text as written.
 */
#include "engine/text/rich_text.hpp"

#include "engine/text/utf8.hpp"

namespace engine::text_detail {
namespace {

// The -1 for other characters is what ends the digit count in color_tag.
int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "<color=#rrggbb>" or "<color=#rrggbbaa>" at the start of `rest`: its length, or 0.
size_t color_tag(std::string_view rest, Color& color) {
    constexpr std::string_view open = "<color=#";
    if (!rest.starts_with(open)) return 0;
    size_t digits = 0;
    while (open.size() + digits < rest.size() && hex_digit(rest[open.size() + digits]) >= 0) {
        ++digits;
    }
    size_t end = open.size() + digits;
    // "<color=#ff0000>" has 6 digits after the 8 opening characters, so end is 14 and the length
    // 15. On a mismatch `color` is left untouched.
    if ((digits != 6 && digits != 8) || end >= rest.size() || rest[end] != '>') return 0;
    // Alpha stays 1 when only six digits are given.
    float channel[4] = {1, 1, 1, 1};
    for (size_t k = 0; k < digits / 2; ++k) {
        int hi = hex_digit(rest[open.size() + 2 * k]),
            lo = hex_digit(rest[open.size() + 2 * k + 1]);
        channel[k] = float(hi * 16 + lo) / 255.f;
    }
    color = {channel[0], channel[1], channel[2], channel[3]};
    return end + 1;
}

// "<size=N>" at the start of `rest`: its length, or 0.
size_t size_tag(std::string_view rest, int& size) {
    constexpr std::string_view open = "<size=";
    if (!rest.starts_with(open)) return 0;
    size_t end = open.size();
    int value = 0;
    // The check on value stops the loop once it passes the maximum, so a long run of digits cannot
    // overflow the int; the tests below then reject the tag.
    while (end < rest.size() && rest[end] >= '0' && rest[end] <= '9' && value <= kMaxTagSize) {
        value = value * 10 + (rest[end] - '0');
        ++end;
    }
    if (end == open.size() || end >= rest.size() || rest[end] != '>') return 0;
    if (value < kMinTagSize || value > kMaxTagSize) return 0;
    size = value;
    return end + 1;
}

}  // namespace

StyledText parse_rich_text(std::string_view rich) {
    StyledText out;
    // Span 0 is the default style, used by text outside the tags.
    out.spans.push_back({});
    out.text.reserve(rich.size());
    out.span.reserve(rich.size());
    std::vector<Color> colors;
    std::vector<int> sizes;
    uint32_t current = 0;
    // Tags change the style; the span table only grows when text is written in a new style.
    bool changed = false;

    size_t i = 0;
    while (i < rich.size()) {
        if (rich[i] == '<') {
            std::string_view rest = rich.substr(i);
            Color color;
            int size = 0;
            size_t n = 0;
            if ((n = color_tag(rest, color))) {
                colors.push_back(color);
            } else if ((n = size_tag(rest, size))) {
                sizes.push_back(size);
            } else if (rest.starts_with("</color>") && !colors.empty()) {
                // Only reached with a colour open; a stray closing tag leaves n at 0 and is kept
                // as text.
                colors.pop_back();
                n = 8;
            } else if (rest.starts_with("</size>") && !sizes.empty()) {
                sizes.pop_back();
                n = 7;
            }
            if (n) {
                i += n;
                changed = true;
                continue;
            }
        }
        // Waiting for the next character means that a tag pair with nothing between adds no span.
        if (changed) {
            TextSpan span;
            if (!colors.empty()) span.has_color = true, span.color = colors.back();
            if (!sizes.empty()) span.size = sizes.back();
            // Searching from the start reuses earlier styles: "a<color=#ff0000>b</color>c" gets
            // the indices 0, 1, 0.
            current = 0;
            while (current < out.spans.size() && !(out.spans[current] == span)) ++current;
            if (current == out.spans.size()) out.spans.push_back(span);
            changed = false;
        }
        // next_code_point moves i on, and the two pushes keep text and span equally long.
        out.text.push_back(next_code_point(rich, i));
        out.span.push_back(current);
    }
    return out;
}

}  // namespace engine::text_detail
