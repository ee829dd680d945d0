#pragma once
// Every text of the game for translators and scripts: `whisk --texts LANG` and the runner's
// `lookup TABLE ROW`.
#include <iosfwd>
#include <string_view>

namespace engine {
class App;
}

namespace whisk {

// The language index of a column name ("ja", "en", "zh-Hans", "zh-Hant", "ko"), or -1.
int language_of_column(std::string_view column);

// Prints every text in one language, a line each: "TABLE ROW<TAB>text" ("GameText KEY<TAB>text"
// for the game's own), a line break as \n.
// False for an unknown language.
bool print_texts(std::string_view column, std::ostream& out);

// `lookup TABLE ROW` prints `lookup TABLE ROW = "text"` in the current language; the game's own
// texts are looked up by key, `lookup GameText Title_Tagline`.
void install_text_commands(engine::App& app);

}  // namespace whisk
