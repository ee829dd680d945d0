/*
 * Turns tagged text into positioned glyphs and then into a picture. A layout request that misses
 * the cache is parsed and grouped into units, measured and broken into lines at one or more sizes,
 * and the chosen attempt is placed in the box. Rendering works from the finished layout and finds
 * an earlier picture by the layout's id, which is the hash of the request. The caches, the
 * counters and the font store are shared and take no lock here.
 */
#include "engine/text/text.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <functional>

#include "engine/text/fonts.hpp"
#include "engine/text/line_break.hpp"
#include "engine/text/lru.hpp"
#include "engine/text/rich_text.hpp"
#include "engine/text/text_stats.hpp"

namespace engine {
namespace text_detail {

TextStats& stats() {
    static TextStats counters;
    return counters;
}

}  // namespace text_detail

namespace {

using namespace text_detail;

// Enough for every text on a few screens, and the pictures of a few full-screen texts.
constexpr size_t kLayoutEntries = 1024;
constexpr size_t kRenderEntries = 512;
// 64 MiB. render_text charges each picture its own bytes plus a small fixed cost against this.
constexpr size_t kRenderBytes = size_t(64) << 20;

// The negated test also sends NaN to the minimum, and clamping before rounding keeps huge values
// out of lround. 31.5 gives 32, 0.2 gives 1 and 900 gives 500.
int to_px(float size) {
    if (!(size >= kMinTagSize)) return kMinTagSize;
    if (size > kMaxTagSize) return kMaxTagSize;
    return int(std::lround(size));
}

// Only these two count as spaces. The ideographic space U+3000 is an ordinary unit, so it adds to
// a line's width even at the end.
bool is_space(char32_t c) {
    return c == U' ' || c == U'\t';
}

// A drawn unit of the visible text and how it is drawn, whatever the size.
struct Unit {
    int start = 0, length = 1;  // code points of the visible text
    uint32_t span = 0;
    bool emoji = false, newline = false, space = false;
    bool can_break = false;  // a line may start with it
};

// What does not depend on the size, so a best-fit search prepares once and measures many times.
struct Prepared {
    StyledText styled;
    std::vector<Unit> units;
    int face = 0;
};

// Looks for code points that occur in emoji sequences: the emoji variation selector, the joiner,
// the keycap mark, skin tones, flag letters and tag characters. U+2764 alone gives false, U+2764
// U+FE0F gives true.
bool wants_emoji(std::u32string_view sequence) {
    return std::any_of(sequence.begin(), sequence.end(), [](char32_t c) {
        return c == 0xFE0F || c == 0x200D || c == 0x20E3 || (c >= 0x1F3FB && c <= 0x1F3FF) ||
               (c >= 0x1F1E6 && c <= 0x1F1FF) || (c >= 0xE0020 && c <= 0xE007F);
    });
}

// Makes one unit per cluster. Style, kind and break flag come from the cluster's first code point,
// so a tag that opens inside a cluster does not split it.
Prepared prepare(std::string_view rich, const TextStyle& style) {
    Prepared p;
    p.styled = parse_rich_text(rich);
    p.face = language_face(style.language, style.bold);
    const std::u32string& text = p.styled.text;
    auto clusters = cluster_starts(text);
    auto breaks = break_opportunities(text, style.language, clusters);
    Fonts& fonts = Fonts::shared();
    for (size_t i = 0; i < text.size();) {
        // Starting at i + 1 gives each unit at least one code point, so the outer loop always
        // advances.
        size_t end = i + 1;
        while (end < text.size() && !clusters[end]) ++end;
        Unit u;
        u.start = int(i);
        u.length = int(end - i);
        u.span = p.styled.span[i];
        u.newline = text[i] == U'\n';
        u.space = is_space(text[i]);
        u.can_break = breaks[i];
        if (!u.newline && !u.space) {
            // The language's face draws what it has, unless an emoji sequence asks for the
            // emoji look; the emoji font fills in the rest.
            std::u32string_view sequence(text.data() + i, end - i);
            // Only the first code point is looked up. When neither font has it, the unit stays
            // with the language's face.
            bool face_has = fonts.provides(p.face, text[i]);
            if ((!face_has || wants_emoji(sequence)) && fonts.emoji_provides(text[i])) {
                u.emoji = true;
            }
        }
        p.units.push_back(u);
        i = end;
    }
    return p;
}

// A unit measured at one size.
struct Measured {
    int px = 0;
    int advance = 0;
    LineMetrics line;
};

// A half-open range of units. Each line starts where the one before ended, and a newline belongs
// to the line it ends.
struct LineCut {
    size_t first = 0, end = 0;  // units
    int width = 0;              // without trailing spaces
};

// The outcome of breaking at one size; units runs parallel to Prepared::units.
struct Attempt {
    std::vector<Measured> units;
    std::vector<LineCut> lines;
    bool cut_word = false;
    int width = 0;
};

// base_px is already the size being tried, so tag_scale applies to tagged units alone: at half the
// full size, a tag of 60 gives 30.
std::vector<Measured> measure(const Prepared& p, int base_px, double tag_scale) {
    Fonts& fonts = Fonts::shared();
    std::vector<Measured> out(p.units.size());
    for (size_t k = 0; k < p.units.size(); ++k) {
        const Unit& u = p.units[k];
        int tagged = p.styled.spans[u.span].size;
        Measured& m = out[k];
        m.px = tagged ? to_px(float(tagged * tag_scale)) : base_px;
        m.line = fonts.line(p.face, m.px);
        // Skipped only after the line metrics are set, so a line holding nothing but a newline
        // still has a height.
        if (u.newline) continue;
        std::u32string_view chars(p.styled.text.data() + u.start, size_t(u.length));
        // A text unit advances by its first code point; combining marks after it add no width.
        m.advance = u.emoji ? fonts.emoji_advance(m.line, chars)
                            : fonts.glyph(p.face, m.px, chars[0]).advance;
    }
    return out;
}

// Fills lines greedily, breaking at the last opportunity that keeps the line within box_w; a
// run without one that is wider than the line is cut before the unit that does not fit.
Attempt break_lines(const Prepared& p, int base_px, double tag_scale, float box_w) {
    Attempt a;
    a.units = measure(p, base_px, tag_scale);
    const auto& units = p.units;
    // With no width limit, only newlines end a line.
    bool bounded = box_w > 0;
    size_t first = 0;
    // Closes the line [first, end) and starts the next one at end. Width follows x only at visible
    // units: advances 10, 5 (space), 10, 5 (space) give 25, so inner spaces count and trailing
    // ones do not.
    auto finish = [&](size_t end) {
        int width = 0, x = 0;
        for (size_t k = first; k < end; ++k) {
            x += a.units[k].advance;
            if (!units[k].space && !units[k].newline) width = x;
        }
        a.lines.push_back({first, end, width});
        a.width = std::max(a.width, width);
        first = end;
    };
    int x = 0;
    size_t last_break = 0;  // 0: none on this line
    for (size_t k = 0; k < units.size(); ++k) {
        if (units[k].newline) {
            finish(k + 1);
            x = 0;
            last_break = 0;
            continue;
        }
        // A break before the line's own first unit would leave an empty line, so it is not
        // recorded. This is also why 0 can mean none.
        if (k > first && units[k].can_break) last_break = k;
        int advance = a.units[k].advance;
        // Spaces may hang past the end of the line, as they are not drawn.
        while (bounded && k > first && !units[k].space && float(x + advance) > box_w) {
            // Each pass ends a line and moves first on by at least one unit, so the loop ends; a
            // unit wider than the box stays alone on its line. With units of 10 in a box of 50,
            // "abc defg" overflows at e: the break before d is taken, the first line is 30 wide
            // and d is carried over.
            bool forced = last_break <= first;
            size_t cut = forced ? k : last_break;
            // A word cut for want of room still starts no line with a full stop or a closing
            // bracket: the character before goes down with it.
            while (forced && cut > first + 1 &&
                   no_line_start(p.styled.text[size_t(units[cut].start)])) {
                // Stopping at first + 1 leaves the line at least one unit.
                --cut;
            }
            a.cut_word = a.cut_word || forced;
            finish(cut);
            x = 0;
            // The units from cut up to k move to the new line, so their advances are summed again
            // before k is tested once more.
            for (size_t j = cut; j < k; ++j) x += a.units[j].advance;
            // No opportunity lies between cut and k: cut was the last one, or the line had none.
            last_break = (k > first && units[k].can_break) ? k : 0;
        }
        x += advance;
    }
    // A final newline opens one more, empty line: "a\n" gives the ranges [0, 2) and [2, 2). Empty
    // text gives no lines.
    if (first < units.size() || (!units.empty() && units.back().newline)) finish(units.size());
    return a;
}

struct LayoutKey {
    std::string text;
    TextStyle style;
    float box_w = 0, box_h = 0;
    friend bool operator==(const LayoutKey&, const LayoutKey&) = default;
};

// The result depends on the order of the calls, so a box of 100 x 50 is not mixed like one of 50 x
// 100.
uint64_t mix(uint64_t h, uint64_t v) {
    h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    return h;
}
// 0 and -0 compare equal but differ in their bits; equal keys must hash alike.
uint64_t float_bits(float f) {
    return f == 0 ? 0 : std::bit_cast<uint32_t>(f);
}

// The hash also becomes TextLayout::id, which keys the picture cache. A new style field must be
// mixed in here, or layouts that differ in that field alone would share an id and so a picture.
struct LayoutKeyHash {
    size_t operator()(const LayoutKey& k) const {
        const TextStyle& s = k.style;
        uint64_t h = std::hash<std::string>{}(k.text);
        for (float f : {s.size, s.color.r, s.color.g, s.color.b, s.color.a, s.min_size,
                        s.line_spacing, k.box_w, k.box_h}) {
            h = mix(h, float_bits(f));
        }
        h = mix(h, uint64_t(s.language));
        // The alignments are at most 2, so the shifted fields do not overlap: centred, bottom,
        // bold packs to 1 + 32 + 256 = 289.
        h = mix(h, uint64_t(s.h_align) | uint64_t(s.v_align) << 4 | uint64_t(s.bold) << 8 |
                       uint64_t(s.best_fit) << 9);
        return size_t(h);
    }
};

Color run_color(const TextSpan& span, const Color& base) {
    if (!span.has_color) return base;
    return {span.color.r, span.color.g, span.color.b, span.color.a * base.a};
}

// Turns an attempt into box pixels in two passes: the first stacks the lines to learn the total
// height, which vertical alignment needs, and the second aligns each line and builds its runs and
// glyphs. The attempt must come from the same Prepared and base_px.
TextLayout place(const Prepared& p, const Attempt& a, const TextStyle& style, int base_px,
                 float box_w, float box_h) {
    Fonts& fonts = Fonts::shared();
    TextLayout out;
    out.text = p.styled.text;
    out.box_w = box_w;
    out.box_h = box_h;
    out.size = base_px;
    out.width = a.width;
    float spacing = std::isfinite(style.line_spacing) ? std::max(0.f, style.line_spacing) : 1.f;

    // Line boxes from the tallest unit on each line.
    int top = 0;
    LineMetrics base_line = fonts.line(p.face, base_px);
    for (size_t n = 0; n < a.lines.size(); ++n) {
        const LineCut& cut = a.lines[n];
        LineMetrics m{0, 0};
        for (size_t k = cut.first; k < cut.end; ++k) {
            m.ascent = std::max(m.ascent, a.units[k].line.ascent);
            m.descent = std::max(m.descent, a.units[k].line.descent);
        }
        // The empty line after a final newline has no unit to take a height from.
        if (cut.first == cut.end) m = base_line;
        TextLine line;
        line.top = top;
        line.height = m.height();
        line.baseline = top + m.ascent;
        line.width = cut.width;
        out.lines.push_back(line);
        // Spacing scales the step between tops, not the lines themselves: three lines of 40 at 1.5
        // have tops 0, 60 and 120, and a total height of 160.
        if (n + 1 < a.lines.size()) top += int(std::lround(line.height * spacing));
    }
    out.height = out.lines.empty() ? 0 : out.lines.back().top + out.lines.back().height;

    // Without a width limit, lines are aligned against the widest one.
    float frame_w = box_w > 0 ? box_w : float(out.width);
    int dy = 0;
    if (box_h > 0 && style.v_align != VAlign::Top) {
        float room = box_h - float(out.height);
        // Room is negative when the text is too tall, and the text then starts above the box.
        // floor rounds the same way on both sides of zero: -31 / 2 gives -16.
        dy = int(std::floor(style.v_align == VAlign::Middle ? room / 2 : room));
    }
    out.fits = (box_w <= 0 || (!a.cut_word && float(out.width) <= box_w)) &&
               (box_h <= 0 || float(out.height) <= box_h);

    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool any = false;
    // Grows the picture's rectangle. Empty boxes are ignored, and the first real one replaces the
    // zeros, so the origin is not covered by accident.
    auto cover = [&](int l, int t, int r, int b) {
        if (r <= l || b <= t) return;
        if (!any) {
            x0 = l, y0 = t, x1 = r, y1 = b, any = true;
        } else {
            x0 = std::min(x0, l), y0 = std::min(y0, t), x1 = std::max(x1, r), y1 = std::max(y1, b);
        }
    };

    for (size_t n = 0; n < a.lines.size(); ++n) {
        TextLine& line = out.lines[n];
        const LineCut& cut = a.lines[n];
        line.top += dy;
        line.baseline += dy;
        float room = frame_w - float(line.width);
        line.x = style.h_align == HAlign::Left     ? 0
                 : style.h_align == HAlign::Center ? int(std::floor(room / 2))
                                                   : int(std::floor(room));
        cover(line.x, line.top, line.x + line.width, line.top + line.height);
        line.first_run = out.runs.size();
        int pen = line.x;
        for (size_t k = cut.first; k < cut.end; ++k) {
            const Unit& u = p.units[k];
            const Measured& m = a.units[k];
            if (u.newline) continue;
            Color color = run_color(p.styled.spans[u.span], style.color);
            // A run has a single baseline, so the first glyph of a line always opens a new one.
            TextRun* run = out.runs.size() > line.first_run ? &out.runs.back() : nullptr;
            if (!run || run->emoji != u.emoji || run->size != m.px || !(run->color == color)) {
                TextRun next;
                next.face = p.face;
                next.emoji = u.emoji;
                next.size = m.px;
                next.color = color;
                next.baseline = line.baseline;
                next.first_glyph = out.glyphs.size();
                out.runs.push_back(next);
                // push_back may have moved the runs, so the pointer is taken afresh.
                run = &out.runs.back();
            }
            // Spaces get a glyph too, which draw() skips.
            out.glyphs.push_back({u.start, u.length, pen, m.advance});
            ++run->glyph_count;
            if (u.emoji) {
                cover(pen, line.baseline - m.line.ascent, pen + m.advance,
                      line.baseline + m.line.descent);
            } else if (!u.space) {
                // Glyph metrics count y upwards from the baseline while the box counts down, hence
                // the subtraction.
                GlyphMetrics g = fonts.glyph(p.face, m.px, p.styled.text[size_t(u.start)]);
                cover(pen + g.min_x, line.baseline - g.max_y, pen + g.max_x,
                      line.baseline - g.min_y);
            }
            pen += m.advance;
        }
        line.run_count = out.runs.size() - line.first_run;
    }
    if (any) {
        out.image_x = x0, out.image_y = y0, out.image_w = x1 - x0, out.image_h = y1 - y0;
    }
    return out;
}

TextLayout compute_layout(std::string_view rich, const TextStyle& style, float box_w, float box_h) {
    Prepared p = prepare(rich, style);
    int max_px = to_px(style.size);
    // The width test comes first, as the height is only known after placing. A single unit wider
    // than the box is not a cut word, so the width is compared as well.
    auto fits = [&](const Attempt& a, int px) {
        if (box_w > 0 && (a.cut_word || float(a.width) > box_w)) return false;
        if (box_h <= 0) return true;
        return float(place(p, a, style, px, box_w, box_h).height) <= box_h;
    };
    int px = max_px;
    Attempt chosen = break_lines(p, px, 1.0, box_w);
    bool bounded = box_w > 0 || box_h > 0;
    if (style.best_fit && bounded && !fits(chosen, px)) {
        // The largest size that fits, searched between min and max; the minimum if none does.
        int lo = std::min(to_px(style.min_size), max_px), hi = max_px - 1;
        auto at = [&](int size) { return break_lines(p, size, double(size) / max_px, box_w); };
        // Sizes above hi are taken not to fit, and lo either fits or is the minimum. Rounding mid
        // up keeps the loop moving when hi is lo + 1. From 10 to 31 with 23 the largest that fits,
        // it tries 21, 26, 23 and 24.
        while (lo < hi) {
            int mid = (lo + hi + 1) / 2;
            if (fits(at(mid), mid)) {
                lo = mid;
            } else {
                hi = mid - 1;
            }
        }
        px = lo;
        chosen = at(px);
    }
    return place(p, chosen, style, px, box_w, box_h);
}

// Entries cost 1 each against no real limit, so only their number bounds this cache.
LruCache<LayoutKey, std::shared_ptr<const TextLayout>, LayoutKeyHash>& layout_cache() {
    static LruCache<LayoutKey, std::shared_ptr<const TextLayout>, LayoutKeyHash> cache(
        kLayoutEntries, SIZE_MAX);
    return cache;
}

// The latest picture of a layout and how many code points it shows; another count replaces it.
struct Rendered {
    int visible = 0;
    std::shared_ptr<const Image> image;
};

LruCache<uint64_t, Rendered>& render_cache() {
    static LruCache<uint64_t, Rendered> cache(kRenderEntries, kRenderBytes);
    return cache;
}

uint8_t to_byte(float v) {
    return uint8_t(std::lround(clamp01(v) * 255));
}

// "Source over" onto a straight-alpha picture. Where the picture is still clear (nearly
// everywhere, as glyphs rarely overlap) the source is copied, colour included even at alpha 0,
// which keeps the loop free of hard-to-predict branches.
inline void blend(uint8_t* d, int r, int g, int b, int a) {
    int da = d[3];
    if (da == 0) {
        d[0] = uint8_t(r), d[1] = uint8_t(g), d[2] = uint8_t(b), d[3] = uint8_t(a);
        return;
    }
    if (a == 0) return;
    // Both weights are scaled by 255 to stay in integers, and out cannot be 0 here since both
    // alphas are above 0. Alpha 128 over 128: keep = 16256, out = 48896, and the stored alpha is
    // 192.
    int keep = da * (255 - a);  // destination weight, scaled by 255
    int out = a * 255 + keep;   // resulting alpha, scaled by 255
    d[0] = uint8_t((r * a * 255 + d[0] * keep + out / 2) / out);
    d[1] = uint8_t((g * a * 255 + d[1] * keep + out / 2) / out);
    d[2] = uint8_t((b * a * 255 + d[2] * keep + out / 2) / out);
    d[3] = uint8_t((out + 127) / 255);
}

// Clips the bitmap to the picture before the loops: at left = -3 drawing starts with column 3. A
// coverage bitmap is tinted with the run's colour; a colour bitmap keeps its own colours and takes
// only the run's alpha.
void draw_glyph(Image& image, const GlyphBitmap& bm, int left, int top, const Color& color) {
    int cr = to_byte(color.r), cg = to_byte(color.g), cb = to_byte(color.b), ca = to_byte(color.a);
    int x_begin = std::max(0, -left), x_end = std::min(bm.width, image.width - left);
    int y_begin = std::max(0, -top), y_end = std::min(bm.height, image.height - top);
    for (int y = y_begin; y < y_end; ++y) {
        uint8_t* d = image.at(left + x_begin, top + y);
        if (!bm.coverage.empty()) {
            const uint8_t* cov = &bm.coverage[size_t(y) * size_t(bm.width)];
            for (int x = x_begin; x < x_end; ++x, d += 4) {
                blend(d, cr, cg, cb, (cov[x] * ca + 127) / 255);
            }
        } else {
            const uint8_t* src = bm.color.at(0, y);
            for (int x = x_begin; x < x_end; ++x, d += 4) {
                const uint8_t* p = src + size_t(x) * 4;
                blend(d, p[0], p[1], p[2], (p[3] * ca + 127) / 255);
            }
        }
    }
}

// Draws the glyphs that end after `from` and no later than `to` code points.
void draw(Image& image, const TextLayout& layout, int from, int to) {
    Fonts& fonts = Fonts::shared();
    for (const TextRun& run : layout.runs) {
        LineMetrics line = fonts.line(run.face, run.size);
        for (size_t k = run.first_glyph; k < run.first_glyph + run.glyph_count; ++k) {
            const TextGlyph& g = layout.glyphs[k];
            int end = g.first_char + g.chars;
            // Testing the end makes a cluster appear whole: five code points starting at index 2
            // show once `to` reaches 7. Successive ranges (from, to] draw no glyph twice.
            if (end <= from || end > to || is_space(layout.text[size_t(g.first_char)])) continue;
            std::u32string_view chars(layout.text.data() + g.first_char, size_t(g.chars));
            const GlyphBitmap& bm = run.emoji ? fonts.emoji_bitmap(line, chars)
                                              : fonts.bitmap(run.face, run.size, chars);
            // Glyph positions are in box pixels; subtracting the image origin turns them into
            // picture pixels.
            draw_glyph(image, bm, g.x + bm.left - layout.image_x,
                       run.baseline + bm.top - layout.image_y, run.color);
        }
    }
}

}  // namespace

std::shared_ptr<const TextLayout> layout_text(std::string_view rich, const TextStyle& style,
                                              float box_w, float box_h) {
    LayoutKey key{std::string(rich), style, box_w, box_h};
    auto& cache = layout_cache();
    if (auto* hit = cache.find(key)) return *hit;
    auto made = std::make_shared<TextLayout>(compute_layout(rich, style, box_w, box_h));
    // Set while the layout is still writable and before the key is moved away. As it depends on
    // the request alone, a layout made again after eviction can still find its picture.
    made->id = LayoutKeyHash{}(key);
    ++stats().layouts;
    std::shared_ptr<const TextLayout> shared = std::move(made);
    cache.put(std::move(key), shared, 1);
    return shared;
}

std::shared_ptr<const Image> render_text(const TextLayout& layout, int visible_chars) {
    int total = int(layout.text.size());
    // A negative or too large count means the whole text, so such calls share one picture.
    int visible = visible_chars < 0 || visible_chars > total ? total : visible_chars;
    auto& cache = render_cache();
    Rendered* hit = cache.find(layout.id);
    if (hit && hit->visible == visible) return hit->image;

    std::shared_ptr<Image> image;
    int from = 0;
    // The typewriter only adds glyphs: draw the new ones over the picture drawn so far.
    if (hit && hit->visible < visible) {
        // Drawn on a copy, as callers may still hold the earlier picture. A smaller count cannot
        // take glyphs away, so it starts again from a clear picture.
        image = std::make_shared<Image>(*hit->image);
        from = hit->visible;
    } else {
        image = std::make_shared<Image>(std::max(0, layout.image_w), std::max(0, layout.image_h));
    }
    if (!image->empty()) draw(*image, layout, from, visible);
    ++stats().renders;
    std::shared_ptr<const Image> shared = std::move(image);
    // The fixed 64 gives even an empty picture a cost. This replaces the entry hit was read from,
    // so hit is not used past here.
    cache.put(layout.id, {visible, shared}, shared->bytes() + 64);
    return shared;
}

// Parses the text on each call, without the cache; with a layout at hand, the size of its text is
// the same number.
size_t code_point_count(std::string_view rich) {
    return parse_rich_text(rich).text.size();
}

TextStats text_stats() {
    return stats();
}

void reset_text_stats() {
    stats() = {};
}

// Layouts and pictures that callers hold stay valid, as they are shared. The counters are left
// alone.
void clear_text_caches() {
    layout_cache().clear();
    render_cache().clear();
    Fonts::shared().clear();
}

}  // namespace engine
