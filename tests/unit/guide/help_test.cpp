// The tutorial: the checks a screen's opening runs, the first café introduction through its
// pointing steps, and what the overlay lets through while it is up.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "game/guide/CharManager.hpp"
#include "game/guide/HelpChkMangaer.hpp"
#include "game/guide/HelpMangaer.hpp"
#include "game/guide/HelpRules.hpp"
#include "game/guide/HelpTarget.hpp"
#include "game/kitchen/CookManager.hpp"
#include "game/screens/MenuManager.hpp"
#include "game/state/DateManager.hpp"
#include "game/town/ShopRules.hpp"
#include "game/ui/AlertView.hpp"
#include "support/finger.hpp"
#include "support/shell_game.hpp"

namespace {

using engine::GameObject;
using whisk::CharManager;
using whisk::DateManager;
using whisk::HelpCheck;
using whisk::HelpChkMangaer;
using whisk::HelpMangaer;
namespace HelpRule = whisk::HelpRule;
using D = DateManager;
using V = std::vector<int>;

// ---- the checks, as rules on the state ----

class HelpRules : public testing::Test {
  protected:
    // A fresh state with every guidance done but the one a test names.
    void SetUp() override {
        D::Start_Values();
        eng.create("RootManager").add<DateManager>().Data_syoki();
        D::MyHelp.assign(30, 1);
    }
    void TearDown() override { D::Start_Values(); }

    engine::Engine eng;
};

TEST_F(HelpRules, TheCafeCheckRunsTheFirstRowThatApplies) {
    struct Case {
        const char* row;
        int help, level;
        HelpCheck found;
    } cases[] = {
        {"introduction", 0, 1, {HelpCheck::Intro}},
        {"first development's chain", 3, 1, {HelpCheck::Serifu, 33, true, 20}},
        {"development at level 2", 4, 2, {HelpCheck::Serifu, 23, true, 12}},
        {"development not yet", 4, 1, {}},
        {"all the menu at level 6", 20, 6, {HelpCheck::Serifu, 69, true, 43}},
        {"nothing due", -1, 30, {}},
    };
    for (const Case& c : cases) {
        D::MyHelp.assign(30, 1);
        if (c.help >= 0) D::MyHelp[static_cast<size_t>(c.help)] = 0;
        D::CafeLevel = c.level;
        EXPECT_EQ(HelpRule::Cafe_Check(false), c.found) << c.row;
    }
    // All the menu: every tab that was locked is unlocked.
    EXPECT_EQ(D::Menu_Btn, V(D::Menu_Btn.size(), 1));
}

TEST_F(HelpRules, AtLevelFourTheFryingPanGoesOnSaleMarkedNew) {
    D::MyHelp[HelpRule::Kigu] = 0;
    D::CafeLevel = 4;
    D::Kigu_Level[5] = -1;
    D::New_Kigu[5] = 0;
    EXPECT_EQ(HelpRule::Cafe_Check(false), (HelpCheck{HelpCheck::Serifu, 56, true, 35}));
    EXPECT_EQ(D::Kigu_Level[5], 0);
    EXPECT_EQ(D::New_Kigu[5], 1);
    // The flag is the pointer's, set once the pan has been pointed out.
    EXPECT_EQ(D::MyHelp[HelpRule::Kigu], 0);
}

TEST_F(HelpRules, AtLevelSeventeenEveryEquipmentGoesOnSaleButStaysUnusedUntilBought) {
    D::MyHelp[HelpRule::All_Kigu] = 0;
    D::CafeLevel = 17;
    D::Kigu_Level = {3, 1, -1, -1, 1, 0, -1, -1};
    D::Kigu_Jyoutai = {2, 0, -1, -1, 0, -1, -1, -1};
    D::New_Kigu.assign(8, 0);
    EXPECT_EQ(HelpRule::Cafe_Check(false), HelpCheck{});
    EXPECT_EQ(D::Kigu_Level, (V{3, 1, 0, 0, 1, 0, 0, 0}));
    EXPECT_EQ(D::New_Kigu, (V{0, 0, 1, 1, 0, 0, 1, 1}));
    // On sale is not owned: the kitchen shows no slot for it until the shop sells it.
    EXPECT_EQ(D::Kigu_Jyoutai, (V{2, 0, -1, -1, 0, -1, -1, -1}));
    EXPECT_EQ(D::MyHelp[HelpRule::All_Kigu], 1);

    D::MoneyPoint = 10'000'000;
    whisk::ShopItemData pot;
    pot.nam = 2;
    whisk::ShopRules::Kounyu(whisk::ShopRules::Shop_Kigu, pot);
    EXPECT_EQ(D::Kigu_Level[2], 1);
    EXPECT_EQ(D::Kigu_Jyoutai[2], 0);
    EXPECT_EQ(D::Kigu_Jyoutai[3], -1);
}

TEST_F(HelpRules, AtLevelTwentyTwoEveryIngredientAndBookGoesOnSaleOnce) {
    D::MyHelp[HelpRule::All_Zairyou] = 0;
    D::CafeLevel = 22;
    std::fill(D::Zairyou_Get.begin(), D::Zairyou_Get.end(), -1);
    D::Zairyou_Get[0] = 1;
    D::Zairyou_Get[1] = 0;
    std::fill(D::Recipe_Book.begin(), D::Recipe_Book.end(), -1);
    D::Recipe_Book[0] = 2;
    EXPECT_EQ(HelpRule::Cafe_Check(false), HelpCheck{});
    EXPECT_EQ(D::MyHelp[HelpRule::All_Zairyou], 1);
    EXPECT_EQ(std::count(D::Zairyou_Get.begin(), D::Zairyou_Get.end(), 1),
              static_cast<long>(D::Zairyou_Get.size()) - 1);
    EXPECT_EQ(D::Zairyou_Get[1], 0);
    EXPECT_EQ(D::Recipe_Book[0], 2);
    EXPECT_EQ(std::count(D::Recipe_Book.begin(), D::Recipe_Book.end(), 0),
              static_cast<long>(D::Recipe_Book.size()) - 1);

    // Run again (the player sold or used some since): nothing changes.
    D::Zairyou_Get[5] = -1;
    D::Recipe_Book[3] = -1;
    const V ingredients = D::Zairyou_Get, books = D::Recipe_Book;
    EXPECT_EQ(HelpRule::Cafe_Check(false), HelpCheck{});
    EXPECT_EQ(D::Zairyou_Get, ingredients);
    EXPECT_EQ(D::Recipe_Book, books);
}

TEST_F(HelpRules, TheEarlyCafeGuidanceWaitsForTheClosedSign) {
    D::MyHelp[HelpRule::Early_Cafe] = 0;
    D::Ryouri_Cnt[0] = 1;
    EXPECT_EQ(HelpRule::Cafe_Check(true), (HelpCheck{HelpCheck::Serifu, 110, true, 10}));
    EXPECT_EQ(D::MyHelp[HelpRule::Early_Cafe], 0);
    // With the sign not due there is nothing left to show.
    EXPECT_EQ(HelpRule::Cafe_Check(false), HelpCheck{});
    EXPECT_EQ(D::MyHelp[HelpRule::Early_Cafe], 1);
}

// ---- the tutorial in the game scene ----

std::unique_ptr<engine::MemoryStore> after_the_opening() {
    auto store = std::make_unique<engine::MemoryStore>();
    store->set_int("flg", 1);
    store->set_int("story0", 1);
    store->flush();
    return store;
}

class Tutorial : public testing::Test {
  protected:
    Tutorial() : game(after_the_opening()), finger(game.eng()) {
        game.start_from_title();
        CharManager::Take_Requests();
    }
    ~Tutorial() override { D::Start_Values(); }

    engine::Engine& eng() { return game.eng(); }
    HelpMangaer& pointer() { return *eng().find_component<HelpMangaer>(); }
    HelpChkMangaer& director() { return *eng().find_component<HelpChkMangaer>(); }
    CharManager& box() { return *eng().find_component<CharManager>(); }
    void open() {
        eng().load_scene_now("Game");
        game.frames(2);
    }
    std::vector<std::string> dialogues() {
        std::vector<std::string> out;
        for (const auto& r : CharManager::Take_Requests()) {
            out.push_back(std::to_string(r.nam) + (r.taken ? "" : " dropped"));
        }
        return out;
    }
    // Taps the board until the conversation showing has closed, and what follows has come.
    void read_through() {
        ASSERT_TRUE(game.until([&] {
            if (!box()._serihu_Put) return true;
            box()._bood->send("Btn_Put");
            return false;
        }));
        game.seconds(1);
    }
    std::string pointed() {
        const GameObject* o = pointer().Finger_Target();
        return o ? o->name() : "none";
    }

    shell_test::Game game;
    test_support::Finger finger;
};

TEST_F(Tutorial, TheFirstCafeIntroductionLeadsFromFiveDialoguesToTheKitchenTab) {
    open();
    EXPECT_EQ(pointed(), "none");
    // The board stays up from one to the next: the five are read as one conversation.
    read_through();
    // Asked once each, and none dropped.
    EXPECT_EQ(dialogues(), (std::vector<std::string>{"11", "12", "13", "14", "15"}));

    EXPECT_TRUE(pointer().Overlay_Active());
    EXPECT_EQ(pointer()._targetMask, 0);
    EXPECT_EQ(pointed(), "Btn_Menu_Cafe");
    EXPECT_EQ(D::Menu_Btn[1], 0);

    finger.tap(*pointer().Finger_Target());
    game.seconds(0.5f);
    // The press reached the menu button, which put the panel out, and the finger went on.
    EXPECT_TRUE(eng().find_component<whisk::MenuManager>()->Get_cafe_menu_open());
    EXPECT_EQ(pointer()._targetMask, 1);
    EXPECT_EQ(D::Menu_Btn[1], 1);
    EXPECT_EQ(pointed(), "Btn_Menu2");
    EXPECT_EQ(D::MyHelp[0], 0);

    finger.tap(*pointer().Finger_Target());
    game.seconds(0.5f);
    EXPECT_EQ(D::MyHelp[0], 1);
    EXPECT_FALSE(pointer().Overlay_Active());
    EXPECT_EQ(pointed(), "none");
    // The kitchen opened, and its own check asks for the first cooking.
    EXPECT_EQ(dialogues(), std::vector<std::string>{"17"});
}

TEST_F(Tutorial, WhileTheOverlayIsUpOnlyTheControlInTheHoleTakesPresses) {
    D::MyHelp.assign(30, 1);
    D::CafeOpen = 0;
    open();
    pointer().Help_Start(0);
    game.frames(2);
    ASSERT_EQ(pointed(), "Btn_Menu_Cafe");

    // A screen's check and another Part's hint wait.
    director().Syoki_Set(HelpChkMangaer::Cafe);
    D::MyHelp[HelpRule::Cat_LevelUp] = 0;
    EXPECT_FALSE(director().Set_Char_Start(76, 48, 1));
    EXPECT_TRUE(dialogues().empty());

    // A press outside the hole reaches nothing and the step stays.
    GameObject* sign = eng().find("Btn_Close");
    ASSERT_NE(sign, nullptr);
    finger.tap(*sign);
    game.frames(2);
    EXPECT_TRUE(dialogues().empty());
    EXPECT_EQ(pointer()._targetMask, 0);
    EXPECT_EQ(pointer()._ugoki, 1);
    // Nor does a drag that starts in the hole.
    const engine::Vec2 at = test_support::Finger::centre(*pointer().Finger_Target());
    finger.drag(at, {at.x + 200, at.y + 300});
    game.frames(2);
    EXPECT_EQ(pointer()._ugoki, 1);
    EXPECT_FALSE(eng().find_component<whisk::MenuManager>()->Get_cafe_menu_open());
}

TEST_F(Tutorial, AStepWhoseControlIsNotOnTheScreenBlocksNothingAndWaits) {
    D::MyHelp.assign(30, 1);
    D::Ryouri_Cnt[0] = 0;
    D::CafeOpen = 0;
    open();
    // The cooking screen's cook button is not in the café.
    pointer().Help_Start(1);
    game.frames(2);
    EXPECT_TRUE(pointer().Overlay_Active());
    EXPECT_EQ(pointed(), "none");
    EXPECT_FALSE(pointer()._toumeiMask->object().active_self());
    EXPECT_FALSE(pointer()._toumei->active_self());

    // The café's own controls still answer, and the step is still waiting.
    finger.tap(*eng().find("Btn_Close"));
    game.frames(2);
    EXPECT_EQ(dialogues(), std::vector<std::string>{"85"});
    EXPECT_EQ(pointer()._ugoki, 3);
    EXPECT_EQ(pointer()._targetMask, 5);
}

TEST_F(Tutorial, APressThatClosesItsOwnScreenStillLetsTheTutorialGoOn) {
    D::MyHelp.assign(30, 1);
    open();
    eng().find_component<whisk::CookManager>()->Main_Open();
    game.frames(2);
    // The cooking screen's development button, which replaces the screen it stands on.
    pointer().Help_Start(11);
    game.frames(2);
    ASSERT_EQ(pointed(), "BtnKaihatu");
    finger.tap(*pointer().Finger_Target());
    game.frames(2);
    EXPECT_EQ(dialogues(), std::vector<std::string>{"26"});
    EXPECT_EQ(director()._ugoki, 14);
    EXPECT_FALSE(pointer().Overlay_Active());
}

TEST_F(Tutorial, ACheckWhileAConversationShowsWaitsAndLosesNoGuidance) {
    D::MyHelp.assign(30, 1);
    open();
    // Four serving tables, bought while the assistant speaks of something else.
    D::MyHelp[HelpRule::Desk_Four] = 0;
    D::Desk_Food_Max = 2;
    D::Desk_Drink_Max = 2;
    ASSERT_TRUE(box().Syoki_Set(85, box().object(), false));
    CharManager::Take_Requests();
    director().Syoki_Set(HelpChkMangaer::Cafe);
    EXPECT_TRUE(dialogues().empty());
    EXPECT_EQ(D::MyHelp[HelpRule::Desk_Four], 0);

    read_through();
    director().Syoki_Set(HelpChkMangaer::Cafe);
    EXPECT_EQ(dialogues(), std::vector<std::string>{"89"});
    EXPECT_EQ(D::MyHelp[HelpRule::Desk_Four], 1);
}

TEST_F(Tutorial, ATabHiddenInTheClosedMenuIsReachedThroughTheMenuButton) {
    D::MyHelp.assign(30, 1);
    open();
    ASSERT_FALSE(eng().find_component<whisk::MenuManager>()->Get_cafe_menu_open());
    // The cat room's tab, which the menu button puts out.
    pointer().Help_Start(27);
    game.frames(2);
    EXPECT_EQ(D::Menu_Btn[3], 1);
    EXPECT_EQ(pointed(), "Btn_Menu_Cafe");
    finger.tap(*pointer().Finger_Target());
    game.seconds(0.5f);
    EXPECT_TRUE(dialogues().empty());
    EXPECT_EQ(pointer()._ugoki, 29);
    EXPECT_EQ(pointed(), "Btn_Menu4");
    finger.tap(*pointer().Finger_Target());
    game.seconds(0.5f);
    EXPECT_EQ(dialogues(), std::vector<std::string>{"66"});
}

TEST_F(Tutorial, AtLevelSixEveryTabShowsOnTheTabBarAtOnce) {
    D::MyHelp.assign(30, 1);
    D::CafeLevel = 6;
    D::CafeLevel_Mae = 6;
    open();
    // The café at level 6 with the map's and the cat room's tabs not shown yet.
    D::MyHelp[HelpRule::All_Menu] = 0;
    D::Menu_Btn = {1, 1, 0, 0, 1};
    eng().find_component<whisk::MenuManager>()->Menu_Hyouji();
    director().Syoki_Set(HelpChkMangaer::Cafe);
    EXPECT_EQ(dialogues(), std::vector<std::string>{"69"});
    EXPECT_EQ(D::Menu_Btn, V(D::Menu_Btn.size(), 1));
    read_through();
    // The map's and the cat room's tabs are on the panel the menu button puts out.
    finger.tap(*eng().find("Btn_Menu_Cafe"));
    game.seconds(0.6f);
    for (const char* tab : {"Btn_Menu3", "Btn_Menu4"}) {
        const GameObject* o = eng().find(tab);
        ASSERT_NE(o, nullptr) << tab;
        EXPECT_TRUE(o->active_in_hierarchy()) << tab;
    }
}

TEST_F(Tutorial, ADialogsButtonIsTheOnlyPartOfItsDialogThatTakesPresses) {
    D::MyHelp.assign(30, 1);
    open();
    bool yes = false, no = false;
    whisk::AlertViewOptions o;
    o.cancelButtonTitle = "No";
    o.cancelButtonDelegate = [&] { no = true; };
    o.okButtonTitle = "Yes";
    o.okButtonDelegate = [&] { yes = true; };
    auto* ask = whisk::MasegeAlertViewController::Show("Feed it?", o);
    ASSERT_NE(ask, nullptr);
    // The feeding question's yes, which lets the tutorial go on by itself.
    whisk::Help_Target(ask->okButton->object(), 29, whisk::HelpTarget::Itself);
    pointer().Help_Start(35);
    game.frames(2);
    ASSERT_EQ(pointed(), "OKButton");

    finger.tap(ask->cancelButton->object());
    game.frames(2);
    EXPECT_FALSE(no);
    EXPECT_EQ(pointer()._ugoki, 37);

    finger.tap(ask->okButton->object());
    game.frames(2);
    EXPECT_TRUE(yes);
    // Counted once: step 36 waits for the tired cat.
    EXPECT_EQ(pointer()._ugoki, 38);
    EXPECT_EQ(pointer()._targetMask, 26);
}

}  // namespace
