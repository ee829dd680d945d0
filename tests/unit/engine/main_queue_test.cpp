/*
 * Checks when work handed to the main queue runs and when it is dropped. A component writes its
 * own updates into a log, and the posted work writes into the same log, so the order of a frame
 * can be read from it. Each piece of work names an owner by weak pointer, and the queue can be
 * held by shared pointer, so a thread needs no engine to post.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include "engine/engine.hpp"

namespace {

using engine::Component;
using engine::Engine;

// Writes down where in the frame things happen.
class Frame : public Component {
  public:
    explicit Frame(std::vector<std::string>& log) : log_(log) {}
    void update() override { log_.push_back("update"); }
    void late_update() override { log_.push_back("late"); }

  private:
    std::vector<std::string>& log_;
};

TEST(MainQueue, WorkFromAThreadRunsInTheFrameBetweenTheUpdatesAndTheDelayedCalls) {
    Engine eng;
    std::vector<std::string> log;
    auto& frame = eng.create("Frame").add<Frame>(log);
    eng.step(1.f / 60);
    // Even a delay of 0 waits for the next step, so this call shows up in the log behind the
    // posted work.
    frame.invoke(0, [&log] { log.push_back("invoke"); });
    log.clear();
    std::weak_ptr<Component> owner = frame.weak_from_this();
    std::thread worker([queue = eng.shared_main_queue(), owner, &log] {
        queue->post(owner, [&log] { log.push_back("posted"); });
    });
    // Once joined, the worker has finished posting, and the log can be read without a lock.
    worker.join();
    EXPECT_TRUE(log.empty());  // nothing runs on the worker
    eng.step(1.f / 60);
    EXPECT_EQ(log, (std::vector<std::string>{"update", "posted", "invoke", "late"}));
}

TEST(MainQueue, WorkWhoseOwnerIsGoneIsDropped) {
    Engine eng;
    std::vector<std::string> log;
    auto& frame = eng.create("Frame").add<Frame>(log);
    eng.main_queue().post(frame.weak_from_this(), [&log] { log.push_back("posted"); });
    frame.object().destroy();  // gone at the end of this frame, before the queue's next turn
    eng.step(1.f / 60);
    eng.step(1.f / 60);
    EXPECT_TRUE(std::find(log.begin(), log.end(), "posted") == log.end());
    // Dropped work leaves the queue and does not wait for an owner that cannot come back.
    EXPECT_EQ(eng.main_queue().waiting(), 0u);
}

TEST(MainQueue, WorkPostedWhileTheQueueRunsWaitsForTheNextFrame) {
    Engine eng;
    std::vector<std::string> log;
    auto& frame = eng.create("Frame").add<Frame>(log);
    std::weak_ptr<Component> owner = frame.weak_from_this();
    eng.main_queue().post(owner, [&] {
        log.push_back("first");
        eng.main_queue().post(owner, [&log] { log.push_back("second"); });
    });
    eng.step(1.f / 60);
    EXPECT_EQ(std::count(log.begin(), log.end(), "first"), 1);
    // If it ran in the same frame, work that posts itself again would keep the frame from ending.
    EXPECT_EQ(std::count(log.begin(), log.end(), "second"), 0);
    eng.step(1.f / 60);
    EXPECT_EQ(std::count(log.begin(), log.end(), "second"), 1);
}

TEST(MainQueue, APostAfterTheEngineHasGoneIsNeverRun) {
    std::shared_ptr<engine::MainQueue> queue;
    bool ran = false;
    {
        Engine eng;
        // This share keeps the queue alive past the engine, so the late post still has a queue to
        // go to.
        queue = eng.shared_main_queue();
    }
    queue->post({}, [&ran] { ran = true; });
    EXPECT_FALSE(ran);
}

}  // namespace
