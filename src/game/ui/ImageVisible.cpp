/*
 * Destroys the placeholder component alone, in awake, so the object itself stays; an object
 * without one is left unchanged.
 */
#include "game/ui/ImageVisible.hpp"

#include "engine/gfx/sprite_renderer.hpp"
#include "engine/ui/graphic.hpp"

namespace whisk {

void ImageVisible::awake() {
    if (auto* image = object().get<engine::ui::Image>()) image->destroy();
}

void SpriteVisible::awake() {
    if (auto* renderer = object().get<engine::SpriteRenderer>()) renderer->destroy();
}

}  // namespace whisk
