// The café floor's rules, on the clock alone: no café view, so every walk ends by its fallback
// timer, as while the player is on another screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "engine/store.hpp"
#include "game/cafe/CafeManager.hpp"
#include "game/cafe/CafeTimeManger.hpp"
#include "game/screens/FoodDrinkMangaer.hpp"
#include "game/state/DateManager.hpp"

namespace {

using whisk::CafeManager;
using whisk::DateManager;
using T = whisk::CafeTimeManger;
using D = DateManager;
using V = std::vector<int>;

constexpr int kCat = 4;  // the cat seated in the first slot

class Floor : public testing::Test {
  protected:
    Floor() {
        D::Start_Values();
        eng.random().seed(11);
        // A first-run state, saved, with its holder switched off so that it never loads again.
        auto& holder = eng.create("RootManager").add<DateManager>();
        holder.set_enabled(false);
        holder.Data_syoki();
        D::My_Chair = {0, -1, -1, -1};
        D::Neko_Level[kCat] = 1;
        D::N_Seki = {kCat, -1, -1, -1};
        D::Ryouri_Cnt[0] = 5;  // hot coffee, a drink of 100 at one star
        whisk::FoodDrinkMangaer::FoodDrink_huriwake();
        CafeManager::Cafe_Open_Close();
    }
    ~Floor() override { D::Start_Values(); }

    // The clock, made once the state is set up, as the game scene makes it.
    T& clock() {
        if (!clock_) {
            clock_ = &eng.create("CafeTimeManger").add<T>();
            eng.step(0);  // its start places the cats
        }
        return *clock_;
    }
    void seconds(float s) {
        clock();
        for (int i = 0; i < static_cast<int>(s * 60 + 0.5f); ++i) eng.step(1.f / 60);
    }
    // Seat 0's states from now until it is free again (or the time is up), each once; the café
    // closes after the first arrival so that one visit is watched. `on` runs once when the seat
    // enters a state.
    V visit(const std::function<void(int)>& on = {}, float most = 200) {
        clock();
        V seen;
        for (int i = 0; i < static_cast<int>(most * 60); ++i) {
            eng.step(1.f / 60);
            const int state = T::K_Ugoki[0];
            if (T::K_Seki[0] < 0 && !seen.empty()) break;
            if (T::K_Seki[0] >= 0 && (seen.empty() || seen.back() != state)) {
                seen.push_back(state);
                D::CafeOpen = 0;
                if (on) on(state);
            }
        }
        return seen;
    }

    engine::Engine eng{std::make_unique<engine::MemoryStore>(),
                       std::make_unique<engine::ManualClock>(0)};

  private:
    T* clock_ = nullptr;
};

const V kHappyVisit{0, 1, 2, 3, 4, 5, 6, 20, 8, 9, 23, 10, 22, 11, 18, 12, 13, 24, 25, 14, 15};

TEST_F(Floor, ACustomerArrivesOnTheFirstOpenFrameAtAFreeSeatWithAChair) {
    struct Case {
        V chairs;
        bool dish, cat;
        V seats;  // K_Seki after one frame: -2 no chair, -1 free, >= 0 a customer
    } cases[] = {
        {{0, -1, -1, -1}, true, true, {0, -2, -2, -2}},
        {{-1, 0, 0, -1}, true, true, {-2, 0, -1, -2}},     // one arrival a second
        {{0, -1, -1, -1}, true, false, {-1, -2, -2, -2}},  // no cat: closed
        {{0, -1, -1, -1}, false, true, {-1, -2, -2, -2}},  // nothing offered: closed
    };
    for (const Case& c : cases) {
        D::My_Chair = c.chairs;
        D::N_Seki = {c.cat ? kCat : -1, -1, -1, -1};
        D::Ryouri_Cnt[0] = c.dish ? 5 : 0;
        whisk::FoodDrinkMangaer::FoodDrink_huriwake();
        CafeManager::Cafe_Open_Close();
        T& floor = eng.create("Clock").add<T>();
        eng.step(1.f / 60);
        V seats = T::K_Seki;
        for (int& k : seats) k = k >= 0 ? 0 : k;  // any kind
        EXPECT_EQ(seats, c.seats) << testing::PrintToString(c.chairs) << c.dish << c.cat;
        floor.object().destroy();
        eng.step(0);
    }
}

TEST_F(Floor, AServedCustomerEatsPaysPlaysWithACatAndLeaves) {
    D::My_Ryouri_Auto = true;  // served from stock when its wait runs out
    EXPECT_EQ(visit(), kHappyVisit);
    EXPECT_EQ(D::MoneyPoint, 100);
    // One point at serving, one after eating, one from a level-1 cat.
    EXPECT_EQ(D::CafePoint, 3);
    EXPECT_EQ(D::Ryouri_Cnt[0], 4);
    EXPECT_EQ(D::Neko_Tai_Cnt[kCat], 19);
    EXPECT_EQ(D::Neko_Level_Cnt[kCat], 1);
    EXPECT_EQ(T::Cat_Kyaku[0], -1);
    EXPECT_TRUE(T::K_Menu0.empty());
    EXPECT_TRUE(T::T_Menu0.empty());
}

TEST_F(Floor, CustomersLeaveUnhappyWhenSomethingGoesWrong) {
    struct Case {
        const char* what;
        std::function<void()> setup;
        std::function<void(int)> on;
        V visit;
        int money;
    } cases[] = {
        {"nothing to order",
         [] {
             D::Ryouri_Cnt[0] = 0;  // sold out since the café opened
             D::CafeOpen = 1;
         },
         {},
         V{0, 1, 2, 3, 21, 25, 14, 15},
         0},
        {"not served in time", [] {}, {}, V{0, 1, 2, 3, 4, 5, 16, 25, 14, 15}, 0},
        {"the stock ran out before the wait did", [] { D::My_Ryouri_Auto = true; },
         [](int state) {
             if (state == 4) D::Ryouri_Cnt[0] = 0;
         },
         V{0, 1, 2, 3, 4, 5, 19, 25, 14, 15}, 0},
        {"no cat to play with, after paying",
         [] {
             D::My_Ryouri_Auto = true;
             D::N_Seki = {-1, -1, -1, -1};
             D::CafeOpen = 1;
         },
         {},
         V{0, 1, 2, 3, 4, 5, 6, 20, 8, 9, 23, 10, 22, 17, 25, 14, 15},
         100},
    };
    for (const Case& c : cases) {
        D::My_Ryouri_Auto = false;
        D::MoneyPoint = 0;
        D::Ryouri_Cnt[0] = 5;
        D::N_Seki = {kCat, -1, -1, -1};
        whisk::FoodDrinkMangaer::FoodDrink_huriwake();
        CafeManager::Cafe_Open_Close();
        c.setup();
        T& floor = eng.create("Clock").add<T>();
        V seen;
        for (int i = 0; i < 200 * 60; ++i) {
            eng.step(1.f / 60);
            if (T::K_Seki[0] < 0 && !seen.empty()) break;
            if (T::K_Seki[0] >= 0 && (seen.empty() || seen.back() != T::K_Ugoki[0])) {
                seen.push_back(T::K_Ugoki[0]);
                D::CafeOpen = 0;
                if (c.on) c.on(seen.back());
            }
        }
        EXPECT_EQ(seen, c.visit) << c.what;
        EXPECT_EQ(D::MoneyPoint, c.money) << c.what;
        EXPECT_TRUE(T::K_Menu0.empty()) << c.what;
        floor.object().destroy();
        eng.step(0);
    }
}

TEST_F(Floor, ACustomerPaysItsDishesAtTheirStarsWithTipsWhenServedByHandWhileThePartTimerWorks) {
    struct Case {
        V served;
        bool baito, by_hand;
        int money;
    } cases[] = {
        {{15, 0}, true, true, 460},   // 300, tip 30; 100, tip 30 (430 is below 500)
        {{0, 15}, true, true, 440},   // 100, tip 10; 300, tip 30
        {{7}, true, true, 330},       // 300 and a tip of 30
        {{9, 0}, true, true, 340},    // 200 + 10 + 100 + 30
        {{15, 0}, false, true, 400},  // no part-timer, no tips
        {{15, 0}, true, false, 400},  // served from stock, no tips
        {{7, 20}, true, true, 330},   // a dish never developed adds nothing, nor a tip
    };
    for (int d : {0, 7, 9, 15}) D::Kaihatu_Ryouri[static_cast<size_t>(d)] = 1;
    D::Kaihatu_Ryouri[20] = 0;
    clock();
    for (const Case& c : cases) {
        D::Baito_Ugoki = c.baito ? 1 : 2;
        T::T_Menu0 = c.served;
        T::Tap_Syudou[0] = c.by_hand;
        EXPECT_EQ(clock().ryouri_money(0), c.money) << testing::PrintToString(c.served);
    }
    // Stars raise the price: hot coffee at three stars.
    D::Kaihatu_Ryouri[0] = 3;
    D::Baito_Ugoki = 2;
    T::T_Menu0 = {0};
    EXPECT_EQ(clock().ryouri_money(0), 140);
}

TEST_F(Floor, CafePointsAreTheDishesStarsWithOneMoreADishForAHandServeWhileThePartTimerWorks) {
    D::Kaihatu_Ryouri[14] = 2;
    D::Kaihatu_Ryouri[0] = 3;
    clock();
    T::T_Menu2 = {14, 0};
    struct Case {
        bool baito;
        int coll, points;
    } cases[] = {{true, 0, 7}, {true, 1, 5}, {true, 2, 5}, {false, 0, 5}};
    for (const Case& c : cases) {
        D::Baito_Ugoki = c.baito ? 1 : 2;
        EXPECT_EQ(clock().CafePoint_Chk_Menyu(2, c.coll), c.points) << c.baito << c.coll;
    }
}

TEST_F(Floor, AnOrderTakesOnlyStockThatNoOtherSeatHasReserved) {
    struct Case {
        int stock;
        V others;  // what seat 1 has ordered and not been served
        int pick;
    } cases[] = {{1, {}, 0}, {1, {0}, -1}, {2, {0}, 0}, {0, {}, -1}, {3, {0, 0, 0}, -1}};
    for (const Case& c : cases) {
        D::Ryouri_Cnt[0] = c.stock;
        T::K_Menu1 = c.others;
        EXPECT_EQ(clock().ryouri_list({0}), c.pick) << c.stock;
    }
    // A seat's own earlier order reserves nothing when it orders again.
    D::Ryouri_Cnt[0] = 1;
    T::K_Menu1.clear();
    T::K_Menu0 = {0};
    ASSERT_TRUE(clock().menuRistGet(0));
    EXPECT_EQ(T::K_Menu0, V{0});
    EXPECT_FALSE(clock().menuRistGet(1));
}

TEST_F(Floor, ThePauseSavesWhatServedCustomersOweAndTheyPayOnceWhenTheyFinish) {
    D::Kaihatu_Ryouri[7] = 1;  // 300 at one star
    D::MoneyPoint = 1000;
    D::CafePoint = 5;
    D::N_Seki = {-1, -1, -1, -1};  // no cat: it leaves after paying
    D::CafeOpen = 0;
    T& floor = clock();
    // Seat 0 was served and its dishes stand on the table.
    T::K_Seki[0] = 0;
    floor.Kyaku_ugoki(0, 20);
    T::T_Menu0 = {7};
    floor._money_kari[0] = 300;
    floor._cafe_kari[0] = 1;
    auto stored = [&](const char* key) { return eng.store().get_int(key); };

    eng.notify_pause(true);
    EXPECT_EQ(stored("moneyPoint"), 1300);
    EXPECT_EQ(stored("cafePoint"), 6);
    EXPECT_EQ(D::MoneyPoint, 1000);
    eng.notify_pause(false);
    EXPECT_EQ(stored("moneyPoint"), 1300);

    seconds(20);
    EXPECT_EQ(T::K_Seki[0], -1);
    EXPECT_EQ(D::MoneyPoint, 1300);
    EXPECT_EQ(D::CafePoint, 6);
    eng.notify_pause(true);
    EXPECT_EQ(stored("moneyPoint"), 1300);
    EXPECT_EQ(stored("cafePoint"), 6);
}

TEST_F(Floor, AmountsEarnedAwayWhileThePartTimerWorksWaitInThePoolsAndAreSaved) {
    D::My_Ryouri_Auto = true;
    D::Baito_Ugoki = 1;
    visit();
    EXPECT_EQ(D::MoneyPoint, 0);
    EXPECT_EQ(clock()._pool_money, 100);
    EXPECT_EQ(clock()._pool_cafe, 3);
    eng.notify_pause(true);
    EXPECT_EQ(eng.store().get_int("pool_Money"), 100);
    EXPECT_EQ(eng.store().get_int("pool_Point"), 3);
    // A later start finds them in the clock, which the next save writes again.
    D::Pool_Money = eng.store().get_int("pool_Money");
    T& later = eng.create("Later").add<T>();
    EXPECT_EQ(later._pool_money, 100);
}

TEST_F(Floor, APlayTiresTheCatAndCountsTowardsItsNextLevel) {
    struct Case {
        int level, count, stamina;
        int points, level_after, count_after, stamina_after;
        bool pop_up;
    } cases[] = {
        {1, 0, 20, 1, 1, 1, 19, false},
        {1, 19, 20, 1, 2, 0, 19, true},  // the points of the level it had
        {4, 199, 5, 4, 5, 0, 4, true},
        {5, 7, 3, 5, 5, 7, 2, false},  // the top level counts no plays
        {2, 0, 0, 2, 2, 1, 0, false},  // stamina stays at 0
    };
    for (const Case& c : cases) {
        D::Neko_Level[kCat] = c.level;
        D::Neko_Level_Cnt[kCat] = c.count;
        D::Neko_Tai_Cnt[kCat] = c.stamina;
        clock()._pool_cat_lvUP.clear();
        EXPECT_EQ(clock().point_neko(kCat), c.points) << c.level << " " << c.count;
        EXPECT_EQ(D::Neko_Level[kCat], c.level_after);
        EXPECT_EQ(D::Neko_Level_Cnt[kCat], c.count_after);
        EXPECT_EQ(D::Neko_Tai_Cnt[kCat], c.stamina_after);
        EXPECT_EQ(clock()._pool_cat_lvUP, c.pop_up ? V{kCat} : V{});
    }
    EXPECT_EQ(clock().point_neko(-1), 0);
}

TEST_F(Floor, TheLastCatTiredOutGoesBackToItsRoomAndTheCafeCloses) {
    D::My_Ryouri_Auto = true;
    D::Neko_Tai_Cnt[kCat] = 1;
    EXPECT_EQ(visit(), kHappyVisit);
    EXPECT_TRUE(T::N_Ugoki[0] == 8 || T::N_Ugoki[0] == 9);  // resting, then off to the cat door
    seconds(30);
    EXPECT_EQ(D::Neko_Tai_Cnt[kCat], 0);
    EXPECT_EQ(D::N_Seki, (V{-1, -1, -1, -1}));
    EXPECT_EQ(D::CafeOpen, 0);
    EXPECT_EQ(D::New_Cat, 1);
    // Claimed until it has gone; its spot is free for the next cat.
    EXPECT_EQ(T::Cat_Kyaku[0], -1);
    EXPECT_EQ(T::N_Target[0], -1);
    EXPECT_EQ(clock()._cat_aki, std::vector<bool>(6, true));
}

TEST_F(Floor, CatsPutInTheCafeEachTakeASpotOfTheirOwn) {
    D::N_Seki = {-1, -1, -1, -1};
    T& floor = clock();
    EXPECT_EQ(T::N_Target, (V{-1, -1, -1, -1}));
    for (int c : {1, 2, 3, 5}) D::Neko_Level[static_cast<size_t>(c)] = 1;
    EXPECT_EQ(floor.Cat_Cafe_In(1), 0);
    EXPECT_EQ(floor.Cat_Cafe_In(2), 1);
    EXPECT_EQ(floor.Cat_Cafe_In(3), 2);
    EXPECT_EQ(floor.Cat_Cafe_In(5), 3);
    EXPECT_EQ(floor.Cat_Cafe_In(6), -1);
    EXPECT_EQ(D::CafeOpen, 1);
    // They rest, move on and rest again: four cats never share one of the six spots.
    for (int i = 0; i < 120 * 60; ++i) {
        eng.step(1.f / 60);
        std::vector<int> spots = T::N_Target;
        std::sort(spots.begin(), spots.end());
        ASSERT_EQ(std::adjacent_find(spots.begin(), spots.end()), spots.end()) << i;
        ASSERT_TRUE(spots.front() >= 0);
        int free = 0;
        for (bool f : floor._cat_aki) free += f ? 1 : 0;
        ASSERT_EQ(free, 2);
    }
    floor.Cat_Cafe_Out(2);
    EXPECT_EQ(D::N_Seki[1], -1);
    EXPECT_EQ(T::N_Target[1], -1);
}

TEST_F(Floor, ACustomerWaitingForACatTakenOutOfTheCafeGoesOn) {
    T& floor = clock();
    // Seat 0 has paid and stands beside its cat, which is still walking to its spot.
    T::K_Seki[0] = 0;
    T::Cat_Kyaku[0] = 0;
    T::Kyaku_Cat[0] = 0;
    floor.Kyaku_ugoki(0, 18);
    floor.Cat_ugoki(0, 1);
    seconds(1);
    EXPECT_EQ(T::K_Ugoki[0], 18);
    floor.Cat_Cafe_Out(kCat);
    EXPECT_EQ(T::Cat_Kyaku[0], -1);
    seconds(3.f / 60);
    EXPECT_EQ(T::K_Ugoki[0], 14);  // let go, about to leave, walking out
    EXPECT_EQ(T::Kyaku_Cat[0], -1);
    // A new cat in the slot is nobody's (and nothing is offered: no one else comes in).
    D::Desk_Drink.clear();
    floor.Cat_Cafe_In(2);
    seconds(10);
    EXPECT_EQ(T::K_Seki[0], -1);
    EXPECT_NE(T::N_Ugoki[0], 3);
    EXPECT_EQ(T::Cat_Kyaku[0], -1);
}

TEST_F(Floor, ComingBackToTheCafeGivesEveryWaitingCustomerHalfTheWaitAtLeast) {
    T& floor = clock();
    T::K_Ugoki = {4, 4, 3, 4};
    floor._kyaku_Cnt = {2, 12, 1, 7.5f};
    floor.Kyaku_Bar();
    EXPECT_EQ(floor._kyaku_Cnt, (std::vector<float>{7.5f, 12, 1, 7.5f}));
}

}  // namespace
