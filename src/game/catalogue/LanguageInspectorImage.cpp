#include "game/catalogue/LanguageInspectorImage.hpp"

#include "engine/ui/graphic.hpp"
#include "game/state/DateManager.hpp"

namespace whisk {

void LanguageInspectorImage::awake() {
    auto* image = object().get<engine::ui::Image>();
    // A language index outside the five (a damaged store) keeps the scene's picture.
    if (!image || DateManager::Word < 0 || DateManager::Word >= static_cast<int>(_sprite.size()))
        return;
    image->set_sprite(_sprite[static_cast<size_t>(DateManager::Word)]);
}

}  // namespace whisk
