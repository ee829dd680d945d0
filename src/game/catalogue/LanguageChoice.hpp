#pragma once
// The rules behind choosing the language, kept apart from the store and the screen: the first
// start's choice from the device language, and the label a Word1/Word2 text element shows.
#include <optional>
#include <string>
#include <string_view>

namespace whisk {

// Store keys of the choice: the language index, and 1 once the first start has chosen it.
inline constexpr std::string_view kMyWordKey = "My_Word";
inline constexpr std::string_view kMyWordSyokaiKey = "My_Word_Syokai";
// The log line written when the first start has chosen.
inline constexpr std::string_view kSyokaiLogLine = "初回言語設定";

// The language index for a device locale tag such as "ja-JP", "zh-Hant-HK" or "fr-FR" (also in
// the "zh_TW.UTF-8" form): Japanese 0, Simplified or unspecified Chinese 2, Traditional
// Chinese 3, Korean 4, English and every other language 1.
int Device_Word(std::string_view locale);

// What Language_Serect_Syokai chooses when its scene starts, given the stored "My_Word_Syokai" and
// "My_Word" and the device's locale.
struct LanguageStart {
    int Word = 0;         // the language to use, at once
    bool Choose = false;  // first start: store "My_Word_Syokai" = 1 and "My_Word" = Word, flush,
                          // and write the log line
};
LanguageStart Syokai_Choice(int my_word_syokai, int my_word, std::string_view locale);

// The Language1 label that a Word1 or Word2 element shows, read from its object name: the number
// after the first "_" ("Label_37" gives 37); nothing when no number follows.
std::optional<int> Word_Label(std::string_view object_name);
// The element's text in the current language: that label, or "null?" when the name has no number.
std::string Word_Text(std::string_view object_name);

}  // namespace whisk
