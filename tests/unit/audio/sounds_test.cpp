/*
 * Checks the clip bank that Syoki_Set fills, by name, format, length and loudness, and then the
 * directory of kept effects. The tests read one bank built without a directory; the last test also
 * uses it as the reference for two banks built with one.
 */
#include "game/state/Sounds.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>

namespace fs = std::filesystem;

namespace {

// Filled on the first call and shared afterwards, so the clips are made once for the tests that
// only read them.
const engine::ClipBank& bank() {
    static const engine::ClipBank b = [] {
        engine::ClipBank made;
        whisk::Sounds::Syoki_Set(made);
        return made;
    }();
    return b;
}

TEST(Sounds, EveryMusicNameIsALoopableTune) {
    for (const char* name : {"BGM0", "BGM1", "BGM2", "BGM3", "BGM4", "BGM5", "BGM6"}) {
        auto clip = bank().find(name);
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_EQ(clip->format(), engine::ClipFormat::Midi) << name;
        EXPECT_GE(clip->duration(), 30) << name;
        EXPECT_LE(clip->duration(), 90) << name;
    }
}

TEST(Sounds, EveryEffectNameIsAShortSoftSound) {
    for (const char* name :
         {"SE0",  "SE4",  "SE7",  "SE8",  "SE9",  "SE10", "SE11", "SE12", "SE13", "SE14",
          "SE15", "SE16", "SE17", "SE18", "SE19", "SE20", "SE21", "SE22", "SE23", "SE24"}) {
        auto clip = bank().find(name);
        ASSERT_NE(clip, nullptr) << name;
        ASSERT_EQ(clip->format(), engine::ClipFormat::Wav) << name;
        EXPECT_LE(clip->duration(), 2.0) << name;
        auto bytes = clip->bytes();
        // The samples follow a 44-byte WAV header, two bytes each; the format is asserted first
        // because this offset means nothing for MIDI.
        std::vector<int16_t> pcm((bytes.size() - 44) / 2);
        std::memcpy(pcm.data(), bytes.data() + 44, pcm.size() * 2);
        int loudest = 0;
        for (int16_t v : pcm) loudest = std::max(loudest, std::abs(static_cast<int>(v)));
        EXPECT_GT(loudest, 32767 / 10) << name << " is close to silent";
        // 32767 / 2 + 1 is 16384, which leaves room for half scale rounded up.
        EXPECT_LE(loudest, 32767 / 2 + 1) << name << " is louder than half scale";
        EXPECT_LT(std::abs(pcm.back()), 33) << name << " ends with a click";
    }
}

// A later start takes the effects kept by an earlier one instead of making them; what it takes
// is what making gives, and a kept file that was damaged or cut short is made again.
TEST(Sounds, EffectsAreMadeOnceAndKept) {
    const fs::path dir =
        fs::temp_directory_path() /
        ("whisk_sounds_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    // Files left by a run with the same seed would be taken as kept effects, so the directory must
    // start out empty.
    fs::remove_all(dir);
    // Keyed by name, so two banks compare equal whatever order they list their effects in.
    auto effects = [](const engine::ClipBank& b) {
        std::map<std::string, std::string> out;
        for (const std::string& name : b.names("SE"))
            out[name] = std::string(b.find(name)->bytes());
        return out;
    };
    engine::ClipBank first;
    whisk::Sounds::Syoki_Set(first, dir.string());
    EXPECT_EQ(effects(first), effects(bank()));
    std::vector<fs::path> kept;
    for (const auto& e : fs::directory_iterator(dir)) kept.push_back(e.path());
    ASSERT_EQ(kept.size(), 20u);

    // Taken before the damage: an intact file that still has this time was not written again.
    std::map<fs::path, fs::file_time_type> written;
    for (const fs::path& f : kept) written[f] = fs::last_write_time(f);
    fs::resize_file(kept[0], fs::file_size(kept[0]) / 2);
    // Opening for both in and out keeps the file's length, so only its first four bytes change,
    // unlike the halved file above.
    std::ofstream(kept[1], std::ios::binary | std::ios::in | std::ios::out).write("JUNK", 4);
    engine::ClipBank second;
    whisk::Sounds::Syoki_Set(second, dir.string());
    EXPECT_EQ(effects(second), effects(bank()));
    for (const fs::path& f : kept) {
        const bool damaged = f == kept[0] || f == kept[1];
        EXPECT_EQ(fs::last_write_time(f) != written[f], damaged) << f;
    }
    fs::remove_all(dir);
}

}  // namespace
