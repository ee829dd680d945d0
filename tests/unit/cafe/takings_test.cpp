// Takings and the café level: the level-up by the shown café points, what a level unlocks, the
// coins, the reward pop-ups one chain at a time and the milestones at its end, the ending's save.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/clock.hpp"
#include "engine/engine.hpp"
#include "engine/store.hpp"
#include "engine/ui/text.hpp"
#include "game/cafe/CafeManager.hpp"
#include "game/cafe/CafeTimeManger.hpp"
#include "game/cafe/CharPutManager.hpp"
#include "game/cafe/Coins.hpp"
#include "game/cafe/GetMangaer.hpp"
#include "game/cafe/Kyaku.hpp"
#include "game/cafe/LevelRules.hpp"
#include "game/cafe/ScoreManager.hpp"
#include "game/catalogue/DateLoad.hpp"
#include "game/catalogue/Language1.hpp"
#include "game/state/DateManager.hpp"
#include "support/finger.hpp"
#include "support/shell_game.hpp"

namespace {

using engine::GameObject;
using whisk::DateLoad;
using whisk::DateManager;
using whisk::GetMangaer;
using whisk::LevelRules;
using T = whisk::CafeTimeManger;
using D = DateManager;
using V = std::vector<int>;

// ---- the rules ----

class Rules : public testing::Test {
  protected:
    Rules() {
        D::Start_Values();
        // A first-run state, with its holder switched off so that it never loads again.
        auto& holder = eng.create("RootManager").add<DateManager>();
        holder.set_enabled(false);
        holder.Data_syoki();
    }
    ~Rules() override { D::Start_Values(); }

    engine::Engine eng{std::make_unique<engine::MemoryStore>(),
                       std::make_unique<engine::ManualClock>(0)};
};

TEST_F(Rules, ALevelUpTakesItsCostFromTheShownPointsAndFromThoseStillOnTheirWay) {
    struct Case {
        int level, stored, shown;
        int level_after, stored_after, shown_after, gained;
    } cases[] = {
        {7, 31, 31, 8, 1, 1, 1},    // 25 shown and a coin of 6 landed: 30 to rise
        {7, 40, 31, 8, 10, 1, 1},   // 9 more on their way stay in the state
        {1, 9, 9, 4, 0, 0, 3},      // 3, 3 and 3: three levels at once
        {7, 29, 29, 7, 29, 29, 0},  // short of the cost
        {98, 9000, 9000, 99, 9000 - DateLoad::LvUp_cafe[98], 9000 - DateLoad::LvUp_cafe[98], 1},
        {99, 500, 500, 99, 500, 500, 0},  // the top level keeps what comes
    };
    for (const Case& c : cases) {
        D::CafeLevel = c.level;
        D::CafePoint = c.stored;
        int shown = c.shown;
        EXPECT_EQ(LevelRules::Level_Up(shown), c.gained) << c.level << " " << c.stored;
        EXPECT_EQ(D::CafeLevel, c.level_after) << c.level << " " << c.stored;
        EXPECT_EQ(D::CafePoint, c.stored_after) << c.level << " " << c.stored;
        EXPECT_EQ(shown, c.shown_after) << c.level << " " << c.stored;
    }
    D::CafeLevel = 99;
    EXPECT_EQ(LevelRules::Cafe_Point_Text(500), "Max CafeP");
    D::CafeLevel = 7;
    EXPECT_EQ(LevelRules::Cafe_Point_Text(25), "25/30CafeP");
}

TEST_F(Rules, EachLevelUnlocksItsBookOrEquipmentAndItsIngredients) {
    struct Case {
        int left;
        V ingredients;
        int kigu;  // put on sale, or -1
    } cases[] = {
        {1, {1}, -1},   {2, {}, -1},  {3, {9, 10, 11, 13}, 5}, {7, {4}, 3}, {10, {14, 21}, 1},
        {21, {25}, -1}, {22, {}, -1},  // no ingredient unlocks past level 22
    };
    for (const Case& c : cases) {
        D::CafeLevel_Mae = c.left;
        D::Zairyou_Get.assign(D::Zairyou_Max, -1);
        EXPECT_EQ(LevelRules::Kaihou(), c.ingredients) << c.left;
        EXPECT_EQ(D::CafeLevel_Mae, c.left + 1);
        for (int z : c.ingredients) EXPECT_EQ(D::Zairyou_Get[static_cast<size_t>(z)], 1) << z;
        if (c.kigu >= 0) {
            EXPECT_EQ(D::Kigu_Level[static_cast<size_t>(c.kigu)], 0) << c.left;
            EXPECT_EQ(D::New_Kigu[static_cast<size_t>(c.kigu)], 1) << c.left;
        }
    }
    EXPECT_EQ(D::Recipe_Book[0], 1);
    // Equipment already bought keeps its level and shows no "new".
    D::Kigu_Level[5] = 2;
    D::New_Kigu[5] = 0;
    D::CafeLevel_Mae = 3;
    LevelRules::Kaihou();
    EXPECT_EQ(D::Kigu_Level[5], 2);
    EXPECT_EQ(D::New_Kigu[5], 0);
}

TEST_F(Rules, TheFirstMapCatComesOnceAtLevelSeven) {
    D::CafeLevel = 6;
    EXPECT_FALSE(LevelRules::First_Map_Cat());
    D::CafeLevel = 7;
    EXPECT_TRUE(LevelRules::First_Map_Cat());
    EXPECT_EQ(D::Neko_Map_Cnt, 1);
    EXPECT_EQ(D::Neko_Map_Date, (V{2, D::Neko_Map_Put[1], 0}));
    EXPECT_EQ(D::Neko_Level[static_cast<size_t>(D::Neko_Map_Put[1])], -1);
    EXPECT_FALSE(LevelRules::First_Map_Cat());
}

// ---- on the café screen ----

class Takings : public testing::Test {
  protected:
    Takings() : game(shell_test::returning_player()) {
        game.start_from_title();
        D::MyHelp.assign(30, 1);
        D::ReviewCnt = 2;
        D::Neko_Map_Cnt = 1;
        D::CafeOpen = 0;
    }
    ~Takings() override { D::Start_Values(); }

    engine::Engine& eng() { return game.eng(); }
    void open() {
        eng().load_scene_now("Game");
        game.frames(2);
    }
    T& clock() { return *eng().find_component<T>(); }
    whisk::ScoreManager& score() { return *eng().find_component<whisk::ScoreManager>(); }
    GetMangaer& get() { return *eng().find_component<GetMangaer>(); }
    // A café-point coin dropped on the floor, its points credited as a customer's are.
    GameObject& coin(int value) {
        D::CafePoint += value;
        GameObject* floor = eng().find_component<whisk::CharPutManager>()->_kyakuGloop->parent();
        GameObject* made = eng().instantiate("Cafe_Coin" + std::to_string(value), floor);
        made->transform().local_position = {0, -2, 0};
        made->send("Point_Set", value);
        made->get<whisk::ObjBounce>()->Syoki_Set(0, -3);
        return *made;
    }
    // Each pop-up as it comes on screen, as "number text", until the chain has ended.
    std::vector<std::string> popups(float most = 60) {
        // A pop-up may go and the next of its kind come within one frame: each is told apart
        // by its words.
        std::vector<std::string> seen;
        std::vector<std::string> was(6);
        game.until(
            [&] {
                int on = 0;
                for (int n = 1; n <= 5; ++n) {
                    const std::string now =
                        get()._moveChk[static_cast<size_t>(n)] ? shown(n) : std::string();
                    if (!now.empty() && now != was[static_cast<size_t>(n)]) seen.push_back(now);
                    was[static_cast<size_t>(n)] = now;
                    on += now.empty() ? 0 : 1;
                }
                together = std::max(together, on);
                return !clock().Get_Busy();
            },
            most);
        return seen;
    }
    std::string shown(int n) {
        const char* names[] = {"", "Get_Money", "Get_Cafe", "Get_Cat", "Get_Level", "Get_Zairyou"};
        GameObject* card = eng().find(names[n]);
        return std::to_string(n) + " " + card->find("GetText")->get<engine::ui::Text>()->text;
    }
    // Its name, and "Acquired!" after a space where the words are Latin letters.
    std::string ingredient(int z) {
        const std::string label = whisk::Language1::Gengo(70);
        const bool word = !label.empty() && std::isalpha(static_cast<unsigned char>(label[0]));
        return "5 " + DateLoad::Zairyou_Name(z) + (word ? " " : "") + label;
    }

    shell_test::Game game;
    int together = 0;  // the most pop-ups seen on screen at once
};

TEST_F(Takings, ACoinThatLandsRaisesTheLevelAndItsPopUpsFollowWithTheUnlocks) {
    D::CafeLevel = 7;
    D::CafeLevel_Mae = 7;
    D::CafePoint = 25;
    open();
    EXPECT_EQ(score()._cafePoint, 25);
    coin(6);
    EXPECT_EQ(D::CafePoint, 31);
    ASSERT_TRUE(game.until([&] { return D::CafeLevel == 8; }, 10));
    EXPECT_EQ(D::CafePoint, 1);
    EXPECT_EQ(score()._cafePoint, 1);
    EXPECT_EQ(D::Kigu_Level[3], 0);  // on sale
    EXPECT_EQ(popups(), (std::vector<std::string>{"4 7⇒8", ingredient(4)}));
    EXPECT_EQ(D::CafeLevel_Mae, 8);
    EXPECT_EQ(D::Zairyou_Get[4], 1);
    EXPECT_FALSE(T::Get_Move_Chk);
}

TEST_F(Takings, TheMilestonesComeAtTheEndOfTheChain) {
    struct Case {
        int level;     // the level reached
        int map_cats;  // the visiting cats met so far
        bool map_cat, review;
    } cases[] = {{7, 0, true, false}, {9, 1, false, true}, {6, 0, false, false}};
    for (const Case& c : cases) {
        D::CafeLevel = c.level - 1;
        D::CafeLevel_Mae = c.level - 1;
        D::CafePoint = DateLoad::LvUp_cafe[static_cast<size_t>(c.level - 1)] - 1;
        D::Neko_Map_Cnt = c.map_cats;
        D::Neko_Map_Date = {0, -1, -1};
        D::ReviewCnt = 0;
        D::New_Interior_deskSet.assign(3, 0);  // nothing calls for a look at the start
        open();
        EXPECT_EQ(eng().find("Yajirushi"), nullptr) << c.level;
        coin(1);
        ASSERT_TRUE(game.until([&] { return clock().Get_Busy(); }, 10)) << c.level;
        EXPECT_EQ(D::Neko_Map_Cnt, c.map_cats) << c.level;  // not before the pop-ups have gone
        popups();
        EXPECT_EQ(D::Neko_Map_Cnt, c.map_cat ? 1 : c.map_cats) << c.level;
        EXPECT_EQ(eng().find("Yajirushi") != nullptr, c.map_cat) << c.level;
        EXPECT_EQ(D::ReviewCnt, c.review ? 1 : 0) << c.level;
        EXPECT_EQ(eng().find("Review") != nullptr, c.review) << c.level;
    }
}

TEST_F(Takings, ThreeLevelsAtOnceShowOneLevelAtATimeEachWithItsIngredients) {
    D::CafeLevel = 1;
    D::CafeLevel_Mae = 1;
    D::CafePoint = 0;
    open();
    coin(9);
    const std::vector<std::string> expected{"4 1⇒2",        ingredient(1), "4 2⇒3",
                                            "4 3⇒4",        ingredient(9), ingredient(10),
                                            ingredient(11), ingredient(13)};
    ASSERT_TRUE(game.until([&] { return clock().Get_Busy(); }, 10));
    EXPECT_EQ(popups(), expected);
    EXPECT_EQ(D::CafeLevel, 4);
    EXPECT_EQ(D::CafePoint, 0);
    EXPECT_EQ(D::Recipe_Book[0], 1);
    EXPECT_EQ(D::Kigu_Level[5], 0);
}

TEST_F(Takings, AChainCutShortByLeavingTheCafeGoesOnWhereItStoppedWhenTheCafeOpens) {
    D::CafeLevel = 1;
    D::CafeLevel_Mae = 1;
    D::CafePoint = 0;
    open();
    coin(6);
    ASSERT_TRUE(game.until([&] { return get()._moveChk[GetMangaer::Level]; }, 10));
    auto& cafe = *eng().find_component<whisk::CafeManager>();
    cafe.Main_Close();  // to another screen while 1 => 2 shows
    game.frames(2);
    EXPECT_FALSE(clock().Get_Busy());
    cafe.Main_Open();
    game.frames(1);
    EXPECT_EQ(popups(), (std::vector<std::string>{ingredient(1), "4 2⇒3"}));
    EXPECT_EQ(D::CafeLevel_Mae, 3);
}

TEST_F(Takings, ALevelGainedWhileAChainShowsWaitsForItAndLosesNoPopUp) {
    D::CafeLevel = 7;
    D::CafeLevel_Mae = 7;
    D::CafePoint = 25;
    D::Neko_Map_Cnt = 0;
    open();
    coin(6);
    ASSERT_TRUE(game.until([&] { return get()._moveChk[GetMangaer::Level]; }, 10));
    // Level 8 costs 40: coins landing now bring level 9 while 7 => 8 is on screen.
    D::CafePoint += 40;
    score().CafePoint_Set(40);
    EXPECT_EQ(D::CafeLevel, 9);
    EXPECT_EQ(popups(), (std::vector<std::string>{"4 7⇒8", ingredient(4), "4 8⇒9", ingredient(8)}));
    EXPECT_EQ(together, 1);
    EXPECT_EQ(D::CafeLevel_Mae, 9);
    EXPECT_EQ(D::Neko_Map_Cnt, 1);
}

TEST_F(Takings, ATapSendsAPopUpAwayAtOnceAndTheChainGoesOn) {
    D::CafeLevel = 7;
    D::CafeLevel_Mae = 7;
    D::CafePoint = 30;
    open();
    ASSERT_TRUE(game.until([&] { return get()._moveChk[GetMangaer::Level]; }, 1));
    game.seconds(0.5f);  // in its place, with most of its stay to come
    test_support::Finger finger(eng());
    finger.tap(*eng().find("Get_Level"));
    finger.tap(*eng().find("Get_Level"));  // a second tap while it goes
    game.seconds(0.4f);
    EXPECT_FALSE(get()._moveChk[GetMangaer::Level]);
    EXPECT_TRUE(get()._moveChk[GetMangaer::Zairyou]);
    EXPECT_EQ(popups(), (std::vector<std::string>{ingredient(4)}));
}

TEST_F(Takings, EachQueuedCatLevelUpShowsTheLevelItReached) {
    open();
    clock()._pool_cat_lvUP = {4, 4};
    clock()._pool_cat_lv = {2, 3};
    D::Neko_Level[4] = 3;
    clock().Get_Start(T::Get_From::Neko);
    EXPECT_EQ(popups(), (std::vector<std::string>{"3 1⇒2", "3 2⇒3"}));
}

TEST_F(Takings, CoinsLeftAloneFlyToTheScoreAfterEightSecondsSilentlyAndATouchSendsThemAtOnce) {
    D::CafeLevel = 20;
    D::CafeLevel_Mae = 20;
    open();
    const engine::ObjectRef left = coin(3).ref();
    game.sounds();
    game.seconds(7.9f);
    EXPECT_FALSE(left->get<whisk::ObjBounce>()->Flying());
    game.seconds(0.2f);
    EXPECT_TRUE(left->get<whisk::ObjBounce>()->Flying());
    EXPECT_EQ(score()._cafePoint, 0);
    game.seconds(1.1f);
    EXPECT_FALSE(left);  // gone once it landed
    EXPECT_EQ(score()._cafePoint, 3);
    EXPECT_EQ(game.sounds(), (std::vector<std::string>{"play SE22"}));

    const engine::ObjectRef touched = coin(2).ref();
    game.frames(2);
    touched->send("Tap_Drag");
    touched->send("Tap_Drag");  // held over it a second frame
    game.seconds(1.1f);
    EXPECT_FALSE(touched);
    EXPECT_EQ(score()._cafePoint, 5);
    EXPECT_EQ(game.sounds(), (std::vector<std::string>{"play SE14", "play SE22"}));
}

TEST_F(Takings, APaymentDropsTheCoinOfItsSize) {
    D::CafeLevel = 20;
    D::CafeLevel_Mae = 20;
    D::My_Chair = {0, -1, -1, -1};
    open();
    T::K_Seki[0] = 0;
    T::K_Target[0] = 1;
    clock().Kyaku_ugoki(0, 3);
    game.frames(2);
    auto* kyaku = eng().find("Kyaku0")->get<whisk::Kyaku>();
    for (auto [paid, coin] : {std::pair{499, 0}, {500, 1}, {2999, 3}, {3000, 4}, {9000, 4}}) {
        clock()._money_get[0] = paid;
        kyaku->moneyPoint_Set(0);
        GameObject* made = eng().find("Money_Coin" + std::to_string(coin));
        ASSERT_NE(made, nullptr) << paid;
        EXPECT_EQ(made->get<whisk::Money_ObjBounce>()->_kingku, paid);
        made->destroy();
        game.frames(1);
    }
}

TEST_F(Takings, EarningsAwayComeWithPopUpsAndTheDisplayFollowsTheStateAwayFromTheCafe) {
    D::CafeLevel = 20;
    D::CafeLevel_Mae = 20;
    D::Pool_Money = 1500;
    D::Pool_Point = 12;
    D::MoneyPoint = 100;
    open();
    EXPECT_EQ(popups(),
              (std::vector<std::string>{"1 " + LevelRules::Money_Text(1500), "2 12CafeP"}));
    EXPECT_EQ(D::MoneyPoint, 1600);
    EXPECT_EQ(score()._moneyPoint, 1600);
    EXPECT_EQ(clock()._pool_money, 0);
    // Spent while the café shows (a shop elsewhere): the display takes the state's totals
    // when the café's view closes.
    D::MoneyPoint = 600;
    eng().find_component<whisk::CafeManager>()->Main_Close();
    EXPECT_EQ(score()._moneyPoint, 600);
    // Earned on the floor while the player is elsewhere: no coin flies, the display follows.
    clock().credit_money(250);
    clock().credit_cafe(5);
    EXPECT_EQ(score()._moneyPoint, 850);
    EXPECT_EQ(score()._cafePoint, D::CafePoint);
}

TEST_F(Takings, TheEndingSavesEverythingAsItsCoverStartsAndTheFloorStandsStill) {
    D::CafeLevel = 49;
    D::CafeLevel_Mae = 49;
    D::CafePoint = DateLoad::LvUp_cafe[49] - 1;
    open();
    // A served customer still owes its meal; the pools hold what was earned away.
    clock()._cafe_kari[0] = 4;
    clock()._money_kari[0] = 800;
    clock()._pool_money = 0;
    coin(1);
    ASSERT_TRUE(game.until([&] { return D::CafeLevel == 50; }, 10));
    EXPECT_EQ(popups(), (std::vector<std::string>{"4 49⇒50"}));
    EXPECT_TRUE(D::Review_Ending);
    const auto& saved = game.store().flushed();
    EXPECT_EQ(saved.at("cafeLevel"), engine::StoreValue(50));
    EXPECT_EQ(saved.at("cafeLevel_Mae"), engine::StoreValue(50));
    EXPECT_EQ(saved.at("cafePoint"), engine::StoreValue(4));
    EXPECT_EQ(saved.at("moneyPoint"), engine::StoreValue(800));
    EXPECT_EQ(clock()._cafe_kari[0], 0);  // paid once, into the totals
    // A customer about to eat stays as it is under the cover: nothing is earned twice.
    T::K_Seki[0] = 0;
    clock().Kyaku_ugoki(0, 20);
    game.seconds(0.5f);
    EXPECT_EQ(T::K_Ugoki[0], 20);
    ASSERT_TRUE(game.until([&] { return game.scene() == "Story"; }, 3));
    EXPECT_EQ(D::Story_Move, 1);
}

}  // namespace
