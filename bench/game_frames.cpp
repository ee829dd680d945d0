// The game headless as the script runner drives it: one frame of the game scene with the café at
// work (goal: 10,000 times real time or more with its view down, so 1.67 µs a frame at most),
// shown, shown with forty more figures walking in and out of the camera's view that take taps
// only while seen, and down while the player is in the kitchen.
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

// A first start taken to the café at work: the title's start, the opening and the one-time hints
// seen, the game scene with the first dishes in stock and a cat on the floor.
constexpr const char* kToGame = R"(wait 2.1
tap BtnStart
wait 1
set Story[0] 1
set MyHelp 1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1
set Menu_Btn 1,1,1,1,1
set Ryouri_Cnt[0] 99
set Kaihatu_Ryouri[14] 1
set Ryouri_Cnt[14] 99
set Neko_Level[4] 1
set N_Seki 4,-1,-1,-1
set CafeOpen 1
call RootManager ScreenChange 2
frames 3
)";

// From there to the kitchen by the tab bar, the café view down and its floor at work.
constexpr const char* kToKitchen = R"(tap Btn_Menu_Cafe
wait 0.6
tap Btn_Menu2
wait 1.2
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

// The game scene reached by a script, or the reason it was not.
std::string to_game(engine::App& app, bool kitchen) {
    std::istringstream script(std::string(kToGame) + (kitchen ? kToKitchen : ""));
    std::ostringstream out, err;
    if (engine::ScriptRunner(app, out, err).run(script, "to the game") != 0 ||
        app.engine().scene_name() != "Game")
        return "the game scene was not reached: " + err.str();
    return "";
}

// With the café shown, figures strolling or not; and with the player in the kitchen, as a long
// scripted run has it most of the time, the café serving on with its view down (the goal's case).
void BM_GameSceneFrame(benchmark::State& state) {
    engine::AppOptions o;
    o.headless = true;
    o.save_path = ":memory:";
    o.first_scene = whisk::first_scene();
    engine::App app(o);
    whisk::install(app, "/dev/null");
    app.engine().load_scene_now(o.first_scene);
    if (const std::string error = to_game(app, state.range(1) != 0); !error.empty()) {
        state.SkipWithError(error.c_str());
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
    ->ArgNames({"figures", "in_kitchen"})
    ->Args({0, 0})
    ->Args({40, 0})
    ->Args({0, 1})
    ->Repetitions(5)
    ->ReportAggregatesOnly();

}  // namespace
