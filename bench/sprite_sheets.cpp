// Start-up cost of the sprite sheets: drawing them from their sources on a first start, and
// reading them back from the cache on later starts; each for the title's sheet alone (what the
// title waits for) and for every sheet (built ahead on worker threads).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "game/ui/SpriteSheets.hpp"
#include "game/ui/SpriteSources.hpp"

namespace fs = std::filesystem;

namespace {

const fs::path& cache_dir() {
    static const fs::path dir = [] {
        fs::path d = fs::temp_directory_path() / "whisk_bench_sprite_cache";
        fs::remove_all(d);
        whisk::SpriteSheets(d.string()).build_all();
        return d;
    }();
    return dir;
}

void report(benchmark::State& state, whisk::SpriteSheets& sheets) {
    state.counters["texture_MB"] = double(sheets.texture_bytes()) / (1 << 20);
}

void BM_FirstStartTitleSheet(benchmark::State& state) {
    for (auto _ : state) {
        whisk::SpriteSheets sheets;
        benchmark::DoNotOptimize(sheets.sheet("Title"));
        state.PauseTiming();
        report(state, sheets);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstStartTitleSheet)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_FirstStartAllSheets(benchmark::State& state) {
    for (auto _ : state) {
        whisk::SpriteSheets sheets;
        sheets.build_all();
        state.PauseTiming();
        report(state, sheets);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstStartAllSheets)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void BM_CachedTitleSheet(benchmark::State& state) {
    const std::string dir = cache_dir().string();
    for (auto _ : state) {
        whisk::SpriteSheets sheets(dir);
        benchmark::DoNotOptimize(sheets.sheet("Title"));
    }
}
BENCHMARK(BM_CachedTitleSheet)->Unit(benchmark::kMillisecond);

void BM_CachedAllSheets(benchmark::State& state) {
    const std::string dir = cache_dir().string();
    for (auto _ : state) {
        whisk::SpriteSheets sheets(dir);
        sheets.build_all();
    }
}
BENCHMARK(BM_CachedAllSheets)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
