// The screen switcher of the game scene: the tab bar and the menu panel, the fade that switches
// behind a blocker, the music groups, the marks and the arrow.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/clock.hpp"
#include "engine/store.hpp"
#include "game/cafe/CafeManager.hpp"
#include "game/cats/CatRoomManager.hpp"
#include "game/cats/MapTimeMangaer.hpp"
#include "game/kitchen/CookManager.hpp"
#include "game/screens/MenuManager.hpp"
#include "game/services/CreditMangaer.hpp"
#include "game/state/DateManager.hpp"
#include "game/town/MapMangaer.hpp"
#include "support/finger.hpp"
#include "support/shell_game.hpp"

namespace {

using engine::GameObject;
using whisk::MenuManager;
using D = whisk::DateManager;

// Fixture that starts the game as a returning player, passes the title, sets all five tabs
// unlocked and the café open, then loads the game scene. Every test therefore begins on the café
// with the panel in.
class Switcher : public testing::Test {
  protected:
    Switcher() : game(shell_test::returning_player()), finger(game.eng()) {
        game.start_from_title();
        // Set after the title start and before the scene load, so that the game scene starts up
        // with these values already in place.
        D::Menu_Btn.assign(5, 1);
        D::MyHelp.assign(30, 1);
        D::New_Interior_deskSet.assign(3, 0);
        D::CafeOpen = 1;
        game.eng().load_scene_now("Game");
        game.frames(2);
        // Throws away the sounds of the start, so that a test reads only those it causes.
        game.sounds();
    }
    // DateManager's state is static and outlives the fixture; without this reset the next test
    // would inherit it.
    ~Switcher() override { D::Start_Values(); }

    MenuManager& menu() { return *game.eng().find_component<MenuManager>(); }
    bool shown(const std::string& name) { return game.eng().find(name) != nullptr; }
    // The mark on tab n is on screen.
    bool mark(int n) {
        // Looked up by full path because each tab has a child called Mark, so the bare name would
        // not say which one is meant.
        const GameObject* m = game.eng().find_path("MenuManager/TabBar/Menu_All/Btn_Menu" +
                                                   std::to_string(n) + "/Mark");
        return m && m->active_in_hierarchy();
    }
    // The object is dereferenced unchecked, so it must be on screen before the tap.
    void tap(const std::string& name) { finger.tap(*game.eng().find(name)); }
    // Switches by the tab, as a finger would with the panel out.
    void to(int screen) {
        menu().Btn_Menu(screen);
        // Long enough for a whole switch: the first test finds the blocker gone 1.1 s after the
        // press.
        game.seconds(1.1f);
    }
    bool cafe_up() { return game.eng().find_component<whisk::CafeManager>()->Get_cafeObj_Open(); }
    bool kitchen_up() { return game.eng().find_component<whisk::CookManager>()->Open_Chk(); }
    bool map_up() { return game.eng().find_component<whisk::MapMangaer>()->Open_Chk(); }
    // Keeps only the music lines, in order, dropping clicks such as SE0. Reading the sounds also
    // empties them, so each call covers what happened since the last one.
    std::vector<std::string> music() {
        std::vector<std::string> out;
        for (const std::string& s : game.sounds()) {
            if (s.find("BGM") != std::string::npos) out.push_back(s);
        }
        return out;
    }

    shell_test::Game game;
    test_support::Finger finger;
};

TEST_F(Switcher, ATabSwitchesAtTheFadesMidpointBehindABlockerAndTwoQuickPressesSwitchOnce) {
    EXPECT_TRUE(cafe_up());
    EXPECT_FALSE(shown("Menu_All"));
    tap("Btn_Menu_Cafe");
    game.seconds(0.6f);
    ASSERT_TRUE(shown("Btn_Menu2"));
    game.sounds();
    tap("Btn_Menu2");
    EXPECT_TRUE(shown("Anten"));
    game.seconds(0.1f);
    // Called directly because a tap would land on the blocker.
    menu().Btn_Menu(3);  // a second press 0.1 s later, through the blocker
    game.seconds(0.25f);
    EXPECT_TRUE(cafe_up());  // not yet covered
    EXPECT_FALSE(kitchen_up());
    // The checks bracket the midpoint: 0.35 s after the tap the café is still up, at 0.55 s the
    // kitchen has replaced it, and at 1.1 s the blocker is gone.
    game.seconds(0.2f);
    EXPECT_FALSE(cafe_up());
    EXPECT_TRUE(kitchen_up());
    EXPECT_FALSE(map_up());
    EXPECT_FALSE(shown("MenuRyouri"));  // the dish board is the café's
    EXPECT_TRUE(shown("Anten"));
    game.seconds(0.55f);
    EXPECT_FALSE(shown("Anten"));
    EXPECT_EQ(menu()._befor_Menu, MenuManager::Kitchen);
    // The whole list is compared, so a second click or a second change of tune from the extra
    // press would fail here.
    EXPECT_EQ(game.sounds(), (std::vector<std::string>{"play SE0", "stop BGM2", "play BGM3 loop"}));
    // The tab of the screen shown does nothing.
    menu().Btn_Menu(MenuManager::Kitchen);
    EXPECT_FALSE(menu()._btn_move);
}

TEST_F(Switcher, ScreensOfOneMusicGroupKeepTheirTunePlaying) {
    struct Step {
        int screen;
        std::vector<std::string> music;
    } steps[] = {
        {MenuManager::Kitchen, {"stop BGM2", "play BGM3 loop"}},
        {MenuManager::Credit, {}},
        {MenuManager::CatRoom, {}},
        {MenuManager::Map, {"stop BGM3", "play BGM1 loop"}},
        {MenuManager::Cafe, {"stop BGM1", "play BGM2 loop"}},
    };
    // The steps share one game, each leaving from the screen before it. Kitchen, Credit and
    // CatRoom all use BGM3, so moving among them must give an empty list, neither a stop nor a
    // restart; leaving for the map stops BGM3 and starts BGM1.
    for (const Step& s : steps) {
        to(s.screen);
        EXPECT_EQ(menu()._befor_Menu, s.screen);
        EXPECT_EQ(music(), s.music) << s.screen;
    }
    EXPECT_TRUE(cafe_up());
    EXPECT_TRUE(shown("MenuRyouri"));
}

TEST_F(Switcher, EachScreenOpensAndClosesByItsOwnOperation) {
    to(MenuManager::Map);
    EXPECT_TRUE(map_up());
    to(MenuManager::CatRoom);
    EXPECT_FALSE(map_up());
    EXPECT_TRUE(game.eng().find_component<whisk::CatRoomManager>()->Open_Chk());
    to(MenuManager::Credit);
    EXPECT_FALSE(game.eng().find_component<whisk::CatRoomManager>()->Open_Chk());
    EXPECT_TRUE(game.eng().find_component<whisk::CreditMangaer>()->Open_Chk());
    to(MenuManager::Cafe);
    EXPECT_FALSE(game.eng().find_component<whisk::CreditMangaer>()->Open_Chk());
    EXPECT_TRUE(cafe_up());
}

TEST_F(Switcher, TheCatRoomClearsItsMarkAndTheArrowWaitsForThePanelToBeIn) {
    D::New_Cat = 1;
    menu().Heya_Cat_Put();  // a cat went back to its room
    EXPECT_TRUE(shown("Yajirushi"));
    tap("Btn_Menu_Cafe");
    EXPECT_FALSE(shown("Yajirushi"));  // the panel shows the marks themselves
    game.seconds(0.6f);
    EXPECT_TRUE(mark(4));
    menu().Heya_Cat_Put();
    EXPECT_FALSE(shown("Yajirushi"));
    to(MenuManager::CatRoom);
    EXPECT_EQ(D::New_Cat, 0);
    EXPECT_FALSE(mark(4));
    // The menu button takes the panel in and the player back to the café.
    tap("Btn_Menu_Cafe");
    game.seconds(1.1f);
    EXPECT_FALSE(shown("Menu_All"));
    EXPECT_EQ(menu()._befor_Menu, MenuManager::Cafe);
    // The same call that showed nothing with the panel out shows the arrow again now that it is
    // in.
    menu().Heya_Cat_Put();
    EXPECT_TRUE(shown("Yajirushi"));
}

TEST_F(Switcher, TheVisitingCatsArrivalCallsForALookAtTheMap) {
    D::Neko_Map_Cnt = 1;
    D::Neko_Level[static_cast<size_t>(D::Neko_Map_Put[1])] = -1;
    auto& timer = *game.eng().find_component<whisk::MapTimeMangaer>();
    // The cast holds because the test game runs on a manual clock. Advancing it runs no frame, so
    // each advance is followed by one for the timer to notice the time.
    auto& wall = static_cast<engine::ManualClock&>(game.eng().clock());
    timer._time_max = 60;
    timer.time_Start();
    wall.advance(59);
    game.frames(1);
    EXPECT_FALSE(shown("Yajirushi"));
    // 59 + 1.1 = 60.1 s, just past the 60 s wait.
    wall.advance(1.1);
    game.frames(1);
    EXPECT_EQ(D::Neko_Map_Date[0], 2);
    EXPECT_TRUE(shown("Yajirushi"));
    tap("Btn_Menu_Cafe");
    game.seconds(0.6f);
    EXPECT_TRUE(mark(MenuManager::Map));
}

TEST_F(Switcher, TheTabsShownAreThoseUnlockedAndTheMarksFollowTheState) {
    D::Menu_Btn = {1, 1, 0, 0, 1};
    D::CafeOpen = 0;
    D::New_Kigu[2] = 1;
    // The state was changed directly, so the menu has to be told to show it. Entry 0 belongs to
    // tab 1, which makes {1, 1, 0, 0, 1} read as "oo--o".
    menu().Menu_Hyouji();
    tap("Btn_Menu_Cafe");
    game.seconds(0.6f);
    std::string tabs;
    for (int n = 1; n <= 5; ++n) tabs += shown("Btn_Menu" + std::to_string(n)) ? "o" : "-";
    EXPECT_EQ(tabs, "oo--o");
    EXPECT_TRUE(mark(1));  // the café is closed
    D::CafeOpen = 1;
    D::New_Kigu[2] = 0;
    // The panel stays out here: the marks are worked out afresh without reopening it.
    menu().Btn_new_Chk();
    EXPECT_FALSE(mark(1));
}

}  // namespace
