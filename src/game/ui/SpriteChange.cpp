/*
 * Loads a sheet in awake, so that start can set one of its sprites on iconImage.
 */
#include "game/ui/SpriteChange.hpp"

#include "game/ui/MySpriteManager.hpp"

namespace whisk {

void SpriteChange::awake() {
    SpriteSheetManager::Load("Ryouri1");
}

void SpriteChange::start() {
    if (engine::ui::Image* image = iconImage.get())
        image->set_sprite(SpriteSheetManager::GetSpriteByName("Ryouri1", "Ryouri1_1"));
}

}  // namespace whisk
