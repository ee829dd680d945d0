#include "engine/gfx/sprite_renderer.hpp"

namespace engine {

std::shared_ptr<Component> SpriteRenderer::clone() const {
    auto c = std::make_shared<SpriteRenderer>(*this);
    c->drawn_ = false;
    return c;
}

}  // namespace engine
