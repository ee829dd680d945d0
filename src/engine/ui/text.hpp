#pragma once
// A UI text: rich text laid out in its rectangle by the text system (engine/text/text.hpp).
// It lays out and draws its picture again only when the text, a setting, the language or the
// rectangle's size changes; colour changes that keep the hue (fades) only modulate the picture.
#include <memory>
#include <string>

#include "engine/text/text.hpp"
#include "engine/ui/graphic.hpp"

namespace engine::ui {

// The language of texts that do not choose their own (0 Japanese ... 4 Korean).
void set_text_language(int language);
int text_language();

class Text : public Graphic {
  public:
    Text() = default;
    explicit Text(std::string t, float size = 32) : text(std::move(t)), font_size(size) {}

    std::string text;
    float font_size = 32;
    HAlign h_align = HAlign::Left;
    VAlign v_align = VAlign::Top;
    bool bold = false;
    bool best_fit = false;  // shrinks down to min_size to fit the rectangle
    float min_size = 10;
    float line_spacing = 1;
    int language = -1;            // -1: the texts' language
    int visible_characters = -1;  // code points shown (the typewriter); -1 all

    // Code points of the visible text, the count at which everything shows.
    int character_count() const;
    // The text as the player sees it: tags removed, and only the visible characters.
    std::string shown_text() const;
    // The layout for the rectangle as it stands.
    const TextLayout& layout();

    void paint(PaintContext& ctx) override;
    std::shared_ptr<Component> clone() const override;

  private:
    TextStyle style() const;

    std::shared_ptr<const TextLayout> layout_;
    std::string laid_text_;
    TextStyle laid_style_;
    Vec2 laid_box_;
    std::shared_ptr<Texture> texture_;
    uint64_t texture_layout_ = 0;
    int texture_visible_ = -1;
};

}  // namespace engine::ui
