#pragma once
// The language the game shows: the first start's choice from the device language, the rules kept
// apart from the store and the screen, and the one way to change the language of a run.
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class KeyValueStore;
}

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

// The stored "My_Word" for a reader that checks it against the tables: 0 when none is stored,
// -1 when what is stored is no whole number an int holds (a text, 2^32), so that it is out of
// range and chosen again rather than read as a cut number.
int Stored_Word(const engine::KeyValueStore& store);

// Makes `word` the language of the run: DateManager::Word and the face every text is drawn in.
// Stores nothing; the callers that choose a language store it.
void Word_Change(int word);

}  // namespace whisk
