#include "game/ui/MySpriteManager.hpp"

#include <memory>

namespace whisk {
namespace {

struct Resources {
    SpriteSheets* sheets = nullptr;
    // Each built sheet becomes textures once, however many caches load it.
    std::map<std::string, std::unique_ptr<engine::SpriteSheet>, std::less<>> made;
};

Resources& resources() {
    static Resources r;
    return r;
}

void load_into(SpriteSheetMap& cache, std::string_view path) {
    auto it = cache.find(path);
    if (it == cache.end()) it = cache.emplace(std::string(path), SpriteNameMap{}).first;
    const engine::SpriteSheet* sheet = MySpriteSheetManager::Resource(path);
    if (!sheet) return;
    // emplace keeps a sprite already cached under the name.
    for (const auto& [name, sprite] : sheet->sprites()) it->second.emplace(name, sprite);
}

engine::Sprite find_in(const SpriteSheetMap& cache, std::string_view path, std::string_view name) {
    auto sheet = cache.find(path);
    if (sheet == cache.end()) return {};
    auto sprite = sheet->second.find(name);
    return sprite == sheet->second.end() ? engine::Sprite{} : sprite->second;
}

}  // namespace

void MySpriteSheetManager::Load(std::string_view path) {
    load_into(spriteSheets, path);
}

engine::Sprite MySpriteSheetManager::GetSpriteByName(std::string_view path,
                                                     std::string_view name) const {
    return find_in(spriteSheets, path, name);
}

void MySpriteSheetManager::Use_Sheets(SpriteSheets* sheets) {
    Resources& r = resources();
    if (r.sheets == sheets) return;
    r.sheets = sheets;
    r.made.clear();
}

const engine::SpriteSheet* MySpriteSheetManager::Resource(std::string_view sheet) {
    Resources& r = resources();
    if (auto it = r.made.find(sheet); it != r.made.end()) return it->second.get();
    if (!r.sheets) return nullptr;
    const engine::Atlas* atlas = r.sheets->sheet(sheet);
    if (!atlas) return nullptr;
    auto made = std::make_unique<engine::SpriteSheet>(*atlas);
    const engine::SpriteSheet* out = made.get();
    r.made.emplace(std::string(sheet), std::move(made));
    return out;
}

void SpriteSheetManager::Load(std::string_view path) {
    load_into(spriteSheets, path);
}

engine::Sprite SpriteSheetManager::GetSpriteByName(std::string_view path, std::string_view name) {
    return find_in(spriteSheets, path, name);
}

engine::Sprite MySpriteSheetManager::Picture(std::string_view sheet, std::string_view name) {
    const engine::SpriteSheet* atlas = Resource(sheet);
    const engine::Sprite* s = atlas ? atlas->find(name) : nullptr;
    return s ? *s : engine::Sprite{};
}

}  // namespace whisk
