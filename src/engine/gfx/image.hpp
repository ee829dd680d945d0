#pragma once
// A picture in main memory: RGBA8 with straight (not premultiplied) alpha, rows top to bottom,
// no row padding. A plain value: copying it copies the pixels.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;  // width * height * 4 bytes

    Image() = default;
    // A fully transparent picture.
    Image(int w, int h) : width(w), height(h), pixels(size_t(w) * size_t(h) * 4, 0) {}

    bool empty() const { return width <= 0 || height <= 0; }
    uint8_t* at(int x, int y) { return &pixels[(size_t(y) * size_t(width) + size_t(x)) * 4]; }
    const uint8_t* at(int x, int y) const {
        return &pixels[(size_t(y) * size_t(width) + size_t(x)) * 4];
    }
    size_t bytes() const { return pixels.size(); }

    // Copies src unblended with its top-left corner at (x, y), clipped to this picture.
    void copy_from(const Image& src, int x, int y);
    // Draws src over this picture at (x, y) with "source over" blending, clipped.
    void blend_from(const Image& src, int x, int y);
    // Fills a rectangle with one colour, clipped.
    void fill(int x, int y, int w, int h, uint8_t r, uint8_t g, uint8_t b, uint8_t a);
    // Area-averaged resize, weighting colour by alpha so transparent edges do not darken.
    Image resized(int w, int h) const;
    // The smallest rectangle holding every pixel with alpha above zero; {0, 0, 0, 0} if none.
    struct Bounds {
        int x = 0, y = 0, w = 0, h = 0;
    };
    Bounds opaque_bounds() const;
    Image cropped(int x, int y, int w, int h) const;

    // PNG bytes, and back (decode_png, below).
    std::optional<std::string> encode_png() const;
    // Written whole or not at all: a reader never finds half a picture.
    bool save_png(const std::string& path) const;
    // The same into a new file readable by this user only; false, writing nothing, when
    // something already stands at the path (a file or a link).
    bool save_png_new(const std::string& path) const;
    static std::optional<Image> load_png(const std::string& path);
    // A PNG file's bytes, checked before they are decoded: the signature, the header, a size
    // within max_width x max_height and whole chunks up to the end chunk. Nothing for anything
    // else, with the reason in `why`.
    static std::optional<Image> decode_png(std::string_view bytes, int max_width = 1 << 14,
                                           int max_height = 1 << 14, std::string* why = nullptr);
};

}  // namespace engine
