/*
 * Checks the game's sprite sheets in two ways: the finished pictures against the source table and
 * the names the game looks up, and the disk cache that lets a later start skip the drawing. The
 * picture tests share one in-memory build through built(), so they must not alter it. The cache
 * tests make their own SpriteSheets on a private directory, often one after another, and judge
 * reuse by comparing pixels, file counts and write times.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <thread>

#include "engine/gfx/image.hpp"
#include "game/ui/SpriteSheets.hpp"
#include "game/ui/SpriteSources.hpp"

namespace fs = std::filesystem;

namespace {

// Building every sheet takes a moment; the tests share one build.
whisk::SpriteSheets& built() {
    static whisk::SpriteSheets sheets;
    // The comma expression runs build_all while this static is initialised, on the first call
    // only. Whichever test comes first pays for the build, so the tests work in any order or
    // alone.
    static bool once = (sheets.build_all(), true);
    (void)once;
    return sheets;
}

// Counts pixels whose alpha byte, the fourth of each RGBA group, is above zero, so faint pixels
// count as much as solid ones. A 10 by 10 picture with 5 such pixels gives 0.05, just over the
// 0.04 asked for below. An empty picture gives 0 instead of dividing by zero.
double opaque_share(const engine::Image& img) {
    size_t n = 0;
    for (size_t i = 3; i < img.pixels.size(); i += 4) n += img.pixels[i] > 0;
    return img.empty() ? 0 : double(n) / double(img.width * img.height);
}

TEST(SpriteSheets, EverySpriteOfTheTableIsBuiltAtItsSizeAndDrawn) {
    whisk::SpriteSheets& sheets = built();
    std::set<std::string> names;
    for (const whisk::SpriteSource& s : whisk::sprite_sources()) {
        // Names must be unique across the whole table, not just within a sheet, because one set
        // collects them all.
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
    // The run ends at 51, so 52 is the first number past it and must give null, not a neighbouring
    // sprite.
    EXPECT_EQ(sheets.find("RyouriSprite", "RyouriSprite_52"), nullptr);
}

TEST(SpriteSheets, HoldTheNamesTheGameLooksUp) {
    whisk::SpriteSheets& sheets = built();
    // Checks count numbered names from first upwards: "RyouriSprite_" with 52 covers 0 to 51,
    // while "drink" with 6 and first 1 covers drink1 to drink6. A missing name does not stop the
    // run, so one pass reports all the gaps.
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
    // Names outside the unbroken runs, given as sheet then sprite. The two need not match: sheet
    // Wall-01 holds wall-01_0 with a small w, and CatFood-01_10 lies beyond the 0 to 4 checked
    // above.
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
        // A set keeps equal pixel buffers once, so two coats that came out the same for a pose
        // would leave 9 entries instead of 10.
        std::set<std::vector<uint8_t>> coats;
        for (int c = 0; c < 10; ++c) {
            coats.insert(pixels("Neko", "Neko_" + std::to_string(c) + "_" + pose));
        }
        EXPECT_EQ(coats.size(), 10u) << pose;
    }
    std::set<std::vector<uint8_t>> faces;
    for (int e = 0; e <= 13; ++e) {
        // Characters 0 to 10 share one sheet, and 11, 12 and 13 have a sheet each; a new character
        // needs its place in this choice and in the count of 14 below.
        std::string sheet = e <= 10   ? "Char_Josyu"
                            : e == 11 ? "Char_Honya"
                            : e == 12 ? "Char_Interia"
                                      : "Char_Denki";
        std::string base = "Char_" + std::to_string(e) + "_Kuti";
        auto closed = pixels(sheet, base + "0");
        EXPECT_NE(closed, pixels(sheet, base + "1")) << base;
        // Only the "Kuti0" picture goes into the set, so the final count compares characters with
        // each other, while the check above compares two mouths of one character.
        faces.insert(closed);
    }
    EXPECT_EQ(faces.size(), 14u);
}

TEST(SpriteSheets, StayWithinTheTextureBudget) {
    // 64 shifted by 20 bits is 67,108,864 bytes; the total for all built sheets must stay below
    // it.
    EXPECT_LT(built().texture_bytes(), size_t(64) << 20);
}

// Gives a cache test a directory named after the test, so different tests do not meet in one
// place. SetUp also clears it, since a run that was cut off never reached TearDown. The directory
// is not created here; the SpriteSheets under test does that.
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
    // Call this only after a sheet has been cached: iterating a directory that does not exist
    // throws.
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
        // The inner scope ends the first instance before the second starts, so the second has
        // nothing but the files to work from. The pixels are copied out because they must outlive
        // it.
        whisk::SpriteSheets first(dir.string());
        drawn = first.sheet("kigu_all")->pages()[0].pixels;
    }
    ASSERT_EQ(files().size(), 2u);  // one page and its index
    std::map<fs::path, fs::file_time_type> written;
    for (const fs::path& f : files()) written[f] = fs::last_write_time(f);
    // Whole and matching its index: read back as it is, not drawn and written again.
    whisk::SpriteSheets second(dir.string());
    EXPECT_EQ(second.sheet("kigu_all")->pages()[0].pixels, drawn);
    EXPECT_NE(second.find("kigu_all", "kigu_all_7"), nullptr);
    // Equal pixels alone would also result from drawing the sheet again; unchanged write times
    // show that the files were left alone.
    for (const fs::path& f : files()) EXPECT_EQ(fs::last_write_time(f), written[f]) << f;
}

TEST_F(SpriteCache, ABrokenCacheIsBuiltAgain) {
    // Returns the first file with the extension, or an empty path if there is none. That is
    // unambiguous here because kigu_all leaves one page and one index.
    auto file_with = [&](const std::string& ext) {
        for (const fs::path& f : files()) {
            if (f.extension() == ext) return f;
        }
        return fs::path();
    };
    // Reads the whole file, lets change edit the bytes in place, then writes them back over it.
    // Binary mode keeps the bytes exact, and the input is closed before the same path is opened
    // for truncation.
    auto change_file = [&](const std::string& ext, auto change) {
        fs::path f = file_with(ext);
        std::ifstream in(f, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        in.close();
        change(bytes);
        std::ofstream(f, std::ios::binary | std::ios::trunc) << bytes;
    };
    // The functions are only stored here and run later in the loop, when a fresh cache exists;
    // they look up their file at that moment.
    const std::vector<std::pair<const char*, std::function<void()>>> breakages = {
        {"page missing", [&] { fs::remove(file_with(".png")); }},
        {"page cut short", [&] { change_file(".png", [](auto& b) { b.resize(b.size() / 2); }); }},
        // A page that still decodes, but is not the one the index was written for.
        {"page changed",
         [&] {
             fs::path page = file_with(".png");
             auto img = engine::Image::load_png(page.string());
             img->fill(0, 0, 1, 1, 1, 2, 3, 4);
             img->save_png(page.string());
         }},
        {"index cut short", [&] { change_file(".tsv", [](auto& b) { b.resize(b.size() - 9); }); }},
        {"index with a byte changed", [&] { change_file(".tsv", [](auto& b) { b[40] ^= 1; }); }},
    };
    for (const auto& [what, breakage] : breakages) {
        // Every breakage starts from a whole cache: clear, build, break, then start again. Without
        // the clearing, the damage of one case could carry over into the next.
        fs::remove_all(dir);
        { whisk::SpriteSheets(dir.string()).sheet("kigu_all"); }
        breakage();
        whisk::SpriteSheets again(dir.string());
        const engine::Atlas* atlas = again.sheet("kigu_all");
        ASSERT_NE(atlas, nullptr) << what;
        for (int i = 0; i < 8; ++i) {
            const engine::AtlasSprite* s = atlas->find("kigu_all_" + std::to_string(i));
            ASSERT_NE(s, nullptr) << what << " " << i;
            // A layout that belonged to another page could reach past the edge of this one, so the
            // rectangles are checked as well as the names.
            EXPECT_LE(s->rect.x + s->rect.w, atlas->pages()[size_t(s->page)].width) << what;
        }
        EXPECT_EQ(files().size(), 2u) << what;
    }
}

TEST_F(SpriteCache, KeysChangeWithTheScaleAndOldBuildsAreRemoved) {
    // The hash must repeat for equal input, or no cache would ever be found again, and must differ
    // by scale and by sheet, or one build could be taken for another.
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
    // Had the files of the scale 1 build stayed beside the new ones, the count would be higher
    // than this.
    EXPECT_EQ(files().size(), two.index("Bood")->pages.size() + 1);  // the pages and the index
}

// Parallel test runs start together on an empty cache: each builds and writes the sheet, none
// reads a half-written file, and what is left is one whole build that later starts read.
TEST_F(SpriteCache, StartsAtTheSameTimeLeaveOneWholeBuild) {
    // The vector gets its full size before any thread starts, so each thread writes only its own
    // element and no lock is needed.
    std::vector<std::vector<uint8_t>> seen(8);
    std::vector<std::thread> starts;
    for (size_t i = 0; i < seen.size(); ++i) {
        // The index is captured by value because the loop changes i while earlier threads may
        // still be running.
        starts.emplace_back([&, i] {
            whisk::SpriteSheets sheets(dir.string());
            seen[i] = sheets.sheet("kigu_all")->pages()[0].pixels;
        });
    }
    // The results and files may be examined only after all the threads have been joined.
    for (std::thread& t : starts) t.join();
    for (const auto& pixels : seen) EXPECT_EQ(pixels, seen[0]);
    EXPECT_EQ(files().size(), 2u);  // no part-written file left over
    std::map<fs::path, fs::file_time_type> written;
    for (const fs::path& f : files()) written[f] = fs::last_write_time(f);
    whisk::SpriteSheets later(dir.string());
    EXPECT_EQ(later.sheet("kigu_all")->pages()[0].pixels, seen[0]);
    for (const fs::path& f : files()) EXPECT_EQ(fs::last_write_time(f), written[f]) << f;
}

// A page becomes a texture that decodes its file when drawn and lets the pixels go once a
// renderer has them; it is shared while anything holds it.
TEST_F(SpriteCache, PagesAreTexturesThatDecodeWhenDrawn) {
    { whisk::SpriteSheets(dir.string()).index("kigu_all"); }
    // A second instance on the filled cache takes the page from its file, so the sprite is ready
    // before any pixels are decoded; image() below brings them in.
    whisk::SpriteSheets sheets(dir.string());
    engine::Sprite sprite = sheets.sprite("kigu_all", "kigu_all_3");
    ASSERT_TRUE(sprite);
    EXPECT_FALSE(sprite.texture->holds_pixels());
    EXPECT_EQ(sheets.texture("kigu_all", 0), sprite.texture);
    EXPECT_EQ(sprite.texture->image().pixels, sheets.sheet("kigu_all")->pages()[0].pixels);
    sprite.texture->release_pixels();
    EXPECT_FALSE(sprite.texture->holds_pixels());

    // The weak pointer watches the texture without keeping it alive. Once sprite is reset, the
    // sheets' own hold is all that remains, and release_unused ends that.
    std::weak_ptr<engine::Texture> page = sprite.texture;
    sprite = {};
    EXPECT_FALSE(page.expired());  // kept for the next scene, until it is built
    sheets.release_unused();
    EXPECT_TRUE(page.expired());
}

TEST_F(SpriteCache, SheetsBuiltAheadOnWorkerThreadsMatchThoseBuiltOnDemand) {
    whisk::SpriteSheets ahead;
    // The unknown name must not disturb the two real sheets. Neither instance is given a cache
    // directory, so the comparison does not use the fixture's files.
    ahead.prefetch({"cat_icon-01", "CatFood-01", "NoSuchSheet"});
    whisk::SpriteSheets now;
    EXPECT_EQ(ahead.sheet("cat_icon-01")->pages()[0].pixels,
              now.sheet("cat_icon-01")->pages()[0].pixels);
    EXPECT_EQ(ahead.sheet("CatFood-01")->pages()[0].pixels,
              now.sheet("CatFood-01")->pages()[0].pixels);
}

}  // namespace
