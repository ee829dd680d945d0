/*
 * Turns a list of named pictures into page images plus a table from name to rectangle. The entries
 * are first reduced to one cell per distinct picture, then page sizes are tried by packing the
 * cells for real, and only once the positions are settled are the pages allocated and the pixels
 * copied. Each trial overwrites the page, x and y of the same Cell objects, so the last packing
 * run before the copy has to be the one whose size was chosen. Lookups afterwards only read the
 * finished pages and table.
 */
#include "engine/gfx/atlas.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {
namespace {

// Bottom-left skyline packing: the packed area is described by its top outline, and each
// rectangle goes where it ends lowest, leftmost on ties.
class Skyline {
  public:
    // The segments run left to right without gaps and their widths add up to width_. fits() and
    // add() both rely on this, so any change to the outline has to keep it. It starts as one floor
    // segment across the whole page.
    Skyline(int w, int h) : width_(w), height_(h) { segments_.push_back({0, 0, w}); }

    // Places a w x h rectangle; false when it does not fit.
    bool place(int w, int h, int& out_x, int& out_y) {
        // Only the left ends of segments are tried as positions. The outputs are written and the
        // outline changed only on success, so after a failure the same Skyline can still take
        // smaller rectangles.
        int best = -1, best_top = 0, best_y = 0;
        for (size_t i = 0; i < segments_.size(); ++i) {
            int y = 0;
            if (!fits(i, w, h, y)) continue;
            if (best < 0 || y + h < best_top ||
                (y + h == best_top && segments_[i].x < segments_[best].x)) {
                best = int(i), best_top = y + h, best_y = y;
            }
        }
        if (best < 0) return false;
        out_x = segments_[best].x, out_y = best_y;
        add(size_t(best), w, h, best_y);
        return true;
    }

  private:
    struct Segment {
        int x, y, w;
    };

    bool fits(size_t i, int w, int h, int& y) const {
        int x = segments_[i].x;
        if (x + w > width_) return false;
        y = 0;
        // The rectangle rests on the highest segment beneath it. Over a segment 3 wide at height 0
        // and one 4 wide at height 5, a rectangle 6 wide gets y = 5, and the gap below it is lost
        // for good. The index cannot run off the end, because x + w was checked against width_ and
        // the segments fill that width.
        for (int left = w; left > 0; ++i) {
            y = std::max(y, segments_[i].y);
            if (y + h > height_) return false;
            left -= segments_[i].w;
        }
        return true;
    }

    void add(size_t i, int w, int h, int y) {
        Segment s{segments_[i].x, y + h, w};
        // The new segment goes in front of the one it starts on, which leaves the outline
        // overlapping until the loop below trims it. On an empty page 10 wide, a 4 x 3 rectangle
        // gives {0, 3, 4} followed by {0, 0, 10}; covered is 4, so the second becomes {4, 0, 6}.
        segments_.insert(segments_.begin() + long(i), s);
        // Cut back the segments the new one now covers.
        for (size_t j = i + 1; j < segments_.size();) {
            Segment& next = segments_[j];
            int covered = s.x + s.w - next.x;
            if (covered <= 0) break;
            if (covered >= next.w) {
                // Erasing moves the following segment into slot j, so j must not advance here.
                segments_.erase(segments_.begin() + long(j));
                continue;
            }
            next.x += covered, next.w -= covered;
            break;
        }
        // Joins neighbours of equal height, so that the outline stays short. After a join j stays
        // put, since the widened segment may match the next one too.
        for (size_t j = 0; j + 1 < segments_.size();) {
            if (segments_[j].y == segments_[j + 1].y) {
                segments_[j].w += segments_[j + 1].w;
                segments_.erase(segments_.begin() + long(j) + 1);
            } else {
                ++j;
            }
        }
    }

    int width_, height_;
    std::vector<Segment> segments_;
};

// One distinct picture to be placed. The picture is borrowed from the caller's entries, and page,
// x and y mean something only after a successful pack_pages().
struct Cell {
    const Image* image;
    int w, h;  // with padding
    int page = -1, x = 0, y = 0;
};

// Rounds up: 5 gives 8, 8 stays 8, and 0 gives 1.
int next_power_of_two(int v) {
    int p = 1;
    while (p < v) p <<= 1;
    return p;
}

// Packs every cell onto pages of w x h; false if some cell does not fit on an empty page.
bool pack_pages(std::vector<Cell*>& cells, int w, int h, int max_pages, int& pages) {
    // First fit over the pages: every cell tries the earlier pages again, so small late cells fill
    // gaps left by large ones. On failure some cells already carry positions from this attempt and
    // `pages` is left unchanged.
    std::vector<Skyline> lines;
    for (Cell* c : cells) {
        bool placed = false;
        for (size_t p = 0; p < lines.size() && !placed; ++p) {
            if (lines[p].place(c->w, c->h, c->x, c->y)) c->page = int(p), placed = true;
        }
        if (placed) continue;
        if (int(lines.size()) == max_pages) return false;
        lines.emplace_back(w, h);
        if (!lines.back().place(c->w, c->h, c->x, c->y)) return false;
        c->page = int(lines.size()) - 1;
    }
    pages = int(lines.size());
    return true;
}

}  // namespace

Atlas Atlas::pack(const std::vector<AtlasEntry>& entries, const AtlasOptions& options) {
    const int pad = std::max(0, options.padding);
    const int max_side = std::max(1, options.max_page_size);
    std::vector<Cell> cells;
    std::map<const Image*, size_t> cell_of;
    std::vector<std::pair<const AtlasEntry*, size_t>> named;
    // The keys are views into the entries' own names, which outlive this call.
    std::map<std::string_view, bool> seen;
    for (const AtlasEntry& e : entries) {
        if (!e.image || e.image->empty() || seen.count(e.name)) continue;
        seen[e.name] = true;
        // The index offered is the one the new cell is about to get. For a picture already known,
        // emplace keeps the old index, so the second name points to the same cell.
        auto [it, fresh] = cell_of.emplace(e.image, cells.size());
        if (fresh) cells.push_back({e.image, e.image->width + 2 * pad, e.image->height + 2 * pad});
        named.emplace_back(&e, it->second);
    }

    // Oversized pictures get pages of their own; the rest share pages.
    std::vector<Cell*> shared;
    // Both lists hold pointers into cells, so cells must not grow from here on.
    std::vector<Cell*> alone;
    long area = 0;
    for (Cell& c : cells) {
        if (c.w > max_side || c.h > max_side) {
            alone.push_back(&c);
        } else {
            shared.push_back(&c);
            area += long(c.w) * c.h;
        }
    }
    // Tall cells first keeps the outline level. Being stable, the sort leaves cells of equal size
    // in entry order, so the same input gives the same layout.
    std::stable_sort(shared.begin(), shared.end(), [](const Cell* a, const Cell* b) {
        return a->h != b->h ? a->h > b->h : a->w > b->w;
    });

    // The smallest single page that takes everything; several pages of the largest size when
    // one is not enough. Power-of-two pages try sizes by growing area; trimmed pages try
    // widths from narrow to wide and keep the smallest packed area.
    int page_w = max_side, page_h = max_side, pages = 0;
    bool single = false;
    if (options.power_of_two) {
        std::vector<std::pair<int, int>> sizes;
        for (int w = 1; w <= max_side; w <<= 1) {
            for (int h = 1; h <= max_side; h <<= 1) {
                // Sizes with less area than the cells' total cannot work and are skipped without a
                // trial; sides may differ by a factor of two at most. With an area of 100000, 256
                // x 256 is out and 512 x 256 is in.
                if (long(w) * h >= area && w <= 2 * h && h <= 2 * w) sizes.emplace_back(w, h);
            }
        }
        std::sort(sizes.begin(), sizes.end(), [](auto a, auto b) {
            long aa = long(a.first) * a.second, ba = long(b.first) * b.second;
            // Of two sizes with the same area the wider one is tried first.
            return aa != ba ? aa < ba : a.first > b.first;
        });
        for (auto [w, h] : sizes) {
            if (shared.empty()) break;
            // Stopping at the first success leaves the cells holding exactly this layout, so no
            // repacking is needed.
            if (pack_pages(shared, w, h, 1, pages)) {
                page_w = w, page_h = h, single = true;
                break;
            }
        }
    } else if (!shared.empty()) {
        int widest = 0;
        for (const Cell* c : shared) widest = std::max(widest, c->w);
        double best_score = 0;
        int best_w = 0;
        // Starts at the widest cell, as nothing narrower can hold it. The step grows with that
        // width: 12 for a widest cell of 100, and never less than 4. The height is left at the
        // maximum and the height really used is measured afterwards.
        for (int w = widest; w <= max_side; w += std::max(4, widest / 8)) {
            if (!pack_pages(shared, w, max_side, 1, pages)) continue;
            int used_w = 0, used_h = 0;
            for (const Cell* c : shared) {
                used_w = std::max(used_w, c->x + c->w), used_h = std::max(used_h, c->y + c->h);
            }
            // Area first, but a long thin page loses to a squarer one of about the same area.
            double aspect = std::max(used_w, used_h) / double(std::min(used_w, used_h));
            // A used area of 200 x 100 scores about 21386 (20000 raised by 0.1 * ln 2), so a 144 x
            // 144 one with 20736 wins despite covering more pixels.
            double score = double(used_w) * used_h * (1 + 0.1 * std::log(aspect));
            if (best_w == 0 || score < best_score) best_score = score, best_w = w;
        }
        if (best_w > 0) {
            // Later trials have overwritten the positions, so the winning width is packed once
            // more.
            pack_pages(shared, best_w, max_side, 1, pages);
            page_w = best_w, single = true;
        }
    }
    // Each shared cell fits an empty page of the largest size, so this run places them all and
    // replaces whatever the failed trials left in the cells.
    if (!single && !shared.empty()) pack_pages(shared, max_side, max_side, 1 << 20, pages);

    // How far the cells reach on each page. The final size comes from this, so a page can end up
    // smaller than the size it was packed for.
    std::vector<int> used_w(size_t(pages), 0), used_h(size_t(pages), 0);
    for (Cell* c : shared) {
        used_w[size_t(c->page)] = std::max(used_w[size_t(c->page)], c->x + c->w);
        used_h[size_t(c->page)] = std::max(used_h[size_t(c->page)], c->y + c->h);
    }
    std::vector<Image> page_images;
    for (int p = 0; p < pages; ++p) {
        int w = used_w[size_t(p)], h = used_h[size_t(p)];
        if (options.power_of_two) {
            w = std::min(page_w, next_power_of_two(w)), h = std::min(page_h, next_power_of_two(h));
        } else {
            // Rounds up to a multiple of 4: 301 becomes 304.
            w = (w + 3) / 4 * 4, h = (h + 3) / 4 * 4;
        }
        page_images.emplace_back(w, h);
    }
    for (Cell* c : alone) {
        // Pages for oversized cells are numbered after the shared ones, which keeps c->page equal
        // to the index in page_images.
        c->page = int(page_images.size()), c->x = 0, c->y = 0;
        int w = options.power_of_two ? next_power_of_two(c->w) : (c->w + 3) / 4 * 4;
        int h = options.power_of_two ? next_power_of_two(c->h) : (c->h + 3) / 4 * 4;
        page_images.emplace_back(w, h);
    }

    for (const Cell& c : cells) {
        Image& page = page_images[size_t(c.page)];
        const Image& img = *c.image;
        // The cell includes the padding, so the picture itself starts pad pixels further in.
        int x0 = c.x + pad, y0 = c.y + pad;
        page.copy_from(img, x0, y0);
        // Extrude the edge pixels into the padding.
        for (int row = -pad; row < img.height + pad; ++row) {
            int sy = std::clamp(row, 0, img.height - 1);
            for (int col = -pad; col < img.width + pad; ++col) {
                if (row >= 0 && row < img.height && col >= 0 && col < img.width) {
                    // Jumps to the last inner column; the loop's own increment then moves on to
                    // the right-hand padding. Rows above and below the picture never get here and
                    // are filled across their full width.
                    col = img.width - 1;  // the inside is already copied
                    continue;
                }
                // Clamping picks the nearest edge pixel, so the corners of the padding repeat the
                // picture's corner pixels.
                int sx = std::clamp(col, 0, img.width - 1);
                std::memcpy(page.at(x0 + col, y0 + row), img.at(sx, sy), 4);
            }
        }
    }

    SpriteMap sprites;
    // Names that share a picture get the same page and rectangle, but each keeps the pivot of its
    // own entry.
    for (auto [e, index] : named) {
        const Cell& c = cells[index];
        sprites[e->name] = AtlasSprite{c.page,
                                       {c.x + pad, c.y + pad, c.image->width, c.image->height},
                                       e->pivot_x,
                                       e->pivot_y};
    }
    return Atlas(std::move(page_images), std::move(sprites));
}

const AtlasSprite* Atlas::find(std::string_view name) const {
    // The map's transparent comparison takes the view directly, without building a string. The
    // pointer returned leads into the map, so it lasts no longer than the atlas.
    auto it = sprites_.find(name);
    return it == sprites_.end() ? nullptr : &it->second;
}

Image Atlas::extract(std::string_view name) const {
    const AtlasSprite* s = find(name);
    if (!s) return {};
    // The sprite's page number indexes pages_, so this has to be called before take_pages()
    // empties it.
    const Image& page = pages_[size_t(s->page)];
    return page.cropped(s->rect.x, s->rect.y, s->rect.w, s->rect.h);
}

size_t Atlas::texture_bytes() const {
    size_t total = 0;
    for (const Image& p : pages_) total += p.bytes();
    return total;
}

}  // namespace engine
