// The engine core's costs: a flush of a full save's worth of changed keys, and one frame of a
// scene with 1,000 objects.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/engine.hpp"

namespace {

void BM_Flush400ChangedKeys(benchmark::State& state) {
    auto path = std::filesystem::temp_directory_path() /
                ("whisk-bench-" + std::to_string(::getpid()) + ".db");
    {
        engine::SqliteStore store(path.string());
        int gen = 0;
        for (auto _ : state) {
            state.PauseTiming();
            ++gen;
            for (int i = 0; i < 400; ++i) store.set_int("key" + std::to_string(i), gen * 1000 + i);
            state.ResumeTiming();
            store.flush();
            // A pause folds the log into the file; keep it out of the timed part, as the game does.
            state.PauseTiming();
            if (gen % 50 == 0) store.checkpoint();
            state.ResumeTiming();
        }
    }
    for (const char* suffix : {"", "-wal", "-shm"}) {
        std::filesystem::remove(path.string() + suffix);
    }
}
BENCHMARK(BM_Flush400ChangedKeys)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

class Mover : public engine::Component {
  protected:
    void update() override {
        auto& p = transform().local_position;
        p.x += engine().time().delta;
        if (p.x > 10) p.x = 0;
    }
};

void BM_UpdateSceneOf1000Objects(benchmark::State& state) {
    engine::Engine eng;
    for (int i = 0; i < 100; ++i) {
        auto& group = eng.create("Group" + std::to_string(i));
        group.add<Mover>();
        for (int j = 0; j < 9; ++j) group.create_child("Item" + std::to_string(j)).add<Mover>();
    }
    eng.step(1.f / 60);
    for (auto _ : state) eng.step(1.f / 60);
}
BENCHMARK(BM_UpdateSceneOf1000Objects)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

}  // namespace
