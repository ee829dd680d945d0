/*
 * Copies sprite renderers and tracks which ones were asked whether they are drawn.
 */
#include "engine/gfx/sprite_renderer.hpp"

#include <algorithm>

#include "engine/gfx/render.hpp"

namespace engine {

SpriteRenderer::SpriteRenderer(const SpriteRenderer& other)
    : Component(other),
      SpriteTarget(other),
      AlphaTarget(other),
      color(other.color),
      sorting_order(other.sorting_order),
      sprite_(other.sprite_) {}

SpriteRenderer::~SpriteRenderer() {
    // The list holds bare pointers, which settle() follows, so a renderer must leave it before it
    // dies.
    if (asked_once_) std::erase(asked_, this);
}

bool SpriteRenderer::drawn() const {
    if (!asked_once_) {
        asked_once_ = true;
        // From now on settle() refreshes the flag.
        asked_.push_back(this);
        Engine* eng = object().engine();
        drawn_ = eng && FramePainter::seen(*eng, *this);
    }
    return drawn_;
}

std::shared_ptr<Component> SpriteRenderer::clone() const {
    return std::make_shared<SpriteRenderer>(*this);
}

}  // namespace engine
