// The longest frame of a tour through every scene change the game has (bench/routes/tour.txt):
// goal 50 ms at most. The launch's first frame is given apart (first_frame_ms): in a window it
// also sets up the GPU, whose driver compiles its programs there. A first start on an empty
// per-user data folder (sheets drawn, sounds made) and a later start that finds them kept;
// headless, and in a window when there is a display (under Xvfb: xvfb-run -a
// ./bench_scene_changes), where pictures are decoded and uploaded as they first show.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/app.hpp"
#include "game/game.hpp"

namespace fs = std::filesystem;

namespace {

const fs::path kTour = fs::path(WHISK_BENCH_DIR) / "routes" / "tour.txt";

// A data folder of this process's own; the per-user folder is left alone.
fs::path data_home() {
    static const fs::path home = [] {
        fs::path p = fs::temp_directory_path() / ("whisk-bench-data-" + std::to_string(::getpid()));
        ::setenv("XDG_DATA_HOME", p.c_str(), 1);
        return p;
    }();
    return home;
}

void BM_Tour(benchmark::State& state, bool window, bool first_start) {
    if (window && !std::getenv("DISPLAY")) {
        state.SkipWithError("no display (run under xvfb-run for the window)");
        return;
    }
    const fs::path home = data_home();
    engine::App::FrameTime longest, first;
    for (auto _ : state) {
        state.PauseTiming();
        if (first_start) fs::remove_all(home);
        fs::create_directories(home);
        const fs::path save = home / "tour.db";
        for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(save.string() + suffix);
        state.ResumeTiming();
        engine::AppOptions o;
        o.headless = !window;
        o.save_path = save.string();
        o.language = "en-US";
        o.first_scene = whisk::first_scene();
        {
            engine::App app(o);
            whisk::install(app, "/dev/null");
            app.time_frames();
            if (app.run_script(kTour.string()) != 0) {
                state.SkipWithError("the tour did not run to its end");
                return;
            }
            if (app.longest_frame().seconds > longest.seconds) longest = app.longest_frame();
            if (app.first_frame().seconds > first.seconds) first = app.first_frame();
        }
    }
    state.counters["longest_frame_ms"] = longest.seconds * 1000;
    state.counters["first_frame_ms"] = first.seconds * 1000;
    state.counters["at_frame"] = double(longest.frame);
    state.SetLabel("longest in " + longest.scene);
}

BENCHMARK_CAPTURE(BM_Tour, headless_first_start, false, true)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(BM_Tour, headless_later_start, false, false)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(BM_Tour, window_first_start, true, true)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);
BENCHMARK_CAPTURE(BM_Tour, window_later_start, true, false)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

}  // namespace
