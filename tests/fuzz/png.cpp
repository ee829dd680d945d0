// The picture decoder with the own-title banner's limits, the one place where pictures from
// outside come in: a picture is decoded whole, within the limits, or refused with a reason.
// Each input is decoded as it is and once more with the checksums of its chunks made right, so
// that a changed byte inside a chunk reaches the decoding instead of its checksum test; a small
// picture decoded is encoded and decoded again, and must come back the same.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/gfx/image.hpp"
#include "engine/log.hpp"
#include "fuzz_check.hpp"
#include "game/services/Ad_Jisya_Manager.hpp"

namespace {

constexpr int kSide = whisk::Ad_Jisya_Manager::Picture_Side_Max;

uint32_t crc32(std::string_view bytes) {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    uint32_t c = 0xffffffffu;
    for (const char b : bytes) c = table[(c ^ static_cast<uint8_t>(b)) & 0xff] ^ (c >> 8);
    return c ^ 0xffffffffu;
}

// The same bytes with every whole chunk's checksum computed from its type and data.
std::string with_checksums(std::string png) {
    auto be32 = [&](size_t at) {
        uint32_t v = 0;
        for (size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<uint8_t>(png[at + i]);
        return v;
    };
    for (size_t at = 8; at + 12 <= png.size();) {
        const uint32_t length = be32(at);
        if (length > png.size() - at - 12) break;
        const uint32_t crc = crc32(std::string_view(png).substr(at + 4, 4 + length));
        for (size_t i = 0; i < 4; ++i)
            png[at + 8 + length + i] = static_cast<char>(crc >> (24 - 8 * i));
        at += 12 + length;
    }
    return png;
}

void decode(std::string_view bytes) {
    std::string why;
    const std::optional<engine::Image> image = engine::Image::decode_png(bytes, kSide, kSide, &why);
    engine::take_log_lines();
    if (!image) {
        FUZZ_CHECK(!why.empty(), "a refusal without its reason");
        return;
    }
    FUZZ_CHECK(
        image->width > 0 && image->width <= kSide && image->height > 0 && image->height <= kSide,
        "%d x %d", image->width, image->height);
    FUZZ_CHECK(image->pixels.size() == size_t(image->width) * size_t(image->height) * 4,
               "%zu bytes for %d x %d", image->pixels.size(), image->width, image->height);
    if (image->width * image->height > 256 * 256) return;
    const std::optional<std::string> again = image->encode_png();
    FUZZ_CHECK(again, "a decoded picture that cannot be encoded");
    const std::optional<engine::Image> back = engine::Image::decode_png(*again, kSide, kSide);
    FUZZ_CHECK(back && back->width == image->width && back->height == image->height &&
                   back->pixels == image->pixels,
               "%d x %d does not come back", image->width, image->height);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::set_log_output(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > whisk::Ad_Jisya_Manager::Picture_Bytes_Max) return -1;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    decode(bytes);
    const std::string fixed = with_checksums(std::string(bytes));
    if (fixed != bytes) decode(fixed);
    return 0;
}
