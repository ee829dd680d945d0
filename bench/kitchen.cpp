// The kitchen's frames: the game scene with the kitchen closed; the cooking screen with all eight
// slots cooking (the timer pass and the countdowns of every slot); and the worst case of the
// finger's sweep, a finger sliding over a counter of 24 tokens that the open recipe list covers,
// so that every step of its path is hit tested and nothing is picked up, beside the same finger
// away from the tokens.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/audio/audio.hpp"
#include "engine/clock.hpp"
#include "engine/engine.hpp"
#include "engine/store.hpp"
#include "game/catalogue/DateLoad.hpp"
#include "game/shell/Scenes.hpp"
#include "game/state/DateManager.hpp"
#include "game/state/Sounds.hpp"
#include "game/state/WallTime.hpp"

namespace {

using whisk::DateManager;

class Kitchen {
  public:
    Kitchen() : clock_(new engine::ManualClock(engine::ticks_from_civil({2026, 12, 22, 9}))) {
        eng_ = std::make_unique<engine::Engine>(std::make_unique<engine::MemoryStore>(),
                                                std::unique_ptr<engine::WallClock>(clock_));
        whisk::Sounds::Syoki_Set(clips_);
        DateManager::Start_Values();
        whisk::register_scenes(*eng_, audio_, clips_);
        // The state holder loads the state it created half a second after it starts.
        eng_->create("RootManager").add<DateManager>().Data_syoki();
        eng_->load_scene_now("Game");
        for (int i = 0; i < 60; ++i) frame();
    }
    ~Kitchen() { DateManager::Start_Values(); }
    engine::Engine& eng() { return *eng_; }
    void frame() {
        clock_->advance(1.0 / 60);
        eng_->step(1.f / 60);
        eng_->input().end_frame();
    }
    void open() {
        eng_->find("CookManager")->send("Main_Open");
        frame();
        frame();
    }

  private:
    engine::ManualClock* clock_;
    std::unique_ptr<engine::Engine> eng_;
    engine::Audio audio_ = engine::Audio::silent();
    engine::ClipBank clips_;
};

void BM_EightSlotsCooking(benchmark::State& state) {
    Kitchen k;
    const std::string now = whisk::WallTime::Stamp(k.eng().now_ticks());
    for (size_t e = 0; e < 8; ++e) {
        DateManager::Kigu_Level[e] = 1;
        DateManager::Kigu_Jyoutai[e] = 1;
        // Each equipment's longest dish, so that nothing comes out while it is measured.
        DateManager::Kigu_Ryouri[e] = whisk::DateLoad::Kigu_Kaihatu_All[e].back();
        DateManager::Kigu_Time[e] = now;
    }
    k.open();
    for (auto _ : state) k.frame();
}
BENCHMARK(BM_EightSlotsCooking)->Unit(benchmark::kMicrosecond);

// The finger slides 40 pixels a frame along a line of the recipe list, over the counter's 24
// tokens under it or, for comparison, far from them.
void finger_on_the_list(benchmark::State& state, bool over_tokens) {
    Kitchen k;
    DateManager::Kigu_Jyoutai[0] = 2;
    DateManager::Kigu_Ryouri[0] = 0;
    DateManager::Kigu_Ryouri_Cnt[0] = 24;
    k.open();
    k.eng().find("CookMainManagaer")->send("Btn_Cook_Start");
    k.frame();
    const engine::Vec3 tokens = k.eng().find("RyoXY0")->transform().position();
    const engine::Vec2 at = over_tokens ? engine::Vec2{tokens.x, tokens.y} : engine::Vec2{300, 100};
    engine::Input& input = k.eng().input();
    input.pointer_down({at.x - 60, at.y});
    k.frame();
    float x = -60, step = 40;
    for (auto _ : state) {
        if (x + step > 60 || x + step < -60) step = -step;
        x += step;
        input.pointer_move({at.x + x, at.y});
        k.frame();
    }
    input.pointer_up({at.x + x, at.y});
    k.frame();
    state.counters["picked_up"] = 24 - DateManager::Kigu_Ryouri_Cnt[0];
}

void BM_SweepOverCoveredTokens(benchmark::State& state) {
    finger_on_the_list(state, true);
}
BENCHMARK(BM_SweepOverCoveredTokens)->Unit(benchmark::kMicrosecond);

void BM_FingerAwayFromTheTokens(benchmark::State& state) {
    finger_on_the_list(state, false);
}
BENCHMARK(BM_FingerAwayFromTheTokens)->Unit(benchmark::kMicrosecond);

void BM_ClosedKitchen(benchmark::State& state) {
    Kitchen k;
    for (auto _ : state) k.frame();
}
BENCHMARK(BM_ClosedKitchen)->Unit(benchmark::kMicrosecond);

}  // namespace
