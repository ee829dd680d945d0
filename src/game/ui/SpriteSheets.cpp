#include "game/ui/SpriteSheets.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <cctype>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

#include "engine/cache_file.hpp"
#include "engine/embed.hpp"
#include "engine/gfx/emoji.hpp"
#include "engine/gfx/svg.hpp"
#include "engine/log.hpp"
#include "engine/tsv.hpp"

namespace fs = std::filesystem;

namespace whisk {
namespace sheet_cache {

// A page's file in the cache and what the index says of it.
struct PageFile {
    std::string path;
    size_t bytes = 0;
    uint64_t hash = 0;
};

}  // namespace sheet_cache

namespace {

using sheet_cache::PageFile;

// Raise when the way sheets are drawn or stored changes, so old caches are not read.
constexpr int kCacheFormat = 2;

engine::EmojiFont& emoji_font() {
    static engine::EmojiFont font;
    return font;
}

// Pages are trimmed to what is packed on them rather than rounded up to powers of two: the
// sheets are drawn at the size they are shown, without mipmaps, so nothing needs the doubling.
engine::AtlasOptions packing() {
    engine::AtlasOptions o;
    o.power_of_two = false;
    // Small pages: a texture is uploaded only once something on it is drawn, so a screen holds
    // little more than what it shows (a portrait, not the whole cast; the opening's backdrop,
    // not the ending's too).
    o.max_page_size = 1024;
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

std::string page_path(const std::string& base, size_t page) {
    return base + "-" + std::to_string(page) + ".png";
}

// The PNG of a cached page, if it is still what the index says it is.
std::optional<std::string> checked_png(const PageFile& f) {
    std::optional<std::string> bytes = engine::read_file(f.path);
    if (!bytes || bytes->size() != f.bytes || engine::content_hash(*bytes) != f.hash) {
        return std::nullopt;
    }
    return bytes;
}

std::shared_ptr<const engine::Image> decode_page(std::string_view png,
                                                 const SheetIndex::Page& size) {
    std::optional<engine::Image> img = engine::Image::decode_png(png);
    if (!img || img->width != size.width || img->height != size.height) return nullptr;
    return std::make_shared<const engine::Image>(std::move(*img));
}

// The pixels of a cached page again, for a texture that let them go.
std::shared_ptr<const engine::Image> read_page(const PageFile& f, const SheetIndex::Page& size) {
    std::optional<std::string> png = checked_png(f);
    std::shared_ptr<const engine::Image> out = png ? decode_page(*png, size) : nullptr;
    if (!out) {
        // Gone or changed since the sheet was read: drawn empty now, built again next start.
        engine::log("sprites: the cached page ", f.path, " cannot be read again");
        std::error_code ec;
        fs::remove(f.path, ec);
    }
    return out;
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

}  // namespace

const engine::AtlasSprite* SheetIndex::find(std::string_view name) const {
    auto it = sprites.find(name);
    return it == sprites.end() ? nullptr : &it->second;
}

size_t SheetIndex::texture_bytes() const {
    size_t total = 0;
    for (const Page& p : pages) total += size_t(p.width) * size_t(p.height) * 4;
    return total;
}

struct SpriteSheets::Built {
    SheetIndex index;
    std::vector<sheet_cache::PageFile> files;  // one a page when the sheet is cached, else none
    // One a page: the pixels while in memory, null where only the file holds them.
    std::vector<std::shared_ptr<const engine::Image>> pixels;
    std::vector<std::string> problems;
};

namespace {

// The index holds the pages (size, and the length and hash of each file), a blank line, then
// the sprites.
std::string index_text(const SheetIndex& index, const std::vector<PageFile>& files) {
    std::ostringstream out;
    out << "width\theight\tbytes\thash\n";
    for (size_t p = 0; p < files.size(); ++p) {
        out << index.pages[p].width << '\t' << index.pages[p].height << '\t' << files[p].bytes
            << '\t' << hex(files[p].hash) << '\n';
    }
    out << "\nname\tpage\tx\ty\tw\th\tpivot_x\tpivot_y\n";
    for (const auto& [name, s] : index.sprites) {
        out << name << '\t' << s.page << '\t' << s.rect.x << '\t' << s.rect.y << '\t' << s.rect.w
            << '\t' << s.rect.h << '\t' << s.pivot_x << '\t' << s.pivot_y << '\n';
    }
    return out.str();
}

// The cached sheet (its index, and its pages' files checked), or nothing when its index or a
// page is missing, damaged or does not match, or the index lacks a sprite of the sheet or puts
// one outside its page.
std::optional<SpriteSheets::Built> load_cached(const std::string& base, std::string_view sheet) {
    std::optional<std::string> text = engine::read_sealed(base + ".tsv");
    if (!text) return std::nullopt;
    size_t split = text->find("\n\n");
    if (split == std::string::npos) return std::nullopt;
    engine::Tsv pages = engine::Tsv::parse(std::string_view(*text).substr(0, split + 1));
    engine::Tsv sprites = engine::Tsv::parse(std::string_view(*text).substr(split + 2));
    SpriteSheets::Built out;
    try {
        for (size_t r = 0; r < pages.rows(); ++r) {
            SheetIndex::Page page{std::stoi(pages.cell(r, "width")),
                                  std::stoi(pages.cell(r, "height"))};
            if (page.width <= 0 || page.height <= 0) return std::nullopt;
            out.index.pages.push_back(page);
            out.files.push_back({page_path(base, r), std::stoull(pages.cell(r, "bytes")),
                                 std::stoull(pages.cell(r, "hash"), nullptr, 16)});
        }
        for (size_t r = 0; r < sprites.rows(); ++r) {
            engine::AtlasSprite s;
            s.page = std::stoi(sprites.cell(r, "page"));
            s.rect = {std::stoi(sprites.cell(r, "x")), std::stoi(sprites.cell(r, "y")),
                      std::stoi(sprites.cell(r, "w")), std::stoi(sprites.cell(r, "h"))};
            s.pivot_x = std::stof(sprites.cell(r, "pivot_x"));
            s.pivot_y = std::stof(sprites.cell(r, "pivot_y"));
            if (s.page < 0 || size_t(s.page) >= out.index.pages.size()) return std::nullopt;
            const SheetIndex::Page& page = out.index.pages[size_t(s.page)];
            if (s.rect.x < 0 || s.rect.y < 0 || s.rect.x + s.rect.w > page.width ||
                s.rect.y + s.rect.h > page.height) {
                return std::nullopt;
            }
            out.index.sprites[sprites.cell(r, "name")] = s;
        }
    } catch (const std::exception&) {
        return std::nullopt;
    }
    for (const SpriteSource* source : sprites_of_sheet(sheet)) {
        if (!out.index.sprites.count(source->name)) return std::nullopt;
    }
    for (const PageFile& f : out.files) {
        if (!checked_png(f)) return std::nullopt;
    }
    out.pixels.resize(out.files.size());
    return out;
}

// Writes the pages and then the index, each whole or not at all; the files of the pages, or
// nothing when the cache could not be written.
std::optional<std::vector<PageFile>> store_cached(const std::string& dir, std::string_view sheet,
                                                  const std::string& base, uint64_t hash,
                                                  const SheetIndex& index,
                                                  const std::vector<engine::Image>& pages,
                                                  std::vector<std::string>& problems) {
    auto fail = [&] {
        problems.push_back("sprites: cannot write the cache of " + std::string(sheet) + " in " +
                           dir);
        return std::nullopt;
    };
    std::error_code ec;
    fs::create_directories(dir, ec);
    // Other builds of this sheet are of no more use; the same build, written by another
    // process at the same time, is left to it.
    const std::string prefix = file_stem(sheet) + "-";
    const std::string own = prefix + hex(hash);
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
        const std::string file = entry.path().filename().string();
        if (is_build_of(file, prefix) && !file.starts_with(own)) fs::remove(entry.path(), ec);
    }
    std::vector<PageFile> files;
    for (size_t p = 0; p < pages.size(); ++p) {
        std::optional<std::string> png = pages[p].encode_png();
        if (!png) return fail();
        PageFile f{page_path(base, p), png->size(), engine::content_hash(*png)};
        if (!engine::write_file_atomically(f.path, *png)) return fail();
        files.push_back(std::move(f));
    }
    // The index goes last, so a reader that finds it finds its pages.
    if (!engine::write_sealed(base + ".tsv", index_text(index, files))) return fail();
    return files;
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
    // Whoever claims the slot builds it: a worker, or the thread that needs it before a worker
    // got to it.
    std::atomic<bool> claimed{false};
    bool ready = false;
    Built built;
    std::vector<std::weak_ptr<engine::Texture>> textures;  // one a page
    std::shared_ptr<const engine::Atlas> atlas;  // the whole sheet, once sheet() asked for it

    void set(Built b) {
        {
            std::lock_guard lock(mutex);
            built = std::move(b);
            textures.resize(built.index.pages.size());
            ready = true;
        }
        ready_cv.notify_all();
    }
    // What went wrong while building is logged by the first thread that takes the sheet, so the
    // lines come in the main thread's order rather than as the workers finish.
    void wait() {
        std::unique_lock lock(mutex);
        ready_cv.wait(lock, [this] { return ready; });
        for (const std::string& p : built.problems) engine::log(p);
        built.problems.clear();
    }
};

SpriteSheets::SpriteSheets(std::string cache_dir, float scale)
    : cache_dir_(std::move(cache_dir)), scale_(scale) {}

SpriteSheets::~SpriteSheets() {
    {
        std::lock_guard lock(jobs_mutex_);
        stopping_ = true;
    }
    jobs_cv_.notify_all();
    for (std::thread& t : workers_) t.join();
}

void SpriteSheets::run(std::function<void()> job) {
    std::lock_guard lock(jobs_mutex_);
    if (stopping_) return;
    jobs_.push_back(std::move(job));
    // A few at a time: each build holds its drawings, and the game keeps a core or more.
    if (workers_.size() < std::clamp(std::thread::hardware_concurrency() / 2, 1u, 4u)) {
        workers_.emplace_back([this] { work(); });
    }
    jobs_cv_.notify_one();
}

void SpriteSheets::work() {
    bool worked = false;
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(jobs_mutex_);
#ifdef __GLIBC__
            // Drawing sheets leaves much freed memory with this thread's allocator; once the
            // work is done it goes back to the system rather than waiting for more drawing.
            if (jobs_.empty() && std::exchange(worked, false)) {
                lock.unlock();
                malloc_trim(0);
                lock.lock();
            }
#endif
            jobs_cv_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (stopping_) {
                SDL_TLSCleanup();  // what drawing left with SDL, for a thread it did not start
                return;
            }
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        job();
        worked = true;
    }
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
    std::string base;
    uint64_t hash = 0;
    if (!cache_dir_.empty()) {
        hash = source_hash(name, scale_);
        base = (fs::path(cache_dir_) / (file_stem(name) + "-" + hex(hash))).string();
        if (auto cached = load_cached(base, name)) return std::move(*cached);
    }
    Built out;
    std::vector<const SpriteSource*> sources = sprites_of_sheet(name);
    std::vector<engine::AtlasEntry> entries;
    engine::Atlas atlas;
    {
        std::map<std::string, engine::Image> drawn;
        for (const SpriteSource* s : sources) {
            std::string key = render_key(*s);
            auto it = drawn.find(key);
            if (it == drawn.end())
                it = drawn.emplace(key, render_sprite(*s, scale_, &out.problems)).first;
            entries.push_back({s->name, &it->second, s->pivot_x, s->pivot_y});
        }
        atlas = engine::Atlas::pack(entries, packing());
    }
    out.index.sprites = atlas.sprites();
    for (const engine::Image& page : atlas.pages()) {
        out.index.pages.push_back({page.width, page.height});
    }
    if (!base.empty()) {
        auto files =
            store_cached(cache_dir_, name, base, hash, out.index, atlas.pages(), out.problems);
        if (files) out.files = std::move(*files);
    }
    std::vector<engine::Image> pages = atlas.take_pages();
    out.pixels.resize(pages.size());
    // Pixels that a file can make again go: a renderer decodes them when it first draws them.
    if (out.files.empty()) {
        for (size_t p = 0; p < pages.size(); ++p) {
            out.pixels[p] = std::make_shared<const engine::Image>(std::move(pages[p]));
        }
    }
    return out;
}

std::shared_ptr<SpriteSheets::Slot> SpriteSheets::slot(std::string_view name, bool& created) {
    std::lock_guard lock(mutex_);
    created = false;
    if (auto it = slots_.find(name); it != slots_.end()) return it->second;
    if (sprites_of_sheet(name).empty()) return nullptr;
    created = true;
    return slots_.emplace(std::string(name), std::make_shared<Slot>()).first->second;
}

std::shared_ptr<SpriteSheets::Slot> SpriteSheets::ready_slot(std::string_view name) {
    bool created = false;
    std::shared_ptr<Slot> s = slot(name, created);
    if (!s) return nullptr;
    if (!s->claimed.exchange(true)) s->set(build(name));
    s->wait();
    return s;
}

const SheetIndex* SpriteSheets::index(std::string_view name) {
    std::shared_ptr<Slot> s = ready_slot(name);
    return s ? &s->built.index : nullptr;
}

const engine::AtlasSprite* SpriteSheets::find(std::string_view sheet, std::string_view sprite) {
    const SheetIndex* i = index(sheet);
    return i ? i->find(sprite) : nullptr;
}

std::shared_ptr<engine::Texture> SpriteSheets::texture(std::string_view sheet, int page) {
    std::shared_ptr<Slot> s = ready_slot(sheet);
    if (!s || page < 0 || size_t(page) >= s->built.index.pages.size()) return nullptr;
    const auto p = size_t(page);
    std::shared_ptr<engine::Texture> t;
    {
        std::lock_guard lock(s->mutex);
        if ((t = s->textures[p].lock())) return t;
        const SheetIndex::Page size = s->built.index.pages[p];
        engine::Texture::Source source;
        // A cached page is decoded from its file when a renderer first draws it; without a
        // file, the texture shares the pixels kept here.
        if (!s->built.files.empty()) {
            source = [file = s->built.files[p], size] { return read_page(file, size); };
        }
        t = std::make_shared<engine::Texture>(size.width, size.height, s->built.pixels[p],
                                              std::move(source));
        s->textures[p] = t;
    }
    std::lock_guard lock(mutex_);
    held_.push_back(t);
    return t;
}

engine::Sprite SpriteSheets::sprite(std::string_view sheet, std::string_view name) {
    const engine::AtlasSprite* s = find(sheet, name);
    return s ? engine::Sprite::of_atlas(*s, texture(sheet, s->page)) : engine::Sprite{};
}

const engine::Atlas* SpriteSheets::sheet(std::string_view name) {
    std::shared_ptr<Slot> s = ready_slot(name);
    if (!s) return nullptr;
    std::lock_guard lock(s->mutex);
    if (!s->atlas) {
        std::vector<engine::Image> pages;
        for (size_t p = 0; p < s->built.index.pages.size(); ++p) {
            const SheetIndex::Page& size = s->built.index.pages[p];
            std::shared_ptr<const engine::Image> pixels = s->built.pixels[p];
            if (!pixels && !s->built.files.empty()) pixels = read_page(s->built.files[p], size);
            pages.push_back(pixels ? *pixels : engine::Image(size.width, size.height));
        }
        s->atlas = std::make_shared<const engine::Atlas>(std::move(pages), s->built.index.sprites);
    }
    return s->atlas.get();
}

void SpriteSheets::prefetch(const std::vector<std::string>& sheets) {
    emoji_font();  // opened here, so that its log lines come from this thread
    for (const std::string& name : sheets) {
        bool created = false;
        std::shared_ptr<Slot> s = slot(name, created);
        if (!s) continue;
        if (created) {
            run([this, s, name] {
                if (!s->claimed.exchange(true)) s->set(build(name));
            });
        }
    }
}

void SpriteSheets::build_all() {
    prefetch(sprite_sheets());
    for (const std::string& n : sprite_sheets()) index(n);
}

void SpriteSheets::release_unused() {
    std::lock_guard lock(mutex_);
    std::erase_if(held_, [](const auto& t) { return t.use_count() == 1; });
}

size_t SpriteSheets::texture_bytes() {
    std::vector<std::string> names;
    {
        std::lock_guard lock(mutex_);
        for (auto& [name, s] : slots_) names.push_back(name);
    }
    size_t total = 0;
    for (const std::string& n : names) {
        if (const SheetIndex* i = index(n)) total += i->texture_bytes();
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
