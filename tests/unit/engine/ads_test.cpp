/*
 * Steps an engine frame by frame and checks which events its simulated adverts raise, in what
 * order, after how much game time and on which thread. The fixture shortens the network's timings,
 * and the handlers it hangs on an advert write each event as a line of text into one shared list.
 * A test asks for an advert, lets some seconds of frames pass, then drains the list and compares
 * it, so an expectation covers just what came since the list was last emptied. The events are
 * raised off the main thread, which is why the list sits behind a mutex.
 */
#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/ads.hpp"
#include "engine/engine.hpp"

namespace {

using engine::AdFormat;
using engine::AdOutcome;
using engine::Ads;

// The events an advert raised, each with whether it came on the main thread.
class Events {
  public:
    explicit Events(std::thread::id main) : main_(main) {}
    // The handler holds a bare pointer to this object, so the object has to be alive whenever the
    // handler runs.
    std::function<void()> on(std::string what) {
        return [this, what] { add(what); };
    }
    // The reason follows the event's name after one space, so a failure is one string, such as
    // "failed-to-load no fill".
    std::function<void(const std::string&)> on_why(std::string what) {
        return [this, what](const std::string& why) { add(what + " " + why); };
    }
    // Set the handlers before load(), so that the answer finds them in place.
    void watch(engine::RewardedAd& ad) {
        ad.on_loaded = on("loaded");
        ad.on_failed_to_load = on_why("failed-to-load");
        ad.on_opening = on("opening");
        ad.on_failed_to_show = on_why("failed-to-show");
        ad.on_earned = [this](const engine::AdReward&) { add("earned"); };
        ad.on_closed = on("closed");
    }
    // Handing out the list and leaving an empty one is a single step under the lock, so an event
    // added from another thread is neither lost nor taken twice.
    std::vector<std::string> take() {
        std::lock_guard lock(mutex_);
        return std::exchange(seen_, {});
    }
    // Once set, the answer stays true: take() empties the list but leaves this flag alone.
    bool any_on_main() {
        std::lock_guard lock(mutex_);
        return on_main_;
    }

  private:
    // Runs on whichever thread raised the event, so the comparison of thread ids has to be made
    // here and not by the reader of the list.
    void add(std::string what) {
        std::lock_guard lock(mutex_);
        seen_.push_back(std::move(what));
        on_main_ = on_main_ || std::this_thread::get_id() == main_;
    }
    std::thread::id main_;
    std::mutex mutex_;
    std::vector<std::string> seen_;
    bool on_main_ = false;
};

// The times are short enough for a few seconds of frames: a load is answered after 0.5 s, a
// rewarded advert plays for 2 s, an interstitial can be closed after 1 s, and a banner changes
// every 3 s.
class SimulatedAds : public testing::Test {
  protected:
    SimulatedAds() {
        engine::AdNetworkSettings s;
        s.latency_seconds = 0.5;
        s.rewarded_seconds = 2;
        s.skip_seconds = 1;
        s.banner_refresh_seconds = 3;
        s.creatives = 3;
        ads.set_settings(s);
    }
    // Adding 0.5 rounds to the nearest whole frame: 0.6 s is 36 frames, even if the product comes
    // out a hair under 36. A negative time steps no frame.
    void seconds(double s) {
        for (int i = 0; i < static_cast<int>(s * 60 + 0.5); ++i) eng.step(1.f / 60);
    }
    std::shared_ptr<engine::RewardedAd> loaded_rewarded() {
        auto ad = ads.rewarded("unit");
        events.watch(*ad);
        ad->load({});
        // Past the 0.5 s latency. The loaded event is then dropped, so the caller starts with an
        // empty list.
        seconds(0.6);
        // An EXPECT, because the ASSERT macros work only in functions that return void.
        EXPECT_TRUE(ad->is_loaded());
        events.take();
        return ad;
    }

    engine::Engine eng;
    // Initialised from eng, which therefore has to be declared above it.
    Ads& ads = Ads::of(eng);
    Events events{std::this_thread::get_id()};
};

TEST_F(SimulatedAds, ALoadIsAnsweredAfterTheLatencyOnTheWorkerAsItsFillSays) {
    struct Case {
        int fill;
        std::string unit;
        std::vector<std::string> answer;
        bool loaded;
    };
    const std::vector<Case> cases{
        {100, "unit", {"loaded"}, true},
        {0, "unit", {"failed-to-load no fill"}, false},
        {100, "", {"failed-to-load no advert unit id"}, false},
    };
    for (const Case& c : cases) {
        // Changing a copy of the current settings keeps the fixture's times and replaces the fill
        // alone.
        engine::AdNetworkSettings s = ads.settings();
        s.fill_percent = c.fill;
        ads.set_settings(s);
        auto ad = ads.rewarded(c.unit);
        events.watch(*ad);
        ad->load({});
        ad->load({});  // a load under way is left as it is
        // 24 frames fall short of the 0.5 s latency and the 12 after them pass it, so the answer
        // has to come in between.
        seconds(0.4);
        EXPECT_TRUE(events.take().empty()) << c.fill << c.unit;
        seconds(0.2);
        EXPECT_EQ(events.take(), c.answer) << c.fill << c.unit;
        EXPECT_EQ(ad->is_loaded(), c.loaded);
    }
    // The flag is never reset, so one check here covers the events of all the cases.
    EXPECT_FALSE(events.any_on_main());
}

// A handler posts to the main thread; what it posts runs in the frame of the event.
TEST_F(SimulatedAds, WhatAHandlerPostsRunsInTheFrameOfTheEvent) {
    // Has nothing to do but own the posted work, as post() takes a weak pointer to a component.
    struct Owner : engine::Component {};
    auto& owner = eng.create("Owner").add<Owner>();
    auto ad = ads.rewarded("unit");
    bool ran = false;
    std::thread::id where;
    // The handler runs on the worker, so it carries the shared queue and a weak owner instead of
    // touching the engine. The posted work alone writes ran and where, on the thread that steps
    // the engine, so they need no lock.
    ad->on_loaded = [queue = eng.shared_main_queue(), who = owner.weak_from_this(), &ran, &where] {
        queue->post(who, [&ran, &where] {
            ran = true;
            where = std::this_thread::get_id();
        });
    };
    ad->load({});
    // The loop ends with the frame that loaded the advert and no step follows, so ran can be true
    // only if the work ran in that same frame.
    for (int i = 0; i < 60 && !ad->is_loaded(); ++i) eng.step(1.f / 60);
    EXPECT_TRUE(ad->is_loaded());
    EXPECT_TRUE(ran);
    EXPECT_EQ(where, std::this_thread::get_id());
}

TEST_F(SimulatedAds, ARewardedAdvertPlaysItsLengthThenEarnsAndClosesByItself) {
    auto ad = loaded_rewarded();
    ad->show();
    // Showing uses up the load at once, before any frame has run.
    EXPECT_FALSE(ad->is_loaded());
    seconds(1.0 / 60);
    EXPECT_EQ(events.take(), (std::vector<std::string>{"opening"}));
    ASSERT_TRUE(ads.full_screen());
    EXPECT_EQ(ads.full_screen()->format, AdFormat::Rewarded);
    EXPECT_TRUE(ads.full_screen()->closable);
    // With the frame before, this is about 1.92 s into an advert of 2 s, so some 0.08 s are left.
    seconds(1.9);
    EXPECT_TRUE(events.take().empty());
    EXPECT_NEAR(ads.full_screen()->seconds_left, 0.1, 0.05);
    seconds(0.2);
    EXPECT_EQ(events.take(), (std::vector<std::string>{"earned"}));
    EXPECT_TRUE(ads.full_screen()->earned);  // its thanks show for a moment
    seconds(1.0);
    EXPECT_EQ(events.take(), (std::vector<std::string>{"closed"}));
    EXPECT_FALSE(ads.full_screen());
    EXPECT_FALSE(events.any_on_main());
}

// How a shown rewarded advert ends, by the network's word or the player's close.
TEST_F(SimulatedAds, ARewardedAdvertEndsAsItIsToldOrClosedBeforeItsReward) {
    struct Case {
        const char* name;
        std::optional<AdOutcome> next;
        double player_closes_at;  // < 0: never
        std::vector<std::string> events;
        // Time from show() to the end. Unless the player closes it, the advert must also still be
        // up 0.2 s earlier, which pins the end to a narrow window.
        double seconds_to_end;
    };
    const std::vector<Case> cases{
        {"earn", AdOutcome::Earn, -1, {"opening", "earned", "closed"}, 3.1},
        {"close", AdOutcome::Close, -1, {"opening", "closed"}, 1.1},
        {"fail", AdOutcome::Fail, -1, {"failed-to-show the advert could not be played"}, 0.1},
        {"player", std::nullopt, 0.5, {"opening", "closed"}, 0.6},
    };
    for (const Case& c : cases) {
        auto ad = loaded_rewarded();
        // The outcome holds for one advert: the last case sets none and plays normally although
        // the case before it failed.
        if (c.next) ads.next_rewarded(*c.next);
        ad->show();
        if (c.player_closes_at >= 0) {
            seconds(c.player_closes_at);
            ads.close_full_screen();
            seconds(c.seconds_to_end - c.player_closes_at);
        } else {
            // For the failing case this is -0.1 s, so no frame runs, and its failure falls within
            // the 0.2 s below.
            seconds(c.seconds_to_end - 0.2);
            // The failing case, the one with a single event, never reaches the screen and is let
            // through.
            EXPECT_TRUE(ads.full_screen() || c.events.size() == 1) << c.name;
            seconds(0.2);
        }
        EXPECT_EQ(events.take(), c.events) << c.name;
        EXPECT_FALSE(ads.full_screen()) << c.name;
    }
}

TEST_F(SimulatedAds, OneFullScreenAdvertAtATimeAndTheOneShownStaysWhenItsOwnerLetsGo) {
    auto first = loaded_rewarded();
    auto second = loaded_rewarded();
    first->show();
    seconds(0.1);
    events.take();
    second->show();
    seconds(0.1);
    EXPECT_EQ(events.take(),
              (std::vector<std::string>{"failed-to-show another advert is on the screen"}));
    // After the reset the test holds no owning pointer. The advert must live on while it is on the
    // screen and be freed once it has closed.
    std::weak_ptr<engine::RewardedAd> shown = first;
    first.reset();
    seconds(2.0);
    EXPECT_FALSE(shown.expired());
    EXPECT_EQ(events.take(), (std::vector<std::string>{"earned"}));
    seconds(1.1);
    EXPECT_EQ(events.take(), (std::vector<std::string>{"closed"}));
    EXPECT_TRUE(shown.expired());

    auto unloaded = ads.rewarded("unit");
    events.watch(*unloaded);
    unloaded->show();
    seconds(0.1);
    EXPECT_EQ(events.take(), (std::vector<std::string>{"failed-to-show not loaded"}));
}

TEST_F(SimulatedAds, AnInterstitialClosesOnlyByThePlayerOnceItsSkipTimeIsOver) {
    auto ad = ads.interstitial("unit");
    // Only the closing is recorded, so an empty list below means the advert has not closed.
    ad->on_closed = events.on("closed");
    ad->load({});
    seconds(0.6);
    ad->show();
    seconds(0.5);
    ASSERT_TRUE(ads.full_screen());
    EXPECT_FALSE(ads.full_screen()->closable);
    ads.close_full_screen();  // too early: nothing
    seconds(0.1);
    EXPECT_TRUE(ads.full_screen());
    seconds(30);
    EXPECT_TRUE(events.take().empty());  // it never closes by itself
    EXPECT_TRUE(ads.full_screen()->closable);
    ads.close_full_screen();
    seconds(0.1);
    EXPECT_EQ(events.take(), (std::vector<std::string>{"closed"}));
    EXPECT_FALSE(ads.full_screen());
}

TEST_F(SimulatedAds, ABannerShowsWhileLoadedAndShownTakesTurnsAndAsksAgainAfterNoFill) {
    auto banner =
        ads.banner_view("unit", engine::AdSize::anchored_adaptive(720), engine::AdPosition::Bottom);
    EXPECT_EQ(banner->size().height, 112);
    banner->load({});
    banner->show();  // before it is loaded: it shows once it is
    EXPECT_FALSE(ads.banner());
    seconds(0.6);
    ASSERT_TRUE(ads.banner());
    const int first = ads.banner()->creative;
    seconds(3);
    EXPECT_NE(ads.banner()->creative, first);
    banner->hide();
    EXPECT_FALSE(ads.banner());
    // Shown again first, so that the banner's absence afterwards is the work of destroy() and not
    // of the earlier hide().
    banner->show();
    banner->destroy();
    EXPECT_FALSE(ads.banner());

    engine::AdNetworkSettings s = ads.settings();
    s.fill_percent = 0;
    ads.set_settings(s);
    auto unfilled = ads.banner_view("unit", {720, 112}, engine::AdPosition::Bottom);
    unfilled->show();
    unfilled->load({});
    seconds(0.6);
    EXPECT_FALSE(ads.banner());
    // No second load() is made: the banner itself has to ask again within the next 3 s and find
    // the new fill.
    s.fill_percent = 100;
    ads.set_settings(s);
    seconds(3);
    EXPECT_TRUE(ads.banner());
}

TEST_F(SimulatedAds, OnIosWithThePauseOptionTheClockStandsStillInTheBackground) {
    for (auto platform : {engine::Platform::Android, engine::Platform::Ios}) {
        eng.device().set_platform(platform);
        ads.set_ios_app_pause_on_background(true);
        auto ad = ads.rewarded("unit");
        events.watch(*ad);
        ad->load({});
        // The second that follows is twice the latency, so the load is answered unless the clock
        // stands still.
        eng.notify_pause(true);
        seconds(1);
        EXPECT_EQ(ad->is_loaded(), platform != engine::Platform::Ios);
        eng.notify_pause(false);
        seconds(1);
        EXPECT_TRUE(ad->is_loaded());
    }
}

TEST_F(SimulatedAds, TheJournalTellsWhatWasAskedAndRaisedWithTheGamesNotes) {
    // Drops what was written before, so the comparison below starts at this test's own load.
    ads.take_journal();
    auto ad = loaded_rewarded();
    ads.note("notify Ad_Move_End");
    ad->show();
    seconds(0.1);
    EXPECT_EQ(ads.take_journal(),
              (std::vector<std::string>{"rewarded load", "rewarded loaded", "notify Ad_Move_End",
                                        "rewarded show", "rewarded opening"}));
    EXPECT_TRUE(ads.take_journal().empty());
}

}  // namespace
