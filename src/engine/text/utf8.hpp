#pragma once
// UTF-8 to code points and back, for the text system.
#include <string>
#include <string_view>

namespace engine::text_detail {

// Decodes the code point at s[i] and moves i past it. A byte that does not start a valid
// sequence (bad lead, truncated, overlong, surrogate, beyond U+10FFFF) becomes U+FFFD and
// only that byte is consumed, so decoding always advances.
char32_t next_code_point(std::string_view s, size_t& i);

void append_utf8(std::string& out, char32_t c);
std::string to_utf8(std::u32string_view text);

}  // namespace engine::text_detail
