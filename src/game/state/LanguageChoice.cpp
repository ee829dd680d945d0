/*
 * Turns a device locale into a language index and applies an index to the run. Syokai_Choice picks
 * between the stored index and Device_Word, which works on the lower-cased subtags; storing the
 * result and calling Word_Change are left to its caller.
 */
#include "game/state/LanguageChoice.hpp"

#include <vector>

#include "engine/store.hpp"
#include "engine/ui/text.hpp"
#include "game/state/DateManager.hpp"

namespace whisk {
namespace {

// Only ASCII letters change, whatever the process locale is.
std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

// The subtags of a locale, lower-cased, without a POSIX encoding or modifier ("zh_TW.UTF-8").
std::vector<std::string> subtags(std::string_view locale) {
    locale = locale.substr(0, locale.find_first_of(".@"));
    std::vector<std::string> out;
    size_t start = 0;
    // The <= makes even an empty locale yield one empty subtag, so Device_Word can always take
    // front().
    while (start <= locale.size()) {
        size_t end = locale.find_first_of("-_", start);
        if (end == std::string_view::npos) end = locale.size();
        out.push_back(lower(locale.substr(start, end - start)));
        start = end + 1;
    }
    return out;
}

constexpr int kJapanese = 0, kEnglish = 1, kSimplified = 2, kTraditional = 3, kKorean = 4;

// Subtag 0 is the language, so both searches begin at 1. The script wins over the region:
// "zh-Hans-HK" is Simplified.
int chinese_word(const std::vector<std::string>& tags) {
    for (size_t i = 1; i < tags.size(); ++i) {
        if (tags[i] == "hans") return kSimplified;
        if (tags[i] == "hant") return kTraditional;
    }
    // Without a script, the region tells which writing the device shows.
    for (size_t i = 1; i < tags.size(); ++i) {
        if (tags[i] == "tw" || tags[i] == "hk" || tags[i] == "mo") return kTraditional;
    }
    return kSimplified;
}

}  // namespace

int Stored_Word(const engine::KeyValueStore& store) {
    return store.has(kMyWordKey) ? store.get_int(kMyWordKey, -1) : 0;
}

int Device_Word(std::string_view locale) {
    const auto tags = subtags(locale);
    const std::string& language = tags.front();
    if (language == "ja") return kJapanese;
    if (language == "zh") return chinese_word(tags);
    if (language == "ko") return kKorean;
    return kEnglish;
}

LanguageStart Syokai_Choice(int my_word_syokai, int my_word, std::string_view locale) {
    // Every flag other than 1 counts as a first start. A stored my_word is passed on without a
    // range check.
    if (my_word_syokai != 1) return {Device_Word(locale), true};
    return {my_word, false};
}

void Word_Change(int word) {
    DateManager::Word = word;
    engine::ui::set_text_language(word);
}

}  // namespace whisk
