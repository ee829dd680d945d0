#pragma once
// Tweens: an object's position, scale, turn or alpha, or any float, carried to a target over
// game time along an easing curve.
//
//   auto& tw = engine::tweens(engine());
//   // Walk to the seat, then call CompleteHandler(3) on the walker.
//   tw.move_to(object(), seat, {.duration = d / speed, .complete_op = "CompleteHandler",
//                               .complete_arg = 3});
//   // Pulse for ever, by names kept on the component.
//   tw.scale_to(object(), {1.2f, 1.2f}, {.duration = 0.5f, .ease = easetype_string,
//                                        .loop = loop_string});
//   // Fade in, then out again.
//   tw.value(object(), 0, 1, [this](float a) { SetValue(a); },
//            {.duration = 0.5f, .on_complete = [this] { FadeOut(); }});
//
// The rules:
// - A cycle takes `duration` seconds after `delay` (the delay comes once, before the first
//   cycle). Start values are read when the first cycle begins, so a tween starts from wherever
//   its object stands then. A tween made during a frame first moves with the next frame.
// - After every cycle the tween calls `on_complete`, then sends `complete_op` with
//   `complete_arg` to `complete_target` (the animated object when null; an inactive object or one
//   without the operation ignores it, as with GameObject::send).
// - Time is never lost at a joint: a cycle that ends mid-frame hands the rest of the frame to
//   the next cycle, and a tween started from a completion (the function or the operation) begins
//   with that rest already run.
// - A zero duration completes at once: at the call, when there is no delay.
// - A new move, scale, turn or fade of an object replaces the one running on it (kill without
//   completion). Value tweens animate whatever their function sets, so they never replace each
//   other.
// - A tween dies with its object, without completing. It waits while its object is inactive, so
//   its completion does not reach an object that would ignore it.
// - An unknown easing or loop name fails the call: it logs the name and returns an empty Tween.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "engine/math.hpp"
#include "engine/object.hpp"
#include "engine/tween/alpha_target.hpp"
#include "engine/tween/ease.hpp"
#include "engine/tween/hermite.hpp"
#include "engine/value.hpp"

namespace engine {

enum class TweenKind { move, scale, rotate, alpha, value };

// Straight segments between the way-points, or a smooth curve through them (Catmull-Rom).
enum class PathShape { straight, curve };

struct TweenOptions {
    float duration = 1;  // seconds per cycle
    float delay = 0;     // seconds before the first cycle
    Named<Ease> ease = Ease::linear;
    Named<Loop> loop = Loop::none;
    int loops = -1;  // cycles to play when it loops, negative for ever; at least one plays
    std::function<void()> on_complete;
    std::string complete_op;
    Value complete_arg;
    GameObject* complete_target = nullptr;
};

class Tweens;
namespace detail {
class TweenMotion;
}  // namespace detail

// A handle to a tween. Empty when the call failed; a finished or killed tween's handle stays
// true but no longer runs.
class Tween {
  public:
    Tween() = default;
    explicit operator bool() const { return id_ != 0; }
    bool running() const;
    void kill();
    void pause();
    void play();

  private:
    friend class Tweens;
    Tween(Tweens* owner, uint64_t id) : owner_(owner), id_(id) {}
    Tweens* owner_ = nullptr;
    uint64_t id_ = 0;
};

class Tweens : public System {
  public:
    explicit Tweens(Engine& engine);
    ~Tweens() override;
    Tweens(const Tweens&) = delete;
    Tweens& operator=(const Tweens&) = delete;

    // To a world or a local position.
    Tween move_to(GameObject& target, Vec3 position, const TweenOptions& options = {});
    Tween move_local_to(GameObject& target, Vec3 position, const TweenOptions& options = {});
    // Through way-points at an even speed, from where the object stands. With an incremental
    // loop each cycle goes on by the path's whole offset.
    Tween move_path(GameObject& target, std::vector<Vec3> points, const TweenOptions& options = {},
                    PathShape shape = PathShape::straight);
    Tween move_local_path(GameObject& target, std::vector<Vec3> points,
                          const TweenOptions& options = {}, PathShape shape = PathShape::straight);
    Tween scale_to(GameObject& target, Vec2 scale, const TweenOptions& options = {});
    // To an angle about z in degrees (world or local), the short way round.
    Tween rotate_to(GameObject& target, float degrees, const TweenOptions& options = {});
    Tween rotate_local_to(GameObject& target, float degrees, const TweenOptions& options = {});
    // Every AlphaTarget component of the object, each from its own alpha.
    Tween alpha_to(GameObject& target, float alpha, const TweenOptions& options = {});
    // A float from `from` to `to`, given to on_step at every step; it lives as long as `owner`.
    Tween value(GameObject& owner, float from, float to, std::function<void(float)> on_step,
                const TweenOptions& options = {});

    // By object: every tween on it, or those of one kind. Kill drops them without completion.
    void kill(const GameObject& target);
    void kill(const GameObject& target, TweenKind kind);
    void pause(const GameObject& target);
    void play(const GameObject& target);
    // Tweens still to finish (paused ones too): on the object, or of one kind on it.
    bool running(const GameObject& target) const;
    bool running(const GameObject& target, TweenKind kind) const;
    size_t count() const;

    void step(Engine& engine) override;

  private:
    friend class Tween;
    struct Entry;

    Tween start(GameObject& target, TweenKind kind, std::unique_ptr<detail::TweenMotion> motion,
                const TweenOptions& options);
    void advance(Entry& e, float dt);
    void complete_cycle(Entry& e, float rest);
    bool live(const Entry& e) const;
    Entry* find(uint64_t id) const;

    Engine& engine_;
    std::vector<std::unique_ptr<Entry>> entries_;
    uint64_t next_id_ = 1;
    std::optional<float> carry_;  // the rest of the frame, while completions run
};

// The engine's tween system, added to it on first use.
Tweens& tweens(Engine& engine);

}  // namespace engine
