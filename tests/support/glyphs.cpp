/*
 * Finds the characters of a UTF-8 text that neither the CJK face of a language nor the emoji font
 * provides. missing_glyphs walks the text once: tag_length steps over markup, next_char decodes
 * what is left, and each character is looked up by itself. The fonts are opened on first use and
 * kept in function statics until the process ends.
 */
#include "support/glyphs.hpp"

#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <stdexcept>

namespace whisk::test {
namespace {

constexpr const char* kCjkFont = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
constexpr const char* kEmojiFont = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
// Faces of the CJK collection per language: Japanese (also for English), Japanese, Simplified
// Chinese, Traditional Chinese, Korean.
constexpr std::array<long, 5> kFaces{0, 0, 2, 3, 1};

TTF_Font* open(const char* path, long face) {
    // Runs for every font opened, so the library is initialised only when it is not yet up.
    if (!TTF_WasInit() && TTF_Init() != 0) {
        throw std::runtime_error(std::string("TTF_Init: ") + TTF_GetError());
    }
    // The size does not change coverage; a bitmap-only font takes it as the strike to use.
    TTF_Font* font = TTF_OpenFontIndex(path, 16, face);
    if (!font) throw std::runtime_error(std::string(path) + ": " + TTF_GetError());
    return font;
}

// The index is not tested here; missing_glyphs refuses one out of range before calling. Each
// language keeps its own handle, even where two share a face. When open throws, the slot stays
// null and the next call tries again.
TTF_Font* language_font(int word) {
    static std::array<TTF_Font*, 5> fonts{};
    if (!fonts[word]) fonts[word] = open(kCjkFont, kFaces[word]);
    return fonts[word];
}

TTF_Font* emoji_font() {
    static TTF_Font* font = open(kEmojiFont, 0);
    return font;
}

// Length of the tag starting at text[i], or 0 when none starts there.
size_t tag_length(std::string_view text, size_t i) {
    auto rest = text.substr(i);
    for (std::string_view closing : {"</color>", "</size>"}) {
        if (rest.starts_with(closing)) return closing.size();
    }
    auto is_hex = [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    };
    // Eight characters of prefix, six hex digits at 8 to 13 and the '>' at 14 make 15. The size is
    // tested first, so rest[14] exists. A colour of any other length is no tag, and its characters
    // are looked up like ordinary text.
    if (rest.starts_with("<color=#") && rest.size() >= 15 && rest[14] == '>' &&
        std::all_of(rest.begin() + 8, rest.begin() + 14, is_hex)) {
        return 15;
    }
    if (rest.starts_with("<size=")) {
        size_t end = 6;
        while (end < rest.size() && rest[end] >= '0' && rest[end] <= '9') ++end;
        // At least one digit is required: "<size=24>" stops at index 8 and gives 9, while
        // "<size=>" stops at 6 and gives 0.
        if (end > 6 && end < rest.size() && rest[end] == '>') return end + 1;
    }
    return 0;
}

// Decodes the character at text[i] and moves i past it; U+FFFD for a malformed sequence.
char32_t next_char(std::string_view text, size_t& i) {
    auto lead = static_cast<unsigned char>(text[i]);
    size_t extra = 0;
    char32_t c = 0;
    if (lead < 0x80) {
        ++i;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        c = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        c = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        c = lead & 0x07;
    } else {
        ++i;
        return U'\uFFFD';
    }
    for (size_t k = 1; k <= extra; ++k) {
        // A cut or broken sequence skips its lead byte only, so that a valid character right after
        // it is still read.
        if (i + k >= text.size() || (static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) {
            ++i;
            return U'\uFFFD';
        }
        c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    }
    i += extra + 1;
    return c;
}

}  // namespace

std::vector<char32_t> missing_glyphs(std::string_view utf8, int word) {
    if (word < 0 || word >= static_cast<int>(kFaces.size())) {
        throw std::invalid_argument("no font for language " + std::to_string(word));
    }
    std::vector<char32_t> missing;
    size_t i = 0;
    while (i < utf8.size()) {
        if (size_t tag = tag_length(utf8, i)) {
            i += tag;
            continue;
        }
        char32_t c = next_char(utf8, i);
        // A line break needs no glyph; other control characters are looked up like the rest.
        if (c == U'\n') continue;
        // Malformed bytes count as missing whatever the fonts hold. The emoji font is asked, and
        // so opened, only when the language's face lacks the character.
        bool drawn = c != U'\uFFFD' && (TTF_GlyphIsProvided32(language_font(word), c) ||
                                        TTF_GlyphIsProvided32(emoji_font(), c));
        // Each character is listed once, in the order of first appearance.
        if (!drawn && std::find(missing.begin(), missing.end(), c) == missing.end()) {
            missing.push_back(c);
        }
    }
    return missing;
}

std::string describe_glyphs(const std::vector<char32_t>& chars) {
    std::string out;
    for (char32_t c : chars) {
        char buf[16];
        // Four hex digits at least, more where needed: "U+00E9 U+1F600". The longest entry, with
        // its space and eight digits, fits in the buffer.
        std::snprintf(buf, sizeof buf, "%sU+%04X", out.empty() ? "" : " ",
                      static_cast<unsigned>(c));
        out += buf;
    }
    return out;
}

}  // namespace whisk::test
