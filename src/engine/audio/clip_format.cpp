/*
 * Finds how long a clip lasts by walking its container, without decoding any sound. The leading
 * four bytes choose one of three parsers, and each goes through chunks, events or pages with the
 * same bounds-checked reader. Reads past the end give zeros and set a flag, so a parser can read
 * several fields and test once afterwards. Input a parser cannot follow gives an empty result
 * instead of a guessed length.
 */
#include "engine/audio/clip_format.hpp"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace engine::detail {
namespace {

// Bounds-checked reading: every read past the end yields zero and marks the reader bad.
class Reader {
  public:
    explicit Reader(std::string_view bytes, size_t at = 0) : b_(bytes), at_(at) {}
    bool ok() const { return ok_; }
    size_t at() const { return at_; }
    size_t left() const { return at_ < b_.size() ? b_.size() - at_ : 0; }
    bool done() const { return at_ >= b_.size(); }
    void skip(size_t n) {
        if (n > left()) ok_ = false;
        // Stops at the end of the data, which keeps the position valid and lets loops that test
        // done() finish.
        at_ = std::min(b_.size(), at_ + n);
    }
    uint32_t u8() {
        if (done()) {
            ok_ = false;
            return 0;
        }
        return static_cast<unsigned char>(b_[at_++]);
    }
    uint32_t be(int n) {
        uint32_t v = 0;
        // Most significant byte first: 01 E0 gives 480.
        for (int i = 0; i < n; ++i) v = v << 8 | u8();
        return v;
    }
    uint64_t le(int n) {
        uint64_t v = 0;
        // Least significant byte first: 44 AC 00 00 gives 44100. The widening before the shift is
        // needed for the 8-byte fields of OGG pages.
        for (int i = 0; i < n; ++i) v |= static_cast<uint64_t>(u8()) << (8 * i);
        return v;
    }
    // A MIDI variable-length number: seven bits a byte, with the high bit set while more follow.
    // 81 48 gives 1 * 128 + 72 = 200. A fourth byte that still asks for more marks the reader bad.
    uint32_t vlq() {
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i) {
            uint32_t c = u8();
            v = v << 7 | (c & 0x7f);
            if (!(c & 0x80)) return v;
        }
        ok_ = false;
        return v;
    }
    bool tag(std::string_view t) {
        // A mismatch neither moves the reader nor marks it bad, so the caller can go on to read
        // the same bytes as something else.
        if (b_.substr(at_, t.size()) != t) return false;
        at_ += t.size();
        return true;
    }

  private:
    std::string_view b_;
    size_t at_;
    bool ok_ = true;
};

// Takes the latest tick that any track reaches and turns it into seconds, using the tempo changes
// gathered from all tracks.
std::optional<double> midi_duration(std::string_view bytes) {
    Reader r(bytes);
    if (!r.tag("MThd")) return std::nullopt;
    uint32_t header = r.be(4);
    r.be(2);  // format
    uint32_t tracks = r.be(2);
    uint32_t division = r.be(2);
    // A header shorter than 6 would also wrap the subtraction in the next line; a zero division
    // would be divided by later.
    if (!r.ok() || header < 6 || division == 0) return std::nullopt;
    r.skip(header - 6);

    std::vector<std::pair<uint64_t, uint32_t>> tempos;  // tick, microseconds per quarter
    uint64_t end = 0;
    for (uint32_t found = 0; found < tracks && !r.done();) {
        // Chunks of unknown types are skipped, as the file format asks.
        bool is_track = r.tag("MTrk");
        // The failed tag() consumed nothing, so the four bytes of the unknown id are still ahead.
        if (!is_track) r.skip(4);
        uint32_t length = r.be(4);
        if (!r.ok() || length > r.left()) return std::nullopt;
        if (!is_track) {
            r.skip(length);
            continue;
        }
        ++found;
        // Ends where this track ends, so a damaged event cannot read on into the next chunk. It
        // needs the track's start and is therefore made before r skips the track.
        Reader e(bytes.substr(0, r.at() + length), r.at());
        r.skip(length);
        uint64_t tick = 0;
        uint32_t status = 0;
        while (!e.done()) {
            tick += e.vlq();
            uint32_t first = e.u8();
            if (first == 0xff) {
                uint32_t type = e.u8();
                uint32_t n = e.vlq();
                if (type == 0x51 && n == 3) {
                    // Microseconds per quarter note: 07 A1 20 is 500000, or 120 beats a minute.
                    tempos.emplace_back(tick, e.be(3));
                } else {
                    e.skip(n);
                }
            } else if (first == 0xf0 || first == 0xf7) {
                e.skip(e.vlq());
                status = 0;
            } else {
                // Without a status byte, the first byte is data under the running status.
                if (first & 0x80) {
                    status = first;
                    // Takes the first data byte. Under running status that byte was already read
                    // as first, so both paths arrive below with at most one byte left.
                    e.u8();
                } else if (!status) {
                    return std::nullopt;
                }
                uint32_t kind = status & 0xf0;
                // Program change (C0) and channel pressure (D0) carry one data byte, the other
                // channel messages two.
                if (kind != 0xc0 && kind != 0xd0) e.u8();
            }
            if (!e.ok()) return std::nullopt;
        }
        end = std::max(end, tick);
    }
    // Catches a header length that ran past the end: the reader then stands at the end and the
    // track loop never ran.
    if (!r.ok()) return std::nullopt;

    // With the top bit set, ticks count film frames and tempo plays no part. The high byte is the
    // negative frame rate and the low byte the ticks per frame: E7 28 is 25 frames of 40 ticks,
    // 1000 ticks a second.
    if (division & 0x8000) {
        int fps = -static_cast<int8_t>(division >> 8);
        double frames = fps == 29 ? 29.97 : fps;
        if (frames <= 0 || (division & 0xff) == 0) return std::nullopt;
        return static_cast<double>(end) / (frames * (division & 0xff));
    }
    // Tracks were read one after another, so their changes need merging by tick. Stability keeps
    // reading order among changes at one tick, where the last one read takes effect.
    std::stable_sort(tempos.begin(), tempos.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    double seconds = 0;
    uint64_t at = 0;
    double tempo = 500000;  // 120 beats a minute until told otherwise
    // Adds up the stretches between changes, each at the tempo in force before it. With 480 ticks
    // a quarter, an end at 1920 and a change to 250000 at tick 960, that is 1 second plus 0.5.
    for (const auto& [tick, us] : tempos) {
        if (tick >= end) break;
        seconds += static_cast<double>(tick - at) * tempo / 1e6 / division;
        at = tick;
        tempo = us;
    }
    seconds += static_cast<double>(end - at) * tempo / 1e6 / division;
    return seconds;
}

std::optional<double> wav_duration(std::string_view bytes) {
    Reader r(bytes);
    if (!r.tag("RIFF")) return std::nullopt;
    r.skip(4);
    if (!r.tag("WAVE")) return std::nullopt;
    uint64_t byte_rate = 0;
    while (r.left() >= 8) {
        std::string_view id = bytes.substr(r.at(), 4);
        r.skip(4);
        uint64_t size = r.le(4);
        if (id == "fmt ") {
            // A second reader looks into the chunk, so r stays at its start and the skip at the
            // bottom of the loop works for every chunk.
            Reader f(bytes, r.at());
            // Passes the format tag, channel count and sample rate to reach the bytes per second.
            f.skip(8);
            byte_rate = f.le(4);
            if (!f.ok() || size < 16) return std::nullopt;
        } else if (id == "data") {
            // The format must come before the data, as the length is bytes over byte rate: 352800
            // bytes at 176400 a second last 2 seconds.
            if (byte_rate == 0) return std::nullopt;
            // A file written while streaming may claim more than it holds.
            return static_cast<double>(std::min<uint64_t>(size, r.left())) / byte_rate;
        }
        // Chunks are padded to an even length: one of 5 bytes takes up 6.
        r.skip(size + (size & 1));
    }
    return std::nullopt;
}

// Divides the last sample position of the first stream by its sample rate: 88200 at 44100 lasts 2
// seconds.
std::optional<double> ogg_duration(std::string_view bytes) {
    uint64_t rate = 0;
    uint32_t serial = 0;
    int64_t last = -1;
    Reader r(bytes);
    while (!r.done()) {
        size_t page = r.at();
        if (!r.tag("OggS")) return std::nullopt;
        r.skip(2);  // version, header type
        auto granule = static_cast<int64_t>(r.le(8));
        uint32_t page_serial = static_cast<uint32_t>(r.le(4));
        r.skip(8);  // sequence, checksum
        uint32_t segments = r.u8();
        uint64_t body = 0;
        // The page's body is as long as its segment sizes add up to, at most 255 * 255 = 65025
        // bytes.
        for (uint32_t i = 0; i < segments; ++i) body += r.u8();
        if (!r.ok() || body > r.left()) return std::nullopt;
        // The first page must hold the Vorbis identification header, which gives the rate and the
        // serial number that later pages are matched against.
        if (page == 0) {
            Reader id(bytes.substr(r.at(), body));
            if (id.u8() != 1 || !id.tag("vorbis")) return std::nullopt;
            id.skip(5);  // version, channels
            rate = id.le(4);
            serial = page_serial;
            if (!id.ok() || rate == 0) return std::nullopt;
        } else if (page_serial == serial && granule >= 0) {
            last = granule;
        }
        r.skip(body);
    }
    if (rate == 0) return std::nullopt;
    // If no later page gave a position, last is still -1 and the length becomes 0.
    return static_cast<double>(std::max<int64_t>(last, 0)) / static_cast<double>(rate);
}

}  // namespace

// The prefix settles the format: when its parser fails no other is tried, and AudioClip's
// constructor turns the empty result into an exception.
std::optional<ClipInfo> read_clip_info(std::string_view bytes) {
    if (bytes.starts_with("MThd")) {
        if (auto d = midi_duration(bytes)) return ClipInfo{ClipFormat::Midi, *d};
    } else if (bytes.starts_with("RIFF")) {
        if (auto d = wav_duration(bytes)) return ClipInfo{ClipFormat::Wav, *d};
    } else if (bytes.starts_with("OggS")) {
        if (auto d = ogg_duration(bytes)) return ClipInfo{ClipFormat::Ogg, *d};
    }
    return std::nullopt;
}

}  // namespace engine::detail
