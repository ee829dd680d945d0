// The machinery of the engine's core at a glance: a component with a per-frame count, a delayed
// call, a routine, an operation by name, a scene change and a save at each pause.
#include <string>

#include "demo/demo.hpp"
#include "engine/app.hpp"
#include "engine/log.hpp"

namespace demo {
namespace {

class FrameCounter : public engine::Component {
  public:
    int frames = 0;

    FrameCounter() {
        answer("Next", &FrameCounter::Next);
        answer("Add", &FrameCounter::Add);
    }

    void Next() { engine().load_scene(engine().scene_name() == "Demo" ? "Demo2" : "Demo"); }
    void Add(int n) { frames += n; }

  protected:
    void start() override {
        invoke(1.f, [] { engine::log("demo: one second of game time"); });
        start_routine(two_seconds());
    }
    void update() override { ++frames; }
    void on_application_pause(bool paused) override {
        if (!paused) return;
        auto& store = engine().store();
        store.set_int("demo.frames", frames);
        store.set_string("demo.clock", engine::format_iso(engine().now_ticks()));
        store.set_string("demo.scene", engine().scene_name());
        store.flush();
    }

  private:
    engine::Routine two_seconds() {
        co_await engine::seconds(2.f);
        engine::log("demo: two seconds, frame ", frames);
    }
};

}  // namespace

void build_core(engine::Engine& eng) {
    auto& counter = eng.create("Counter");
    counter.add<FrameCounter>();
    counter.create_child("Kao").create_child("Kuti");
}

void install(engine::App& app) {
    install_showcase(app);
    app.engine().register_scene("Demo2", build_core);
}

}  // namespace demo
