#pragma once
// Where every picture of the game comes from: one table that gives each sprite name its sheet,
// its size in pixels of the 720 x 1280 reference screen and how to draw it, from SVG art under
// assets/art/ (with a style sheet that picks colours and layers) or, for the demonstration list's
// icons only, from a colour emoji.
#include <string>
#include <string_view>
#include <vector>

namespace whisk {

struct ArtLayer {
    enum class Kind { Svg, Emoji };
    Kind kind = Kind::Svg;
    // An embedded SVG path such as "assets/art/food/cup.svg", or the emoji's UTF-8 text.
    std::string source;
    // CSS added at the end of the SVG document, so its rules win over the defaults inside it.
    std::string style;
    // Where the layer goes inside the sprite, as shares of the sprite's width and height.
    float x = 0, y = 0, w = 1, h = 1;
};

struct SpriteSource {
    std::string name;
    std::string sheet;
    int width = 0, height = 0;
    std::vector<ArtLayer> layers;  // drawn first to last
    float pivot_x = 0.5f, pivot_y = 0.5f;
};

// Every sprite, grouped by sheet in the order of sprite_sheets().
const std::vector<SpriteSource>& sprite_sources();
// The sheet names, in table order.
const std::vector<std::string>& sprite_sheets();
// The sprites of one sheet, in table order; empty for an unknown sheet.
std::vector<const SpriteSource*> sprites_of_sheet(std::string_view sheet);

// Where a portrait's mouth is drawn, in pixels of its 360 x 480 bust from the top left: every
// mouth of every face fits in it.
struct PortraitMouth {
    float x, y, w, h;
};
inline constexpr PortraitMouth Portrait_Mouth{148, 250, 64, 48};

// Names of the poses every cat is drawn in, and those of the customers.
inline constexpr const char* kNekoPoses[] = {"Walk", "Sit", "Play", "Sleep", "Eat"};
inline constexpr const char* kKyakuPoses[] = {"Walk", "Sit", "Eat", "Play"};

}  // namespace whisk
