// The game headless as the script runner drives it: one frame of the game scene (goal: 10,000
// times real time or more, so 1.67 µs a frame at most), as the room stands and with figures
// walking about that take taps only while the camera shows them, as the café's guests, cats
// and coins will.
#include <benchmark/benchmark.h>

#include <cmath>
#include <sstream>
#include <string>

#include "engine/app.hpp"
#include "engine/gfx/sprite_renderer.hpp"
#include "engine/pointer_hit.hpp"
#include "game/game.hpp"
#include "game/ui/IsRendered.hpp"

namespace {

// A first start taken to the café: the title's start, the opening seen, the game scene.
constexpr const char* kToGame = R"(wait 2.1
tap BtnStart
wait 1
set Story[0] 1
call RootManager ScreenChange 2
frames 3
)";

// Strolls to and fro across the room, in and out of the camera's view.
class Stroll : public engine::Component {
  public:
    explicit Stroll(float phase) : phase_(phase) {}

  protected:
    void update() override {
        phase_ += engine().time().delta;
        transform().local_position.x = 5 * std::sin(phase_);
    }

  private:
    float phase_;
};

void BM_GameSceneFrame(benchmark::State& state) {
    engine::AppOptions o;
    o.headless = true;
    o.save_path = ":memory:";
    o.first_scene = whisk::first_scene();
    engine::App app(o);
    whisk::install(app, "/dev/null");
    app.engine().load_scene_now(o.first_scene);
    std::istringstream script(kToGame);
    std::ostringstream out, err;
    if (engine::ScriptRunner(app, out, err).run(script, "to the game") != 0 ||
        app.engine().scene_name() != "Game") {
        state.SkipWithError(("the game scene was not reached: " + err.str()).c_str());
        return;
    }
    auto look = engine::Sprite::whole(engine::Texture::make(engine::Image(80, 80)));
    for (int i = 0; i < state.range(0); ++i) {
        engine::GameObject& f = app.engine().create("Figure" + std::to_string(i));
        f.transform().local_position = {0, float(i % 10) - 5, 0};
        f.add<engine::SpriteRenderer>(look);
        f.add<engine::BoxHitArea>();
        f.add<whisk::IsRendered>();
        f.add<Stroll>(float(i));
    }
    app.frame();
    for (auto _ : state) app.frame();
    state.counters["x_real_time"] = benchmark::Counter(
        double(state.iterations()) * engine::kFrameSeconds, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_GameSceneFrame)
    ->ArgName("figures")
    ->Arg(0)
    ->Arg(40)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

}  // namespace
