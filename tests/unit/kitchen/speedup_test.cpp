// The cooking screen's advert button in the game scene: its coming and going on the wall clock
// from café level 7, its offer, and the reward that finishes every dish cooking.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/ads.hpp"
#include "engine/clock.hpp"
#include "game/catalogue/Language1.hpp"
#include "game/kitchen/BtnCookKoukoku.hpp"
#include "game/kitchen/CookManager.hpp"
#include "game/services/AdMobManager.hpp"
#include "game/state/DateManager.hpp"
#include "game/state/MyFunction.hpp"
#include "game/state/WallTime.hpp"
#include "game/ui/AlertView.hpp"
#include "support/shell_game.hpp"

namespace {

using whisk::BtnCookKoukoku;
using whisk::DateManager;
using whisk::Language1;
using D = DateManager;

// The state lists are indexed with size_t while slots and dishes are plain ints, so the cast is
// made here once.
size_t at(int i) {
    return static_cast<size_t>(i);
}

// A run from the logo, whose advert service loads rewarded adverts of 2 s in half a second; the
// game scene on a December morning with three pieces of equipment, at café level 7, the kitchen
// closed.
class SpeedUp : public testing::Test {
  protected:
    // The settings go in before the run starts from the logo, so the first advert loads under them
    // too. The clock, café level and slots are set before the scene loads, so its objects start
    // from these values.
    SpeedUp() : game(shell_test::returning_player()) {
        engine::AdNetworkSettings s;
        s.latency_seconds = 0.5;
        s.rewarded_seconds = 2;
        ads.set_settings(s);
        game.start_from_logo();
        clock().set(engine::ticks_from_civil({2026, 12, 22, 9, 0, 0}));
        D::CafeLevel = 7;
        D::Kigu_Level = {1, 3, 1, -1, -1, -1, -1, -1};
        D::Kigu_Jyoutai = {0, 0, 0, -1, -1, -1, -1, -1};
        eng().load_scene_now("Game");
        game.frames(2);
    }
    // The game state is static and outlives the fixture, so it is reset here or the next test
    // would inherit this one's levels and slots.
    ~SpeedUp() override { D::Start_Values(); }

    engine::Engine& eng() { return game.eng(); }
    engine::ManualClock& clock() { return static_cast<engine::ManualClock&>(eng().clock()); }
    void open() {
        eng().find_component<whisk::CookManager>()->Main_Open();
        game.frames(2);
    }
    void close() {
        eng().find_component<whisk::CookManager>()->Main_Close();
        game.frames(1);
    }
    BtnCookKoukoku& koukoku() { return *eng().find_component<BtnCookKoukoku>(); }
    // Reads the button's own switch, not the hierarchy's, so a closed parent screen does not count
    // as hidden.
    bool shown() { return koukoku()._btnCook->object().active_self(); }
    // Wall-clock time, then a frame.
    void later(double seconds) {
        // Only the wall clock jumps; the game runs a single frame, so flights and loads still need
        // game.seconds or game.until.
        clock().advance(seconds);
        game.step();
    }
    // Writes the slot as if the dish had been started now, without going through the cooking
    // screen.
    void cooking(int kigu, int dish) {
        D::Kigu_Jyoutai[at(kigu)] = 1;
        D::Kigu_Ryouri[at(kigu)] = dish;
        D::Kigu_Time[at(kigu)] = whisk::WallTime::Stamp(eng().now_ticks());
    }
    // Empty when there is no message dialog or it has no label, so a comparison fails instead of
    // crashing.
    std::string message() {
        auto* m = eng().find_component<whisk::MasegeAlertViewController>();
        return m && m->messageLabel ? m->messageLabel->text : "";
    }
    void answer_yes() {
        eng().find_component<whisk::MasegeAlertViewController>()->OnPressOKButton();
        game.frames(1);
    }
    // Taking the journal empties it: a second call counts only what was written after the first.
    // Lines match by their opening words.
    long journal(const std::string& words) {
        const auto lines = ads.take_journal();
        return std::count_if(lines.begin(), lines.end(),
                             [&](const std::string& l) { return l.starts_with(words); });
    }

    shell_test::Game game;
    // Declared after game because it is looked up from game's engine, and members are built in
    // order of declaration.
    engine::Ads& ads = engine::Ads::of(game.eng());
};

TEST_F(SpeedUp, ItComesFromLevelSevenAndItsFirstPeriodStartsWhenTheCafeGetsThere) {
    D::CafeLevel = 6;
    open();
    // Far longer than a shown and a hidden period together (60 + 1200), so a timer running below
    // level 7 would show up here.
    later(5000);
    EXPECT_FALSE(shown());
    EXPECT_EQ(D::Cook_Ugoki, 1);
    EXPECT_EQ(D::Cook_Time, "");
    // The café reaches level 7 with the kitchen open: a new game's button flies in at once.
    D::CafeLevel = 7;
    game.frames(1);
    EXPECT_TRUE(shown());
    EXPECT_EQ(D::Cook_Ugoki, 1);
    EXPECT_EQ(D::Cook_Time, whisk::WallTime::Stamp(eng().now_ticks()));
    game.seconds(3);
    EXPECT_EQ(koukoku()._btnCook->object().transform().local_position,
              koukoku()._btnCook->_target[2]);
}

TEST_F(SpeedUp, ShownSixtySecondsAndHiddenTwelveHundredOnTheWallClockWhateverTheGameSpeed) {
    // If the periods were scaled, the 60 seconds would be over after 6; the button must still be
    // up at 59.
    D::My_timeScale = 10;
    open();
    EXPECT_TRUE(shown());
    later(59);
    EXPECT_EQ(D::Cook_Ugoki, 1);
    later(2);
    // The state flips at 61 seconds, but the object stays active until its flight out ends, hence
    // the wait.
    EXPECT_EQ(D::Cook_Ugoki, 0);
    EXPECT_TRUE(game.until([&] { return !shown(); }, 60));  // it wanders off
    later(1199);
    EXPECT_FALSE(shown());
    later(2);
    EXPECT_TRUE(shown());
    EXPECT_EQ(D::Cook_Ugoki, 1);
    // No advert ready when the next hidden period is over: hidden for another, and one loads.
    later(61);
    ASSERT_TRUE(game.until([&] { return !shown(); }, 60));
    engine::AdNetworkSettings s = ads.settings();
    s.fill_percent = 0;
    ads.set_settings(s);
    // With a fill of 0 this request brings no advert. The second that follows outlasts the 0.5 s
    // latency, and the journal is then emptied so that only the button's own request is counted
    // below.
    whisk::AdMobManager::Live()->RequestAndLoadRewardedAd();
    game.seconds(1);
    ads.take_journal();
    later(1201);
    EXPECT_FALSE(shown());
    EXPECT_EQ(D::Cook_Ugoki, 0);
    // A fresh stamp: the next hidden period counts from this moment.
    EXPECT_EQ(D::Cook_Time, whisk::WallTime::Stamp(eng().now_ticks()));
    EXPECT_EQ(journal("rewarded load"), 1);
}

TEST_F(SpeedUp, AHiddenPeriodGoesOnWhileTheKitchenIsClosed) {
    open();
    later(61);
    ASSERT_EQ(D::Cook_Ugoki, 0);
    later(600);
    close();
    // 600 seconds open and 900 closed make 1500, past the 1200; neither part would be enough
    // alone.
    later(900);
    open();
    EXPECT_TRUE(shown());
    EXPECT_EQ(D::Cook_Ugoki, 1);
}

TEST_F(SpeedUp, TheOfferNeedsSomethingCookingAndItsRewardFinishesEverySlotCooking) {
    open();
    koukoku().Btn_Put();
    EXPECT_EQ(message(), Language1::Gengo(94));
    answer_yes();
    // With nothing cooking, OK only dismisses the message and no advert starts.
    EXPECT_FALSE(ads.full_screen());

    close();
    cooking(0, 0);
    cooking(1, 38);  // 12 minutes
    D::Kigu_Jyoutai[2] = 0;
    open();
    ads.take_journal();
    koukoku().Btn_Put();
    EXPECT_EQ(message(), Language1::Gengo(93));
    answer_yes();
    // The advert runs 2 s, so the limit of 4 leaves room for the reward to arrive.
    EXPECT_TRUE(game.until([] { return D::Cook_Ugoki == 0; }, 4));
    game.frames(1);
    // The clock has not been moved by 12 minutes, so slot 1 is done through the reward. The idle
    // slot and the locked ones keep their values.
    EXPECT_EQ(D::Kigu_Jyoutai, (std::vector<int>{2, 2, 0, -1, -1, -1, -1, -1}));
    EXPECT_FALSE(shown());
    EXPECT_EQ(journal("notify Ad_Move_End"), 1);
}

TEST_F(SpeedUp, AnAdvertThatFailsOrIsMissingSaysSoAndNothingFinishes) {
    struct Case {
        const char* what;
        int fill;
    } cases[] = {{"it fails to show", 100}, {"none is ready", 0}};
    // A 12-minute dish cannot finish by itself in the few seconds of this test, so a state of 1 at
    // the end shows that no reward was given.
    cooking(1, 38);
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::AdNetworkSettings s = ads.settings();
        s.fill_percent = c.fill;
        ads.set_settings(s);
        whisk::AdMobManager::Live()->RequestAndLoadRewardedAd();
        game.seconds(1);
        // Matters for the first case, where an advert is loaded and breaks off on showing; in the
        // second there is none to show. Both must end in the same message.
        ads.next_rewarded(engine::AdOutcome::Fail);
        koukoku().Btn_Put();
        answer_yes();
        game.seconds(1);
        EXPECT_EQ(message(), Language1::Gengo(110));
        answer_yes();
        game.frames(1);
        EXPECT_EQ(D::Kigu_Jyoutai[1], 1);
    }
}

}  // namespace
