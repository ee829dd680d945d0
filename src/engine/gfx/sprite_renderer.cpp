#include "engine/gfx/sprite_renderer.hpp"

namespace engine {

void SpriteRenderer::world_corners(Vec2 out[4]) const {
    float ppu = sprite_.pixels_per_unit > 0 ? sprite_.pixels_per_unit : 100;
    float w = sprite_.rect.w / ppu, h = sprite_.rect.h / ppu;
    float x0 = -sprite_.pivot.x * w, y0 = -sprite_.pivot.y * h;
    const Transform& t = transform();
    out[0] = t.to_world({x0, y0});
    out[1] = t.to_world({x0, y0 + h});
    out[2] = t.to_world({x0 + w, y0 + h});
    out[3] = t.to_world({x0 + w, y0});
}

std::shared_ptr<Component> SpriteRenderer::clone() const {
    auto c = std::make_shared<SpriteRenderer>(*this);
    c->drawn_ = false;
    return c;
}

}  // namespace engine
