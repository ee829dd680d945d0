// The kitchen's rules on the game state alone: batches, completion, collection and stars, the
// serving tables' room, the statistics and the recipe list's rows.
#include "game/kitchen/CookRules.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "game/catalogue/DateLoad.hpp"
#include "game/kitchen/Conpleet.hpp"
#include "game/kitchen/RyouriItemTableView.hpp"
#include "game/state/DateManager.hpp"

namespace {

using whisk::Conpleet;
using whisk::CookRule;
using whisk::DateLoad;
using whisk::DateManager;
using D = DateManager;

// A new game's state in memory: equipment 0 at level 1, dish 0 developed, nothing cooking.
class Rules : public testing::Test {
  protected:
    // The constructor fills DateManager's static fields through Data_syoki, so each test starts
    // from the new-game state and sets only the fields it is about.
    Rules() { eng.create("RootManager").add<DateManager>().Data_syoki(); }
    // The game state is static and outlives the engine, so it is reset here; otherwise levels,
    // stock or the language set by one test would carry over into the next.
    ~Rules() override { DateManager::Start_Values(); }
    // Ids are plain ints in which -1 means none. Check for that before indexing, because the cast
    // turns -1 into a huge index.
    static size_t at(int i) { return static_cast<size_t>(i); }
    engine::Engine eng;
};

// Levels -1 and 0 both count as not owned. For the sandwich the expected batch is the level plus
// 6: 7 at level 1, 9 at level 3, 11 at level 5. Level 6 is still owned but yields no batch.
TEST_F(Rules, EquipmentIsOwnedFromLevelOneAndOnlyOwnedEquipmentCooks) {
    struct Case {
        int level;
        bool owned;
        int batch;  // of the cutting board's sandwich (dish 38)
    };
    for (const Case c : {Case{-1, false, 0}, Case{0, false, 0}, Case{1, true, 7}, Case{3, true, 9},
                         Case{5, true, 11}, Case{6, true, 0}}) {
        D::Kigu_Level[1] = c.level;
        EXPECT_EQ(CookRule::Kigu_Owned(1), c.owned) << c.level;
        EXPECT_EQ(CookRule::Batch_Size(1, 38), c.batch) << c.level;
    }
    // Equipment 0 is owned at level 1 from the fixture, so these zeros come from the dish ids,
    // which lie just outside the valid range of 0 to 51.
    EXPECT_EQ(CookRule::Batch_Size(0, 52), 0);
    EXPECT_EQ(CookRule::Batch_Size(0, -1), 0);
}

// Elapsed time is real time multiplied by the speed. At speed 10, 5.0 s gives exactly 50 s, which
// is not yet done, while 5.01 s gives 50.1 s, which is. The countdown drops fractions, so a batch
// with 0.5 s left already reads 0:00:00.
TEST_F(Rules, ABatchIsDoneStrictlyAfterItsCookingTimeAtTheGameSpeed) {
    const int64_t start = 638'712'000'000'000'000;
    struct Case {
        float speed;
        double seconds;
        bool done;
        const char* left;
    };
    // Dish 0 cooks for 50 s.
    for (const Case c :
         {Case{1, 0.0, false, "0:00:50"}, Case{1, 49.5, false, "0:00:00"},
          Case{1, 50.0, false, "0:00:00"}, Case{1, 50.1, true, ""}, Case{10, 2.0, false, "0:00:30"},
          Case{10, 5.0, false, "0:00:00"}, Case{10, 5.01, true, ""}}) {
        // The speed is global state, not an argument, so it must be set before the rule is called.
        D::My_timeScale = c.speed;
        // Time stamps count ten-millionths of a second, hence the factor 1e7.
        const auto now = start + static_cast<int64_t>(c.seconds * 1e7);
        const float elapsed = CookRule::Elapsed(start, now);
        EXPECT_EQ(CookRule::Cooked(elapsed, 0), c.done) << c.speed << " x " << c.seconds;
        // Finished batches have no countdown text to compare; their rows carry an empty string
        // only as a filler.
        if (!c.done) {
            EXPECT_EQ(CookRule::Countdown(elapsed, 0), c.left) << c.seconds;
        }
    }
    D::My_timeScale = 1;
    // Hours go on past a day.
    EXPECT_EQ(CookRule::Countdown(0, 19), "2:40:00");
    // A negative elapsed time lengthens the wait instead of being clamped: 90000 s is 25 hours,
    // added to the dish's own 2:40:00.
    EXPECT_EQ(CookRule::Countdown(-90000, 19), "27:40:00");
}

TEST_F(Rules, ACollectedPortionFillsTheStockToItsCapAndCountsTowardsTheNextStar) {
    struct Case {
        int level, left, stock;
        int tokens;
        int level_after, left_after, stock_after;
        int stars_gained;
    };
    const int d = 14;  // the waffle
    // Row level - 1 of the table holds the portions needed to get from that level to the next.
    // Reading the expected count from it keeps the test valid when the table's numbers change.
    const auto next = [&](int level) { return DateLoad::Ryouri_LevelUP[at(level - 1)][at(d)]; };
    for (const Case c : {
             // A star at the stock's cap: the second portion is used up and still counts.
             Case{1, 2, 98, 2, 2, next(2), 99, 1},
             Case{1, 5, 0, 3, 1, 2, 3, 0},
             // The fifth star needs nothing more, and after it nothing changes.
             Case{4, 1, 10, 1, 5, 0, 11, 1},
             Case{5, 0, 99, 3, 5, 0, 99, 0},
         }) {
        D::Kaihatu_Ryouri[at(d)] = c.level;
        D::Ryouri_LevelUp_Cnt[at(d)] = c.left;
        D::Ryouri_Cnt[at(d)] = c.stock;
        int gained = 0;
        // Ryouri_Uketori takes in one portion and returns true only when that portion earns a
        // star. In the first case the first portion lifts the stock from 98 to 99 and the count
        // drops from 2 to 1; the second leaves the stock at 99 but brings the star.
        for (int i = 0; i < c.tokens; ++i) gained += CookRule::Ryouri_Uketori(d) ? 1 : 0;
        EXPECT_EQ(D::Kaihatu_Ryouri[at(d)], c.level_after) << c.level << "/" << c.left;
        EXPECT_EQ(D::Ryouri_LevelUp_Cnt[at(d)], c.left_after) << c.level << "/" << c.left;
        EXPECT_EQ(D::Ryouri_Cnt[at(d)], c.stock_after) << c.level << "/" << c.left;
        EXPECT_EQ(gained, c.stars_gained) << c.level << "/" << c.left;
    }
}

// Answer 0 means there is room, 83 that tables are short but more can be bought, 86 and 78 that
// all five food or drink tables are already in use. What counts is the number of different dishes
// of the same kind, not portions: foods 20 and 26 in the pans plus a new 19 need three tables, one
// more than the two available.
TEST_F(Rules, TheServingTablesMustHaveRoomForEverythingThatWillComeOut) {
    struct Slot {
        // State 1 is cooking and state 2 is finished but still on the counter; both reserve a
        // table.
        int kigu, dish, state;
    };
    struct Case {
        const char* what;
        int food_max, drink_max;
        std::vector<int> stock;  // dishes with portions in stock
        std::vector<Slot> slots;
        int dish;
        int answer;
    };
    // Dishes 0-12 are drinks, 13-35 food.
    const std::vector<Case> cases = {
        {"an empty board", 1, 2, {}, {}, 19, 0},
        {"a different food on the only food table", 1, 2, {14}, {}, 19, 83},
        {"the food already on the table", 1, 2, {14}, {}, 14, 0},
        {"a food that is cooking counts", 1, 2, {}, {{5, 20, 1}}, 19, 83},
        {"so does one waiting on the counter", 1, 2, {}, {{5, 20, 2}}, 19, 83},
        {"the same food cooking again", 1, 2, {}, {{5, 20, 1}}, 20, 0},
        {"a cooking drink takes no food table", 1, 2, {}, {{0, 1, 1}}, 19, 0},
        {"all food tables bought", 5, 2, {13, 14, 15, 16, 17}, {}, 19, 86},
        {"all drink tables bought", 1, 5, {0, 1, 2, 3, 4}, {}, 5, 78},
        {"drink tables left to buy", 1, 2, {0, 1}, {}, 5, 83},
        {"the twin pans on one food count once", 2, 2, {}, {{5, 20, 1}, {6, 20, 1}}, 19, 0},
        {"the twin pans on two foods count twice", 2, 2, {}, {{5, 20, 1}, {6, 26, 1}}, 19, 83},
    };
    for (const Case& c : cases) {
        // Stock and equipment are cleared for every case, since leftovers from the previous one
        // would occupy tables.
        D::Ryouri_Cnt.assign(D::Kaihatu_Max, 0);
        for (int d : c.stock) D::Ryouri_Cnt[at(d)] = 3;
        D::Kigu_Jyoutai.assign(D::_kiguCnt, 0);
        D::Kigu_Ryouri.assign(D::_kiguCnt, -1);
        for (const Slot& s : c.slots) {
            D::Kigu_Jyoutai[at(s.kigu)] = s.state;
            D::Kigu_Ryouri[at(s.kigu)] = s.dish;
        }
        D::Desk_Food_Max = c.food_max;
        D::Desk_Drink_Max = c.drink_max;
        EXPECT_EQ(CookRule::Desk_Chk(c.dish), c.answer) << c.what;
    }
}

// Units that are zero are left out, so 3600 s is just one hour and 9600 s has no seconds part.
// Word picks the language: 1 gives h, m and s, while 0 and 2 both give the Japanese units.
TEST_F(Rules, TimesAreWrittenInTheirNonZeroUnits) {
    struct Case {
        int word;
        float seconds;
        const char* text;
    };
    for (const Case c : {Case{0, 9600, "2時間40分"}, Case{1, 9600, "2h40m"}, Case{0, 50, "50秒"},
                         Case{1, 50, "50s"}, Case{0, 3600, "1時間"}, Case{1, 3600, "1h"},
                         Case{0, 3661, "1時間1分1秒"}, Case{2, 720, "12分"}}) {
        D::Word = c.word;
        EXPECT_EQ(CookRule::Time_Text(c.seconds), c.text) << c.seconds;
    }
}

// The percentage is of all 52 dishes and is rounded down: 21 of 52 is 40.4, shown as 40. The
// average covers developed dishes only, so levels 3 and 2 give 2.5, drawn as two full stars and a
// half one. With nothing developed both are 0.
TEST_F(Rules, StatisticsCountTheDevelopedDishesAndTheirAverageStars) {
    struct Case {
        std::vector<int> levels;  // of the first dishes; the rest undeveloped
        int percent;
        float average;
        std::vector<int> stars;  // 2 full, 1 half, 0 empty
    };
    const std::vector<Case> cases = {
        {{1}, 1, 1, {2, 0, 0, 0, 0}},
        {std::vector<int>(21, 2), 40, 2, {2, 2, 0, 0, 0}},
        {{3, 2}, 3, 2.5f, {2, 2, 1, 0, 0}},
        {{5, 5, 4}, 5, 14 / 3.f, {2, 2, 2, 2, 1}},
        {std::vector<int>(52, 5), 100, 5, {2, 2, 2, 2, 2}},
        {{}, 0, 0, {0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        D::Kaihatu_Ryouri.assign(D::Kaihatu_Max, 0);
        for (size_t i = 0; i < c.levels.size(); ++i) D::Kaihatu_Ryouri[i] = c.levels[i];
        EXPECT_EQ(Conpleet::My_Conpleet(), c.percent) << c.levels.size();
        EXPECT_FLOAT_EQ(Conpleet::My_Average(), c.average) << c.levels.size();
        // Star positions count from 1, the expected vector from 0.
        for (int k = 1; k <= 5; ++k)
            EXPECT_EQ(Conpleet::Star_Of(c.average, k), c.stars[at(k - 1)]) << c.average << " " << k;
    }
}

TEST_F(Rules, TheRecipeListShowsDevelopedDishesFirstThenLockedOnesInCatalogueOrder) {
    using Rows = whisk::RyouriItemTableViewController;
    D::Kigu_Level[1] = 1;
    D::Kaihatu_Ryouri[38] = 1;
    // The count is taken from the table's first row, as for a dish that has just reached level 1;
    // the level_up text below shows it as 21.
    D::Ryouri_LevelUp_Cnt[38] = DateLoad::Ryouri_LevelUP[0][38];
    D::Ryouri_Cnt[38] = 3;
    std::vector<int> order;
    // The language may change only the texts, so order and numbers are checked again in both.
    for (int word : {0, 1}) {
        D::Word = word;
        const auto rows = Rows::Rows(1);
        order.clear();
        for (const auto& r : rows) order.push_back(r.ryouri_Nam == -1 ? -1 : r.ryouri_Nam);
        EXPECT_EQ(order, (std::vector<int>{38, -1, -1, -1}));
        ASSERT_EQ(rows.size(), 4u);
        const auto& sandwich = rows[0];
        // The number shown is the dish id plus one, so dish 38 is No.039.
        EXPECT_EQ(sandwich.nam, "No.039");
        // This is the batch size at equipment level 1, not the stock; the 3 portions in stock
        // appear in syoji_Cnt.
        EXPECT_EQ(sandwich.ryouri_cnt, "7");
        EXPECT_EQ(sandwich.level, 1);
        EXPECT_EQ(sandwich.kigu_Nam, 1);
        EXPECT_EQ(sandwich.ryouri_Name, DateLoad::Ryouri_Name(38));
        if (word == 0) {
            EXPECT_EQ(sandwich.rieki, "790円");
            EXPECT_EQ(sandwich.time_byou, "12分");
            EXPECT_EQ(sandwich.syoji_Cnt, "3個");
            EXPECT_EQ(sandwich.level_up, "次のレベルまであと21個作る");
        } else {
            EXPECT_EQ(sandwich.rieki, "790$");
            EXPECT_EQ(sandwich.time_byou, "12m");
        }
        // The locked rows, by their numbers: 45, 48, 49.
        const std::vector<std::string> numbers = {rows[1].nam, rows[2].nam, rows[3].nam};
        // A locked row keeps its catalogue number but hides its id as -1 and its name, profit and
        // batch behind question marks.
        EXPECT_EQ(numbers, (std::vector<std::string>{"No.046", "No.049", "No.050"}));
        EXPECT_EQ(rows[1].ryouri_cnt, "？");
        EXPECT_EQ(rows[1].rieki, "？？？");
        EXPECT_EQ(rows[1].ryouri_Name, "？？？");
        EXPECT_EQ(rows[1].level, 0);
    }
    // Back to Japanese, because the loop ended in English and the texts below are Japanese.
    D::Word = 0;
    // Profit with separators at the dish's stars; the last star says so.
    D::Kigu_Level[5] = 1;
    D::Kaihatu_Ryouri[19] = 1;
    D::Kaihatu_Ryouri[26] = 5;
    const auto pans = Rows::Rows(5);
    EXPECT_EQ(pans[0].ryouri_Nam, 19);
    EXPECT_EQ(pans[0].rieki, "1,350円");
    EXPECT_EQ(pans[0].time_byou, "2時間40分");
    EXPECT_EQ(pans[1].level_up, "Level Max");
    // Equipment ids run from 0 to 7; an id on either side of that range gives an empty list.
    EXPECT_TRUE(Rows::Rows(8).empty());
    EXPECT_TRUE(Rows::Rows(-1).empty());
}

}  // namespace
