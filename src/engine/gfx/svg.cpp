/*
 * Draws an SVG document with librsvg onto a Cairo surface, then turns the result into an image
 * with straight alpha.
 */
#include "engine/gfx/svg.hpp"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>

namespace engine {

std::optional<Image> rasterise_svg(std::string_view svg, int width, int height,
                                   std::string* error_text) {
    // Takes over the GError and frees it, so callers must not use it afterwards.
    auto fail = [&](GError* error, const char* fallback) {
        if (error_text) *error_text = error ? error->message : fallback;
        if (error) g_error_free(error);
        return std::nullopt;
    };
    if (width <= 0 || height <= 0) return fail(nullptr, "no pixels asked for");
    GError* error = nullptr;
    RsvgHandle* handle =
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
    if (!handle) return fail(error, "unreadable document");
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    RsvgRectangle viewport{0, 0, double(width), double(height)};
    bool drawn = rsvg_handle_render_document(handle, cr, &viewport, &error);
    cairo_destroy(cr);
    g_object_unref(handle);
    if (!drawn) {
        cairo_surface_destroy(surface);
        return fail(error, "cannot draw the document");
    }
    // Finishes pending drawing before the pixels are read directly.
    cairo_surface_flush(surface);
    // Cairo keeps premultiplied alpha in native-endian 32-bit words (0xAARRGGBB).
    Image img(width, height);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < height; ++y) {
        // Rows are found by Cairo's stride, which may be larger than width * 4.
        const uint32_t* row = reinterpret_cast<const uint32_t*>(data + size_t(y) * stride);
        for (int x = 0; x < width; ++x) {
            uint32_t p = row[x];
            uint8_t a = p >> 24;
            uint8_t* d = img.at(x, y);
            d[3] = a;
            // A fully transparent pixel has no colour to recover, and the division below would be
            // by zero.
            if (a == 0) continue;
            for (int c = 0; c < 3; ++c) {
                unsigned v = (p >> (16 - 8 * c)) & 0xff;
                // Undoes the premultiplying with rounding: v = 64 at a = 128 gives (16320 + 64) /
                // 128 = 128. The cap keeps a result above 255 from wrapping.
                d[c] = uint8_t(std::min(255u, (v * 255 + a / 2) / a));
            }
        }
    }
    cairo_surface_destroy(surface);
    return img;
}

}  // namespace engine
