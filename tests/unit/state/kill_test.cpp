#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>

#include "engine/audio/audio.hpp"
#include "engine/engine.hpp"
#include "engine/store.hpp"
#include "game/shell/Scenes.hpp"
#include "game/state/DateManager.hpp"
#include "support/child.hpp"

namespace {

namespace fs = std::filesystem;
using whisk::DateManager;

// Element i of a number field in generation gen, within the field's range: the generation
// itself where the range starts at 0 and is wide, as for money.
int in_generation(const DateManager::Field& f, size_t i, int gen) {
    const DateManager::Range& r = *f.range_at(i);
    return static_cast<int>(r.min + gen % (r.max - r.min + 1));
}

// Every saved field set to one generation.
void set_generation(int gen) {
    for (const auto& f : DateManager::Saved_Fields()) {
        std::visit(
            [&](auto* p) {
                using T = std::remove_pointer_t<decltype(p)>;
                if constexpr (std::is_same_v<T, int>)
                    *p = in_generation(f, 0, gen);
                else if constexpr (std::is_same_v<T, std::string>)
                    *p = std::to_string(gen);
                else if constexpr (std::is_same_v<T, std::vector<int>>)
                    for (size_t i = 0; i < p->size(); ++i) (*p)[i] = in_generation(f, i, gen);
                else if constexpr (std::is_same_v<T, std::vector<std::string>>)
                    p->assign(p->size(), std::to_string(gen));
            },
            f.ref);
    }
}

// The generation every loaded field holds, or -1 when they disagree.
int loaded_generation() {
    int gen = DateManager::MoneyPoint;
    bool same = true;
    for (const auto& f : DateManager::Saved_Fields()) {
        if (f.name == "Ver_save") continue;  // always loads as the current version
        // The café clock's save stamps the part-timer's moment.
        if (f.name == "Baito_Time") continue;
        std::visit(
            [&](auto* p) {
                using T = std::remove_pointer_t<decltype(p)>;
                if constexpr (std::is_same_v<T, int>)
                    same = same && *p == in_generation(f, 0, gen);
                else if constexpr (std::is_same_v<T, std::string>)
                    same = same && *p == std::to_string(gen);
                else if constexpr (std::is_same_v<T, std::vector<int>>)
                    for (size_t i = 0; i < p->size(); ++i)
                        same = same && (*p)[i] == in_generation(f, i, gen);
                else if constexpr (std::is_same_v<T, std::vector<std::string>>)
                    for (const auto& v : *p) same = same && v == std::to_string(gen);
            },
            f.ref);
    }
    return same ? gen : -1;
}

// The game in the child: the title's start creates the state, the game scene saves it at every
// pause. Once a second generation is saved it tells the parent, then saves generation after
// generation until it is killed, so every kill lands among the saves however busy the machine.
[[noreturn]] void run_child(const std::string& path, const test_support::Child::Ready& ready) {
    engine::Engine eng(std::make_unique<engine::SqliteStore>(path),
                       std::make_unique<engine::ManualClock>(0));
    engine::Audio audio = engine::Audio::silent();
    engine::ClipBank clips;
    DateManager::Start_Values();
    whisk::register_scenes(eng, audio, clips);
    eng.load_scene_now("Title");
    eng.step(1.f / 60);
    eng.find("TitleManager")->send("BtnStart");
    while (!DateManager::LoadCheck) eng.step(1.f / 60);
    eng.load_scene_now("Game");
    // Pauses only: a resume first settles the time away, which changes what it then saves.
    for (int gen = 1;; ++gen) {
        set_generation(gen);
        eng.notify_pause(true);
        eng.step(1.f / 60);
        if (gen == 2) ready();
    }
}

TEST(KilledWhileSaving, TheStoreHoldsOneWholeSave) {
    std::mt19937 rng(20261222);
    for (int round = 0; round < 16; ++round) {
        const fs::path dir =
            fs::temp_directory_path() /
            ("whisk-kill-" + std::to_string(::getpid()) + "-" + std::to_string(round));
        fs::create_directories(dir);
        const std::string path = (dir / "save.db").string();
        test_support::Child child(
            [&](const test_support::Child::Ready& ready) { run_child(path, ready); });
        ASSERT_TRUE(child.wait_ready());
        child.kill_after(std::chrono::microseconds(rng() % 30000));

        {
            engine::Engine eng(std::make_unique<engine::SqliteStore>(path));
            DateManager::Start_Values();
            EXPECT_EQ(eng.store().get_int("flg"), 1);
            auto& root = eng.create("RootManager").add<DateManager>();
            root.data_load();
            const int gen = loaded_generation();
            EXPECT_GE(gen, 2) << "round " << round << ": the fields hold different saves";
        }
        fs::remove_all(dir);
    }
}

}  // namespace
