// The simulated advert network's share of a frame: a frame with a banner shown and a rewarded
// advert ready, where nothing happens, and a frame in which an event is raised on the network's
// worker and handed to the main thread's queue (the main thread waits for the worker meanwhile).
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/ads.hpp"
#include "engine/engine.hpp"

namespace {

class Owner : public engine::Component {};

void BM_AdsQuietFrame(benchmark::State& state) {
    engine::Engine eng;
    engine::Ads& ads = engine::Ads::of(eng);
    auto banner =
        ads.banner_view("unit", engine::AdSize::anchored_adaptive(720), engine::AdPosition::Bottom);
    banner->load({});
    banner->show();
    auto rewarded = ads.rewarded("unit");
    rewarded->load({});
    for (int i = 0; i < 120; ++i) eng.step(1.f / 60);
    for (auto _ : state) eng.step(1.f / 60);
}
BENCHMARK(BM_AdsQuietFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly();

void BM_AdsFrameRaisingAnEvent(benchmark::State& state) {
    engine::Engine eng;
    engine::Ads& ads = engine::Ads::of(eng);
    engine::AdNetworkSettings s;
    s.latency_seconds = 0;
    ads.set_settings(s);
    auto& owner = eng.create("Owner").add<Owner>();
    int delivered = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto ad = ads.interstitial("unit");
        ad->on_loaded = [queue = eng.shared_main_queue(), who = owner.weak_from_this(),
                         &delivered] { queue->post(who, [&delivered] { ++delivered; }); };
        ad->load({});
        state.ResumeTiming();
        eng.step(1.f / 60);
    }
    state.counters["delivered"] = delivered;
}
BENCHMARK(BM_AdsFrameRaisingAnEvent)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

}  // namespace
