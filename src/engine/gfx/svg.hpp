#pragma once
// Vector art to pixels: an SVG document drawn so that its view box fills a picture of the asked
// size, keeping its aspect ratio and centred (the rest stays transparent).
#include <optional>
#include <string>
#include <string_view>

#include "engine/gfx/image.hpp"

namespace engine {

// Nothing when the bytes are not a drawable SVG document or the size is not positive; then
// *error (when given) says why. It writes no log, so worker threads may call it.
std::optional<Image> rasterise_svg(std::string_view svg, int width, int height,
                                   std::string* error = nullptr);

}  // namespace engine
