/*
 * Runs a headless app for 200 frames per seed and compares the choices drawn from the frames'
 * lengths: one seed must repeat its sequence, and another must give a different one.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <vector>

#include "engine/app.hpp"

namespace {

// The draws a headless app makes from its frames' lengths, over many frames.
std::vector<int> draws(uint32_t seed) {
    // The process id and the seed keep runs side by side out of each other's save file.
    const auto dir = std::filesystem::temp_directory_path() /
                     ("whisk-draw-" + std::to_string(::getpid()) + "-" + std::to_string(seed));
    std::vector<int> out;
    {
        engine::AppOptions o;
        o.headless = true;
        o.save_path = (dir / "save.db").string();
        o.seed = seed;
        // Destroyed at the end of the block, before its directory is removed.
        engine::App app(o);
        for (int i = 0; i < 200; ++i) {
            app.frame();
            out.push_back(app.engine().frame_draw(4));
        }
        EXPECT_FLOAT_EQ(app.engine().time().delta, engine::kFrameSeconds);  // game time as given
    }
    std::filesystem::remove_all(dir);
    return out;
}

TEST(FrameDraw, AHeadlessRunDrawsEveryChoiceAndTheSameForTheSameSeed) {
    const std::vector<int> first = draws(7);
    EXPECT_EQ(std::set<int>(first.begin(), first.end()), (std::set<int>{0, 1, 2, 3}));
    EXPECT_EQ(draws(7), first);
    EXPECT_NE(draws(8), first);
}

}  // namespace
