// The befriending card game in the game scene: the first meeting, pairs and hearts, the
// collection and the next visitor, a board cleared short of the hearts, misses, the same card
// picked twice, dialogues the busy box dropped, a late icon after the bonus, and leaving.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cats_game.hpp"
#include "engine/ads.hpp"
#include "game/catalogue/Language1.hpp"
#include "game/services/AdMobManager.hpp"
#include "game/state/WallTime.hpp"
#include "game/ui/AlertView.hpp"

namespace {

using cats_test::CatsGame;
using cats_test::D;
using whisk::CatGetMangaer;
using whisk::MapMainManager;
using whisk::MasegeAlertViewController;
using V = std::vector<int>;

class CardGame : public CatsGame {
  protected:
    MasegeAlertViewController* dialog() {
        return eng().find_component<MasegeAlertViewController>();
    }
    // The run's advert service, as the logo scene makes it, on a network whose rewarded adverts
    // play 2 s and whose loads are answered at once.
    void with_adverts() {
        engine::AdNetworkSettings network;
        network.latency_seconds = 0;
        network.rewarded_seconds = 2;
        network.skip_seconds = 0;
        ads().set_settings(network);
        eng().create("AdMobManager").add<whisk::AdMobManager>(game.audio());
        game.seconds(0.5f);
        ads().take_journal();
    }
    engine::Ads& ads() { return engine::Ads::of(eng()); }
    // The full-screen adverts the game showed since the last call.
    std::vector<std::string> shown() {
        std::vector<std::string> out;
        for (const std::string& line : ads().take_journal()) {
            if (line.find(" show") != std::string::npos) out.push_back(line);
        }
        return out;
    }
};

TEST_F(CardGame, AFirstMeetingThenThreePairsBefriendTheFirstVisitor) {
    const int cat = visit(1);
    ASSERT_EQ(cat, 9);
    CatGetMangaer& g = play();
    EXPECT_EQ(D::Neko_Level[9], 0);
    EXPECT_EQ(g._nokori_cnt, 5);
    // The walk-in: the assistant speaks of the new cat, and the board waits for her.
    game.seconds(0.6f);
    EXPECT_EQ(asked(), V{62});
    const auto p = pairs(g);
    g.Btn_Card_Tap(p[0].first);
    EXPECT_TRUE(g._card_Open.empty()) << "no card turns while the assistant speaks";
    read_through();
    EXPECT_TRUE(CatGetMangaer::Card_Tap);

    turn(g, p[0]);
    turn(g, p[1]);
    EXPECT_EQ(D::Neko_Hart_Cnt[9], 4);
    EXPECT_EQ(D::Neko_Level[9], 0);
    turn(g, p[2]);
    game.seconds(2);  // the icons reach the gauge
    EXPECT_EQ(D::Neko_Hart_Cnt[9], 5) << "the sixth heart is dropped";
    EXPECT_EQ(D::Neko_Level[9], 1);
    // The next visitor's wait starts at the collection, while the celebration is on screen.
    EXPECT_EQ(D::Neko_Map_Cnt, 2);
    EXPECT_EQ(D::Neko_Map_Date[0], 1);
    EXPECT_EQ(D::Neko_Map_Date[1], 1);
    EXPECT_GE(D::Neko_Map_Date[2], 0);
    EXPECT_LT(D::Neko_Map_Date[2], 5);
    EXPECT_EQ(D::Neko_Map_Time, whisk::WallTime::Stamp(cats_test::kNow));
    EXPECT_EQ(whisk::MapTimeMangaer::Time_keika, 1800);
    EXPECT_FALSE(CatGetMangaer::Card_Tap);
    EXPECT_FALSE(g._btnExit->active_self());

    game.seconds(3);
    EXPECT_EQ(asked(), V{126});
    EXPECT_EQ(map()._view, MapMainManager::View_Cat);
    read_through();
    EXPECT_EQ(D::New_Cat, 1);
    EXPECT_EQ(map()._view, MapMainManager::View_Map);
    EXPECT_TRUE(tab_bar->active_self());
    EXPECT_EQ(map()._catMapMangaer->_icon, 0) << "the next cat is waited for";
}

TEST_F(CardGame, ABoardClearedShortOfTheHeartsAddsTheMissesLeftAndSendsTheCatAway) {
    visit(2, 0);  // cat 1, 32 hearts, met before: no walk-in
    CatGetMangaer& g = play();
    EXPECT_TRUE(CatGetMangaer::Card_Tap);
    const auto p = pairs(g);
    ASSERT_EQ(p.size(), 8u);
    for (size_t i = 0; i < 7; ++i) turn(g, p[i]);
    EXPECT_EQ(D::Neko_Hart_Cnt[1], 16) << "the last pair turns by itself";
    ASSERT_TRUE(game.until([&] { return g._clearPanel->active_self(); }, 3));
    EXPECT_EQ(D::Neko_Hart_Cnt[1], 21);
    game.seconds(3);
    EXPECT_EQ(D::Neko_Level[1], 0);
    EXPECT_EQ(D::Neko_Map_Date[0], 1);
    EXPECT_EQ(D::Neko_Map_Cnt, 2);
    EXPECT_EQ(map()._view, MapMainManager::View_Map);
    EXPECT_TRUE(asked().empty()) << "no farewell";
    EXPECT_TRUE(tab_bar->active_self());
}

TEST_F(CardGame, OutOfMissesTheCatWalksOffAndItsWaitStartsAgain) {
    visit(2, 0, 7);
    CatGetMangaer& g = play();
    for (int i = 0; i < 5; ++i) turn(g, miss(g));
    EXPECT_EQ(g._nokori_cnt, 0);
    EXPECT_TRUE(g._koukoku_Chk);
    EXPECT_EQ(dialog(), nullptr) << "no advert is ready: no offer";
    EXPECT_EQ(asked(), V{125});
    for (int i = 0; i < 16; ++i) {
        EXPECT_FALSE(g._cards[static_cast<size_t>(i)]->Ura_Chk()) << "the board is shown, " << i;
    }
    read_through();
    EXPECT_EQ(D::Neko_Map_Date[0], 1);
    EXPECT_EQ(D::Neko_Map_Time, whisk::WallTime::Stamp(cats_test::kNow));
    EXPECT_EQ(D::Neko_Hart_Cnt[1], 7) << "hearts carry over";
    EXPECT_EQ(map()._view, MapMainManager::View_Map);
}

TEST_F(CardGame, OnceAVisitAnAdvertBuysThreeMoreMissesBeforeTheCatWalksOff) {
    with_adverts();
    visit(2, 0);
    CatGetMangaer& g = play();
    for (int i = 0; i < 5; ++i) turn(g, miss(g));
    game.seconds(0.5f);
    ASSERT_NE(dialog(), nullptr) << "the offer after the last miss";
    EXPECT_EQ(dialog()->messageLabel->text, whisk::Language1::Gengo(98));
    EXPECT_TRUE(asked().empty());
    ads().next_rewarded(engine::AdOutcome::Earn);
    dialog()->OnPressOKButton();
    game.seconds(3.5f);  // the advert plays and gives its reward
    EXPECT_EQ(g._nokori_cnt, 3);
    EXPECT_TRUE(CatGetMangaer::Card_Tap);
    EXPECT_EQ(shown(), (std::vector<std::string>{"rewarded show"}));

    for (int i = 0; i < 3; ++i) turn(g, miss(g));
    EXPECT_EQ(dialog(), nullptr) << "one offer a visit";
    EXPECT_EQ(asked(), V{125});
    read_through();
    EXPECT_EQ(shown(), (std::vector<std::string>{"interstitial show"}));
    EXPECT_EQ(D::Neko_Map_Date[0], 1);
    ads().close_full_screen();

    // A board cleared short of the hearts shows none; a cat won shows one after its dialogue.
    visit(2, 0);
    CatGetMangaer& cleared = play();
    for (const auto& p : pairs(cleared)) {
        if (cleared._card_cnt > 2) turn(cleared, p);
    }
    game.seconds(6);
    EXPECT_EQ(map()._view, MapMainManager::View_Map);
    EXPECT_TRUE(shown().empty());
    visit(1, 0, 4);
    CatGetMangaer& won = play();
    turn(won, pairs(won)[0]);
    game.seconds(5);
    read_through();
    EXPECT_EQ(shown(), (std::vector<std::string>{"interstitial show"}));
    ads().close_full_screen();
    // While the tutorial has not shown the cat room yet, its step takes the advert's place.
    D::MyHelp[9] = 0;
    visit(2, 0, 30);
    CatGetMangaer& first = play();
    turn(first, pairs(first)[0]);
    game.seconds(5);
    read_through();
    EXPECT_EQ(D::Neko_Level[1], 1);
    EXPECT_TRUE(shown().empty());
}

TEST_F(CardGame, AnAdvertThatCannotBeShownLeavesTheBoardClosedAndSaysSo) {
    with_adverts();
    visit(2, 0);
    CatGetMangaer& g = play();
    for (int i = 0; i < 5; ++i) turn(g, miss(g));
    game.seconds(0.5f);
    ASSERT_NE(dialog(), nullptr);
    ads().next_rewarded(engine::AdOutcome::Fail);
    dialog()->OnPressOKButton();
    game.seconds(1);
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(dialog()->messageLabel->text, whisk::Language1::Gengo(110));
    dialog()->OnPressOKButton();
    game.seconds(1);
    EXPECT_EQ(g._nokori_cnt, 0);
    EXPECT_FALSE(CatGetMangaer::Card_Tap);
    EXPECT_TRUE(g._btnExit->active_self()) << "the player leaves by the button";
    EXPECT_TRUE(asked().empty());
}

TEST_F(CardGame, TheSameCardTwiceIsNeverAPair) {
    visit(1, 0);
    CatGetMangaer& g = play();
    const auto p = pairs(g);
    g.Btn_Card_Tap(p[0].first);
    g.Btn_Card_Tap(p[0].first);  // still turning
    EXPECT_EQ(g._card_Open, V{p[0].first});
    game.seconds(0.5f);  // face up, at rest
    g.Btn_Card_Tap(p[0].first);
    EXPECT_EQ(g._card_Open, V{p[0].first});
    EXPECT_TRUE(CatGetMangaer::Card_Tap);
    game.seconds(2);
    EXPECT_EQ(D::Neko_Hart_Cnt[9], 0);
    g.Btn_Card_Tap(p[0].second);
    game.seconds(1.8f);
    EXPECT_EQ(D::Neko_Hart_Cnt[9], 2);
    EXPECT_EQ(g._card_cnt, 14);
}

TEST_F(CardGame, AFarewellOrACelebrationTheBusyBoxDroppedIsAskedAgain) {
    visit(1, 0, 4);
    CatGetMangaer& g = play();
    for (int i = 0; i < 4; ++i) turn(g, miss(g));
    g.Btn_Card_Tap(miss(g).first);
    g.Btn_Card_Tap(miss(g).second);
    game.seconds(1.25f);  // out of misses; the farewell is due 0.5 s later
    ASSERT_TRUE(box->Syoki_Set(90, eng().create("Someone"), false));
    game.seconds(0.5f);
    EXPECT_EQ(asked(), (V{90, -1 - 125}));
    read_through();
    game.frames(2);
    EXPECT_EQ(asked(), V{125});
    read_through();
    EXPECT_EQ(map()._view, MapMainManager::View_Map);
    EXPECT_TRUE(tab_bar->active_self());

    // The returning cat is befriended with its next pair; the celebration waits its turn too.
    visit(1, 0, 4);
    CatGetMangaer& again = play();
    turn(again, pairs(again)[0]);
    game.seconds(2);
    ASSERT_EQ(D::Neko_Level[9], 1);
    ASSERT_TRUE(box->Syoki_Set(90, eng().create("Someone"), false));
    game.seconds(3);
    EXPECT_EQ(asked(), (V{90, -1 - 126}));
    read_through();
    game.frames(2);
    EXPECT_EQ(asked(), V{126});
    read_through();
    EXPECT_EQ(D::New_Cat, 1);
    EXPECT_TRUE(tab_bar->active_self());
}

TEST_F(CardGame, AnIconArrivingAfterTheBonusLeavesTheCelebrationToItself) {
    visit(2, 0, 11);  // 11 + 16 board hearts + 5 misses left = 32, the maximum
    CatGetMangaer& g = play();
    const auto p = pairs(g);
    for (size_t i = 0; i < 7; ++i) turn(g, p[i]);
    ASSERT_TRUE(game.until([&] { return g._clearPanel->active_self(); }, 3));
    EXPECT_EQ(D::Neko_Hart_Cnt[1], 32);
    // An icon of the last pair, still flying, arrives with the bonus counted: the cat is won.
    g.Hart_Get(1);
    ASSERT_EQ(D::Neko_Level[1], 1);
    const std::string next_wait = D::Neko_Map_Time;
    const int next_cat = D::Neko_Map_Date[1];
    game.seconds(3);  // the bonus step has run
    EXPECT_EQ(map()._view, MapMainManager::View_Cat) << "the game has not left";
    EXPECT_EQ(D::Neko_Map_Time, next_wait);
    EXPECT_EQ(D::Neko_Map_Date[1], next_cat);
    EXPECT_EQ(D::Neko_Map_Cnt, 3);
    EXPECT_EQ(asked(), V{126});
    read_through();
    EXPECT_EQ(map()._view, MapMainManager::View_Map);
}

TEST_F(CardGame, LeavingAsksFirstAndEndsTheVisitWithNothingLeftRunning) {
    visit(1, 0, 4);
    CatGetMangaer& g = play();
    g.Btn_Exit();
    ASSERT_NE(dialog(), nullptr);
    dialog()->OnPressCancelButton();
    game.frames(1);
    EXPECT_EQ(map()._view, MapMainManager::View_Cat);

    // A pair turned just before the player leaves is never judged: the cat is not won on the map.
    const auto p = pairs(g);
    g.Btn_Card_Tap(p[0].first);
    g.Btn_Card_Tap(p[0].second);
    g.Btn_Exit();
    dialog()->OnPressOKButton();
    game.frames(1);
    EXPECT_EQ(map()._view, MapMainManager::View_Map);
    EXPECT_EQ(D::Neko_Map_Date[0], 1);
    EXPECT_EQ(D::Neko_Map_Time, whisk::WallTime::Stamp(cats_test::kNow));
    game.seconds(6);
    EXPECT_EQ(D::Neko_Hart_Cnt[9], 4);
    EXPECT_EQ(D::Neko_Level[9], 0);
    EXPECT_EQ(D::Neko_Map_Cnt, 1);
    EXPECT_TRUE(asked().empty());
}

}  // namespace
