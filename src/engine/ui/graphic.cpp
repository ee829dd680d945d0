/*
 * Works out where graphics sit, what they hit and how pictures are painted. Both picture types
 * take their target from local_rect() and draw a plain fill when they have no picture. An image
 * may first shrink that target to keep proportions, then crop it to the fill amount.
 */
#include "engine/ui/graphic.hpp"

#include <algorithm>

namespace engine::ui {
namespace {

// Fits a w x h picture inside r, centred, keeping its proportions.
Rect fit_inside(Rect r, float w, float h) {
    // Empty sizes return early, which also avoids dividing by zero.
    if (w <= 0 || h <= 0 || r.w <= 0 || r.h <= 0) return r;
    // The smaller ratio wins: 200 x 100 inside 100 x 100 scales by 0.5 to 100 x 50, set 25 up from
    // the bottom.
    float scale = std::min(r.w / w, r.h / h);
    float fw = w * scale, fh = h * scale;
    return {r.x + (r.w - fw) / 2, r.y + (r.h - fh) / 2, fw, fh};
}

}  // namespace

Rect Graphic::local_rect() const {
    auto* rt = object().get<RectTransform>();
    return rt ? rt->rect() : Rect{};
}

bool Graphic::hit(Vec2 local) const {
    return local_rect().contains(local);
}

// ---- Image ----

void Image::set_native_size() {
    if (sprite_) rect().set_size(sprite_.size());
}

void Image::paint(PaintContext& ctx) {
    Rect dst = local_rect();
    Rect src = sprite_.rect;
    if (preserve_aspect && sprite_) dst = fit_inside(dst, src.w, src.h);
    if (fill != Fill::None) {
        float amount = clamp01(fill_amount);
        if (amount <= 0) return;
        if (fill == Fill::Horizontal) {
            float full_w = dst.w, full_sw = src.w;
            // Source and target shrink by the same fraction, so the picture is cropped, not
            // squeezed.
            dst.w *= amount;
            src.w *= amount;
            if (fill_from_end) {
                dst.x += full_w - dst.w;
                src.x += full_sw - src.w;
            }
        } else {
            // Texture rows run top to bottom, the rectangle's y upwards.
            float full_h = dst.h, full_sh = src.h;
            dst.h *= amount;
            src.h *= amount;
            if (fill_from_end)
                dst.y += full_h - dst.h;
            else
                src.y += full_sh - src.h;
        }
    }
    if (sprite_)
        ctx.quad(sprite_.texture, src, dst, final_color());
    else
        ctx.fill(dst, final_color());
}

// ---- RawImage ----

bool RawImage::set_png(std::string_view bytes) {
    auto t = Texture::from_png(bytes);
    // Bytes that fail to decode leave the current texture in place.
    if (!t) return false;
    texture = std::move(t);
    return true;
}

void RawImage::set_native_size() {
    if (texture) rect().set_size({float(texture->width()), float(texture->height())});
}

void RawImage::paint(PaintContext& ctx) {
    if (!texture) {
        ctx.fill(local_rect(), final_color());
        return;
    }
    ctx.quad(texture, {0, 0, float(texture->width()), float(texture->height())}, local_rect(),
             final_color());
}

}  // namespace engine::ui
