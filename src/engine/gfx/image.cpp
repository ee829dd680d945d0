/*
 * Works on RGBA pixels in memory and moves them to and from PNG. The drawing methods share one
 * scheme: they clip the target rectangle to this picture first, then index without further checks.
 * PNG output goes through an SDL stream that collects the bytes in a string, which the save
 * methods then write to disk. Input takes the opposite way, with the chunk structure checked
 * before the library decodes it.
 */
#include "engine/gfx/image.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/cache_file.hpp"

namespace engine {

void Image::copy_from(const Image& src, int x, int y) {
    int x0 = std::max(0, x), y0 = std::max(0, y);
    int x1 = std::min(width, x + src.width), y1 = std::min(height, y + src.height);
    // An empty width must stop here, since a negative one cast to size_t would make memcpy run
    // over a huge range. An empty height simply ends the loop at once.
    if (x0 >= x1) return;
    for (int row = y0; row < y1; ++row) {
        // Subtracting the offset turns a target position into a source one: with x = -2, target
        // column 0 takes source column 2.
        std::memcpy(at(x0, row), src.at(x0 - x, row - y), size_t(x1 - x0) * 4);
    }
}

void Image::blend_from(const Image& src, int x, int y) {
    int x0 = std::max(0, x), y0 = std::max(0, y);
    int x1 = std::min(width, x + src.width), y1 = std::min(height, y + src.height);
    for (int row = y0; row < y1; ++row) {
        for (int col = x0; col < x1; ++col) {
            const uint8_t* s = src.at(col - x, row - y);
            uint8_t* d = at(col, row);
            float sa = s[3] / 255.f, da = d[3] / 255.f;
            // Alpha is straight, so the colours are weighted by their alphas and divided by the
            // combined one. White at alpha 128 over opaque black gives oa = 1 and a grey of 128.
            float oa = sa + da * (1 - sa);
            // Both pixels are fully transparent; dividing by oa would be a division by zero.
            if (oa <= 0) {
                std::memset(d, 0, 4);
                continue;
            }
            for (int c = 0; c < 3; ++c) {
                float v = (s[c] * sa + d[c] * da * (1 - sa)) / oa;
                d[c] = uint8_t(std::clamp(v + 0.5f, 0.f, 255.f));
            }
            d[3] = uint8_t(std::clamp(oa * 255.f + 0.5f, 0.f, 255.f));
        }
    }
}

void Image::fill(int x, int y, int w, int h, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    int x0 = std::max(0, x), y0 = std::max(0, y);
    int x1 = std::min(width, x + w), y1 = std::min(height, y + h);
    for (int row = y0; row < y1; ++row) {
        for (int col = x0; col < x1; ++col) {
            uint8_t* d = at(col, row);
            d[0] = r, d[1] = g, d[2] = b, d[3] = a;
        }
    }
}

Image Image::resized(int w, int h) const {
    Image out(w, h);
    if (empty() || w <= 0 || h <= 0) return out;
    // Each target pixel covers a rectangle of source pixels; partial pixels at its edges count
    // by the share of them it covers.
    double sx = double(width) / w, sy = double(height) / h;
    for (int ty = 0; ty < h; ++ty) {
        double fy0 = ty * sy, fy1 = fy0 + sy;
        for (int tx = 0; tx < w; ++tx) {
            double fx0 = tx * sx, fx1 = fx0 + sx;
            double acc[4] = {0, 0, 0, 0}, area = 0;
            // The upper bound is capped at the height because rounding in fy1 could otherwise
            // reach one row past the end.
            for (int y = int(fy0); y < std::min(height, int(std::ceil(fy1))); ++y) {
                double wy = std::min(fy1, y + 1.0) - std::max(fy0, double(y));
                for (int x = int(fx0); x < std::min(width, int(std::ceil(fx1))); ++x) {
                    double wx = std::min(fx1, x + 1.0) - std::max(fx0, double(x));
                    double wgt = wx * wy;
                    const uint8_t* p = at(x, y);
                    double a = p[3] * wgt;
                    acc[0] += p[0] * a, acc[1] += p[1] * a, acc[2] += p[2] * a, acc[3] += a;
                    area += wgt;
                }
            }
            uint8_t* d = out.at(tx, ty);
            // With no visible source pixel there is no colour to average, and the pixel keeps the
            // zeros it was created with.
            if (acc[3] > 0) {
                for (int c = 0; c < 3; ++c)
                    d[c] = uint8_t(std::clamp(acc[c] / acc[3] + 0.5, 0.0, 255.0));
            }
            d[3] = area > 0 ? uint8_t(std::clamp(acc[3] / area + 0.5, 0.0, 255.0)) : 0;
        }
    }
    return out;
}

Image::Bounds Image::opaque_bounds() const {
    // The limits start inside out, so the first visible pixel sets all four. An x1 still at -1
    // means none was found.
    int x0 = width, y0 = height, x1 = -1, y1 = -1;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (at(x, y)[3] == 0) continue;
            x0 = std::min(x0, x), x1 = std::max(x1, x);
            y0 = std::min(y0, y), y1 = std::max(y1, y);
        }
    }
    if (x1 < 0) return {};
    return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

Image Image::cropped(int x, int y, int w, int h) const {
    Image out(w, h);
    // Shifting by the negative corner brings (x, y) to the origin. Where the rectangle reaches
    // beyond this picture, the result stays transparent.
    out.copy_from(*this, -x, -y);
    return out;
}

namespace {

// An SDL stream that appends what is written to a string.
SDL_RWops* string_writer(std::string& out) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return nullptr;
    // The stream keeps only a pointer, so the string has to outlive it and stay where it is.
    rw->hidden.unknown.data1 = &out;
    rw->size = [](SDL_RWops* c) {
        return Sint64(static_cast<std::string*>(c->hidden.unknown.data1)->size());
    };
    // Ignores the requested position and reports the end, because writes can only append. This
    // suits an encoder that writes from front to back.
    rw->seek = [](SDL_RWops* c, Sint64, int) {
        return Sint64(static_cast<std::string*>(c->hidden.unknown.data1)->size());
    };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) { return size_t(0); };
    rw->write = [](SDL_RWops* c, const void* p, size_t size, size_t n) {
        static_cast<std::string*>(c->hidden.unknown.data1)
            ->append(static_cast<const char*>(p), size * n);
        // SDL expects the number of objects written, not of bytes.
        return n;
    };
    // Frees the stream alone; the string stays with the caller.
    rw->close = [](SDL_RWops* c) {
        SDL_FreeRW(c);
        return 0;
    };
    return rw;
}

// Takes over the surface and frees it on every path, so callers must not touch it afterwards. Null
// is accepted, which lets a loader's result be passed straight in.
std::optional<Image> from_surface(SDL_Surface* loaded) {
    if (!loaded) return std::nullopt;
    SDL_Surface* s = loaded;
    if (loaded->format->format != SDL_PIXELFORMAT_RGBA32) {
        s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        if (!s) return std::nullopt;
    }
    Image img(s->w, s->h);
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
        std::memcpy(img.at(0, y), static_cast<const uint8_t*>(s->pixels) + size_t(y) * s->pitch,
                    size_t(s->w) * 4);
    }
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
    return img;
}

}  // namespace

std::optional<std::string> Image::encode_png() const {
    if (empty()) return std::nullopt;
    // The surface borrows the pixels instead of copying them. SDL asks for a non-const pointer,
    // but saving only reads through it.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint8_t*>(pixels.data()), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) return std::nullopt;
    std::string out;
    SDL_RWops* rw = string_writer(out);
    // The 1 makes the library close the stream, which is why there is no close here.
    bool ok = rw && IMG_SavePNG_RW(s, rw, 1) == 0;
    SDL_FreeSurface(s);
    if (!ok) return std::nullopt;
    return out;
}

std::optional<Image> Image::decode_png(std::string_view bytes, int max_width, int max_height,
                                       std::string* why) {
    auto fail = [why](const char* reason) -> std::optional<Image> {
        if (why) *why = reason;
        return std::nullopt;
    };
    // The signature, then the header chunk (length 13, "IHDR", width, height, ...) must come
    // first; the size is read from it so that no large picture is ever unpacked.
    static constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";
    // 33 bytes are the signature (8) plus the whole header chunk: length 4, type 4, data 13 and
    // checksum 4. The type therefore stands at 12, the width at 16 and the height at 20.
    if (bytes.size() < 33 || !bytes.starts_with(kSignature) || bytes.substr(12, 4) != "IHDR") {
        return fail("not a PNG picture");
    }
    auto be32 = [&](size_t at) {
        const auto* p = reinterpret_cast<const unsigned char*>(bytes.data() + at);
        return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
    };
    const uint32_t w = be32(16), h = be32(20);
    if (w == 0 || h == 0) return fail("a PNG picture without pixels");
    if (w > uint32_t(max_width) || h > uint32_t(max_height)) {
        return fail("the PNG picture is larger than allowed");
    }
    // Every chunk lies whole inside the bytes, up to the closing one: the picture library takes
    // a chunk's length as it is told and reserves it, so that a few dozen bytes that claim a
    // gigabyte made it reserve that much before it found the end of the data.
    for (size_t at = kSignature.size();;) {
        // A chunk takes 12 bytes besides its data. Testing for those first keeps the subtraction
        // from wrapping, and comparing against what is left avoids adding an untested length. With
        // 20 bytes left, a claimed length of 8 passes and 9 fails.
        if (bytes.size() - at < 12 || be32(at) > bytes.size() - at - 12) {
            return fail("the PNG picture is damaged");
        }
        if (bytes.substr(at + 4, 4) == "IEND") break;
        at += 12 + be32(at);
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return fail("the PNG picture cannot be read");
    std::optional<Image> out = from_surface(IMG_LoadTyped_RW(rw, 1, "PNG"));
    // The limits were checked against the header, so the decoded size has to agree with it.
    if (!out || uint32_t(out->width) != w || uint32_t(out->height) != h) {
        return fail("the PNG picture is damaged");
    }
    return out;
}

bool Image::save_png(const std::string& path) const {
    std::optional<std::string> png = encode_png();
    return png && write_file_atomically(path, *png);
}

bool Image::save_png_new(const std::string& path) const {
    const std::optional<std::string> png = encode_png();
    if (!png) return false;
    // O_EXCL makes creation fail if anything has the name already, in one step with the check, so
    // no other process can slip a file in between.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    size_t done = 0;
    while (done < png->size()) {
        // write() may take only part of the data, so it continues from where the last call
        // stopped.
        const ssize_t n = ::write(fd, png->data() + done, png->size() - done);
        if (n <= 0) break;
        done += size_t(n);
    }
    // close() comes first in the condition so that it runs even after a short write; it can also
    // report a late write error.
    const bool ok = ::close(fd) == 0 && done == png->size();
    // The file was created by this call, so removing the incomplete one cannot destroy somebody
    // else's.
    if (!ok) ::unlink(path.c_str());
    return ok;
}

std::optional<Image> Image::load_png(const std::string& path) {
    std::optional<std::string> bytes = read_file(path);
    // Uses the default limits of decode_png(), 16384 pixels a side; an unreadable file and a bad
    // picture both give nothing.
    return bytes ? decode_png(*bytes) : std::nullopt;
}

}  // namespace engine
