// The café view in the game scene: figures that follow the floor, serving by a finger on the dish
// board and the customers, the bubbles, the dish board's cells and the closed sign.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/gfx/camera.hpp"
#include "engine/pointer_hit.hpp"
#include "engine/ui/text.hpp"
#include "game/cafe/CafeManager.hpp"
#include "game/cafe/CafeTimeManger.hpp"
#include "game/cafe/Kyaku.hpp"
#include "game/cafe/MenuTyumon.hpp"
#include "game/guide/CharManager.hpp"
#include "game/screens/MenuRyouri.hpp"
#include "game/state/DateManager.hpp"
#include "support/finger.hpp"
#include "support/shell_game.hpp"

namespace {

using engine::GameObject;
using whisk::CharManager;
using whisk::DateManager;
using T = whisk::CafeTimeManger;
using D = DateManager;
using V = std::vector<int>;

constexpr int kCat = 4;
constexpr int kWaffle = 14;  // a food of 400 at one star
constexpr int kCoffee = 0;   // a drink of 100

class CafeView : public testing::Test {
  protected:
    CafeView() : game(shell_test::returning_player()), finger(game.eng()) {
        game.start_from_title();
        D::My_Chair = {0, 0, 0, 0};
        D::My_Desk = {0, 0, 0, 0};
        D::Neko_Level[kCat] = 1;
        D::N_Seki = {kCat, -1, -1, -1};
        D::Kaihatu_Ryouri[kWaffle] = 1;
        D::Ryouri_Cnt[kWaffle] = 5;
        D::Ryouri_Cnt[kCoffee] = 5;
        D::MyHelp.assign(30, 1);
        D::Desk_Drink_Max = 2;
        D::Desk_Food_Max = 1;
        D::Snd = 1;
        D::CafeOpen = 0;  // nobody comes in unless a test opens the café
        T::Cafe_closed_btn = false;
    }
    ~CafeView() override { D::Start_Values(); }

    engine::Engine& eng() { return game.eng(); }
    // The game scene with the state as the test set it: the café opens on its view.
    void open() {
        eng().load_scene_now("Game");
        game.frames(2);
    }
    T& clock() { return *eng().find_component<T>(); }
    whisk::CafeManager& cafe() { return *eng().find_component<whisk::CafeManager>(); }
    // A customer at seat s, waiting for its order.
    void waiting(int s, V order) {
        T::K_Seki[static_cast<size_t>(s)] = 0;
        T::K_Target[static_cast<size_t>(s)] = s + 1;
        clock().Kyaku_ugoki(s, 4);
        T::K_Menu(s) = std::move(order);
        game.frames(3);
    }
    GameObject& named(const std::string& name) {
        GameObject* o = eng().find(name);
        if (!o) throw std::runtime_error("no active object " + name);
        return *o;
    }
    // Where a finger touches a figure of the floor.
    engine::Vec2 figure(const std::string& name) {
        auto* area = named(name).get<engine::HitArea>();
        return engine::Camera::main(eng())->world_to_screen(
            area->transform().to_world(area->offset));
    }
    // The board's cell showing the dish.
    std::string cell_of(int dish) {
        const auto* board = eng().find_component<whisk::MenuRyouri>();
        for (size_t i = 0; i < board->_ryouri_nam.size(); ++i) {
            if (board->_ryouri_nam[i] == dish) return "Ryouri_On" + std::to_string(i);
        }
        ADD_FAILURE() << "no cell shows dish " << dish;
        return "";
    }
    void serve_by_tap(int dish, int seat) {
        finger.tap(named(cell_of(dish)));
        finger.tap(figure("Kyaku" + std::to_string(seat)));
    }
    int picked() { return eng().find_component<whisk::Serect_Ryouri>()->Get_serect_Ryouri(); }
    int coins(const std::string& prefix) {
        int n = 0;
        eng().each_object([&](GameObject& o) {
            if (!o.destroyed() && o.name().rfind(prefix, 0) == 0) ++n;
        });
        return n;
    }
    // Taps the dialogue box until the conversation showing has closed.
    void read_through() {
        auto* box = eng().find_component<CharManager>();
        game.until([&] {
            if (!box->_serihu_Put) return true;
            box->_bood->send("Btn_Put");
            return false;
        });
        game.seconds(1);
    }
    std::vector<std::string> dialogues() {
        std::vector<std::string> out;
        for (const auto& r : CharManager::Take_Requests()) {
            out.push_back(std::to_string(r.nam) + (r.taken ? "" : " dropped"));
        }
        return out;
    }

    shell_test::Game game;
    test_support::Finger finger;
};

TEST_F(CafeView, ADishIsDeliveredOnceByATapOnTheCustomerOrByADragOntoIt) {
    open();
    waiting(0, {kWaffle});
    waiting(1, {kWaffle});
    serve_by_tap(kWaffle, 0);
    EXPECT_EQ(D::Ryouri_Cnt[kWaffle], 4);
    EXPECT_EQ(T::T_Menu0, V{kWaffle});
    EXPECT_TRUE(T::K_Ugoki[0] == 6 || T::K_Ugoki[0] == 20);
    EXPECT_EQ(picked(), kWaffle);  // the tap keeps the pick for the next customer

    // The drop on the seat and the tap on the figure under the lifted finger come from one
    // release: one dish.
    finger.drag(test_support::Finger::centre(named(cell_of(kWaffle))), figure("Kyaku1"));
    EXPECT_EQ(D::Ryouri_Cnt[kWaffle], 3);
    EXPECT_EQ(T::T_Menu1, V{kWaffle});
    EXPECT_EQ(picked(), -1);
    game.frames(1);
    EXPECT_EQ(eng().find("Dragging Object"), nullptr);  // taken by the customer, not flown back
}

TEST_F(CafeView, AnOrderOfTwoDishesTakesTwoServesAndItsBubbleShrinksAfterTheFirst) {
    open();
    waiting(2, {kWaffle, kCoffee});
    auto bubble = [&] { return named("MenuTyumon2").get<whisk::MenuTyumon>(); };
    ASSERT_EQ(bubble()->_ryouriNam, (V{kWaffle, kCoffee}));
    EXPECT_EQ(bubble()->_hukidashi->size(), (engine::Vec2{175, 100}));
    EXPECT_EQ(engine::ui::rect_of(*bubble()->_ryouriObj[0].get()).anchored_position().x, -41);
    EXPECT_EQ(engine::ui::rect_of(*bubble()->_ryouriObj[1].get()).anchored_position().x, 44);

    const float left = clock()._kyaku_Cnt[2];
    serve_by_tap(kWaffle, 2);
    game.frames(1);
    EXPECT_EQ(T::K_Ugoki[2], 4);
    EXPECT_NEAR(clock()._kyaku_Cnt[2], left, 0.2f);  // the same wait goes on
    ASSERT_EQ(bubble()->_ryouriNam, V{kCoffee});
    EXPECT_EQ(bubble()->_hukidashi->size(), (engine::Vec2{90, 100}));
    EXPECT_EQ(engine::ui::rect_of(*bubble()->_ryouriObj[0].get()).anchored_position().x, 1);

    serve_by_tap(kCoffee, 2);
    game.frames(1);
    EXPECT_EQ(T::K_Ugoki[2], 20);
    EXPECT_EQ(eng().find("MenuTyumon2"), nullptr);
    const auto sounds = game.sounds();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "play SE15"), 2);
}

TEST_F(CafeView, TheWrongDishIsUsedAndTheCustomerLeavesCrossWithoutPaying) {
    open();
    waiting(0, {kWaffle});
    serve_by_tap(kCoffee, 0);
    game.frames(1);
    EXPECT_EQ(D::Ryouri_Cnt[kCoffee], 4);
    EXPECT_EQ(T::K_Ugoki[0], 26);
    EXPECT_TRUE(named("Kyaku0").find("Ikari")->active_self());
    EXPECT_TRUE(named("Hukidashi0").active_self());
    EXPECT_EQ(named("Hukidashi0").get_in_children<engine::ui::Text>()->text, "料理が違う");
    const auto sounds = game.sounds();
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "play SE16"), sounds.end());
    game.seconds(2.1f);
    EXPECT_FALSE(named("Kyaku0").find("Ikari")->active_self());
    game.seconds(10);
    EXPECT_EQ(T::K_Seki[0], -1);
    EXPECT_EQ(D::MoneyPoint, 0);
}

TEST_F(CafeView, AHandServeDropsOneCoinForItsPoints) {
    open();
    waiting(0, {kWaffle});
    serve_by_tap(kWaffle, 0);
    game.frames(3);
    EXPECT_EQ(T::K_Ugoki[0], 20);
    EXPECT_EQ(D::CafePoint, 1);
    EXPECT_EQ(coins("Cafe_Coin"), 1);
}

TEST_F(CafeView, NothingEarnedDropsNoCoin) {
    constexpr int kOmurice = 20;  // on the menu, but never developed: no stars, worth nothing
    D::Ryouri_Cnt[kWaffle] = 0;
    D::Ryouri_Cnt[kOmurice] = 3;
    D::Kaihatu_Ryouri[kOmurice] = 0;
    D::N_Seki = {-1, -1, -1, -1};
    open();
    waiting(0, {kOmurice});
    serve_by_tap(kOmurice, 0);
    game.seconds(15);
    EXPECT_EQ(T::K_Seki[0], -1);  // served, ate, paid nothing, found no cat and left
    EXPECT_EQ(D::MoneyPoint, 0);
    EXPECT_EQ(D::CafePoint, 0);
    EXPECT_EQ(coins("Cafe_Coin") + coins("Money_Coin"), 0);
}

TEST_F(CafeView, ACustomerFigureMadeMidVisitCatchesUpAndDropsNoCoinForWhatItMissed) {
    struct Case {
        int state, target;
        int then;  // the seat's state once its new figure has reacted, with no cat to play with
        const char* coin;
    } cases[] = {
        {1, 1, 3, ""},              // walking to its seat: seated, reading the menu
        {9, 1, 10, "Cafe_Coin"},    // done eating: paid at once
        {10, 1, 17, "Money_Coin"},  // paid: looking for a cat
        {13, 8, 25, "Cafe_Coin"},   // done playing: the cat let go
        {16, 1, 14, ""},            // too slow: walking out without a word
        {11, 8, 18, ""},            // walking to its cat: beside it at once
    };
    for (const Case& c : cases) {
        D::N_Seki = {-1, -1, -1, -1};
        open();
        cafe().Main_Close();
        T::K_Seki[0] = 0;
        T::K_Target[0] = c.target;
        T::T_Menu0 = {kWaffle};
        clock().Kyaku_ugoki(0, c.state);
        cafe().Main_Open();
        for (int i = 0; i < 5; ++i) {
            game.frames(1);
            GameObject* figure = eng().find("Kyaku0");
            if (figure && figure->get<whisk::Kyaku>()->_oldUgoki != -1) break;
        }
        EXPECT_EQ(T::K_Ugoki[0], c.then) << c.state;
        if (*c.coin) {
            EXPECT_EQ(coins(c.coin), 0) << c.state;
        }
    }
    // Beside the cat's spot on its right, having arrived there, it faces right.
    EXPECT_TRUE(T::Kyaku_muki[0]);
}

TEST_F(CafeView, ACustomerWalkingOutWhenTheViewOpensIsGoneAtOnce) {
    open();
    cafe().Main_Close();
    T::K_Seki[3] = 1;
    clock().Kyaku_ugoki(3, 14);
    cafe().Main_Open();
    game.frames(4);
    EXPECT_EQ(T::K_Seki[3], -1);
    EXPECT_EQ(eng().find("Kyaku3"), nullptr);
}

TEST_F(CafeView, ACatOnItsWayOutWhenTheViewOpensLeavesNoFigureBehind) {
    open();
    ASSERT_NE(eng().find("Neko0"), nullptr);
    cafe().Main_Close();
    clock().Cat_ugoki(0, 9);
    cafe().Main_Open();
    game.frames(2);
    EXPECT_EQ(eng().find("Neko0"), nullptr);
    EXPECT_EQ(D::N_Seki[0], -1);
}

TEST_F(CafeView, ServingTheLastUnitShowsTheHourglassOfTheDishStillCookingForItsTable) {
    D::Ryouri_Cnt[kCoffee] = 1;
    D::Ryouri_Cnt[kWaffle] = 0;
    D::Kigu_Jyoutai[0] = 1;  // the coffee maker is making more
    D::Kigu_Ryouri[0] = kCoffee;
    D::MyHelp[21] = 0;
    open();
    GameObject& cell = named("MenuCell0");
    EXPECT_TRUE(cell.find("Ryouri_On0")->active_self());
    EXPECT_FALSE(cell.find("Sunadokei0")->active_self());
    EXPECT_EQ(named("MenuCell0").get_in_children<engine::ui::Text>()->text, "1");
    waiting(0, {kCoffee});
    serve_by_tap(kCoffee, 0);
    EXPECT_EQ(D::Ryouri_Cnt[kCoffee], 0);
    EXPECT_TRUE(D::Desk_Drink.empty());
    EXPECT_EQ(D::CafeOpen, 0);
    EXPECT_FALSE(cell.find("Ryouri_On0")->active_self());
    EXPECT_TRUE(cell.find("Sunadokei0")->active_self());
    EXPECT_TRUE(cell.find("Ryouri_Off")->active_self());

    // The hourglass explains itself the first time only.
    CharManager::Take_Requests();
    finger.tap(named("Sunadokei0"));
    EXPECT_EQ(dialogues(), std::vector<std::string>{"90"});
    EXPECT_EQ(D::MyHelp[21], 1);
    game.seconds(1);
    finger.tap(named("Sunadokei0"));
    EXPECT_TRUE(dialogues().empty());
}

TEST_F(CafeView, TheClosedSignOpensTheCafeOrSaysWhatIsMissing) {
    // Menu_Btn is indexed by tab: 1 the kitchen, 3 the cat room.
    struct Case {
        bool dish, cat;
        int cat_room_known, kitchen_known;
        std::vector<std::string> said, then;  // at the tap, and once that has been read
        int open;
        bool sign;
    } cases[] = {
        {false, true, 1, 0, {"85"}, {"79"}, 0, true},  // the first time, the kitchen hint after
        {false, true, 1, 1, {"85"}, {}, 0, true},     {true, false, 1, 1, {"84"}, {}, 0, true},
        {true, false, 0, 1, {"74"}, {}, 0, true},     {true, true, 1, 1, {}, {}, 1, false},
    };
    for (const Case& c : cases) {
        D::Ryouri_Cnt[kWaffle] = c.dish ? 5 : 0;
        D::Ryouri_Cnt[kCoffee] = c.dish ? 5 : 0;
        D::N_Seki = {c.cat ? kCat : -1, -1, -1, -1};
        D::MyHelp[10] = c.cat_room_known;
        D::MyHelp[12] = c.kitchen_known;
        D::Menu_Btn = {1, 0, 0, 0, 0};
        D::CafeOpen = 0;
        open();
        ASSERT_TRUE(named("Btn_Close").active_self());
        CharManager::Take_Requests();
        finger.tap(named("Btn_Close"));
        EXPECT_EQ(dialogues(), c.said) << c.dish << c.cat;
        read_through();
        EXPECT_EQ(dialogues(), c.then) << c.dish << c.cat;
        EXPECT_EQ(D::CafeOpen, c.open);
        EXPECT_EQ(named("CafeUIManger").find("Btn_Close")->active_self(), c.sign);
        EXPECT_EQ(D::Menu_Btn[1], c.dish ? 0 : 1);
        EXPECT_EQ(D::Menu_Btn[3], c.dish && !c.cat && c.cat_room_known ? 1 : 0);
        EXPECT_EQ(D::MyHelp[12], 1);
    }
    // Opened, the first customer comes at once.
    game.frames(1);
    EXPECT_GE(T::K_Seki[0], 0);
}

TEST_F(CafeView, AnUnservedCustomerSaysItIsSlowAndTheClosedCafeRaisesItsSignOnceEmpty) {
    open();
    EXPECT_TRUE(T::Cafe_closed_btn);  // closed and empty
    T::Cafe_closed_btn = false;
    waiting(1, {kWaffle});
    game.seconds(1);
    EXPECT_FALSE(T::Cafe_closed_btn);  // closed, but someone is inside
    game.seconds(14.2f);
    EXPECT_EQ(T::K_Ugoki[1], 16);
    ASSERT_TRUE(named("Hukidashi1").active_self());
    EXPECT_EQ(named("Hukidashi1").get_in_children<engine::ui::Text>()->text, "遅いよ！");
    game.seconds(5.1f);
    EXPECT_FALSE(eng().find_path("CafeMainCanvas/MenuTyumonMangaer/Hukidashi1")->active_self());
    game.seconds(6);
    EXPECT_EQ(T::K_Seki[1], -1);
    EXPECT_TRUE(T::Cafe_closed_btn);
    EXPECT_TRUE(named("Btn_Close").active_self());
}

TEST_F(CafeView, AReloadOfTheGameSceneForgetsTheOrdersOfTheCustomersThatWereInside) {
    D::Ryouri_Cnt[kWaffle] = 1;
    open();
    waiting(0, {kWaffle});
    EXPECT_EQ(clock().ryouri_list({kWaffle}), -1);  // reserved
    open();
    EXPECT_TRUE(T::K_Menu0.empty());
    EXPECT_EQ(T::K_Seki[0], -1);
    EXPECT_EQ(clock().ryouri_list({kWaffle}), kWaffle);
}

TEST_F(CafeView, TheGameSceneSavesOnceAtEachPauseResumeAndQuitWithWhatServedCustomersOwe) {
    open();
    D::MoneyPoint = 1000;
    clock()._money_kari[2] = 400;
    auto flushes = [&] {
        int n = 0;
        for (const auto& e : game.store().events())
            n += e.kind == engine::MemoryStore::Event::Kind::Flush ? 1 : 0;
        return n;
    };
    for (int step = 0; step < 3; ++step) {
        game.store().clear_events();
        if (step == 0) eng().notify_pause(true);
        if (step == 1) eng().notify_pause(false);
        if (step == 2) eng().notify_quit();
        EXPECT_EQ(flushes(), 1) << step;
        EXPECT_EQ(game.store().flushed().at("moneyPoint"), engine::StoreValue(1400)) << step;
    }
    EXPECT_EQ(D::MoneyPoint, 1000);
}

}  // namespace
