/*
 * Turns a text component's settings into a cached layout and a cached picture, then paints the
 * picture as one quad. paint() gets the layout from layout(), which rebuilds it only when the
 * text, style or box differs from the last one used; a new layout id or visible count then redraws
 * the picture. Texts with a negative language share one file-wide setting.
 */
#include "engine/ui/text.hpp"

#include <cmath>

namespace engine::ui {
namespace {

int g_language = kTextJapanese;

// Splits the code point into six-bit groups behind a lead byte that tells the length: 0x3042
// becomes e3 81 82.
void append_utf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xc0 | (c >> 6));
        out += char(0x80 | (c & 0x3f));
    } else if (c < 0x10000) {
        out += char(0xe0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3f));
        out += char(0x80 | (c & 0x3f));
    } else {
        out += char(0xf0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3f));
        out += char(0x80 | ((c >> 6) & 0x3f));
        out += char(0x80 | (c & 0x3f));
    }
}

}  // namespace

void set_text_language(int language) {
    g_language = language;
}
int text_language() {
    return g_language;
}

TextStyle Text::style() const {
    TextStyle s;
    // The resolved language is part of the style, so changing the shared one makes layout()
    // rebuild.
    s.language = language >= 0 ? language : g_language;
    s.size = font_size;
    // Alpha is left to drawing, so fades do not draw the text again.
    s.color = {color.r, color.g, color.b, 1};
    s.h_align = h_align;
    s.v_align = v_align;
    s.bold = bold;
    s.best_fit = best_fit;
    s.min_size = min_size;
    s.line_spacing = line_spacing;
    return s;
}

const TextLayout& Text::layout() {
    auto* rt = object().get<RectTransform>();
    Vec2 box = rt ? rt->size() : Vec2{};
    TextStyle s = style();
    if (!layout_ || text != laid_text_ || !(s == laid_style_) || box != laid_box_) {
        layout_ = layout_text(text, s, box.x, box.y);
        laid_text_ = text;
        laid_style_ = s;
        laid_box_ = box;
    }
    return *layout_;
}

int Text::character_count() const {
    return int(code_point_count(text));
}

std::string Text::shown_text() const {
    // A separate layout with a zero box; the one cached for the rectangle is left alone.
    auto l = layout_text(text, style(), 0, 0);
    std::string out;
    size_t n = visible_characters < 0 ? l->text.size() : size_t(visible_characters);
    for (size_t i = 0; i < l->text.size() && i < n; ++i) append_utf8(out, l->text[i]);
    return out;
}

void Text::paint(PaintContext& ctx) {
    if (text.empty()) return;
    const TextLayout& l = layout();
    // Folds all negative counts into -1, so a change from -2 to -1 does not redraw.
    int visible = visible_characters < 0 ? -1 : visible_characters;
    if (!texture_ || texture_layout_ != l.id || texture_visible_ != visible) {
        auto image = render_text(l, visible);
        if (!image || image->empty()) {
            texture_.reset();
        } else if (texture_) {
            texture_->set_image(*image);
        } else {
            texture_ = Texture::make(*image);
        }
        texture_layout_ = l.id;
        texture_visible_ = visible;
    }
    if (!texture_) return;
    // With r.y -50, r.h 100, image_y 10 and image_h 30, the picture's bottom lands at 10 and its
    // top at 40, ten below the box's top.
    Rect r = local_rect();
    // The layout's picture is placed from the box's top-left corner with y down.
    Rect dst{r.x + float(l.image_x), r.y + r.h - float(l.image_y) - float(l.image_h),
             float(l.image_w), float(l.image_h)};
    Rect src{0, 0, float(texture_->width()), float(texture_->height())};
    ctx.quad(texture_, src, dst, {tint.r, tint.g, tint.b, color.a * tint.a});
}

std::shared_ptr<Component> Text::clone() const {
    auto c = std::make_shared<Text>(*this);
    // The picture belongs to this text; the copy draws its own when it changes.
    c->texture_.reset();
    c->texture_layout_ = 0;
    return c;
}

}  // namespace engine::ui
