// The café floor's costs: one frame of the game scene with a full café on screen (the frame's
// update and its draw list, as every frame of play has them), without and with the part-timer at
// work (her panel counting down, her figure walking); an hour of the floor with the café view
// down (the clock's step alone, as while the player is in the kitchen); and the longest
// settlement of time away, a thousand steps, which the game scene's start or a resume runs within
// one frame (goal: 2 ms, an eighth of a frame).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/audio/audio.hpp"
#include "engine/clock.hpp"
#include "engine/engine.hpp"
#include "engine/gfx/render.hpp"
#include "engine/store.hpp"
#include "game/cafe/CafeManager.hpp"
#include "game/cafe/CafeTimeManger.hpp"
#include "game/screens/FoodDrinkMangaer.hpp"
#include "game/shell/Scenes.hpp"
#include "game/state/DateManager.hpp"
#include "game/state/Sounds.hpp"
#include "game/ui/MySpriteManager.hpp"
#include "game/ui/SpriteSheets.hpp"

namespace {

using whisk::DateManager;
using D = DateManager;
using T = whisk::CafeTimeManger;

constexpr float kFrame = 1.f / 60;

// A first-run state with four seats, two cats and dishes to last, served as soon as a wait runs
// out so that the seats keep turning over.
void busy_state(engine::Engine& eng) {
    auto& holder = eng.create("RootManager").add<DateManager>();
    holder.set_enabled(false);
    holder.Data_syoki();
    D::My_Chair = {0, 0, 0, 0};
    D::My_Desk = {0, 0, 0, 0};
    D::Kaihatu_Ryouri[1] = 1;
    D::Kaihatu_Ryouri[14] = 1;
    for (int dish : {0, 1, 14}) D::Ryouri_Cnt[static_cast<size_t>(dish)] = 99;
    D::Neko_Level[4] = 5;
    D::Neko_Level[8] = 5;
    D::N_Seki = {4, 8, -1, -1};
    D::My_Ryouri_Auto = true;
    whisk::FoodDrinkMangaer::FoodDrink_huriwake();
    whisk::CafeManager::Cafe_Open_Close();
}

// Keeps the café going for as long as the benchmark runs: stock and the cats' stamina topped up.
void top_up() {
    for (int dish : {0, 1, 14}) D::Ryouri_Cnt[static_cast<size_t>(dish)] = 99;
    D::Neko_Tai_Cnt[4] = D::Neko_Tai_Cnt[8] = 20;
    if (D::N_Seki[0] < 0 || D::N_Seki[1] < 0) D::N_Seki = {4, 8, -1, -1};
}

void BM_FullCafeFrame(benchmark::State& state) {
    whisk::SpriteSheets sheets;
    whisk::MySpriteSheetManager::Use_Sheets(&sheets);
    engine::Engine eng(std::make_unique<engine::MemoryStore>(),
                       std::make_unique<engine::ManualClock>(0));
    D::Start_Values();
    engine::Audio audio = engine::Audio::silent();
    engine::ClipBank clips;
    whisk::Sounds::Syoki_Set(clips);
    whisk::register_scenes(eng, audio, clips);
    busy_state(eng);
    if (state.range(0) == 1) {
        // Hired a moment ago, for as long as the benchmark runs.
        D::CafeLevel = D::Baito_Lv;
        D::Baito_Ugoki = 1;
        D::Baito_Time = std::to_string(eng.now_ticks());
        D::Baito_Time_End = std::to_string(eng.now_ticks() + 420 * engine::kTicksPerSecond);
    }
    eng.load_scene_now("Game");
    engine::FramePainter painter;
    engine::DrawList list;
    // A minute in: four customers at different points of their visits, the cats about.
    for (int i = 0; i < 60 * 60; ++i) {
        eng.step(kFrame);
        eng.input().end_frame();
        top_up();
    }
    painter.paint(eng, list);
    int taken = 0;
    for (auto _ : state) {
        eng.step(kFrame);
        eng.input().end_frame();
        painter.paint(eng, list);
        state.PauseTiming();
        top_up();
        for (int k : T::K_Seki) taken += k >= 0 ? 1 : 0;
        state.ResumeTiming();
    }
    state.counters["items"] = double(list.items.size());
    state.counters["seats_taken"] = double(taken) / double(state.iterations());
    whisk::MySpriteSheetManager::Use_Sheets(nullptr);
    D::Start_Values();
}
BENCHMARK(BM_FullCafeFrame)
    ->ArgName("part_timer")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

void BM_FloorHourViewDown(benchmark::State& state) {
    engine::Engine eng(std::make_unique<engine::MemoryStore>(),
                       std::make_unique<engine::ManualClock>(0));
    D::Start_Values();
    busy_state(eng);
    T& floor = eng.create("CafeTimeManger").add<T>();
    eng.step(0);  // its start places the cats
    double earned = 0;
    for (auto _ : state) {
        const int money = D::MoneyPoint;
        for (int i = 0; i < 60 * 60 * 60; ++i) {
            floor.Floor_Step(kFrame);
            if (i % 600 == 0) top_up();
        }
        earned += D::MoneyPoint - money;
    }
    state.counters["money_an_hour"] = earned / double(state.iterations());
    D::Start_Values();
}
BENCHMARK(BM_FloorHourViewDown)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

void BM_SettleLongestAway(benchmark::State& state) {
    engine::Engine eng(std::make_unique<engine::MemoryStore>(),
                       std::make_unique<engine::ManualClock>(0));
    D::Start_Values();
    busy_state(eng);
    T& floor = eng.create("CafeTimeManger").add<T>();
    eng.step(0);
    auto& clock = static_cast<engine::ManualClock&>(eng.clock());
    int64_t steps = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Enough of everything for a thousand steps, and a shift that outlasts them.
        for (int dish : {0, 1, 14}) D::Ryouri_Cnt[static_cast<size_t>(dish)] = 2000;
        D::Neko_Tai_Cnt[4] = D::Neko_Tai_Cnt[8] = 2000;
        D::N_Seki = {4, 8, -1, -1};
        D::CafeOpen = 1;
        D::KeikaTime = 0;
        D::Baito_Ugoki = 1;
        D::Baito_Time = std::to_string(eng.now_ticks());
        D::Baito_Time_End = std::to_string(eng.now_ticks() + 40000 * engine::kTicksPerSecond);
        const int before = D::Neko_Tai_Cnt[4] + D::Neko_Tai_Cnt[8];
        clock.advance(30100);
        state.ResumeTiming();
        floor.load_date();
        state.PauseTiming();
        steps += before - D::Neko_Tai_Cnt[4] - D::Neko_Tai_Cnt[8];
        state.ResumeTiming();
    }
    state.counters["steps"] = double(steps) / double(state.iterations());
    D::Start_Values();
}
BENCHMARK(BM_SettleLongestAway)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

}  // namespace
