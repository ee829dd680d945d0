// The debug menu in the game scene: its entries typed into their fields, the equipment switches,
// the pages, the watch texts, the cats it seats, and the way out to the title and the save reset.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/store.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/text.hpp"
#include "game/cafe/CafeManager.hpp"
#include "game/cafe/CafeTimeManger.hpp"
#include "game/debug/DebugManager.hpp"
#include "game/screens/MenuManager.hpp"
#include "game/state/DateManager.hpp"
#include "support/finger.hpp"
#include "support/shell_game.hpp"

namespace {

using engine::GameObject;
using whisk::CafeTimeManger;
using whisk::DebugManager;
using D = whisk::DateManager;
using Store = std::map<std::string, engine::StoreValue, std::less<>>;

size_t at(int i) {
    return static_cast<size_t>(i);
}

// What a new game's store holds once its first-run state is made.
Store first_run_store() {
    shell_test::Game fresh;
    fresh.start_from_title();
    Store kept = fresh.store().flushed();
    D::Start_Values();
    return kept;
}

// A new game in the game scene, with the menu open.
class DebugMenu : public testing::Test {
  protected:
    DebugMenu() {
        game.start_from_title();
        eng().load_scene_now("Game");
        game.frames(2);
        tap("Btn_Debug");
        game.sounds();
    }
    ~DebugMenu() override { D::Start_Values(); }

    engine::Engine& eng() { return game.eng(); }
    DebugManager& menu() { return *eng().find_component<DebugManager>(); }
    GameObject& find(const std::string& name) {
        GameObject* o = eng().find(name);
        EXPECT_TRUE(o) << name;
        return *o;
    }
    void tap(const std::string& name) { finger.tap(find(name)); }
    // Types into an entry as a player would: a tap on it, the keys, then its button.
    void enter(const std::string& field, const std::string& keys, const std::string& apply) {
        tap(field);
        eng().input().type_text(keys);
        test_support::frame(eng());
        tap(apply);
    }
    std::string shown(const std::string& name) {
        return find(name).get_in_children<engine::ui::Text>()->text;
    }

    shell_test::Game game;
    test_support::Finger finger{game.eng()};
};

// Each entry takes plain digits within its range; anything else leaves the value as it was,
// even when a good number was typed before it.
TEST_F(DebugMenu, EntriesChangeTheStateOnlyWithANumberInTheirRange) {
    struct Case {
        const char* field;
        const char* apply;
        const char* keys;
        bool taken;
    };
    const Case cases[] = {
        {"moneyPoint_text", "Btn_Okane", "5000", true},
        {"moneyPoint_text", "Btn_Okane", "0", true},
        {"moneyPoint_text", "Btn_Okane", "2147483647", true},
        {"moneyPoint_text", "Btn_Okane", "2147483648", false},
        {"moneyPoint_text", "Btn_Okane", "-5", false},
        {"moneyPoint_text", "Btn_Okane", "+5", false},
        {"moneyPoint_text", "Btn_Okane", "12abc", false},
        {"moneyPoint_text", "Btn_Okane", "1 000", false},
        {"moneyPoint_text", "Btn_Okane", "１２", false},
        {"moneyPoint_text", "Btn_Okane", "", false},
        {"cafePoint_text", "Btn_CafePoint", "120", true},
        {"cafePoint_text", "Btn_CafePoint", "-1", false},
        {"cafeLv_text", "Btn_CafeLevel", "1", true},
        {"cafeLv_text", "Btn_CafeLevel", "99", true},
        {"cafeLv_text", "Btn_CafeLevel", "0", false},
        {"cafeLv_text", "Btn_CafeLevel", "100", false},
        {"cafeLv_text", "Btn_CafeLevel", "7.5", false},
        {"speed_text", "Btn_Saisei_Input", "2", true},
        {"speed_text", "Btn_Saisei_Input", "0.5", true},
        {"speed_text", "Btn_Saisei_Input", "100", true},
        {"speed_text", "Btn_Saisei_Input", "100.5", false},
        {"speed_text", "Btn_Saisei_Input", "0", false},
        {"speed_text", "Btn_Saisei_Input", "0.0", false},
        {"speed_text", "Btn_Saisei_Input", ".5", false},
        {"speed_text", "Btn_Saisei_Input", "5.", false},
        {"speed_text", "Btn_Saisei_Input", "1e2", false},
        {"speed_text", "Btn_Saisei_Input", "inf", false},
        {"speed_text", "Btn_Saisei_Input", "nan", false},
    };
    auto value = [this](const std::string& field) -> double {
        if (field == "moneyPoint_text") return D::MoneyPoint;
        if (field == "cafePoint_text") return D::CafePoint;
        if (field == "cafeLv_text") return D::CafeLevel;
        EXPECT_FLOAT_EQ(D::My_timeScale, eng().time().scale) << "the game's and the engine's";
        return eng().time().scale;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " \"" + c.keys + "\"");
        // A good number typed first and never applied must not come back with a bad one.
        tap(c.field);
        eng().input().type_text("7");
        test_support::frame(eng());
        const double before = value(c.field);
        std::string keys = "\b";
        keys += c.keys;
        eng().input().type_text(keys);
        test_support::frame(eng());
        tap(c.apply);
        if (c.taken) {
            EXPECT_DOUBLE_EQ(value(c.field), std::stod(c.keys));
        } else {
            EXPECT_DOUBLE_EQ(value(c.field), before);
        }
        // The field is empty again and shows the value in play.
        const auto& field = *find(c.field).get<engine::ui::InputField>();
        EXPECT_EQ(field.text(), "");
        EXPECT_EQ(std::stod(field.placeholder->text), value(c.field));
    }
}

TEST_F(DebugMenu, TheSpeedButtonsSetTheGameAndTheEngineSpeed) {
    const std::pair<const char*, float> buttons[] = {{"Btn_Saisei_05", 0.5f},
                                                     {"Btn_Saisei_10", 10},
                                                     {"Btn_Saisei_100", 100},
                                                     {"Btn_Saisei_2", 2},
                                                     {"Btn_Saisei_1", 1}};
    for (const auto& [button, speed] : buttons) {
        tap(button);
        EXPECT_EQ(D::My_timeScale, speed) << button;
        EXPECT_EQ(eng().time().scale, speed) << button;
    }
}

// Equipment that is not at level 1 (not owned, only on sale, or raised) is owned at level 1 with
// an idle slot; equipment at level 1 is taken away with its slot, whatever the slot was doing.
TEST_F(DebugMenu, AnEquipmentSwitchOwnsItAtLevelOneOrTakesItAway) {
    struct Case {
        int level, slot;
        int level_after, slot_after;
        const char* label;
    };
    const Case cases[] = {
        {-1, -1, 1, 0, "2:オーブン オン"},  // not yet on sale
        {0, -1, 1, 0, "2:オーブン オン"},   // on sale
        {3, 2, 1, 0, "2:オーブン オン"},    // raised, its batch done
        {1, 0, -1, -1, "2:オーブン オフ"}, {1, 1, -1, -1, "2:オーブン オフ"},  // cooking
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << ", slot " << c.slot);
        D::Kigu_Level[2] = c.level;
        D::Kigu_Jyoutai[2] = c.slot;
        tap("Btn_Page1");
        tap("Btn_Kigu_OnOff2");
        EXPECT_EQ(D::Kigu_Level[2], c.level_after);
        EXPECT_EQ(D::Kigu_Jyoutai[2], c.slot_after);
        EXPECT_EQ(shown("Btn_Kigu_OnOff2"), c.label);
        EXPECT_EQ(D::Kigu_Level[1], -1) << "the others stay";
    }
}

TEST_F(DebugMenu, ShowsOnePageAtATimeAndClosesWhole) {
    auto pages_shown = [this] {
        std::vector<int> out;
        for (int i = 0; i < DebugManager::Pages; ++i)
            if (menu()._screen[at(i)]->active_self()) out.push_back(i);
        return out;
    };
    EXPECT_EQ(pages_shown(), std::vector<int>{0});
    tap("Btn_Page3");
    EXPECT_EQ(pages_shown(), std::vector<int>{3});
    EXPECT_EQ(game.sounds(), std::vector<std::string>{});
    tap("Btn_Debug_Exit");
    EXPECT_FALSE(menu().Open());
    EXPECT_EQ(eng().find("Btn_Page0"), nullptr) << "hidden with the panel";
    EXPECT_EQ(game.sounds(), std::vector<std::string>{"play SE0"});
    tap("Btn_Debug");
    EXPECT_EQ(pages_shown(), std::vector<int>{0});
}

// The watch page follows the café floor and the tutorial frame by frame while the panel shows.
TEST_F(DebugMenu, TheWatchTextsFollowTheFloorEveryFrame) {
    tap("Btn_Page4");
    CafeTimeManger::K_Ugoki[1] = 5;
    CafeTimeManger::N_Ugoki[2] = 3;
    D::MyHelp[29] = 1;
    game.frames(1);
    const std::string floor = shown("kyakuUgoki");
    EXPECT_NE(floor.find("客1 : 5\n"), std::string::npos) << floor;
    EXPECT_NE(floor.find("猫2 : 3"), std::string::npos) << floor;
    EXPECT_NE(shown("myHelp").find("MyHelp[29] : 1"), std::string::npos);
    EXPECT_NE(shown("text_screen4").find("_cafeObj_Openカフェ画面開いてるか？:True"),
              std::string::npos);
}

// Four cats sit down through the floor's own seating, each on a spot of its own, and the café
// shows them.
TEST_F(DebugMenu, SeatsFourCatsEachOnASpot) {
    tap("Btn_Page4");
    tap("screen4BtnCat");
    EXPECT_EQ(D::N_Seki, (std::vector<int>{4, 1, 2, 3}));
    std::vector<int> spots;
    for (int slot = 0; slot < CafeTimeManger::Slots; ++slot) {
        const int cat = D::N_Seki[at(slot)];
        EXPECT_EQ(D::Neko_Level[at(cat)], 1);
        EXPECT_EQ(D::Neko_Tai_Cnt[at(cat)], 5);
        spots.push_back(CafeTimeManger::N_Target[at(slot)]);
        EXPECT_GE(spots.back(), 0);
    }
    std::sort(spots.begin(), spots.end());
    EXPECT_EQ(std::unique(spots.begin(), spots.end()), spots.end()) << "one cat a spot";
    EXPECT_EQ(D::CafeOpen, 0) << "no dish is offered yet";
    // The café on the screen shows them.
    game.frames(1);
    for (int slot = 0; slot < CafeTimeManger::Slots; ++slot)
        EXPECT_TRUE(eng().find("Neko" + std::to_string(slot))) << slot;
}

// The tabs all unlock where they are, whichever screen shows.
TEST_F(DebugMenu, UnlocksEveryTabOnTheScreenShown) {
    whisk::MenuManager& switcher = *eng().find_component<whisk::MenuManager>();
    ASSERT_FALSE(switcher._menu_Icon[1]->active_self());
    switcher.Btn_Menu(whisk::MenuManager::Kitchen);
    game.seconds(1.5f);
    tap("Btn_Page4");
    tap("screenn4_btn_BtnPut");
    EXPECT_EQ(D::Menu_Btn, std::vector<int>(D::Menu_Btn_Cnt, 1));
    for (const engine::ObjectRef& tab : switcher._menu_Icon) EXPECT_TRUE(tab->active_self());
    EXPECT_EQ(switcher._befor_Menu, whisk::MenuManager::Kitchen);
    EXPECT_FALSE(eng().find_component<whisk::CafeManager>()->Open_Chk())
        << "the café stays closed under the kitchen";
}

// The way out saves everything first, then the title really comes.
TEST_F(DebugMenu, TheTitleButtonSavesAndGoesToTheTitle) {
    D::MoneyPoint = 4321;
    tap("Btn_Title");
    game.frames(1);
    EXPECT_EQ(game.scene(), "Title");
    EXPECT_EQ(game.store().flushed().at("moneyPoint"), engine::StoreValue(int64_t{4321}));
}

// The reset leaves the store as a new game's first run leaves it, whatever it held, and the game
// screen is built again on the new state.
TEST(DebugMenuReset, LeavesOnlyTheFirstRunKeysAndBuildsTheGameScreenAgain) {
    const Store expected = first_run_store();
    shell_test::Game game;
    game.start_from_title();
    game.eng().load_scene_now("Game");
    game.frames(2);
    D::MoneyPoint = 9000;
    D::MyHelp[3] = 1;
    D::Kigu_Level[4] = 2;
    game.store().set_int("My_Word", 3);
    game.store().set_string("stray", "left by an older build");
    whisk::DateManager::DateSaveAll();

    engine::Ref<DebugManager> before = game.eng().find_component<DebugManager>();
    test_support::Finger finger(game.eng());
    finger.tap(*game.eng().find("Btn_Debug"));
    game.sounds();
    finger.tap(*game.eng().find("Btn_Clear"));
    game.frames(2);

    EXPECT_EQ(game.store().flushed(), expected);
    EXPECT_EQ(D::MoneyPoint, 0);
    EXPECT_EQ(D::MyHelp[3], 0);
    EXPECT_EQ(game.scene(), "Game");
    EXPECT_FALSE(before) << "the old screens are gone";
    DebugManager* after = game.eng().find_component<DebugManager>();
    ASSERT_TRUE(after);
    EXPECT_FALSE(after->Open());
    const std::vector<std::string> sounds = game.sounds();
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "play SE0"), sounds.end());
    D::Start_Values();
}

}  // namespace
