/*
 * Copies sprites out of the built sheets into caches keyed by sheet path and then by name. Both
 * manager classes share the same loading and lookup helpers and differ only in whose map they
 * pass. The source of the sheets is one pointer shared by them all, so Use_Sheets has to come
 * before the loads that should find anything.
 */
#include "game/ui/MySpriteManager.hpp"

#include <memory>

namespace whisk {
namespace {

// Returns a reference to the pointer itself, so Use_Sheets can assign through it.
SpriteSheets*& sheets() {
    static SpriteSheets* s = nullptr;
    return s;
}

void load_into(SpriteSheetMap& cache, std::string_view path) {
    auto it = cache.find(path);
    // The entry is made before the index is looked up, so an unavailable sheet leaves an empty
    // map; a later Load can still fill it.
    if (it == cache.end()) it = cache.emplace(std::string(path), SpriteNameMap{}).first;
    const SheetIndex* index = sheets() ? sheets()->index(path) : nullptr;
    if (!index) return;
    std::vector<std::shared_ptr<engine::Texture>> pages;
    for (int p = 0; p < int(index->pages.size()); ++p) pages.push_back(sheets()->texture(path, p));
    // emplace keeps a sprite already cached under the name.
    for (const auto& [name, s] : index->sprites) {
        it->second.emplace(name, engine::Sprite::of_atlas(s, pages[size_t(s.page)]));
    }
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

void MySpriteSheetManager::Use_Sheets(SpriteSheets* s) {
    sheets() = s;
}

void SpriteSheetManager::Load(std::string_view path) {
    load_into(spriteSheets, path);
}

engine::Sprite SpriteSheetManager::GetSpriteByName(std::string_view path, std::string_view name) {
    return find_in(spriteSheets, path, name);
}

engine::Sprite MySpriteSheetManager::Picture(std::string_view sheet, std::string_view name) {
    // Reads the built sheets directly, so no Load is needed first.
    return sheets() ? sheets()->sprite(sheet, name) : engine::Sprite{};
}

}  // namespace whisk
