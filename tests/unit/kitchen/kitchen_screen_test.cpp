// The kitchen in the game scene: the cooking slots on the wall clock while the cooking screen
// exists, the tokens and their collection, the recipe list's tabs and presses, the dialogs.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/clock.hpp"
#include "engine/gfx/animator.hpp"
#include "engine/log.hpp"
#include "engine/ui/text.hpp"
#include "game/catalogue/DateLoad.hpp"
#include "game/catalogue/Language1.hpp"
#include "game/guide/CharManager.hpp"
#include "game/guide/HelpMangaer.hpp"
#include "game/kitchen/BtnKiguManager.hpp"
#include "game/kitchen/CookManager.hpp"
#include "game/kitchen/CookingTime.hpp"
#include "game/kitchen/RyouriItemTableView.hpp"
#include "game/kitchen/TapRyouri.hpp"
#include "game/state/DateManager.hpp"
#include "game/state/WallTime.hpp"
#include "game/ui/AlertView.hpp"
#include "support/finger.hpp"
#include "support/shell_game.hpp"

namespace {

using engine::GameObject;
using whisk::CookingTime;
using whisk::DateManager;
using whisk::Language1;
using whisk::TapRyouri;
using D = DateManager;
namespace ui = engine::ui;

size_t at(int i) {
    return static_cast<size_t>(i);
}

// A new game in the game scene on a December morning, the kitchen closed.
class Kitchen : public testing::Test {
  protected:
    Kitchen() {
        game.start_from_title();
        clock().set(engine::ticks_from_civil({2026, 12, 22, 9, 0, 0}));
        D::MyHelp.assign(D::myHelp_Cnt, 1);  // the tutorial is over
        eng().load_scene_now("Game");
        game.frames(1);
        game.sounds();
        engine::take_log_lines();
    }
    ~Kitchen() override { DateManager::Start_Values(); }
    engine::Engine& eng() { return game.eng(); }
    engine::ManualClock& clock() { return static_cast<engine::ManualClock&>(eng().clock()); }
    int64_t now() { return eng().now_ticks(); }

    void open() {
        eng().find("CookManager")->send("Main_Open");
        game.frames(2);
    }
    void close() {
        eng().find("CookManager")->send("Main_Close");
        game.frames(1);
    }
    CookingTime& cook() { return *eng().find_component<CookingTime>(); }
    // An object by name, or by a name and a path below it ("Bar0/Time").
    GameObject* lookup(const std::string& path) {
        const size_t slash = path.find('/');
        GameObject* o = eng().find(path.substr(0, slash));
        return o && slash != std::string::npos ? o->find(path.substr(slash + 1)) : o;
    }
    GameObject& find(const std::string& path) {
        GameObject* o = lookup(path);
        if (!o) throw std::runtime_error("no object " + path);
        return *o;
    }
    bool shown(const std::string& path) {
        GameObject* o = lookup(path);
        return o && o->active_in_hierarchy();
    }
    // The cook dialog's OK, as the recipe list starts a dish.
    void start_cooking(int kigu, int dish) {
        D::Kigu_Ryouri[at(kigu)] = dish;
        cook().Ryouri_Yoyaku(kigu);
        cook().Ryouri_KiguSet();
    }
    // A slot that started cooking `ago` seconds before now, as a save holds it.
    void cooking_since(int kigu, int dish, double ago) {
        D::Kigu_Jyoutai[at(kigu)] = 1;
        D::Kigu_Ryouri[at(kigu)] = dish;
        D::Kigu_Time[at(kigu)] =
            whisk::WallTime::Stamp(now() - static_cast<int64_t>(ago * engine::kTicksPerSecond));
    }
    // Time away on the wall clock, then one frame.
    void later(double seconds) {
        clock().advance(seconds);
        game.step();
    }
    std::vector<TapRyouri*> tokens(int kigu) {
        std::vector<TapRyouri*> out;
        for (TapRyouri* t : eng().find_components<TapRyouri>()) {
            if (t->_kigu == kigu && !t->Taken()) out.push_back(t);
        }
        return out;
    }
    int animation(int kigu) {
        return find("Kigu" + std::to_string(kigu)).get<engine::Animator>()->value();
    }
    std::string text(const std::string& path) {
        return find(path).get_in_children<ui::Text>()->text;
    }
    // The finger from the equipment across the counter where its tokens lie.
    void sweep(int kigu) {
        const engine::Vec2 from = test_support::Finger::centre(find("Kigu" + std::to_string(kigu)));
        const engine::Vec3 anchor = find("RyoXY" + std::to_string(kigu)).transform().position();
        finger.drag(from, {anchor.x + 100, anchor.y});
    }
    whisk::RyouriItemTableViewController& list() {
        return *eng().find_component<whisk::RyouriItemTableViewController>();
    }
    void tap_row(int row) {
        GameObject* cell = list().CellOfRow(row);
        ASSERT_NE(cell, nullptr) << row;
        finger.tap(*cell);
        game.frames(1);
    }
    std::vector<int> listed() {
        std::vector<int> dishes;
        for (const auto& r : list().tableData) dishes.push_back(r.ryouri_Nam);
        return dishes;
    }
    void flights_end() { game.seconds(1.4f); }

    shell_test::Game game;
    test_support::Finger finger{game.eng()};
};

TEST_F(Kitchen, ABatchComesOutWholeStrictlyAfterItsCookingTime) {
    struct Case {
        int kigu, level, dish;
        float speed;
        double seconds;
        bool done;
        int portions;
    };
    for (const Case c : {Case{0, 1, 0, 1, 50.0, false, 0}, Case{0, 1, 0, 1, 50.1, true, 5},
                         Case{0, 1, 0, 10, 5.0, false, 0}, Case{0, 1, 0, 10, 5.01, true, 5},
                         Case{1, 3, 38, 1, 720.1, true, 9}}) {
        const std::string what = std::to_string(c.dish) + " at " + std::to_string(c.seconds);
        D::Kigu_Level[at(c.kigu)] = c.level;
        D::Kigu_Jyoutai[at(c.kigu)] = 0;
        D::Kigu_Ryouri_Cnt[at(c.kigu)] = 0;
        D::My_timeScale = c.speed;
        open();
        start_cooking(c.kigu, c.dish);
        game.step();
        EXPECT_EQ(animation(c.kigu), 1) << what;
        later(c.seconds);
        EXPECT_EQ(D::Kigu_Jyoutai[at(c.kigu)], c.done ? 2 : 1) << what;
        // The whole batch is the slot's at once; its tokens pop out 0.04 s apart.
        EXPECT_EQ(D::Kigu_Ryouri_Cnt[at(c.kigu)], c.portions) << what;
        EXPECT_LT(tokens(c.kigu).size(), 2u) << what;
        game.seconds(0.04f * static_cast<float>(c.portions) + 0.05f);
        EXPECT_EQ(tokens(c.kigu).size(), static_cast<size_t>(c.portions)) << what;
        EXPECT_EQ(animation(c.kigu), c.done ? 2 : 1) << what;
        EXPECT_EQ(D::Kigu_Time[at(c.kigu)].empty(), c.done) << what;
        close();
    }
}

TEST_F(Kitchen, TheCountdownGoesInScaledSeconds) {
    D::My_timeScale = 10;
    open();
    start_cooking(0, 0);
    later(2);
    EXPECT_EQ(CookingTime::Bar_Time[0], "0:00:30");
    game.step();
    EXPECT_EQ(text("Bar0/Time"), "0:00:30");
    later(3.01);
    EXPECT_EQ(CookingTime::Bar_Time[0], "");
    EXPECT_EQ(D::Kigu_Jyoutai[0], 2);
}

TEST_F(Kitchen, CookingGoesOnWhileTheKitchenIsClosedAndComesOutWhenItOpens) {
    cooking_since(0, 0, 600);
    later(3600);  // closed: nothing is settled
    EXPECT_EQ(D::Kigu_Jyoutai[0], 1);
    open();
    EXPECT_EQ(D::Kigu_Jyoutai[0], 2);
    EXPECT_EQ(D::Kigu_Ryouri_Cnt[0], 5);
}

TEST_F(Kitchen, LeavingWhileTheTokensPopOutLosesNoPortion) {
    D::Kigu_Level[0] = 5;  // 9 portions of hot coffee
    cooking_since(0, 0, 600);
    open();
    ASSERT_EQ(D::Kigu_Ryouri_Cnt[0], 9);
    // The first token is taken while the others are still to come: the slot stays done.
    ASSERT_EQ(tokens(0).size(), 1u);
    tokens(0)[0]->Ryouri_Tap();
    flights_end();
    EXPECT_EQ(D::Ryouri_Cnt[0], 1);
    EXPECT_EQ(D::Kigu_Ryouri_Cnt[0], 8);
    EXPECT_EQ(D::Kigu_Jyoutai[0], 2);

    // A batch closed in the middle of popping out lies whole on the counter again.
    cooking_since(1, 38, 800);
    D::Kigu_Level[1] = 1;
    close();
    open();
    ASSERT_EQ(D::Kigu_Ryouri_Cnt[1], 7);
    close();
    D::DateSaveAll();  // the game then ends before anything else is saved
    EXPECT_EQ(game.store().get_int("kigu_Ryouri_Cnt1"), 7);
    open();
    EXPECT_EQ(tokens(0).size(), 8u);
    EXPECT_EQ(tokens(1).size(), 7u);
    EXPECT_EQ(D::Kigu_Jyoutai[1], 2);
    // Refreshing the slots again shows no portion twice.
    cook().syoki();
    EXPECT_EQ(tokens(1).size(), 7u);
}

TEST_F(Kitchen, AStartThatIsNoMomentStartsTheCookingAgainFromNow) {
    for (const char* stored : {"", "638712x", "99999999999999999999999"}) {
        close();
        D::Kigu_Jyoutai[0] = 1;
        D::Kigu_Ryouri[0] = 0;
        D::Kigu_Time[0] = stored;
        open();
        EXPECT_EQ(D::Kigu_Time[0], whisk::WallTime::Stamp(now())) << stored;
        const std::vector<std::string> lines = engine::take_log_lines();
        EXPECT_EQ(lines.size(), 1u) << stored;
        later(50);
        EXPECT_EQ(D::Kigu_Jyoutai[0], 1) << stored;
        later(0.1);
        EXPECT_EQ(D::Kigu_Jyoutai[0], 2) << stored;
        D::Kigu_Jyoutai[0] = 0;
        D::Kigu_Ryouri_Cnt[0] = 0;
    }
}

TEST_F(Kitchen, EquipmentOnlyOfferedInTheShopIsLockedEverywhere) {
    D::Kigu_Level = {1, -1, 3, 0, 0, -1, -1, -1};
    D::Kigu_Jyoutai = {0, -1, 0, 0, 1, -1, -1, -1};  // offered ones with idle or stale slots
    D::Kigu_Ryouri[4] = 21;
    D::Kigu_Time[4] = whisk::WallTime::Stamp(now());
    open();
    EXPECT_TRUE(shown("Kigu2"));
    EXPECT_FALSE(shown("Kigu3"));
    EXPECT_TRUE(shown("Aki3"));
    EXPECT_FALSE(shown("Kigu4"));
    later(100000);
    EXPECT_EQ(D::Kigu_Jyoutai[4], 1);
    EXPECT_EQ(D::Kigu_Ryouri_Cnt[4], 0);

    find("CookMainManagaer").send("Btn_Cook_Start");
    game.frames(1);
    game.sounds();
    EXPECT_FALSE(shown("BtnKigu3/kigu"));
    EXPECT_TRUE(shown("BtnKigu3/look"));
    EXPECT_FALSE(shown("BtnKigu3/Star"));
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(shown("BtnKigu2/Star/S" + std::to_string(k)), k <= 3) << k;
        EXPECT_EQ(shown("BtnKigu0/Star/S" + std::to_string(k)), k <= 1) << k;
    }
    finger.tap(find("BtnKigu3"));
    EXPECT_EQ(listed(), (std::vector<int>{0, -1, -1}));
    EXPECT_TRUE(game.sounds().empty());
    finger.tap(find("BtnKigu0"));  // already chosen
    EXPECT_TRUE(game.sounds().empty());
    finger.tap(find("BtnKigu2"));
    EXPECT_EQ(listed(), std::vector<int>(8, -1));
    EXPECT_EQ(game.sounds(), (std::vector<std::string>{"play SE0"}));
}

TEST_F(Kitchen, ASweepCollectsEveryTokenItCrossesButNoneUnderTheRecipeList) {
    D::Kigu_Jyoutai[0] = 2;
    D::Kigu_Ryouri[0] = 0;
    D::Kigu_Ryouri_Cnt[0] = 5;
    open();
    ASSERT_EQ(tokens(0).size(), 5u);

    finger.tap(find("BtnCook"));
    sweep(0);
    EXPECT_EQ(tokens(0).size(), 5u);
    finger.tap(find("TyouriCanvas/Header/BtnExit"));
    game.sounds();

    sweep(0);
    EXPECT_TRUE(tokens(0).empty());
    EXPECT_EQ(game.sounds(), std::vector<std::string>(5, "play SE14"));
    EXPECT_EQ(D::Ryouri_Cnt[0], 0);  // still flying
    flights_end();
    EXPECT_EQ(D::Ryouri_Cnt[0], 5);
    EXPECT_EQ(D::Kigu_Ryouri_Cnt[0], 0);
    EXPECT_EQ(D::Kigu_Jyoutai[0], 0);
    EXPECT_EQ(D::Ryouri_LevelUp_Cnt[0], D::Syoki_Ryouri_LevelUp - 5);
    EXPECT_FALSE(shown("Bar0"));
    EXPECT_EQ(animation(0), 0);
}

TEST_F(Kitchen, TheFirstStarAndTheLastTokenOfASlotReachTheAssistantAndTheTutorial) {
    D::MyHelp[14] = 0;  // no dish has earned a star yet
    D::MyHelp[3] = 0;   // and the tutorial still waits for a slot's last token
    auto* help = eng().find_component<whisk::HelpMangaer>();
    help->_ugoki = 5;  // the first cooking's tokens
    D::Ryouri_LevelUp_Cnt[0] = 2;
    D::Kigu_Jyoutai[0] = 2;
    D::Kigu_Ryouri[0] = 0;
    D::Kigu_Ryouri_Cnt[0] = 3;
    open();
    auto* box = eng().find_component<whisk::CharManager>();
    sweep(0);
    flights_end();
    EXPECT_EQ(D::Kaihatu_Ryouri[0], 2);
    EXPECT_EQ(D::MyHelp[14], 1);
    EXPECT_EQ(box->_charSet, 82);
    // The last token: the finger goes on to the menu button.
    EXPECT_EQ(help->_ugoki, 6);
    EXPECT_EQ(help->_targetMask, 0);
}

TEST_F(Kitchen, APressOnADishGoesByTheStateOfItsSlot) {
    D::Word = 0;
    open();
    finger.tap(find("BtnCook"));
    game.sounds();
    // A locked row: nothing, not even a sound.
    tap_row(1);
    EXPECT_TRUE(game.sounds().empty());
    EXPECT_FALSE(shown("RyouriAlert View"));

    // No room on the serving tables: the assistant explains.
    D::Desk_Drink_Max = 1;
    D::Ryouri_Cnt[1] = 3;
    tap_row(0);
    EXPECT_EQ(eng().find_component<whisk::CharManager>()->_charSet, 83);
    EXPECT_FALSE(shown("RyouriAlert View"));
    game.seconds(1);
    eng().find_component<whisk::CharManager>()->Btn_Exit();
    game.seconds(1);

    // Room: the cook dialog shows the dish and its one ingredient; OK starts it.
    D::Desk_Drink_Max = 2;
    tap_row(0);
    ASSERT_TRUE(shown("RyouriAlert View"));
    EXPECT_EQ(text("RyouriAlert View/Panel/Message"), Language1::Gengo(25));
    EXPECT_EQ(text("RyouriAlert View/Panel/RyouriName"), whisk::DateLoad::Ryouri_Name(0));
    EXPECT_TRUE(shown("RyouriAlert View/Panel/Sozai/Sozai0"));
    EXPECT_FALSE(shown("RyouriAlert View/Panel/Sozai/Sozai1"));
    finger.tap(find("RyouriAlert View/Panel/Buttons/OKButton"));
    game.frames(1);
    EXPECT_FALSE(shown("RyouriAlert View"));
    EXPECT_EQ(D::Kigu_Jyoutai[0], 1);
    EXPECT_EQ(D::Kigu_Ryouri[0], 0);
    EXPECT_FALSE(shown("TyouriCanvas"));

    // Done: collect first, and the message's OK closes the list.
    later(51);
    finger.tap(find("BtnCook"));
    EXPECT_TRUE(shown("BtnKigu0/stop"));
    tap_row(0);
    EXPECT_EQ(text("MasegeAlert View/Panel/Message"), Language1::Gengo(29));
    EXPECT_FALSE(shown("MasegeAlert View/Panel/Buttons/CancelButton"));
    finger.tap(find("MasegeAlert View/Panel/Buttons/OKButton"));
    game.frames(1);
    EXPECT_FALSE(shown("TyouriCanvas"));
    EXPECT_EQ(D::Kigu_Jyoutai[0], 2);
}

TEST_F(Kitchen, TheCancelPromptNamesTheCookingDishAndMindsASlotThatFinishedMeanwhile) {
    D::Word = 0;
    D::Kaihatu_Ryouri[1] = 1;
    open();
    start_cooking(0, 0);
    finger.tap(find("BtnCook"));
    ASSERT_EQ(listed(), (std::vector<int>{0, 1, -1}));
    EXPECT_TRUE(shown("BtnKigu0/stop"));
    tap_row(1);
    EXPECT_EQ(text("MasegeAlert View/Panel/Message"),
              whisk::DateLoad::Ryouri_Name(0) + " " + Language1::Gengo(58));
    finger.tap(find("MasegeAlert View/Panel/Buttons/OKButton"));
    game.frames(1);
    EXPECT_EQ(D::Kigu_Jyoutai[0], 0);
    EXPECT_FALSE(shown("BtnKigu0/stop"));
    EXPECT_FALSE(shown("Bar0"));
    EXPECT_TRUE(shown("TyouriCanvas"));  // the list stays open

    // The batch comes out while the question is open: OK asks to collect it instead.
    start_cooking(0, 0);
    tap_row(1);
    later(51);
    ASSERT_EQ(D::Kigu_Jyoutai[0], 2);
    finger.tap(find("MasegeAlert View/Panel/Buttons/OKButton"));
    game.frames(1);
    EXPECT_EQ(text("MasegeAlert View/Panel/Message"), Language1::Gengo(29));
    EXPECT_EQ(D::Kigu_Jyoutai[0], 2);
    EXPECT_EQ(D::Kigu_Ryouri_Cnt[0], 5);
}

TEST_F(Kitchen, TheDevelopButtonSwapsTheCookingScreenForTheDevelopmentScreenAndBack) {
    open();
    auto* kitchen = eng().find_component<whisk::CookManager>();
    finger.tap(find("BtnKaihatu"));
    game.frames(1);
    EXPECT_FALSE(shown("CookMainManagaer"));
    EXPECT_TRUE(shown("KaihatuMainManager"));
    EXPECT_TRUE(kitchen->Open_Chk());
    finger.tap(find("Btn_Kaihatu_Exit"));
    game.frames(1);
    EXPECT_TRUE(shown("CookMainManagaer"));
    EXPECT_FALSE(shown("KaihatuMainManager"));
    finger.tap(find("BtnKaihatu"));
    game.frames(1);
    close();
    EXPECT_FALSE(kitchen->Open_Chk());
    EXPECT_FALSE(shown("KaihatuMainManager"));
}

}  // namespace
