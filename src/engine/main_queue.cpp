/*
 * Keeps posted functions in a list under a mutex and runs them for owners that still live.
 */
#include "engine/main_queue.hpp"

#include "engine/object.hpp"

namespace engine {

void MainQueue::post(std::weak_ptr<Component> owner, std::function<void()> fn) {
    std::lock_guard lock(mutex_);
    entries_.push_back({std::move(owner), std::move(fn)});
}

void MainQueue::run() {
    std::vector<Entry> due;
    {
        std::lock_guard lock(mutex_);
        // Taken out here and run without the lock, so that a function may itself post without a
        // deadlock.
        due.swap(entries_);
    }
    for (Entry& e : due) {
        std::shared_ptr<Component> owner = e.owner.lock();
        if (owner && !owner->destroyed()) e.fn();
    }
}

size_t MainQueue::waiting() const {
    std::lock_guard lock(mutex_);
    return entries_.size();
}

}  // namespace engine
