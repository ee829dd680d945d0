/*
 * Gives translators and scripts access to the texts of the catalogue, the interface and the game
 * itself. print_texts lists them all in one language, while the lookup command fetches one in the
 * current language. Both escape or format the text for output.
 */
#include "game/catalogue/TextCommands.hpp"

#include <optional>
#include <ostream>

#include "engine/app.hpp"
#include "engine/tsv.hpp"
#include "game/catalogue/CatalogueTexts.hpp"
#include "game/catalogue/GameText.hpp"
#include "game/catalogue/LanguageTexts.hpp"
#include "game/state/DateManager.hpp"

namespace whisk {

int language_of_column(std::string_view column) {
    for (size_t i = 0; i < kLanguageColumns.size(); ++i) {
        if (kLanguageColumns[i] == column) return static_cast<int>(i);
    }
    return -1;
}

bool print_texts(std::string_view column, std::ostream& out) {
    int word = language_of_column(column);
    // Refused before anything is written, so an unknown language leaves the stream untouched.
    if (word < 0) return false;
    for (const auto& texts : {catalogue_texts(word), language_texts(word), GameText::All(word)}) {
        for (const auto& [key, text] : texts)
            out << key << '\t' << engine::Tsv::escape(text) << '\n';
    }
    return true;
}

void install_text_commands(engine::App& app) {
    app.commands().add("lookup", [](engine::ScriptContext& ctx) {
        ctx.expect_args(2, 2, "lookup TABLE ROW");
        const std::string& table = ctx.args[0];
        std::optional<std::string> text;
        // The game's own texts are named by key, the other tables numbered by row.
        if (table == "GameText") {
            if (GameText::Has(ctx.args[1])) text = GameText::Gengo(ctx.args[1]);
        } else {
            // The row is read as a number only on this path, since GameText keys are words.
            int row = ctx.int_arg(1, "row");
            text = catalogue_lookup(table, row, DateManager::Word);
            // An unknown table name gives nothing and ends in the error below, but a Language1 row
            // out of range still prints its marker.
            if (!text) text = language_lookup(table, row, DateManager::Word);
        }
        if (!text) throw engine::ScriptError("no text " + table + " " + ctx.args[1]);
        ctx.print("lookup " + table + " " + ctx.args[1] + " = " +
                  engine::KeyValueStore::format(*text));
    });
}

}  // namespace whisk
