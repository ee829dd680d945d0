#pragma once
// The game's sprite sheets, built from the sources of SpriteSources into texture atlases: each
// sheet when it is first asked for, or ahead of time on worker threads. With a cache folder a
// built sheet is kept there as PNG pages plus a sealed index, named by a hash of everything it
// is made from, so later starts read it back instead of drawing it again. Several processes may
// share the folder at once: files are written under names of their own and renamed into place,
// and a page or index that is damaged or cut short is built again, never trusted.
//
// A page's pixels are in main memory only while something needs them. A sheet in the cache is
// held as its index and its checked files; its pages become textures that decode their file when
// a renderer first draws them and let the pixels go once it has them. Without a cache folder
// nothing can be read again, so the pages stay in memory.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/gfx/atlas.hpp"
#include "engine/gfx/image.hpp"
#include "engine/gfx/sprite.hpp"
#include "engine/gfx/texture.hpp"
#include "game/ui/SpriteSources.hpp"

namespace whisk {

// What a sheet holds, without its pixels.
struct SheetIndex {
    struct Page {
        int width = 0, height = 0;
    };
    engine::Atlas::SpriteMap sprites;
    std::vector<Page> pages;

    const engine::AtlasSprite* find(std::string_view name) const;
    // Bytes the pages take as RGBA8 textures.
    size_t texture_bytes() const;
};

class SpriteSheets {
  public:
    // cache_dir: a folder (created when missing) for the built sheets, "" to keep none.
    // scale: pixels per pixel of the 720 x 1280 reference screen.
    explicit SpriteSheets(std::string cache_dir = "", float scale = 1.f);
    ~SpriteSheets();  // waits for the sheets being built; those not begun are left
    SpriteSheets(const SpriteSheets&) = delete;
    SpriteSheets& operator=(const SpriteSheets&) = delete;

    // The sheet's index, built or read from the cache on first use (waiting for a worker that
    // is at it); nullptr for a sheet the table does not know. It lives as long as this object.
    const SheetIndex* index(std::string_view sheet);
    // The sprite of that sheet, or nullptr.
    const engine::AtlasSprite* find(std::string_view sheet, std::string_view sprite);
    // A page as a texture: the same one for as long as anything holds it.
    std::shared_ptr<engine::Texture> texture(std::string_view sheet, int page);
    // A sprite over its page's texture; an empty sprite when there is no such sprite.
    engine::Sprite sprite(std::string_view sheet, std::string_view name);
    // The whole sheet with its pixels, for tools and tests (the game takes textures); it stays
    // in memory as long as this object.
    const engine::Atlas* sheet(std::string_view sheet);

    // Starts building or reading these sheets on worker threads; index() and the rest then wait
    // only for what is unfinished.
    void prefetch(const std::vector<std::string>& sheets);
    // Every sheet of the table, built in parallel.
    void build_all();
    // Lets go of the pages' textures that nothing else holds. They are kept until then, so that
    // a new scene finds, already uploaded, the pictures the last one showed too; called once a
    // new scene is built.
    void release_unused();
    // Texture memory of the sheets asked for so far, waiting for those still being built.
    size_t texture_bytes();

    // Identifies what a sheet is built from: its sources, the art files they use, the emoji
    // font, the scale and the packing.
    static uint64_t source_hash(std::string_view sheet, float scale);

    // What building a sheet gives (kept inside).
    struct Built;

  private:
    struct Slot;
    std::shared_ptr<Slot> slot(std::string_view name, bool& created);
    // The slot of a known sheet, ready; null for an unknown sheet.
    std::shared_ptr<Slot> ready_slot(std::string_view name);
    Built build(std::string_view name) const;
    void run(std::function<void()> job);
    void work();

    std::string cache_dir_;
    float scale_;
    std::mutex mutex_;
    std::map<std::string, std::shared_ptr<Slot>, std::less<>> slots_;
    // Pages handed out as textures, held until release_unused finds them unused.
    std::vector<std::shared_ptr<engine::Texture>> held_;

    std::mutex jobs_mutex_;
    std::condition_variable jobs_cv_;
    std::deque<std::function<void()>> jobs_;
    std::vector<std::thread> workers_;
    bool stopping_ = false;
};

// One sprite drawn from its source; pixel size = the table's size times scale. What cannot be
// drawn is left transparent and reported into *problems, or logged when that is null.
engine::Image render_sprite(const SpriteSource& source, float scale = 1.f,
                            std::vector<std::string>* problems = nullptr);

// Writes one PNG per sheet into dir (created when missing): every sprite of the sheet in table
// order on a backdrop that shows transparency, each named under its picture. False when a file
// cannot be written.
bool write_gallery(const std::string& dir);

}  // namespace whisk
