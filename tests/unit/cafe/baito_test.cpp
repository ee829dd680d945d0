// The part-timer in the game scene: the panel from café level 8, the hire through the simulated
// advert network, the shift and the rest on any screen, and her figure serving on the floor.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/ads.hpp"
#include "engine/clock.hpp"
#include "engine/gfx/animator.hpp"
#include "engine/ui/text.hpp"
#include "game/cafe/CafeManager.hpp"
#include "game/cafe/CafeTimeManger.hpp"
#include "game/cafe/KoukokuBaitoMangaer.hpp"
#include "game/cafe/Suzune.hpp"
#include "game/catalogue/Language1.hpp"
#include "game/guide/CharManager.hpp"
#include "game/kitchen/CookManager.hpp"
#include "game/services/AdMobManager.hpp"
#include "game/shell/Scenes.hpp"
#include "game/state/DateManager.hpp"
#include "game/state/MyFunction.hpp"
#include "game/ui/AlertView.hpp"
#include "support/shell_game.hpp"

namespace {

using engine::GameObject;
using whisk::DateManager;
using whisk::KoukokuBaitoMangaer;
using whisk::Language1;
using T = whisk::CafeTimeManger;
using D = DateManager;

constexpr int kWaffle = 14;
constexpr int kCat = 4;
constexpr int64_t kSecond = engine::kTicksPerSecond;

int64_t ticks(const std::string& stamp) {
    return whisk::MyFunction::Time_Parse(stamp).value_or(-1);
}

class Baito : public testing::Test {
  protected:
    // The run as a player has it: the logo makes the advert service, whose rewarded adverts
    // here play 2 s and load in half a second.
    Baito() : game(shell_test::returning_player()) {
        engine::AdNetworkSettings s;
        s.latency_seconds = 0.5;
        s.rewarded_seconds = 2;
        ads.set_settings(s);
        game.start_from_logo();
        D::CafeLevel = 8;
        D::MyHelp.assign(30, 1);
        D::MyHelp[19] = 0;
        D::My_Chair = {0, 0, 0, 0};
        D::My_Desk = {0, 0, 0, 0};
        D::Kaihatu_Ryouri[kWaffle] = 1;
        D::Ryouri_Cnt[kWaffle] = 20;
        D::Neko_Level[kCat] = 1;
        D::N_Seki = {kCat, -1, -1, -1};
        D::CafeOpen = 0;
        whisk::CharManager::Take_Requests();
    }
    ~Baito() override { D::Start_Values(); }

    engine::Engine& eng() { return game.eng(); }
    void open() {
        eng().load_scene_now("Game");
        game.frames(2);
    }
    KoukokuBaitoMangaer& baito() { return *eng().find_component<KoukokuBaitoMangaer>(); }
    GameObject* panel() { return baito()._btn_koukokuObj.get(); }
    std::string count() { return baito()._text_Cnt->text; }
    whisk::MasegeAlertViewController* message() {
        return eng().find_component<whisk::MasegeAlertViewController>();
    }
    std::string message_text() {
        whisk::MasegeAlertViewController* m = message();
        return m && m->messageLabel ? m->messageLabel->text : "";
    }
    void away(double seconds) { static_cast<engine::ManualClock&>(eng().clock()).advance(seconds); }
    // Pressed while she can be hired, the question answered "Yes".
    void hire() {
        baito().Btn_Baito();
        if (!whisk::CharManager::Take_Requests().empty()) baito().CharSerifu_End();
        ASSERT_NE(message(), nullptr);
        message()->OnPressOKButton();
        game.frames(1);
    }

    shell_test::Game game;
    engine::Ads& ads = engine::Ads::of(game.eng());
};

TEST_F(Baito, ThePanelIsOfferedFromCafeLevelEightOnAndComesWhenTheCafeGetsThere) {
    D::CafeLevel = 7;
    open();
    EXPECT_FALSE(panel()->active_self());
    game.seconds(1);
    EXPECT_FALSE(panel()->active_self());
    // The café reaches level 8 while the game runs: the panel slides out, ready.
    D::CafeLevel = 8;
    game.frames(1);
    EXPECT_TRUE(panel()->active_self());
    EXPECT_TRUE(baito()._open_chk);
    EXPECT_EQ(count(), "<size=30>" + Language1::Gengo(91) + "</size>");
    EXPECT_EQ(baito()._text_Setumei->text, "");
    // It tucks itself away again.
    game.seconds(3.5);
    EXPECT_FALSE(baito()._open_chk);
    EXPECT_EQ(panel()->transform().local_position, baito()._target[0]);
}

TEST_F(Baito, AHireByARewardedAdvertStartsASevenMinuteShiftAndTheFirstPressExplainsItFirst) {
    open();
    game.seconds(1);
    baito().Btn_Baito();
    // The first press: the assistant explains, and her end asks the question.
    auto said = whisk::CharManager::Take_Requests();
    ASSERT_EQ(said.size(), 1u);
    EXPECT_EQ(said[0].nam, 127);
    EXPECT_TRUE(said[0].taken);
    EXPECT_EQ(D::MyHelp[19], 1);
    EXPECT_EQ(message(), nullptr);
    baito().CharSerifu_End();
    EXPECT_EQ(message_text(), Language1::Gengo(92));
    message()->OnPressOKButton();
    game.frames(1);
    EXPECT_EQ(D::Baito_Ugoki, 2);
    // The reward comes at the end of the advert.
    ASSERT_TRUE(game.until([&] { return D::Baito_Ugoki == 1; }, 4));
    EXPECT_EQ(ticks(D::Baito_Time), eng().now_ticks());
    EXPECT_EQ(ticks(D::Baito_Time_End) - ticks(D::Baito_Time), 4'200'000'000);
    EXPECT_EQ(count(), "<color=#ffc0cb>0:07:00</color>");
    EXPECT_EQ(baito()._text_Setumei->text, "<color=#ffc0cb>" + Language1::Gengo(89) + "</color>");
    EXPECT_EQ(baito()._ani->value(), 1);
    away(0.5);
    game.frames(2);
    EXPECT_TRUE(eng().find("Suzune"));  // her figure is on the floor
    EXPECT_EQ(count(), "<color=#ffc0cb>0:06:59</color>");
    // Later presses ask at once: here she is busy, so the panel only slides out.
    baito().Btn_Baito();
    EXPECT_TRUE(whisk::CharManager::Take_Requests().empty());
}

TEST_F(Baito, YesIsNeverSilentWhenTheAdvertIsMissingOrFailsAndAnAdvertClosedEarlyHiresNobody) {
    struct Case {
        const char* what;
        bool fill;
        engine::AdOutcome next;
        bool told;  // the player hears that the advert did not play
    } cases[] = {
        {"no advert ready", false, engine::AdOutcome::Earn, true},
        {"the advert fails to show", true, engine::AdOutcome::Fail, true},
        {"closed before the reward", true, engine::AdOutcome::Close, false},
    };
    D::MyHelp[19] = 1;
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::AdNetworkSettings s = ads.settings();
        s.fill_percent = c.fill ? 100 : 0;
        ads.set_settings(s);
        whisk::AdMobManager::Live()->RequestAndLoadRewardedAd();
        game.seconds(1);
        ads.next_rewarded(c.next);
        ads.take_journal();
        hire();
        game.seconds(3);
        EXPECT_EQ(D::Baito_Ugoki, 2);
        EXPECT_EQ(message_text(), c.told ? Language1::Gengo(110) : "");
        const auto journal = ads.take_journal();
        EXPECT_GE(
            std::count_if(journal.begin(), journal.end(),
                          [](const std::string& l) { return l.starts_with("rewarded load"); }),
            1);
        if (whisk::MasegeAlertViewController* m = message()) m->OnPressOKButton();
        game.frames(2);
    }
}

TEST_F(Baito, TheShiftEndsInAFortyMinuteRestAndTheRestInReadyWhateverScreenIsShown) {
    D::Baito_Ugoki = 1;
    D::Baito_Time = std::to_string(eng().now_ticks());
    D::Baito_Time_End = std::to_string(eng().now_ticks() + 2 * kSecond);
    open();
    EXPECT_EQ(baito()._ani->value(), 1);
    eng().find_component<whisk::CafeManager>()->Main_Close();
    eng().find_component<whisk::CookManager>()->Main_Open();
    game.frames(1);
    away(2.5);
    game.frames(1);
    EXPECT_EQ(D::Baito_Ugoki, 0);
    EXPECT_EQ(ticks(D::Baito_Time_End) - eng().now_ticks(), 2400 * kSecond);
    EXPECT_EQ(baito()._text_Setumei->text, "<color=#afeeee>" + Language1::Gengo(90) + "</color>");
    EXPECT_EQ(count(), "<color=#afeeee>0:40:00</color>");
    EXPECT_EQ(baito()._ani->value(), 0);
    away(2400);
    game.frames(1);
    EXPECT_EQ(D::Baito_Ugoki, 2);
    EXPECT_EQ(baito()._ani->value(), 2);
}

TEST_F(Baito, AShiftThatRanOutWhileTheAppWasSuspendedShowsTheRestFromItsEnd) {
    D::Baito_Ugoki = 1;
    D::Baito_Time = std::to_string(eng().now_ticks());
    D::Baito_Time_End = std::to_string(eng().now_ticks() + 100 * kSecond);
    open();
    eng().notify_pause(true);
    away(600);
    eng().notify_pause(false);
    game.frames(1);
    EXPECT_EQ(D::Baito_Ugoki, 0);
    EXPECT_EQ(count(), "<color=#afeeee>0:31:40</color>");
}

TEST_F(Baito, SheWalksToTheTableSheServesFromStockThenBackToHerPlaces) {
    D::Baito_Ugoki = 1;
    D::Baito_Time = std::to_string(eng().now_ticks());
    D::Baito_Time_End = std::to_string(eng().now_ticks() + 420 * kSecond);
    open();
    T& clock = *eng().find_component<T>();
    auto* suzune = eng().find_component<whisk::Suzune>();
    ASSERT_NE(suzune, nullptr);
    game.seconds(1);
    EXPECT_TRUE(suzune->_move_target == 4 || suzune->_move_target == 5);
    // A customer at seat 2 has waited out its time: she serves it from stock.
    T::K_Seki[2] = 0;
    T::K_Target[2] = 3;
    clock.Kyaku_ugoki(2, 5);
    T::K_Menu(2) = {kWaffle};
    game.frames(1);
    EXPECT_EQ(D::Ryouri_Cnt[kWaffle], 19);
    game.seconds(0.6);
    EXPECT_EQ(suzune->transform().local_position, suzune->_target[2]);
    EXPECT_EQ(suzune->_animator->value(), 2);
    EXPECT_EQ(suzune->transform().local_scale.x, 1.f);  // the table of seat 2 is to her left
    game.seconds(2);
    EXPECT_TRUE(suzune->_move_target == 4 || suzune->_move_target == 5);
    // Her shift over, she leaves the floor.
    away(420);
    game.frames(2);
    EXPECT_FALSE(suzune->object().active_self());
}

}  // namespace
