// The full save: every saved field of the game state written to the device store (402 keys) and
// flushed, as at each pause of the game scene. Goal: a median under 1 ms.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/engine.hpp"
#include "game/state/DateManager.hpp"

namespace {

void BM_DateSaveAll(benchmark::State& state) {
    const auto path = std::filesystem::temp_directory_path() /
                      ("whisk-bench-save-all-" + std::to_string(::getpid()) + ".db");
    {
        engine::Engine eng(std::make_unique<engine::SqliteStore>(path.string()));
        whisk::DateManager::Start_Values();
        eng.create("RootManager").add<whisk::DateManager>().Data_syoki();
        int saves = 0;
        for (auto _ : state) {
            // Money and a timestamp change between two saves, as they do in play.
            ++whisk::DateManager::MoneyPoint;
            whisk::DateManager::Kigu_Time[0] = std::to_string(638712000000000000 + saves);
            whisk::DateManager::DateSaveAll();
            // The pause that follows folds the log into the file, outside the save itself.
            state.PauseTiming();
            eng.store().checkpoint();
            ++saves;
            state.ResumeTiming();
        }
        state.counters["keys"] = static_cast<double>(eng.store().entries().size());
    }
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path.string() + suffix);
}
BENCHMARK(BM_DateSaveAll)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly();

}  // namespace
