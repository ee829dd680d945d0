#pragma once
// Routines: C++20 coroutines owned by a component, resumed once a frame after the updates.
//
//   engine::Routine Fade::run() {
//       co_await engine::seconds(0.5f);
//       while (alpha < 1) { alpha += engine().time().delta; co_await engine::next_frame(); }
//   }
//   start_routine(run());
//
// A routine ends with its owner: when the component is destroyed or its object is deactivated.
// Keep temporaries with owning members out of co_await expressions: GCC 12 destroys them twice.
#include <coroutine>
#include <functional>
#include <utility>

namespace engine {

class Routine {
  public:
    struct promise_type {
        enum class Wait { None, Frame, Seconds, RealSeconds, Until };
        Wait wait = Wait::None;
        double until_time = 0;
        std::function<bool()> until;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            reset();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { reset(); }

    bool done() const { return !h_ || h_.done(); }
    Handle handle() const { return h_; }

  private:
    void reset() {
        if (h_) h_.destroy();
        h_ = {};
    }
    Handle h_;
};

namespace detail {
// The running engine's game time (or real time), for the waits' deadlines.
double routine_now(bool real);

struct FrameAwaiter {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = Routine::promise_type::Wait::Frame;
    }
    void await_resume() const noexcept {}
};

struct SecondsAwaiter {
    float seconds;
    bool real;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        auto& p = h.promise();
        p.wait =
            real ? Routine::promise_type::Wait::RealSeconds : Routine::promise_type::Wait::Seconds;
        p.until_time = routine_now(real) + seconds;
    }
    void await_resume() const noexcept {}
};

template <typename F>
struct UntilAwaiter {
    F* condition;  // the caller's named condition, alive in the routine's frame
    bool await_ready() const { return (*condition)(); }
    void await_suspend(Routine::Handle h) const {
        h.promise().wait = Routine::promise_type::Wait::Until;
        F* c = condition;
        h.promise().until = [c] { return (*c)(); };
    }
    void await_resume() const noexcept {}
};
}  // namespace detail

// Waits until the next frame.
inline detail::FrameAwaiter next_frame() {
    return {};
}
// Waits the given seconds of game time (scaled by the time scale).
inline detail::SecondsAwaiter seconds(float s) {
    return {s, false};
}
// Waits the given seconds of real time.
inline detail::SecondsAwaiter real_seconds(float s) {
    return {s, true};
}
// Waits, checking once a frame, until the condition holds. The condition is a named callable
// that lives in the routine:
//
//   auto box_free = [this] { return !box_->showing(); };
//   co_await engine::until(box_free);
//
// GCC 12 destroys a temporary written inside a co_await expression twice, so a lambda written in
// place (with captures that own something) would be freed twice; an rvalue is refused here.
template <typename F>
detail::UntilAwaiter<F> until(F& condition) {
    return {&condition};
}
template <typename F>
void until(const F&& condition) = delete;

}  // namespace engine
