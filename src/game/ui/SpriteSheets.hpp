#pragma once
// The game's sprite sheets, built from the sources of SpriteSources into texture atlases: each
// sheet when it is first asked for, or ahead of time on worker threads. With a cache folder a
// built sheet is kept there as PNG pages plus an index, named by a hash of everything it is
// made from, so later starts read it back instead of drawing it again.
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/gfx/atlas.hpp"
#include "engine/gfx/image.hpp"
#include "game/ui/SpriteSources.hpp"

namespace whisk {

class SpriteSheets {
  public:
    // cache_dir: a folder (created when missing) for the built sheets, "" to keep none.
    // scale: pixels per pixel of the 720 x 1280 reference screen.
    explicit SpriteSheets(std::string cache_dir = "", float scale = 1.f);
    ~SpriteSheets();  // waits for sheets still being built ahead
    SpriteSheets(const SpriteSheets&) = delete;
    SpriteSheets& operator=(const SpriteSheets&) = delete;

    // The sheet, built or read from the cache on first use; nullptr for a sheet the table does
    // not know. The atlas lives as long as this object.
    const engine::Atlas* sheet(std::string_view name);
    // The sprite of that sheet, or nullptr.
    const engine::AtlasSprite* find(std::string_view sheet, std::string_view sprite);
    // Starts building these sheets on worker threads; sheet() then waits only for what is
    // still unfinished.
    void prefetch(const std::vector<std::string>& sheets);
    // Every sheet of the table, built in parallel.
    void build_all();
    // Texture memory of the sheets asked for so far, waiting for those still being built.
    size_t texture_bytes();

    // Identifies what a sheet is built from: its sources, the art files they use, the emoji
    // font, the scale and the packing.
    static uint64_t source_hash(std::string_view sheet, float scale);

  private:
    struct Built {
        std::shared_ptr<const engine::Atlas> atlas;
        std::vector<std::string> problems;
    };
    struct Slot;
    std::shared_ptr<Slot> slot(std::string_view name, bool& fresh);
    Built build(std::string_view name) const;

    std::string cache_dir_;
    float scale_;
    std::mutex mutex_;
    std::map<std::string, std::shared_ptr<Slot>, std::less<>> slots_;
    std::vector<std::thread> workers_;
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
