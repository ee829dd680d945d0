#include "game/ui/IsRendered.hpp"

#include "engine/engine.hpp"
#include "engine/gfx/camera.hpp"

namespace whisk {

void IsRendered::start() {
    renderer_ = object().get<engine::SpriteRenderer>();
    for (engine::HitArea* area : object().get_all<engine::HitArea>()) areas_.emplace_back(area);
}

void IsRendered::update() {
    // Another camera may draw the world when none is tagged; its pictures make nothing hittable.
    const engine::Camera* camera = engine::Camera::main(engine());
    const bool main = camera && camera->object().tag() == MAIN_CAMERA_TAG_NAME;
    const engine::SpriteRenderer* renderer = renderer_.get();
    _isRendered = main && renderer && renderer->drawn();
    for (const auto& ref : areas_) {
        engine::HitArea* area = ref.get();
        if (area && area->enabled() != _isRendered) area->set_enabled(_isRendered);
    }
}

}  // namespace whisk
