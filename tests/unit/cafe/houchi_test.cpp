// The time away: what the café clock settles when the game scene starts or the app resumes while
// the part-timer works, on the clock alone.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/clock.hpp"
#include "engine/engine.hpp"
#include "engine/store.hpp"
#include "game/cafe/CafeManager.hpp"
#include "game/cafe/CafeTimeManger.hpp"
#include "game/cafe/Houchi.hpp"
#include "game/screens/FoodDrinkMangaer.hpp"
#include "game/state/DateManager.hpp"
#include "game/state/MyFunction.hpp"

namespace {

using whisk::DateManager;
using whisk::Houchi;
using T = whisk::CafeTimeManger;
using D = DateManager;
using V = std::vector<int>;

constexpr int kCat = 4;
constexpr int kWaffle = 14;  // a food of 400 at one star
constexpr int kCoffee = 0;   // a drink of 100
constexpr int64_t kSecond = engine::kTicksPerSecond;
const int64_t kStart = *engine::parse_iso_ticks("2026-12-22T09:00:00");

int64_t at(const std::string& stamp) {
    return *whisk::MyFunction::Time_Parse(stamp);
}

class Away : public testing::Test {
  protected:
    Away() {
        D::Start_Values();
        eng.random().seed(5);
        auto& holder = eng.create("RootManager").add<DateManager>();
        holder.set_enabled(false);
        holder.Data_syoki();
        D::Neko_Level[kCat] = 1;
        D::N_Seki = {kCat, -1, -1, -1};
        D::Kaihatu_Ryouri[kWaffle] = 1;
        D::Ryouri_Cnt[kWaffle] = 10;
        D::Ryouri_Cnt[kCoffee] = 10;
        D::Desk_Food_Max = 1;
        D::Desk_Drink_Max = 1;
        whisk::FoodDrinkMangaer::FoodDrink_huriwake();
        whisk::CafeManager::Cafe_Open_Close();
    }
    ~Away() override { D::Start_Values(); }

    T& clock() {
        if (!clock_) {
            clock_ = &eng.create("CafeTimeManger").add<T>();
            eng.step(0);
        }
        return *clock_;
    }
    int64_t now() const { return eng.now_ticks(); }
    void away(double seconds) { static_cast<engine::ManualClock&>(eng.clock()).advance(seconds); }
    // Hired, last saved now, with this much of the shift left.
    void working(double left) {
        D::Baito_Ugoki = 1;
        D::Baito_Time = std::to_string(now());
        D::Baito_Time_End = std::to_string(now() + static_cast<int64_t>(left * kSecond));
    }

    engine::Engine eng{std::make_unique<engine::MemoryStore>(),
                       std::make_unique<engine::ManualClock>(kStart)};

  private:
    T* clock_ = nullptr;
};

TEST_F(Away, TheShiftsTimeAwaySellsFromStockInStepsOfThirtySecondsIntoThePools) {
    struct Case {
        const char* what;
        std::function<void()> setup;
        double left, away;  // of the shift at the save; seconds away
        int waffles, coffees, money, points, carried, stamina, open, baito;
        int cycle;     // the food and drink cycle's place after
        bool to_room;  // the cat went back to its room
    } cases[] = {
        // Food, drink, then both: three steps; the 5 s short of a fourth wait for the next.
        {"95 s of the shift", [] {}, 300, 95, 8, 8, 1000, 11, 5, 17, 1, 1, 0, false},
        // Only the 180 s up to its end count; the part-timer rests on return.
        {"a shift that ended away", [] {}, 180, 600, 6, 6, 2000, 22, 0, 14, 1, 0, 0, false},
        // Every step sells the one kind there is, and the cycle stays.
        {"only drinks", [] { D::Ryouri_Cnt[kWaffle] = 0; }, 300, 95, 0, 7, 300, 9, 5, 17, 1, 1, 0,
         false},
        // The first step sells the waffle, the second the coffee, the third finds nothing.
        {"a café running dry", [] { D::Ryouri_Cnt[kWaffle] = D::Ryouri_Cnt[kCoffee] = 1; }, 300,
         300, 0, 0, 500, 6, 0, 18, 0, 1, 1, false},
        // The cat's second play tires it out: it goes to its room and the café closes.
        {"the last cat tired out", [] { D::Neko_Tai_Cnt[kCat] = 2; }, 300, 300, 9, 9, 500, 6, 0, 0,
         0, 1, 2, true},
        {"a closed café", [] { D::CafeOpen = 0; }, 300, 95, 10, 10, 0, 0, 0, 20, 0, 1, 0, false},
        {"no shift: ready to hire", [] { D::Baito_Ugoki = 2; }, 300, 95, 10, 10, 0, 0, 0, 20, 1, 2,
         0, false},
        {"no shift: never hired", [] { D::Baito_Time.clear(); }, 300, 95, 10, 10, 0, 0, 0, 20, 1, 1,
         0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        D::Ryouri_Cnt[kWaffle] = D::Ryouri_Cnt[kCoffee] = 10;
        D::Neko_Tai_Cnt[kCat] = 20;
        D::N_Seki = {kCat, -1, -1, -1};
        D::Pool_Money = D::Pool_Point = D::KeikaTime = D::New_Cat = 0;
        clock()._houchi_manyu_cnt = 0;
        D::CafeOpen = 1;
        working(c.left);
        const int64_t shift_end = at(D::Baito_Time_End);
        c.setup();
        away(c.away);
        clock().load_date();
        EXPECT_EQ(D::Ryouri_Cnt[kWaffle], c.waffles);
        EXPECT_EQ(D::Ryouri_Cnt[kCoffee], c.coffees);
        EXPECT_EQ(clock()._pool_money, c.money);
        EXPECT_EQ(clock()._pool_cafe, c.points);
        EXPECT_EQ(D::KeikaTime, c.carried);
        EXPECT_EQ(D::Neko_Tai_Cnt[kCat], c.stamina);
        EXPECT_EQ(D::CafeOpen, c.open);
        EXPECT_EQ(D::Baito_Ugoki, c.baito);
        if (c.baito == 0) {
            // The rest began when the shift ended.
            EXPECT_EQ(at(D::Baito_Time), shift_end);
            EXPECT_EQ(at(D::Baito_Time_End), shift_end + 2400 * kSecond);
        }
        EXPECT_EQ(clock()._houchi_manyu_cnt, c.cycle);
        EXPECT_EQ(D::N_Seki[0], c.to_room ? -1 : kCat);
        EXPECT_EQ(D::New_Cat, c.to_room ? 1 : 0);
    }
}

TEST_F(Away, WhatIsLeftOfAStepOrOfTheStepLimitIsSettledNextTimeWhileTheShiftGoesOn) {
    struct Case {
        double seconds;
        int steps;
    } cases[] = {{-5, 0}, {0, 0}, {29.9, 0}, {30, 1}, {95, 3}, {30100, 1000}};
    for (const Case& c : cases) EXPECT_EQ(Houchi::Steps(c.seconds, 30), c.steps) << c.seconds;

    // A thousand steps and 100 s more: the 100 s come with the next settlement.
    D::Ryouri_Cnt[kWaffle] = D::Ryouri_Cnt[kCoffee] = 5000;
    D::Neko_Tai_Cnt[kCat] = 5000;
    whisk::FoodDrinkMangaer::FoodDrink_huriwake();
    working(40000);
    away(30100);
    clock().load_date();
    EXPECT_EQ(D::KeikaTime, 100);
    EXPECT_EQ(D::Neko_Tai_Cnt[kCat], 4000);
    away(1);
    clock().load_date();
    EXPECT_EQ(D::Neko_Tai_Cnt[kCat], 3997);
    EXPECT_EQ(D::KeikaTime, 11);
}

TEST_F(Away, AClockSetBackSettlesNothingAndThePartTimerKeepsTheTimeItHadLeft) {
    clock();
    working(300);
    D::KeikaTime = 5;
    away(-3600);
    clock().load_date();
    EXPECT_EQ(D::Ryouri_Cnt[kWaffle], 10);
    EXPECT_EQ(D::KeikaTime, 5);
    EXPECT_EQ(D::Baito_Ugoki, 1);
    EXPECT_EQ(at(D::Baito_Time), now());
    EXPECT_EQ(at(D::Baito_Time_End), now() + 300 * kSecond);
    // From there the time away counts as before: 95 s and the 5 s carried make three steps.
    away(95);
    clock().load_date();
    EXPECT_EQ(D::Ryouri_Cnt[kWaffle], 8);
    EXPECT_EQ(D::KeikaTime, 10);

    // A rest keeps its time left too.
    D::Baito_Ugoki = 0;
    D::Baito_Time = std::to_string(now());
    D::Baito_Time_End = std::to_string(now() + 1000 * kSecond);
    away(-7200);
    clock().load_date();
    EXPECT_EQ(at(D::Baito_Time_End), now() + 1000 * kSecond);
    EXPECT_EQ(D::Ryouri_Cnt[kWaffle], 8);
}

TEST_F(Away, TheTimeTheAppSpentSuspendedIsSettledAtTheResume) {
    clock();
    working(300);
    // Short pauses sell nothing and lose nothing: their seconds add up to a step.
    for (double s : {10.0, 25.0}) {
        eng.notify_pause(true);
        away(s);
        eng.notify_pause(false);
    }
    EXPECT_EQ(D::Ryouri_Cnt[kWaffle], 9);
    EXPECT_EQ(D::KeikaTime, 5);
    eng.notify_pause(true);
    away(60);
    eng.notify_pause(false);
    // A waffle, then a coffee, then both.
    EXPECT_EQ(clock()._pool_money, 1000);
    EXPECT_EQ(eng.store().get_int("pool_Money"), 1000);
    EXPECT_EQ(eng.store().get_int("keikaTime"), 5);
    // A window that lost its focus runs on, and its café with it (here a customer pays into
    // the pool): the resume has nothing more to settle.
    eng.notify_pause(true);
    for (int i = 0; i < 60 * 60; ++i) {
        away(1.0 / 60);
        eng.step(1.f / 60);
    }
    const int earned_meanwhile = clock()._pool_money;
    EXPECT_GT(earned_meanwhile, 1000);
    eng.notify_pause(false);
    EXPECT_EQ(clock()._pool_money, earned_meanwhile);
    EXPECT_EQ(D::KeikaTime, 5);
}

TEST_F(Away, AGameSceneBuiltAgainSettlesOnlyTheTimeSinceTheLastOneEnded) {
    D::LoadCheck = true;
    clock();
    working(300);
    away(200);  // the café ran these seconds itself
    clock().object().destroy();
    eng.step(0);
    EXPECT_EQ(at(D::Baito_Time), now());
    away(40);
    T& later = eng.create("Later").add<T>();
    eng.step(0);
    later.load_date();
    EXPECT_EQ(later._pool_money, 400);
}

TEST_F(Away, ThePoolsAreTheSavedFieldsSoEverySaveHoldsThemAndARestartShowsThem) {
    D::Pool_Money = 1000;
    D::Pool_Point = 11;
    clock();
    // A save made by anything, such as the story's, keeps what waits for its pop-up.
    D::DateSaveAll();
    EXPECT_EQ(eng.store().get_int("pool_Money"), 1000);
    EXPECT_EQ(eng.store().get_int("pool_Point"), 11);
    EXPECT_EQ(clock()._pool_money, 1000);
    clock()._pool_money += 400;
    eng.notify_quit();
    EXPECT_EQ(eng.store().get_int("pool_Money"), 1400);
}

}  // namespace
