#include "game/ui/IsRendered.hpp"

#include "engine/engine.hpp"
#include "engine/gfx/camera.hpp"
#include "engine/gfx/sprite_renderer.hpp"
#include "engine/pointer_hit.hpp"

namespace whisk {

void IsRendered::update() {
    // Another camera may draw the world when none is tagged; its pictures make nothing hittable.
    const engine::Camera* camera = engine::Camera::main(engine());
    const bool main = camera && camera->object().tag() == MAIN_CAMERA_TAG_NAME;
    const engine::SpriteRenderer* renderer = object().get<engine::SpriteRenderer>();
    _isRendered = main && renderer && renderer->drawn();
    for (engine::HitArea* area : object().get_all<engine::HitArea>())
        area->set_enabled(_isRendered);
}

}  // namespace whisk
