// The sprite caches over the game's built sheets, and the recipe row's sample picture.
#include <gtest/gtest.h>

#include "engine/engine.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "game/ui/MySpriteManager.hpp"
#include "game/ui/SpriteChange.hpp"
#include "game/ui/SpriteSheets.hpp"

namespace {

using whisk::MySpriteSheetManager;
using whisk::SpriteSheetManager;

// The same picture: one texture and one region of it.
bool same(const engine::Sprite& a, const engine::Sprite& b) {
    return a.texture == b.texture && a.rect == b.rect;
}

class SpriteCaches : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        sheets_ = new whisk::SpriteSheets();
        MySpriteSheetManager::Use_Sheets(sheets_);
    }
    static void TearDownTestSuite() {
        MySpriteSheetManager::Use_Sheets(nullptr);
        delete sheets_;
        sheets_ = nullptr;
    }
    void SetUp() override { SpriteSheetManager::spriteSheets.clear(); }

    static whisk::SpriteSheets* sheets_;
};
whisk::SpriteSheets* SpriteCaches::sheets_ = nullptr;

TEST_F(SpriteCaches, FindLoadedSpritesAndNothingElse) {
    MySpriteSheetManager cache;
    EXPECT_FALSE(cache.GetSpriteByName("cat_icon-01", "cat_icon-01_3"));  // not loaded yet

    cache.Load("cat_icon-01");
    engine::Sprite icon = cache.GetSpriteByName("cat_icon-01", "cat_icon-01_3");
    ASSERT_TRUE(icon);
    EXPECT_GT(icon.rect.w, 0);
    EXPECT_EQ(cache.spriteSheets.at("cat_icon-01").size(),
              whisk::sprites_of_sheet("cat_icon-01").size());
    EXPECT_FALSE(cache.GetSpriteByName("cat_icon-01", "cat_icon-01_99"));
    EXPECT_FALSE(cache.GetSpriteByName("Ryouri1", "cat_icon-01_3"));

    // An unknown sheet still gets its (empty) place in the cache.
    cache.Load("NoSuchSheet");
    EXPECT_TRUE(cache.spriteSheets.at("NoSuchSheet").empty());
    EXPECT_FALSE(cache.GetSpriteByName("NoSuchSheet", "x"));
}

TEST_F(SpriteCaches, KeepTheFirstSpriteOfAName) {
    MySpriteSheetManager cache;
    cache.Load("cat_icon-01");
    const engine::Sprite first = cache.GetSpriteByName("cat_icon-01", "cat_icon-01_0");
    // A sprite put there by hand stands for one that came before the sheet's own.
    engine::Sprite mine = first;
    mine.rect = {1, 2, 3, 4};
    cache.spriteSheets["cat_icon-01"]["cat_icon-01_1"] = mine;

    cache.Load("cat_icon-01");
    EXPECT_TRUE(same(cache.GetSpriteByName("cat_icon-01", "cat_icon-01_0"), first));
    EXPECT_TRUE(same(cache.GetSpriteByName("cat_icon-01", "cat_icon-01_1"), mine));
}

TEST_F(SpriteCaches, ShareTexturesBetweenCaches) {
    // The recipe books and the first shop read the same sheet.
    whisk::MySpriteManager::Sprite_Shop1.Load("Sprite_Shop1");
    whisk::MySpriteManager::Sprite_RecipeBook_all.Load("Sprite_Shop1");
    engine::Sprite a =
        whisk::MySpriteManager::Sprite_Shop1.GetSpriteByName("Sprite_Shop1", "Sprite_Shop1_2");
    engine::Sprite b = whisk::MySpriteManager::Sprite_RecipeBook_all.GetSpriteByName(
        "Sprite_Shop1", "Sprite_Shop1_2");
    ASSERT_TRUE(a);
    EXPECT_EQ(a.texture, b.texture);
}

TEST_F(SpriteCaches, SampleRowPictureComesFromTheSharedCache) {
    engine::Engine eng;
    auto& canvas = engine::ui::create_canvas(eng, "Canvas").object();
    auto row = engine::GameObject::make("Row");
    auto& icon = row->add<engine::ui::Image>();
    row->add<whisk::SpriteChange>().iconImage = &icon;
    canvas.add_child(row);
    EXPECT_TRUE(SpriteSheetManager::spriteSheets.count("Ryouri1"));  // loaded at creation
    EXPECT_FALSE(icon.sprite());

    eng.step(1.f / 60);
    EXPECT_TRUE(same(icon.sprite(), SpriteSheetManager::GetSpriteByName("Ryouri1", "Ryouri1_1")));
    EXPECT_TRUE(icon.sprite());
}

}  // namespace
