#pragma once
// The engine context: scenes, objects, time, routines and delayed calls, the store, the wall
// clock, randomness, the device, input and the runner's commands. One frame, as step() runs it:
//   1. start   – components enabled since the last frame get start()
//   2. update  – every enabled component of an active object
//   3. systems – registered systems (tweens, ...) step with the frame's time
//   4. timers  – work handed back by worker threads (MainQueue), delayed calls that are due,
//                then routines that are ready
//   5. late    – late_update()
//   6. end     – deferred destruction, then a requested scene load
// Drawing follows, by the app.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/clock.hpp"
#include "engine/device.hpp"
#include "engine/input.hpp"
#include "engine/main_queue.hpp"
#include "engine/object.hpp"
#include "engine/random.hpp"
#include "engine/routine.hpp"
#include "engine/store.hpp"

namespace engine {

struct Time {
    float delta = 0;           // game time of this frame (scaled)
    float unscaled_delta = 0;  // real time of this frame
    float scale = 1;           // the debug menu changes it
    double time = 0;           // game time since start
    double unscaled_time = 0;
    uint64_t frame = 0;
    // The frame's length as the device measured it, scaled: what the frame-duration draws read.
    // A window's frames vary; a headless run's are given (see App::frame).
    float measured = 0;
};

// Something that steps once a frame after the updates, such as the tween system.
class System {
  public:
    virtual ~System() = default;
    virtual void step(Engine& engine) = 0;
};

using SceneBuilder = std::function<void(Engine&)>;
using TemplateBuilder = std::function<std::shared_ptr<GameObject>(Engine&)>;

class Engine {
  public:
    explicit Engine(std::unique_ptr<KeyValueStore> store = nullptr,
                    std::unique_ptr<WallClock> clock = nullptr);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine of the running game, for code that has no object at hand.
    static Engine& current();

    // ---- frames ----
    // One frame of the given real length; `measured` is its length as the device saw it
    // (the same when not given).
    void step(float unscaled_delta, float measured = -1);
    const Time& time() const { return time_; }
    void set_time_scale(float s) { time_.scale = s < 0 ? 0 : s; }

    // ---- scenes ----
    void register_scene(std::string name, SceneBuilder builder);
    bool has_scene(std::string_view name) const;
    std::vector<std::string> scene_names() const;
    // Loads a scene at the end of the frame; false for an unknown name.
    bool load_scene(std::string_view name);
    // Loads at once, outside a frame: for start-up and tests.
    bool load_scene_now(std::string_view name);
    const std::string& scene_name() const { return scene_name_; }
    // How many scenes were loaded so far: a new count tells that a new scene was built.
    uint64_t scene_count() const { return scene_count_; }

    // ---- objects ----
    // A new top-level object of the current scene.
    GameObject& create(std::string name);
    GameObject& add(std::shared_ptr<GameObject> object);
    // Active objects of the loaded scenes, searched from the top.
    GameObject* find(std::string_view name) const;
    GameObject* find_with_tag(std::string_view tag) const;
    std::vector<GameObject*> find_all_with_tag(std::string_view tag) const;
    // The object at a path from the top ("Canvas/Panel/BtnStart"), inactive ones included.
    GameObject* find_path(std::string_view path) const;
    template <typename T>
    T* find_component() const;
    template <typename T>
    std::vector<T*> find_components() const;
    // Calls fn on every object of the loaded scenes, depth first, inactive ones included.
    void each_object(const std::function<void(GameObject&)>& fn) const;
    GameObject& scene_root() { return *scene_root_; }
    GameObject& persistent_root() { return *persistent_root_; }

    // ---- templates ----
    void register_template(std::string name, TemplateBuilder builder);
    bool has_template(std::string_view name) const;
    std::vector<std::string> template_names() const;
    // Builds a template's object tree under the parent (the scene's top when null).
    GameObject* instantiate(std::string_view name, GameObject* parent = nullptr);

    // ---- systems ----
    template <typename T, typename... Args>
    T& add_system(Args&&... args);
    template <typename T>
    T* system() const;

    // ---- the application ----
    void notify_pause(bool paused);
    void notify_quit();
    // Between a pause notification and the resume that follows it.
    bool in_background() const { return in_background_; }

    KeyValueStore& store() { return *store_; }
    void set_store(std::unique_ptr<KeyValueStore> store) { store_ = std::move(store); }
    WallClock& clock() { return *clock_; }
    int64_t now_ticks() const { return clock_->now_ticks(); }
    void set_clock(std::unique_ptr<WallClock> clock) { clock_ = std::move(clock); }
    Random& random() { return random_; }
    // The last frame's duration x 100,000,000 modulo n.
    int frame_draw(int n) const { return Random::frame_draw(time_.measured, n); }
    Device& device() { return *device_; }
    void set_device(std::unique_ptr<Device> d) { device_ = std::move(d); }
    Input& input() { return input_; }
    // Where worker threads hand their results back (engine/main_queue.hpp). A worker keeps the
    // shared handle, so that a late post after the engine has gone is simply never run.
    MainQueue& main_queue() { return *main_queue_; }
    std::shared_ptr<MainQueue> shared_main_queue() const { return main_queue_; }

    // ---- routines and delayed calls (through Component) ----
    void start_routine(Component& owner, Routine routine);
    void stop_routines(const Component& owner);
    void add_invoke(Component& owner, float seconds, std::function<void()> fn);
    void cancel_invokes(const Component& owner);
    size_t routine_count() const { return routines_.size(); }

  private:
    friend class GameObject;
    friend class Component;

    struct RoutineEntry {
        std::weak_ptr<Component> owner;
        Routine routine;
        uint64_t started_frame;
    };
    struct InvokeEntry {
        std::weak_ptr<Component> owner;
        double due;
        uint64_t order;
        std::function<void()> fn;
    };

    void register_component(Component& c);
    void mark_live(const Component& c);
    void queue_destroy(GameObject& o);
    void queue_destroy(Component& c);
    void run_starts();
    void run_invokes();
    void run_routines();
    void end_of_frame();
    void destroy_now(GameObject& o);
    void destroy_component_now(Component& c);
    void switch_scene(const std::string& name);
    void compact_registry();
    template <typename Fn>
    void each_live(uint8_t without_hook, Fn&& fn);

    Time time_;
    std::unique_ptr<KeyValueStore> store_;
    std::unique_ptr<WallClock> clock_;
    std::unique_ptr<Device> device_;
    Random random_;
    Input input_;
    std::shared_ptr<MainQueue> main_queue_ = std::make_shared<MainQueue>();

    std::shared_ptr<GameObject> scene_root_;
    std::shared_ptr<GameObject> persistent_root_;
    std::string scene_name_;
    uint64_t scene_count_ = 0;
    std::string pending_scene_;
    std::map<std::string, SceneBuilder, std::less<>> scenes_;
    std::map<std::string, TemplateBuilder, std::less<>> templates_;
    std::vector<std::unique_ptr<System>> systems_;

    struct LiveComponent {
        std::weak_ptr<Component> ref;
        Component* raw;  // read only while ref has not expired
    };
    std::vector<LiveComponent> components_;  // live components, in creation order
    // Beside each of them, a byte: the hooks it is known not to override (Component::quiet_)
    // and kLive while it is enabled on an active object (Component::live_enabled_), so that a
    // frame passes over the many quiet or hidden components reading these bytes alone.
    static constexpr uint8_t kLive = 4;
    std::vector<uint8_t> component_flags_;
    std::vector<std::weak_ptr<Component>> to_start_;
    std::vector<std::weak_ptr<GameObject>> doomed_objects_;
    std::vector<std::weak_ptr<Component>> doomed_components_;
    std::vector<RoutineEntry> routines_;
    std::vector<InvokeEntry> invokes_;
    uint64_t invoke_order_ = 0;
    bool registry_dirty_ = false;
    bool in_background_ = false;
};

template <typename T>
T* Engine::find_component() const {
    for (const auto* root : {scene_root_.get(), persistent_root_.get()}) {
        for (const auto& top : root->children()) {
            if (auto* t = top->template get_in_children<T>()) return t;
        }
    }
    return nullptr;
}

template <typename T>
std::vector<T*> Engine::find_components() const {
    std::vector<T*> out;
    for (const auto* root : {scene_root_.get(), persistent_root_.get()}) {
        for (const auto& top : root->children()) {
            for (T* t : top->template get_all_in_children<T>()) out.push_back(t);
        }
    }
    return out;
}

template <typename T, typename... Args>
T& Engine::add_system(Args&&... args) {
    auto s = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *s;
    systems_.push_back(std::move(s));
    return ref;
}

template <typename T>
T* Engine::system() const {
    for (const auto& s : systems_) {
        if (auto* t = dynamic_cast<T*>(s.get())) return t;
    }
    return nullptr;
}

}  // namespace engine
