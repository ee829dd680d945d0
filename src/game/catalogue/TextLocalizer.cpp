/*
 * Replaces the element's text with englishText at start, and its size unless englishFontSize is 0,
 * when Device_Word is not 0.
 */
#include "game/catalogue/TextLocalizer.hpp"

#include "engine/engine.hpp"
#include "engine/ui/text.hpp"
#include "game/state/LanguageChoice.hpp"

namespace whisk {

void TextLocalizer::start() {
    if (Device_Word(engine().device().language()) == 0) return;
    auto* text = object().get<engine::ui::Text>();
    if (!text) return;
    text->text = englishText;
    if (englishFontSize != 0) text->font_size = static_cast<float>(englishFontSize);
}

}  // namespace whisk
