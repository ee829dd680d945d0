#include "game/catalogue/Word1.hpp"

#include "engine/ui/text.hpp"
#include "game/catalogue/LanguageChoice.hpp"

namespace whisk {

void Word1::start() {
    if (auto* text = object().get<engine::ui::Text>()) text->text = Word_Text(object().name());
}

}  // namespace whisk
