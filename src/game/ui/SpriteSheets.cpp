#include "game/ui/SpriteSheets.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/embed.hpp"
#include "engine/gfx/emoji.hpp"
#include "engine/gfx/svg.hpp"
#include "engine/log.hpp"
#include "engine/tsv.hpp"

namespace fs = std::filesystem;

namespace whisk {
namespace {

// Raise when the way sheets are drawn or stored changes, so old caches are not read.
constexpr int kCacheFormat = 1;

engine::EmojiFont& emoji_font() {
    static engine::EmojiFont font;
    return font;
}

// Pages are trimmed to what is packed on them rather than rounded up to powers of two: the
// sheets are drawn at the size they are shown, without mipmaps, so nothing needs the doubling.
engine::AtlasOptions packing() {
    engine::AtlasOptions o;
    o.power_of_two = false;
    return o;
}

class Hash {
  public:
    void add(std::string_view s) {
        for (unsigned char c : s) h_ = (h_ ^ c) * 0x100000001b3ull;
        h_ = (h_ ^ 0xff) * 0x100000001b3ull;  // ends the field, so "ab"+"c" differs from "a"+"bc"
    }
    void add(double v) {
        std::ostringstream s;
        s << v;
        add(s.str());
    }
    uint64_t value() const { return h_; }

  private:
    uint64_t h_ = 0xcbf29ce484222325ull;
};

std::string hex(uint64_t v) {
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(v));
    return buf;
}

// Sheet names carry "-" and "_" only, but keep the file names safe whatever they become.
std::string file_stem(std::string_view sheet) {
    std::string out;
    for (char c : sheet)
        out += std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' ? c : '_';
    return out;
}

std::string with_style(std::string_view svg, std::string_view style) {
    std::string doc(svg);
    if (style.empty()) return doc;
    size_t end = doc.rfind("</svg>");
    if (end == std::string::npos) return doc;
    doc.insert(end, "<style>" + std::string(style) + "</style>");
    return doc;
}

// What a sprite's pixels depend on; sprites with the same key share their pixels.
std::string render_key(const SpriteSource& s) {
    std::ostringstream k;
    k << s.width << 'x' << s.height;
    for (const ArtLayer& l : s.layers) {
        k << '|' << int(l.kind) << ':' << l.source << ':' << l.style << ':' << l.x << ',' << l.y
          << ',' << l.w << ',' << l.h;
    }
    return k.str();
}

// The cached sheet, or nothing when it is missing, unreadable or does not hold every sprite of
// the sheet inside its pages.
std::optional<engine::Atlas> load_cached(const std::string& base, std::string_view sheet) {
    std::ifstream in(base + ".tsv", std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    engine::Tsv index = engine::Tsv::parse(text.str());
    engine::Atlas::SpriteMap sprites;
    int pages = 0;
    for (size_t r = 0; r < index.rows(); ++r) {
        engine::AtlasSprite s;
        try {
            s.page = std::stoi(index.cell(r, "page"));
            s.rect = {std::stoi(index.cell(r, "x")), std::stoi(index.cell(r, "y")),
                      std::stoi(index.cell(r, "w")), std::stoi(index.cell(r, "h"))};
            s.pivot_x = std::stof(index.cell(r, "pivot_x"));
            s.pivot_y = std::stof(index.cell(r, "pivot_y"));
        } catch (const std::exception&) {
            return std::nullopt;
        }
        pages = std::max(pages, s.page + 1);
        sprites[index.cell(r, "name")] = s;
    }
    std::vector<engine::Image> images;
    for (int p = 0; p < pages; ++p) {
        auto img = engine::Image::load_png(base + "-" + std::to_string(p) + ".png");
        if (!img) return std::nullopt;
        images.push_back(std::move(*img));
    }
    for (const auto& [name, s] : sprites) {
        if (s.page < 0) return std::nullopt;
        const engine::Image& page = images[size_t(s.page)];
        if (s.rect.x < 0 || s.rect.y < 0 || s.rect.x + s.rect.w > page.width ||
            s.rect.y + s.rect.h > page.height) {
            return std::nullopt;
        }
    }
    for (const SpriteSource* source : sprites_of_sheet(sheet)) {
        if (!sprites.count(source->name)) return std::nullopt;
    }
    return engine::Atlas(std::move(images), std::move(sprites));
}

// Cache files are named prefix + 16 hex digits + "." or "-".
bool is_build_of(const std::string& file, const std::string& prefix) {
    if (!file.starts_with(prefix) || file.size() < prefix.size() + 17) return false;
    for (size_t i = prefix.size(); i < prefix.size() + 16; ++i) {
        if (!std::isxdigit(static_cast<unsigned char>(file[i]))) return false;
    }
    char after = file[prefix.size() + 16];
    return after == '.' || after == '-';
}

void store_cached(const std::string& dir, std::string_view sheet, const std::string& base,
                  const engine::Atlas& atlas, std::vector<std::string>& problems) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    // Older builds of this sheet are of no more use.
    std::string prefix = file_stem(sheet) + "-";
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
        if (is_build_of(entry.path().filename().string(), prefix)) fs::remove(entry.path(), ec);
    }
    for (size_t p = 0; p < atlas.pages().size(); ++p) {
        if (!atlas.pages()[p].save_png(base + "-" + std::to_string(p) + ".png")) {
            problems.push_back("sprites: cannot write the cache of " + std::string(sheet) + " in " +
                               dir);
            return;
        }
    }
    // The index goes last and by renaming, so a half-written cache is never taken for whole.
    std::ofstream out(base + ".tsv.part", std::ios::binary);
    out << "name\tpage\tx\ty\tw\th\tpivot_x\tpivot_y\n";
    for (const auto& [name, s] : atlas.sprites()) {
        out << name << '\t' << s.page << '\t' << s.rect.x << '\t' << s.rect.y << '\t' << s.rect.w
            << '\t' << s.rect.h << '\t' << s.pivot_x << '\t' << s.pivot_y << '\n';
    }
    out.close();
    if (out) fs::rename(base + ".tsv.part", base + ".tsv", ec);
}

}  // namespace

engine::Image render_sprite(const SpriteSource& source, float scale,
                            std::vector<std::string>* problems) {
    auto report = [&](std::string text) {
        if (problems)
            problems->push_back(std::move(text));
        else
            engine::log(text);
    };
    int w = std::max(1, int(std::lround(source.width * scale)));
    int h = std::max(1, int(std::lround(source.height * scale)));
    engine::Image out(w, h);
    for (const ArtLayer& layer : source.layers) {
        int lx = int(std::lround(layer.x * w)), ly = int(std::lround(layer.y * h));
        int lw = int(std::lround(layer.w * w)), lh = int(std::lround(layer.h * h));
        std::optional<engine::Image> img;
        if (layer.kind == ArtLayer::Kind::Svg) {
            auto bytes = engine::embedded_file(layer.source);
            if (!bytes) {
                report("sprites: " + source.name + " needs " + layer.source + ", which is missing");
                continue;
            }
            std::string why;
            img = engine::rasterise_svg(with_style(*bytes, layer.style), lw, lh, &why);
            if (!img) report("sprites: " + source.name + ": " + layer.source + ": " + why);
        } else {
            int size = std::min(lw, lh);
            img = emoji_font().render(layer.source, size);
            if (img)
                lx += (lw - size) / 2, ly += (lh - size) / 2;
            else
                report("sprites: " + source.name + ": no emoji " + layer.source);
        }
        if (img) out.blend_from(*img, lx, ly);
    }
    return out;
}

struct SpriteSheets::Slot {
    std::mutex mutex;
    std::condition_variable ready_cv;
    bool ready = false;
    std::shared_ptr<const engine::Atlas> atlas;
    // What went wrong while building, logged by the first thread that takes the sheet, so the
    // lines come in the main thread's order rather than as the workers finish.
    std::vector<std::string> problems;

    void set(Built built) {
        {
            std::lock_guard lock(mutex);
            atlas = std::move(built.atlas);
            problems = std::move(built.problems);
            ready = true;
        }
        ready_cv.notify_all();
    }
    const engine::Atlas* wait() {
        std::unique_lock lock(mutex);
        ready_cv.wait(lock, [this] { return ready; });
        for (const std::string& p : problems) engine::log(p);
        problems.clear();
        return atlas.get();
    }
};

SpriteSheets::SpriteSheets(std::string cache_dir, float scale)
    : cache_dir_(std::move(cache_dir)), scale_(scale) {}

SpriteSheets::~SpriteSheets() {
    for (std::thread& t : workers_) t.join();
}

uint64_t SpriteSheets::source_hash(std::string_view sheet, float scale) {
    Hash h;
    h.add(std::to_string(kCacheFormat));
    h.add(sheet);
    h.add(scale);
    engine::AtlasOptions o = packing();
    h.add(std::to_string(o.max_page_size) + "/" + std::to_string(o.padding) + "/" +
          std::to_string(o.power_of_two));
    bool uses_emoji = false;
    for (const SpriteSource* s : sprites_of_sheet(sheet)) {
        h.add(s->name);
        h.add(render_key(*s));
        h.add(s->pivot_x);
        h.add(s->pivot_y);
        for (const ArtLayer& l : s->layers) {
            if (l.kind == ArtLayer::Kind::Emoji)
                uses_emoji = true;
            else
                h.add(engine::embedded_file(l.source).value_or(""));
        }
    }
    if (uses_emoji) {
        std::error_code ec;
        const std::string& font = emoji_font().path();
        h.add(std::to_string(fs::file_size(font, ec)));
        h.add(std::to_string(fs::last_write_time(font, ec).time_since_epoch().count()));
    }
    return h.value();
}

SpriteSheets::Built SpriteSheets::build(std::string_view name) const {
    Built out;
    std::string base;
    if (!cache_dir_.empty()) {
        base = (fs::path(cache_dir_) / (file_stem(name) + "-" + hex(source_hash(name, scale_))))
                   .string();
        if (auto cached = load_cached(base, name)) {
            out.atlas = std::make_shared<const engine::Atlas>(std::move(*cached));
            return out;
        }
    }
    std::vector<const SpriteSource*> sources = sprites_of_sheet(name);
    std::map<std::string, engine::Image> drawn;
    std::vector<engine::AtlasEntry> entries;
    for (const SpriteSource* s : sources) {
        std::string key = render_key(*s);
        auto it = drawn.find(key);
        if (it == drawn.end())
            it = drawn.emplace(key, render_sprite(*s, scale_, &out.problems)).first;
        entries.push_back({s->name, &it->second, s->pivot_x, s->pivot_y});
    }
    out.atlas = std::make_shared<const engine::Atlas>(engine::Atlas::pack(entries, packing()));
    if (!base.empty()) store_cached(cache_dir_, name, base, *out.atlas, out.problems);
    return out;
}

std::shared_ptr<SpriteSheets::Slot> SpriteSheets::slot(std::string_view name, bool& fresh) {
    std::lock_guard lock(mutex_);
    auto it = slots_.find(name);
    fresh = it == slots_.end();
    if (fresh) it = slots_.emplace(std::string(name), std::make_shared<Slot>()).first;
    return it->second;
}

const engine::Atlas* SpriteSheets::sheet(std::string_view name) {
    if (sprites_of_sheet(name).empty()) return nullptr;
    bool fresh = false;
    std::shared_ptr<Slot> s = slot(name, fresh);
    if (fresh) s->set(build(name));
    return s->wait();
}

const engine::AtlasSprite* SpriteSheets::find(std::string_view sheet_name,
                                              std::string_view sprite) {
    const engine::Atlas* a = sheet(sheet_name);
    return a ? a->find(sprite) : nullptr;
}

void SpriteSheets::prefetch(const std::vector<std::string>& sheets) {
    emoji_font();  // opened here, so that its log lines come from this thread
    for (const std::string& name : sheets) {
        if (sprites_of_sheet(name).empty()) continue;
        bool fresh = false;
        std::shared_ptr<Slot> s = slot(name, fresh);
        if (!fresh) continue;
        std::lock_guard lock(mutex_);
        workers_.emplace_back([this, s, name] { s->set(build(name)); });
    }
}

void SpriteSheets::build_all() {
    prefetch(sprite_sheets());
    for (const std::string& n : sprite_sheets()) sheet(n);
}

size_t SpriteSheets::texture_bytes() {
    std::vector<std::shared_ptr<Slot>> slots;
    {
        std::lock_guard lock(mutex_);
        for (auto& [name, s] : slots_) slots.push_back(s);
    }
    size_t total = 0;
    for (auto& s : slots) {
        if (const engine::Atlas* a = s->wait()) total += a->texture_bytes();
    }
    return total;
}

namespace {

// Names under the gallery's pictures.
class LabelFont {
  public:
    LabelFont() {
        if (!TTF_WasInit() && TTF_Init() != 0) return;
        font_ = TTF_OpenFont("/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", 13);
    }
    ~LabelFont() {
        if (font_) TTF_CloseFont(font_);
    }
    std::optional<engine::Image> draw(const std::string& text) {
        if (!font_) return std::nullopt;
        SDL_Surface* drawn =
            TTF_RenderUTF8_Blended(font_, text.c_str(), SDL_Color{90, 62, 43, 255});
        if (!drawn) return std::nullopt;
        SDL_Surface* s = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(drawn);
        if (!s) return std::nullopt;
        engine::Image img(s->w, s->h);
        for (int y = 0; y < s->h; ++y) {
            std::memcpy(img.at(0, y), static_cast<const uint8_t*>(s->pixels) + size_t(y) * s->pitch,
                        size_t(s->w) * 4);
        }
        SDL_FreeSurface(s);
        return img;
    }

  private:
    TTF_Font* font_ = nullptr;
};

}  // namespace

bool write_gallery(const std::string& dir) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    SpriteSheets sheets;
    sheets.build_all();
    LabelFont font;
    const int kGap = 12, kLabel = 20, kMaxCell = 480, kMaxWidth = 1600;
    bool ok = true;
    for (const std::string& name : sprite_sheets()) {
        const engine::Atlas* atlas = sheets.sheet(name);
        std::vector<const SpriteSource*> sources = sprites_of_sheet(name);
        int cell_w = 0, cell_h = 0;
        for (const SpriteSource* s : sources) {
            cell_w = std::max(cell_w, s->width), cell_h = std::max(cell_h, s->height);
        }
        float shrink = std::min(1.f, float(kMaxCell) / float(std::max(cell_w, cell_h)));
        cell_w = std::max(int(cell_w * shrink), 120), cell_h = int(cell_h * shrink);
        int cols = std::clamp(kMaxWidth / (cell_w + kGap), 1, int(sources.size()));
        int rows = (int(sources.size()) + cols - 1) / cols;
        engine::Image out(kGap + cols * (cell_w + kGap), kGap + rows * (cell_h + kLabel + kGap));
        // A checkerboard of two creams shows where a sprite is transparent.
        for (int y = 0; y < out.height; y += 8) {
            for (int x = 0; x < out.width; x += 8) {
                bool dark = ((x / 8) + (y / 8)) % 2;
                out.fill(x, y, 8, 8, dark ? 236 : 246, dark ? 226 : 240, dark ? 212 : 230, 255);
            }
        }
        for (size_t i = 0; i < sources.size(); ++i) {
            int cx = kGap + int(i % size_t(cols)) * (cell_w + kGap);
            int cy = kGap + int(i / size_t(cols)) * (cell_h + kLabel + kGap);
            engine::Image sprite = atlas->extract(sources[i]->name);
            if (shrink < 1.f) {
                sprite = sprite.resized(std::max(1, int(sprite.width * shrink)),
                                        std::max(1, int(sprite.height * shrink)));
            }
            out.blend_from(sprite, cx + (cell_w - sprite.width) / 2, cy + (cell_h - sprite.height));
            if (auto label = font.draw(sources[i]->name)) {
                out.blend_from(*label, cx + (cell_w - label->width) / 2, cy + cell_h + 2);
            }
        }
        std::string path = (fs::path(dir) / (file_stem(name) + ".png")).string();
        if (!out.save_png(path)) {
            engine::log("gallery: cannot write ", path);
            ok = false;
        }
    }
    return ok;
}

}  // namespace whisk
