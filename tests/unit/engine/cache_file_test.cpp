// Cache files: written whole or not at all, and a sealed file that was damaged reads as missing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "engine/cache_file.hpp"

namespace fs = std::filesystem;

namespace {

// Each test gets a directory named after itself, so tests do not see one another's files.
class CacheFile : public testing::Test {
  protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("whisk_cache_file_" +
               std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that stopped before TearDown may have left files here, which would upset the
        // counts.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string path(const char* name) const { return (dir / name).string(); }
    // Counts every entry directly in the directory, so a temporary file left behind shows up as
    // one too many.
    size_t files() const {
        return size_t(std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
    }
    fs::path dir;
};

TEST_F(CacheFile, ASealedFileReadsBackAndADamagedOneReadsAsMissing) {
    const std::string bytes = "name\tpage\nkigu_all_0\t0\n" + std::string(1000, 'x');
    const std::string file = path("index.tsv");
    ASSERT_TRUE(engine::write_sealed(file, bytes));
    EXPECT_EQ(engine::read_sealed(file), bytes);
    EXPECT_EQ(files(), 1u);  // nothing left under a temporary name

    // The raw file, contents and seal together. Each damage below starts from a fresh copy of it.
    const std::string whole = *engine::read_file(file);
    // The changes are as small as they can be: flipping 0x20 in byte 7 turns the g of "page" into
    // G, and one case adds a single newline.
    const std::vector<std::pair<const char*, std::function<void(std::string&)>>> damages = {
        {"cut short", [](std::string& b) { b.resize(b.size() - 1); }},
        {"cut to the bytes alone", [&](std::string& b) { b.resize(bytes.size()); }},
        {"a byte changed", [](std::string& b) { b[7] ^= 0x20; }},
        {"a byte of the seal changed", [](std::string& b) { b[b.size() - 3] ^= 1; }},
        {"longer", [](std::string& b) { b += '\n'; }},
        {"empty", [](std::string& b) { b.clear(); }},
    };
    for (const auto& [what, damage] : damages) {
        std::string b = whole;
        damage(b);
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the file is read.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << b;
        EXPECT_FALSE(engine::read_sealed(file)) << what;
    }
    fs::remove(file);
    EXPECT_FALSE(engine::read_sealed(file));
}

TEST_F(CacheFile, AWriteThatFailsLeavesTheOldFile) {
    const std::string file = path("page.png");
    ASSERT_TRUE(engine::write_file_atomically(file, "old"));
    ASSERT_TRUE(engine::write_file_atomically(file, "new"));
    EXPECT_EQ(engine::read_file(file), "new");
    // Into a folder that is not there: nothing is written, and nothing else changes.
    EXPECT_FALSE(engine::write_file_atomically(path("gone/page.png"), "x"));
    EXPECT_EQ(engine::read_file(file), "new");
    // The failed write left no temporary file either.
    EXPECT_EQ(files(), 1u);
}

TEST(ContentHash, TellsNearlyEqualBytesApart) {
    const std::string a(4096, 'a');
    std::string b = a;
    // The change sits near the end of 4096 bytes, so a hash of the beginning alone would miss it.
    b[4000] = 'b';
    EXPECT_NE(engine::content_hash(a), engine::content_hash(b));
    // 4096 and 4095 equal letters: only the length differs.
    EXPECT_NE(engine::content_hash(a), engine::content_hash(a.substr(1)));
    EXPECT_NE(engine::content_hash(""), engine::content_hash(std::string(1, '\0')));
    EXPECT_EQ(engine::content_hash(a), engine::content_hash(std::string(4096, 'a')));
}

}  // namespace
