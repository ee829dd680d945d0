#include "game/state/Sounds.hpp"

#include <gtest/gtest.h>

#include <cstring>

namespace {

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
        std::vector<int16_t> pcm((bytes.size() - 44) / 2);
        std::memcpy(pcm.data(), bytes.data() + 44, pcm.size() * 2);
        int loudest = 0;
        for (int16_t v : pcm) loudest = std::max(loudest, std::abs(static_cast<int>(v)));
        EXPECT_GT(loudest, 32767 / 10) << name << " is close to silent";
        EXPECT_LE(loudest, 32767 / 2 + 1) << name << " is louder than half scale";
        EXPECT_LT(std::abs(pcm.back()), 33) << name << " ends with a click";
    }
}

}  // namespace
