#pragma once
// Where a text may be cut: into drawn units (clusters), and into lines.
#include <cstdint>
#include <string_view>
#include <vector>

namespace engine::text_detail {

// Whether each code point starts a new drawn unit: false inside an emoji sequence (joiners,
// variation selectors, skin tones, keycaps, tags, flag pairs) and before a combining mark.
std::vector<bool> cluster_starts(std::u32string_view text);

// Whether a line may break before each code point: the Unicode line-breaking rules for the
// language (Korean breaking between words, at spaces, as its readers expect), then the Japanese
// rules (no line starts with closing brackets, 。、！？ー, small kana and the like, none ends with
// an opening bracket), and never inside a drawn unit. Line breaks ("\n") are left to the caller.
std::vector<bool> break_opportunities(std::u32string_view text, int language,
                                      const std::vector<bool>& clusters);

// Characters a line may not start with, or end with.
bool no_line_start(char32_t c);
bool no_line_end(char32_t c);

}  // namespace engine::text_detail
