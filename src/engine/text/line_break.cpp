#include "engine/text/line_break.hpp"

#include <linebreak.h>

#include <algorithm>
#include <array>
#include <mutex>
#include <string>

namespace engine::text_detail {
namespace {

bool is_regional_indicator(char32_t c) {
    return c >= 0x1F1E6 && c <= 0x1F1FF;
}

bool extends_previous(char32_t c) {
    return c == 0x200D                        // zero-width joiner
           || (c >= 0xFE00 && c <= 0xFE0F)    // variation selectors
           || (c >= 0x1F3FB && c <= 0x1F3FF)  // skin tones
           || c == 0x20E3                     // keycap
           || (c >= 0xE0020 && c <= 0xE007F)  // tags of subdivision flags
           || (c >= 0x0300 && c <= 0x036F)    // combining diacritical marks
           || (c >= 0x1AB0 && c <= 0x1AFF) || (c >= 0x1DC0 && c <= 0x1DFF) ||
           (c >= 0x20D0 && c <= 0x20FF) || (c >= 0xFE20 && c <= 0xFE2F) || c == 0x3099 ||
           c == 0x309A;  // combining kana voicing marks
}

// Sorted, for binary search.
constexpr std::array<char32_t, 83> kNoStart{
    U'!',  U')',  U',',  U'.',  U':',  U';',  U'?',  U']',  U'}',  U'»',  U'‐',  U'–',
    U'’',  U'”',  U'‼',  U'⁇',  U'⁈',  U'⁉',  U'、', U'。', U'々', U'〉', U'》', U'」',
    U'』', U'】', U'〕', U'〗', U'〙', U'〜', U'〟', U'〻', U'ぁ', U'ぃ', U'ぅ', U'ぇ',
    U'ぉ', U'っ', U'ゃ', U'ゅ', U'ょ', U'ゎ', U'ゕ', U'ゖ', U'゛', U'゜', U'ゝ', U'ゞ',
    U'゠', U'ァ', U'ィ', U'ゥ', U'ェ', U'ォ', U'ッ', U'ャ', U'ュ', U'ョ', U'ヮ', U'ヵ',
    U'ヶ', U'・', U'ー', U'ヽ', U'ヾ', U'！', U'）', U'，', U'．', U'：', U'；', U'？',
    U'］', U'｝', U'～', U'｠', U'｡',  U'｣',  U'､',  U'･',  U'ｰ',  U'ﾞ',  U'ﾟ'};

constexpr std::array<char32_t, 18> kNoEnd{U'(',  U'[',  U'{',  U'«',  U'‘',  U'“',
                                          U'〈', U'《', U'「', U'『', U'【', U'〔',
                                          U'〖', U'〘', U'〝', U'（', U'［', U'｛'};

bool is_hangul(char32_t c) {
    return (c >= 0x1100 && c <= 0x11FF)      // jamo
           || (c >= 0x3130 && c <= 0x318F)   // compatibility jamo
           || (c >= 0xA960 && c <= 0xA97F)   // jamo extended-A
           || (c >= 0xAC00 && c <= 0xD7A3)   // syllables
           || (c >= 0xD7B0 && c <= 0xD7FF)   // jamo extended-B
           || (c >= 0xFFA0 && c <= 0xFFDC);  // half-width jamo
}

constexpr int kKorean = 4;

const char* unibreak_language(int language) {
    switch (language) {
        case 1:
            return "en";
        case 2:
        case 3:
            return "zh";
        case 4:
            return "ko";
        default:
            return "ja";
    }
}

}  // namespace

bool no_line_start(char32_t c) {
    if (c >= 0x31F0 && c <= 0x31FF) return true;  // small katakana for Ainu
    if (c >= U'ｧ' && c <= U'ｯ') return true;      // half-width small katakana
    return std::binary_search(kNoStart.begin(), kNoStart.end(), c);
}

bool no_line_end(char32_t c) {
    return std::binary_search(kNoEnd.begin(), kNoEnd.end(), c);
}

std::vector<bool> cluster_starts(std::u32string_view text) {
    std::vector<bool> starts(text.size(), true);
    size_t flags = 0;  // regional indicators in a row, which pair into flags
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        bool ri = is_regional_indicator(c);
        if (i > 0) {
            if (extends_previous(c) || text[i - 1] == 0x200D) starts[i] = false;
            if (ri && flags % 2 == 1) starts[i] = false;
        }
        flags = ri ? flags + 1 : 0;
    }
    if (!text.empty()) starts[0] = true;
    return starts;
}

std::vector<bool> break_opportunities(std::u32string_view text, int language,
                                      const std::vector<bool>& clusters) {
    static std::once_flag once;
    std::call_once(once, init_linebreak);
    std::vector<bool> can(text.size(), false);
    if (text.empty()) return can;
    // Debian's libunibreak aborts on regional indicators (its pair table stops short of
    // them), so flags are broken as the ideographs they sit among; the pair never splits as
    // it is one drawn unit.
    std::u32string safe(text);
    for (char32_t& c : safe) {
        if (is_regional_indicator(c)) c = U'\u3400';
        // Korean is written in words between spaces, and read so: Hangul breaks as letters do,
        // not as ideographs, so a line breaks at a space and a word is cut only when it is wider
        // than the line.
        if (language == kKorean && is_hangul(c)) c = U'a';
    }
    std::vector<char> after(text.size());
    set_linebreaks_utf32(reinterpret_cast<const utf32_t*>(safe.data()), safe.size(),
                         unibreak_language(language), after.data());
    for (size_t i = 1; i < text.size(); ++i) {
        char b = after[i - 1];
        can[i] = (b == LINEBREAK_ALLOWBREAK || b == LINEBREAK_MUSTBREAK) && clusters[i] &&
                 !no_line_start(text[i]) && !no_line_end(text[i - 1]);
    }
    return can;
}

}  // namespace engine::text_detail
