#pragma once
// Sprite caches by sheet and sprite name. A sheet is loaded into a cache once, from the game's
// built sheets (SpriteSheets), and its sprites are then looked up by name: dish n is
// "RyouriSprite_" + n in the sheet "RyouriSprite" of MySpriteManager::Sprite_Ryouri. A sheet
// that was never loaded, or a name it lacks, gives an empty sprite, which leaves a picture empty.
#include <map>
#include <string>
#include <string_view>

#include "engine/gfx/sprite.hpp"
#include "game/ui/SpriteSheets.hpp"

namespace whisk {

using SpriteNameMap = std::map<std::string, engine::Sprite, std::less<>>;
using SpriteSheetMap = std::map<std::string, SpriteNameMap, std::less<>>;

class MySpriteSheetManager {
  public:
    SpriteSheetMap spriteSheets;

    // Adds every sprite of the sheet under its own name; a name already in the cache keeps its
    // sprite, so loading again adds nothing new.
    void Load(std::string_view path);
    engine::Sprite GetSpriteByName(std::string_view path, std::string_view name) const;

    // The built sheets that Load reads from, for the whole run (null: every sheet loads empty).
    // Their textures are shared by every cache and every picture.
    static void Use_Sheets(SpriteSheets* sheets);
    // A sprite of a built sheet, or an empty one (a plain colour where it is shown).
    static engine::Sprite Picture(std::string_view sheet, std::string_view name);
};

// The game's caches, filled by the game screen's menu manager.
struct MySpriteManager {
    static inline MySpriteSheetManager Sprite_Ryouri;
    static inline MySpriteSheetManager Sprite_Sara;
    static inline MySpriteSheetManager Sprite_Zairyou;
    static inline MySpriteSheetManager Sprite_CatTumetogi_01;
    static inline MySpriteSheetManager Sprite_Chair_01;
    static inline MySpriteSheetManager Sprite_Desk_01;
    static inline MySpriteSheetManager Sprite_Floor_01;
    static inline MySpriteSheetManager Sprite_Rug_01;
    static inline MySpriteSheetManager Sprite_Wall_01;
    static inline MySpriteSheetManager Sprite_Door_Open_01;
    static inline MySpriteSheetManager Sprite_Door_Close_01;
    static inline MySpriteSheetManager Sprite_NekoDoor_Open_01;
    static inline MySpriteSheetManager Sprite_NekoDoor_Cloce_01;
    static inline MySpriteSheetManager Sprite_Shop1;
    static inline MySpriteSheetManager Sprite_Shop2;
    static inline MySpriteSheetManager Sprite_Shop3;
    static inline MySpriteSheetManager Sprite_Kigu_all;
    static inline MySpriteSheetManager Sprite_MapCat_all;
    static inline MySpriteSheetManager Sprite_RecipeBook_all;
    static inline MySpriteSheetManager Sprite_CatGohan_all;
};

// The one shared cache of the demonstration list and of SpriteChange.
class SpriteSheetManager {
  public:
    static inline SpriteSheetMap spriteSheets;

    static void Load(std::string_view path);
    static engine::Sprite GetSpriteByName(std::string_view path, std::string_view name);
};

}  // namespace whisk
