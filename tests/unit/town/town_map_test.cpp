// The town map in the game scene: built on open and gone on close, a visit to a shop with its
// greeting, list and farewell, the music and the tab bar, and one purchase per tap.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "game/guide/CharManager.hpp"
#include "game/state/AudioManager.hpp"
#include "game/state/DateManager.hpp"
#include "game/town/MapMangaer.hpp"
#include "game/ui/AlertView.hpp"
#include "support/shell_game.hpp"

namespace {

using engine::GameObject;
using whisk::CharManager;
using whisk::DateManager;
using whisk::MapMainManager;
using whisk::MapMangaer;
using whisk::MasegeAlertViewController;
using whisk::ShopMangaer;

class Town : public testing::Test {
  protected:
    Town() {
        game.start_from_title();
        DateManager::MyHelp.assign(DateManager::myHelp_Cnt, 1);  // the tutorial is over
        game.eng().load_scene_now("Game");
        game.frames(2);
        host = game.eng().find_component<MapMangaer>();
        box = game.eng().find_component<CharManager>();
        // The tab bar comes with the screen switcher; a stand-in shows what the map does to it.
        tab_bar = &game.eng().create("TabBar");
        host->_menuCanvas = tab_bar->ref();
        // The switcher plays the map's tune as it opens the map.
        whisk::AudioManager::Instance()->PlayBGM("BGM1");
        game.sounds();
    }

    MapMainManager& open() {
        host->Main_Open();
        game.frames(2);
        return *host->_mapMainManager.get();
    }
    // Taps the dialogue box through to its end, as a player would.
    void read_through() {
        ASSERT_TRUE(game.until(
            [&] {
                if (!box->_serihu_Put) return true;
                box->_bood->send("Btn_Put");
                return false;
            },
            20));
        game.frames(1);
    }
    ShopMangaer& shop(MapMainManager& map, int n) {
        return *map._shop_Mangaer[static_cast<size_t>(n - 1)].get();
    }
    std::vector<std::string> bgm_played() {
        std::vector<std::string> out;
        for (const std::string& s : game.sounds()) {
            if (s.rfind("play BGM", 0) == 0 || s.rfind("stop BGM", 0) == 0) out.push_back(s);
        }
        return out;
    }
    size_t dialogs() { return game.eng().find_components<MasegeAlertViewController>().size(); }

    shell_test::Game game;
    MapMangaer* host = nullptr;
    CharManager* box = nullptr;
    GameObject* tab_bar = nullptr;
};

TEST_F(Town, TheMapIsBuiltWhenItOpensAndGoneWhenItCloses) {
    ASSERT_NE(host, nullptr);
    EXPECT_FALSE(host->Open_Chk());
    MapMainManager& map = open();
    EXPECT_TRUE(host->Open_Chk());
    EXPECT_TRUE(map.object().is_descendant_of(host->object()));
    // A new game has the first desk set newly on sale, and nothing else.
    EXPECT_FALSE(map._newObj[0]->active_self());
    EXPECT_TRUE(map._newObj[1]->active_self());
    EXPECT_FALSE(map._newObj[2]->active_self());
    for (int n = 1; n <= 3; ++n) EXPECT_FALSE(shop(map, n).object().active_self());

    host->Main_Open();
    game.frames(1);
    EXPECT_EQ(game.eng().find_components<MapMainManager>().size(), 1u);

    host->Main_Close();
    game.frames(1);
    EXPECT_FALSE(host->Open_Chk());
    EXPECT_TRUE(game.eng().find_components<MapMainManager>().empty());
}

TEST_F(Town, AVisitGreetsListsAndSeesOffAndTheMapWaitsForTheFarewell) {
    MapMainManager& map = open();
    ShopMangaer& interior = shop(map, 2);
    map.Btn_Interior_In();
    EXPECT_EQ(bgm_played(), (std::vector<std::string>{"stop BGM1", "play BGM5 loop"}));
    EXPECT_FALSE(tab_bar->active_self());
    EXPECT_FALSE(map._mapCanvasObj->active_self());
    EXPECT_EQ(box->_charSet, ShopMangaer::Greeting(2));
    EXPECT_FALSE(interior._shop_Menu->active_self()) << "the list waits for the greeting";

    read_through();
    ASSERT_TRUE(interior._shop_Menu->active_in_hierarchy());
    for (const char* row : {"DeskSet0", "DrinkTable", "FoodTable"}) {
        EXPECT_NE(game.eng().find(row), nullptr) << row;
    }

    map.Btn_Interior_Out();
    EXPECT_EQ(DateManager::New_Interior_deskSet, (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(DateManager::New_Desk_Food, (std::vector<int>(5, 0)));
    EXPECT_FALSE(map._newObj[1]->active_self());
    EXPECT_EQ(box->_charSet, ShopMangaer::Farewell(2));
    // Until the keeper has said goodbye, the map takes nothing: no other shop, no tab bar.
    map.Btn_Book_In();
    game.frames(30);
    EXPECT_EQ(map._view, 2);
    EXPECT_EQ(box->_charSet, ShopMangaer::Farewell(2));
    EXPECT_FALSE(tab_bar->active_self());
    EXPECT_TRUE(bgm_played().empty());

    read_through();
    EXPECT_EQ(map._view, MapMainManager::View_Map);
    EXPECT_TRUE(tab_bar->active_self());
    EXPECT_FALSE(interior._shop->active_self());
    EXPECT_EQ(bgm_played(), (std::vector<std::string>{"stop BGM5", "play BGM1 loop"}));

    map.Btn_Book_In();
    EXPECT_EQ(box->_charSet, ShopMangaer::Greeting(1));
}

TEST_F(Town, AGreetingWaitsForTheBoxWhenItIsBusy) {
    MapMainManager& map = open();
    ASSERT_TRUE(box->Syoki_Set(90, game.eng().create("Someone"), false));
    map.Btn_Kigu_In();
    EXPECT_EQ(box->_charSet, 90);
    read_through();
    game.frames(2);
    EXPECT_EQ(box->_charSet, ShopMangaer::Greeting(3));
    read_through();
    EXPECT_TRUE(shop(map, 3)._shop_Menu->active_in_hierarchy());
}

TEST_F(Town, OneTapBuysOnce) {
    DateManager::MoneyPoint = 2000;
    MapMainManager& map = open();
    map.Btn_Interior_In();
    read_through();
    whisk::ShopItemTableViewController& list = *shop(map, 2)._list.get();
    auto cell = [&](const char* name) {
        return game.eng().find(name)->get<whisk::ShopItemTableViewCell>();
    };
    game.sounds();

    list.OnPressCell(*cell("FoodTable"));
    list.OnPressCell(*cell("FoodTable"));
    list.OnPressCell(*cell("DeskSet0"));
    EXPECT_EQ(dialogs(), 1u);
    MasegeAlertViewController* dialog = list.Dialog();
    ASSERT_NE(dialog, nullptr);
    dialog->OnPressOKButton();
    dialog->OnPressOKButton();
    EXPECT_EQ(list.Dialog(), nullptr);
    EXPECT_EQ(DateManager::MoneyPoint, 500);
    EXPECT_EQ(DateManager::Desk_Food_Max, 2);
    // The café's dish board has a cell for the new table.
    EXPECT_EQ(game.eng().find_component<whisk::MenuRyouri>()->_objAll.size(), 4u);
    const std::vector<std::string> sounds = game.sounds();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "play SE21"), 1);

    game.frames(1);
    EXPECT_EQ(dialogs(), 0u);
    EXPECT_EQ(game.eng().find("FoodTable")->find("Nedan")->get<engine::ui::Text>()->text,
              "3,500円");
    // A cancelled purchase changes nothing.
    list.OnPressCell(*cell("DeskSet0"));
    list.Dialog()->OnPressCancelButton();
    game.frames(1);
    EXPECT_EQ(DateManager::MoneyPoint, 500);
    EXPECT_EQ(DateManager::Interior_deskSet[0], 0);
}

TEST_F(Town, TheCardGameTakesTheMapsPlaceWithItsOwnTune) {
    MapMainManager& map = open();
    map.Btn_Cat_In();
    EXPECT_FALSE(map._mapCanvasObj->active_self());
    EXPECT_TRUE(map._catGetMangaerObj->active_self());
    EXPECT_FALSE(tab_bar->active_self());
    EXPECT_EQ(bgm_played(), (std::vector<std::string>{"stop BGM1", "play BGM6 loop"}));
    map.Btn_Kigu_In();
    EXPECT_EQ(map._view, MapMainManager::View_Cat);

    // The game's own effects stop; the tap's sound that leaves it is still heard.
    whisk::AudioManager::Instance()->PlaySE("SE9");
    game.sounds();
    map.Cat_Out();
    EXPECT_TRUE(map._mapCanvasObj->active_self());
    EXPECT_FALSE(map._catGetMangaerObj->active_self());
    EXPECT_TRUE(tab_bar->active_self());
    EXPECT_EQ(game.sounds(), (std::vector<std::string>{"stop SE0", "stop SE9", "play SE0",
                                                       "stop BGM6", "play BGM1 loop"}));
}

}  // namespace
