#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>

#include "engine/gfx/image.hpp"
#include "game/ui/SpriteSheets.hpp"
#include "game/ui/SpriteSources.hpp"

namespace fs = std::filesystem;

namespace {

// Building every sheet takes a moment; the tests share one build.
whisk::SpriteSheets& built() {
    static whisk::SpriteSheets sheets;
    static bool once = (sheets.build_all(), true);
    (void)once;
    return sheets;
}

double opaque_share(const engine::Image& img) {
    size_t n = 0;
    for (size_t i = 3; i < img.pixels.size(); i += 4) n += img.pixels[i] > 0;
    return img.empty() ? 0 : double(n) / double(img.width * img.height);
}

TEST(SpriteSheets, EverySpriteOfTheTableIsBuiltAtItsSizeAndDrawn) {
    whisk::SpriteSheets& sheets = built();
    std::set<std::string> names;
    for (const whisk::SpriteSource& s : whisk::sprite_sources()) {
        EXPECT_TRUE(names.insert(s.name).second) << s.name << " is in the table twice";
        const engine::AtlasSprite* sprite = sheets.find(s.sheet, s.name);
        ASSERT_NE(sprite, nullptr) << s.sheet << " / " << s.name;
        EXPECT_EQ(sprite->rect.w, s.width) << s.name;
        EXPECT_EQ(sprite->rect.h, s.height) << s.name;
        // A missing art file, a group hidden by mistake or an emoji the font lacks all leave a
        // sprite blank or nearly so.
        EXPECT_GT(opaque_share(sheets.sheet(s.sheet)->extract(s.name)), 0.04) << s.name;
    }
    EXPECT_EQ(sheets.sheet("NoSuchSheet"), nullptr);
    EXPECT_EQ(sheets.find("RyouriSprite", "RyouriSprite_52"), nullptr);
}

TEST(SpriteSheets, HoldTheNamesTheGameLooksUp) {
    whisk::SpriteSheets& sheets = built();
    auto expect_run = [&](const std::string& sheet, const std::string& prefix, int count,
                          int first = 0) {
        for (int i = first; i < first + count; ++i) {
            EXPECT_NE(sheets.find(sheet, prefix + std::to_string(i)), nullptr) << prefix << i;
        }
    };
    expect_run("RyouriSprite", "RyouriSprite_", 52);
    expect_run("OsaraSprite", "OsaraSprite_", 52);
    expect_run("ZairyouSprite", "ZairyouSprite_", 29);
    expect_run("Sprite_Shop1", "Sprite_Shop1_", 11);
    expect_run("kigu_all", "kigu_all_", 8);
    expect_run("cat_icon-01", "cat_icon-01_", 13);
    expect_run("CatFood-01", "CatFood-01_", 5);
    const std::vector<std::pair<std::string, std::string>> single = {
        {"CatFood-01", "CatFood-01_10"},
        {"Ryouri1", "Ryouri1_1"},
        {"Wall-01", "wall-01_0"},
        {"Floor-01", "Floor-01_0"},
        {"Rug-01", "Rug-01_0"},
        {"Chair-01", "Chair-01_0"},
        {"Desk-01", "Desk-01_0"},
        {"Door_Close-01", "Door_Close-01_0"},
        {"Door_Open-01", "Door_Open-01_0"},
        {"NekoDoor_Cloce-01", "NekoDoor_Cloce-01_0"},
        {"NekoDoor_Open-01", "NekoDoor_Open-01_0"},
        {"CatTumetogi-01", "CatTumetogi-01_0"},
        {"Char_Kuroneko", "Char_14_Kuti0"},
        {"UI", "star_Harf"},
        {"UI", "Btn_Gengo"},
        {"UI", "Snd_On"},
        {"UI", "Snd_Off"},
        {"AppIcon", "App_Icon"},
    };
    for (const auto& [sheet, name] : single) EXPECT_NE(sheets.find(sheet, name), nullptr) << name;
    for (const char* kind : {"drink", "fruit", "gun"}) expect_run("IconAtlas", kind, 6, 1);
}

TEST(SpriteSources, EveryPictureOfTheGameIsDrawnNoneIsAnEmoji) {
    // Only the demonstration list's sheet still shows emoji.
    for (const whisk::SpriteSource& s : whisk::sprite_sources()) {
        if (s.sheet == "IconAtlas") continue;
        for (const whisk::ArtLayer& layer : s.layers) {
            EXPECT_EQ(layer.kind, whisk::ArtLayer::Kind::Svg) << s.name << ": " << layer.source;
        }
    }
}

TEST(SpriteSheets, TellCatsExpressionsAndMouthsApart) {
    whisk::SpriteSheets& sheets = built();
    auto pixels = [&](const std::string& sheet, const std::string& name) {
        return sheets.sheet(sheet)->extract(name).pixels;
    };
    for (const char* pose : whisk::kNekoPoses) {
        std::set<std::vector<uint8_t>> coats;
        for (int c = 0; c < 10; ++c) {
            coats.insert(pixels("Neko", "Neko_" + std::to_string(c) + "_" + pose));
        }
        EXPECT_EQ(coats.size(), 10u) << pose;
    }
    std::set<std::vector<uint8_t>> faces;
    for (int e = 0; e <= 13; ++e) {
        std::string sheet = e <= 10   ? "Char_Josyu"
                            : e == 11 ? "Char_Honya"
                            : e == 12 ? "Char_Interia"
                                      : "Char_Denki";
        std::string base = "Char_" + std::to_string(e) + "_Kuti";
        auto closed = pixels(sheet, base + "0");
        EXPECT_NE(closed, pixels(sheet, base + "1")) << base;
        faces.insert(closed);
    }
    EXPECT_EQ(faces.size(), 14u);
}

TEST(SpriteSheets, StayWithinTheTextureBudget) {
    EXPECT_LT(built().texture_bytes(), size_t(64) << 20);
}

class SpriteCache : public testing::Test {
  protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("whisk_sprite_cache_" +
               std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    std::vector<fs::path> files() const {
        std::vector<fs::path> out;
        for (const auto& e : fs::directory_iterator(dir)) out.push_back(e.path());
        return out;
    }
    fs::path dir;
};

TEST_F(SpriteCache, ASecondStartReadsTheSheetBack) {
    std::vector<uint8_t> drawn;
    {
        whisk::SpriteSheets first(dir.string());
        drawn = first.sheet("kigu_all")->pages()[0].pixels;
    }
    ASSERT_EQ(files().size(), 2u);  // one page and its index
    // Mark the cached page: the next start must show the mark, so it did not draw again.
    fs::path page;
    for (const fs::path& f : files()) {
        if (f.extension() == ".png") page = f;
    }
    auto img = engine::Image::load_png(page.string());
    ASSERT_TRUE(img);
    EXPECT_EQ(img->pixels, drawn);
    img->fill(0, 0, 1, 1, 1, 2, 3, 4);
    ASSERT_TRUE(img->save_png(page.string()));
    whisk::SpriteSheets second(dir.string());
    const uint8_t* p = second.sheet("kigu_all")->pages()[0].at(0, 0);
    EXPECT_EQ(p[0], 1);
    EXPECT_EQ(p[3], 4);
    EXPECT_NE(second.find("kigu_all", "kigu_all_7"), nullptr);
}

TEST_F(SpriteCache, ABrokenCacheIsBuiltAgain) {
    auto file_with = [&](const std::string& ext) {
        for (const fs::path& f : files()) {
            if (f.extension() == ext) return f;
        }
        return fs::path();
    };
    auto rewrite_index = [&](auto change) {
        fs::path index = file_with(".tsv");
        std::ifstream in(index);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        in.close();
        change(lines);
        std::ofstream out(index);
        for (const std::string& line : lines) out << line << "\n";
    };
    const std::vector<std::pair<const char*, std::function<void()>>> breakages = {
        {"page missing", [&] { fs::remove(file_with(".png")); }},
        {"sprite missing from the index", [&] { rewrite_index([](auto& l) { l.pop_back(); }); }},
        {"rectangle outside its page",
         [&] {
             rewrite_index(
                 [](auto& l) { l.back() = "kigu_all_7\t0\t5000\t0\t160\t160\t0.5\t0.5"; });
         }},
    };
    for (const auto& [what, breakage] : breakages) {
        fs::remove_all(dir);
        { whisk::SpriteSheets(dir.string()).sheet("kigu_all"); }
        breakage();
        whisk::SpriteSheets again(dir.string());
        const engine::Atlas* atlas = again.sheet("kigu_all");
        ASSERT_NE(atlas, nullptr) << what;
        for (int i = 0; i < 8; ++i) {
            const engine::AtlasSprite* s = atlas->find("kigu_all_" + std::to_string(i));
            ASSERT_NE(s, nullptr) << what << " " << i;
            EXPECT_LE(s->rect.x + s->rect.w, atlas->pages()[size_t(s->page)].width) << what;
        }
        EXPECT_EQ(files().size(), 2u) << what;
    }
}

TEST_F(SpriteCache, KeysChangeWithTheScaleAndOldBuildsAreRemoved) {
    EXPECT_EQ(whisk::SpriteSheets::source_hash("UI", 1.f),
              whisk::SpriteSheets::source_hash("UI", 1.f));
    EXPECT_NE(whisk::SpriteSheets::source_hash("UI", 1.f),
              whisk::SpriteSheets::source_hash("UI", 2.f));
    EXPECT_NE(whisk::SpriteSheets::source_hash("UI", 1.f),
              whisk::SpriteSheets::source_hash("Bood", 1.f));
    {
        whisk::SpriteSheets one(dir.string(), 1.f);
        one.sheet("Bood");
    }
    whisk::SpriteSheets two(dir.string(), 2.f);
    EXPECT_EQ(two.find("Bood", "Bood_Name")->rect.w, 520);
    EXPECT_EQ(files().size(), 2u);
}

TEST_F(SpriteCache, SheetsBuiltAheadOnWorkerThreadsMatchThoseBuiltOnDemand) {
    whisk::SpriteSheets ahead;
    ahead.prefetch({"cat_icon-01", "CatFood-01", "NoSuchSheet"});
    whisk::SpriteSheets now;
    EXPECT_EQ(ahead.sheet("cat_icon-01")->pages()[0].pixels,
              now.sheet("cat_icon-01")->pages()[0].pixels);
    EXPECT_EQ(ahead.sheet("CatFood-01")->pages()[0].pixels,
              now.sheet("CatFood-01")->pages()[0].pixels);
}

}  // namespace
