#pragma once
// Work handed back to the main thread. A worker thread (the advert network, an HTTP request)
// posts what must touch the game; the engine runs it at a fixed point of the frame, after the
// systems and before the delayed calls, and drops it when its owner has been destroyed by then.
// The owner is taken on the main thread when the work starts, as a weak handle:
//
//   std::weak_ptr<engine::Component> owner = weak_from_this();
//   std::thread([queue = engine().shared_main_queue(), owner] {
//       std::string body = slow_download();
//       queue->post(owner, [owner, body] { /* on the main thread; the owner is alive */ });
//   }).detach();
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace engine {

class Component;

class MainQueue {
  public:
    // From any thread.
    void post(std::weak_ptr<Component> owner, std::function<void()> fn);
    // On the main thread: everything posted so far whose owner still lives, in posting order.
    // Work posted while this runs waits for the next frame.
    void run();
    size_t waiting() const;

  private:
    struct Entry {
        std::weak_ptr<Component> owner;
        std::function<void()> fn;
    };
    mutable std::mutex mutex_;
    std::vector<Entry> entries_;
};

}  // namespace engine
