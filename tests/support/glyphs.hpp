#pragma once
// Font coverage of the game's texts: which characters a player would see as missing glyphs.
#include <string>
#include <string_view>
#include <vector>

namespace whisk::test {

// The characters of a UTF-8 text that neither the font of language `word` (DateManager::Word
// numbering) nor the emoji font provides, in order of appearance, each once. Line breaks and the
// rich-text tags <color=#rrggbb>, </color>, <size=N> and </size> are not drawn and so not checked;
// bytes that are not UTF-8 are reported as U+FFFD. Throws std::invalid_argument for a language
// outside 0-4 and std::runtime_error when a font cannot be opened.
std::vector<char32_t> missing_glyphs(std::string_view utf8, int word);

// "U+4E00 U+1F431" for a test message.
std::string describe_glyphs(const std::vector<char32_t>& chars);

}  // namespace whisk::test
