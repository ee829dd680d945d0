// The visiting cat on the town map: the wait on the wall clock and its countdown, a stored start
// that is no moment, and the icon: a cat met before, the locks of the later visits and their
// opening, and the tap.
#include <gtest/gtest.h>

#include <string>

#include "cats_game.hpp"
#include "engine/log.hpp"
#include "engine/ui/text.hpp"
#include "game/cats/CatMapMangaer.hpp"
#include "game/cats/CatRules.hpp"
#include "game/state/WallTime.hpp"
#include "game/ui/AlertView.hpp"

namespace {

using cats_test::CatsGame;
using cats_test::D;
using whisk::CatMapMangaer;
using whisk::MapMainManager;
using whisk::MapTimeMangaer;

class MapCat : public CatsGame {
  protected:
    // A wait started now for the visitor of visit n.
    void waiting(int n) {
        visit(n);
        D::Neko_Map_Date[0] = 1;
        D::Neko_Map_Time = whisk::WallTime::Stamp(clock().now_ticks());
    }
    CatMapMangaer& icon() { return *map()._catMapMangaer.get(); }
    std::string countdown() { return icon()._textTime->text; }
    // The map opened afresh, as the tab does each time.
    void reopen() {
        host->Main_Close();
        game.frames(1);
        map();
    }
    // Developed dishes out of the 52: 20 are 38 percent, 21 are 40.
    static void developed(int dishes) {
        D::Kaihatu_Ryouri.assign(52, 0);
        for (int i = 0; i < dishes; ++i) D::Kaihatu_Ryouri[static_cast<size_t>(i)] = 1;
    }
};

TEST_F(MapCat, TheWaitCountsDownOnTheWallClockAndPutsTheCatOnTheMap) {
    waiting(2);
    game.frames(1);
    EXPECT_EQ(countdown(), "あと00:30:00");
    EXPECT_EQ(icon()._icon, 0);
    clock().advance(1798.9);
    game.frames(1);
    EXPECT_EQ(D::Neko_Map_Date[0], 1);
    EXPECT_EQ(MapTimeMangaer::Time_keika, 2);
    EXPECT_EQ(countdown(), "あと00:00:02");
    clock().advance(1.1);
    game.frames(1);
    EXPECT_EQ(D::Neko_Map_Date[0], 2);
    EXPECT_EQ(MapTimeMangaer::Time_keika, 0);
    EXPECT_EQ(D::Neko_Map_Time, "");
    // The map shown through the end of the wait shows the cat, which may be met.
    game.frames(1);
    EXPECT_EQ(icon()._icon, 1);
    EXPECT_EQ(countdown(), "");
    EXPECT_EQ(D::Neko_Level[1], -1);
}

TEST_F(MapCat, AtTwiceTheSpeedTheWaitLastsHalfAsLongAndTimeAwayCounts) {
    D::My_timeScale = 2;
    waiting(3);
    game.frames(1);
    clock().advance(899);
    game.frames(1);
    EXPECT_EQ(D::Neko_Map_Date[0], 1);
    clock().advance(1);
    game.frames(1);
    EXPECT_EQ(D::Neko_Map_Date[0], 2);

    // A wait that ran out while the game was closed is over on the timer's first frame.
    D::My_timeScale = 1;
    waiting(4);
    eng().load_scene_now("Game");
    clock().advance(5000);
    game.frames(1);
    EXPECT_EQ(D::Neko_Map_Date[0], 2);
}

TEST_F(MapCat, AStoredStartThatIsNoMomentStartsTheWaitAgainFromNow) {
    waiting(2);
    clock().advance(600);
    for (const char* stored : {"", "soon", "-5", "99999999999999999999999"}) {
        D::Neko_Map_Time = stored;
        engine::take_log_lines();
        timer->Cat_Set();
        EXPECT_EQ(D::Neko_Map_Time, whisk::WallTime::Stamp(clock().now_ticks())) << stored;
        EXPECT_EQ(D::Neko_Map_Date[0], 1) << stored;
        EXPECT_EQ(MapTimeMangaer::Time_keika, 1800) << stored;
        EXPECT_EQ(engine::take_log_lines().size(), 1u) << stored;
    }
    // The same, found by the frame's count rather than a pick-up.
    D::Neko_Map_Time = "soon";
    game.frames(1);
    EXPECT_EQ(D::Neko_Map_Time, whisk::WallTime::Stamp(clock().now_ticks()));
}

TEST_F(MapCat, ACatMetBeforeShowsItsOwnFace) {
    visit(3, 0);  // cat 2
    EXPECT_EQ(icon()._icon, 4);
    EXPECT_TRUE(icon()._catPut);
    icon().Btn_Cat();
    EXPECT_EQ(map()._view, MapMainManager::View_Cat);
}

TEST_F(MapCat, TheSixthVisitorWaitsForFortyPercentOfTheRecipes) {
    developed(20);
    ASSERT_EQ(whisk::CatRules::Cat_Put_Chk(6, 38, 0), false);
    visit(6, -2);  // cat 8
    EXPECT_EQ(icon()._icon, 12);
    EXPECT_FALSE(icon()._catPut);
    icon().Btn_Cat();
    auto* told = eng().find_component<whisk::MasegeAlertViewController>();
    ASSERT_NE(told, nullptr);
    EXPECT_EQ(told->messageLabel->text,
              "レシピコンプ率40%以上で出現します。\n（キッチンの調理するから確認できます。）");
    told->OnPressOKButton();
    game.frames(1);
    EXPECT_EQ(D::Neko_Level[8], -2);
    EXPECT_EQ(map()._view, MapMainManager::View_Map);

    developed(21);
    reopen();
    EXPECT_EQ(icon()._icon, 1);
    EXPECT_EQ(D::Neko_Level[8], -1);
    icon().Btn_Cat();
    EXPECT_EQ(map()._view, MapMainManager::View_Cat);
    // Once it may be met, fewer recipes never lock it again.
    developed(0);
    map().Cat_Out();
    reopen();
    EXPECT_EQ(icon()._icon, 0 + 8 + 2) << "met now, it shows its own face";
}

TEST_F(MapCat, NoVisitHidesTheIconAndATapWhileWaitingDoesNothing) {
    D::Neko_Map_Date = {0, -1, -1};
    EXPECT_FALSE(icon()._btn_cat->active_self());
    waiting(2);
    reopen();
    EXPECT_TRUE(icon()._btn_cat->active_self());
    icon().Btn_Cat();
    game.frames(1);
    EXPECT_EQ(map()._view, MapMainManager::View_Map);
    EXPECT_EQ(eng().find_component<whisk::MasegeAlertViewController>(), nullptr);
}

}  // namespace
