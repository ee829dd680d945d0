// The cats' rules on the game state, without a scene: the deals and misses of the visits, the
// conditions of the later visitors, the collection at the last visit, the meals' stamina and the
// texts of the waits.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <vector>

#include "game/cats/CatRules.hpp"
#include "game/state/DateManager.hpp"

namespace {

using whisk::CatRules;
using whisk::DateManager;
using D = DateManager;

// Counts the cards of each icon, since the rule is about copies and not places. Each row adds up
// to the 16 cards of the board, as in visit 4 with 4 + 4 + 4 + 2 + 2, and each count is even, so
// no card is left without a partner.
TEST(CatRules, EachVisitDealsItsPicturesInPairsWithItsMisses) {
    struct Case {
        int visit;
        std::map<int, int> copies;  // icon -> cards
        int misses;
    };
    const std::vector<Case> cases = {
        {1, {{0, 8}, {1, 8}}, 5},
        {2, {{0, 6}, {1, 6}, {2, 4}}, 5},
        {3, {{0, 4}, {1, 4}, {2, 4}, {3, 4}}, 5},
        {4, {{0, 4}, {1, 4}, {2, 4}, {3, 2}, {4, 2}}, 5},
        {5, {{0, 4}, {1, 4}, {2, 2}, {3, 2}, {4, 2}, {5, 2}}, 5},
        {6, {{0, 4}, {1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 2}}, 5},
        {7, {{0, 2}, {1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 2}, {7, 2}}, 6},
        {9, {{0, 2}, {1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 2}, {7, 2}}, 6},
    };
    for (const Case& c : cases) {
        std::map<int, int> dealt;
        for (int icon : CatRules::Card_Table(c.visit)) ++dealt[icon];
        EXPECT_EQ(dealt, c.copies) << "visit " << c.visit;
        EXPECT_EQ(CatRules::Nokori_Max(c.visit), c.misses) << "visit " << c.visit;
    }
    // Visits 7 and 8 share one table, compared here directly and not by counts.
    EXPECT_EQ(CatRules::Card_Table(8), CatRules::Card_Table(7));
}

TEST(CatRules, TheLaterVisitorsWaitForTheRecipes) {
    struct Case {
        int visit, conpleet;
        float average;
        bool met;
    };
    // Visit 5 asks for nothing. Visits 6 and 8 look at the count alone, from 40 and 60, and visits
    // 7 and 9 at the average alone, from 2 and 3; the failing rows give the other value generously
    // to show that it does not help.
    for (const Case& c : std::vector<Case>{{5, 0, 0, true},
                                           {6, 39, 5, false},
                                           {6, 40, 0, true},
                                           {7, 100, 1.99f, false},
                                           {7, 0, 2, true},
                                           {8, 59, 5, false},
                                           {8, 60, 0, true},
                                           {9, 100, 2.99f, false},
                                           {9, 0, 3, true}}) {
        EXPECT_EQ(CatRules::Cat_Put_Chk(c.visit, c.conpleet, c.average), c.met)
            << c.visit << " " << c.conpleet << " " << c.average;
    }
}

TEST(CatRules, AMealFillsByTheLevelsItFallsShortByAndNeverTakesStaminaAway) {
    struct Case {
        int level, meal, before, after;
    };
    // Meals count from 0, so meal 2 suits level 3. The rows agree with 20 / (levels short + 1),
    // rounded down: level 5 with meal 3 is one short and gives 10, level 4 with meal 0 is three
    // short and gives 5. The result is the larger of that and the stamina before, not their sum,
    // so 12 stays 12 where the meal gives 10.
    for (const Case& c : std::vector<Case>{{3, 2, 15, 20},
                                           {3, 0, 15, 15},
                                           {3, 0, 0, 6},
                                           {1, 0, 3, 20},
                                           {2, 4, 0, 20},
                                           {4, 0, 0, 5},
                                           {5, 0, 0, 4},
                                           {5, 3, 0, 10},
                                           {5, 3, 12, 12}}) {
        EXPECT_EQ(CatRules::Gohan_Tai(c.level, c.meal, c.before), c.after)
            << "level " << c.level << " meal " << c.meal << " from " << c.before;
    }
}

TEST(CatRules, TheLastVisitorsCollectionEndsTheVisitsForGood) {
    D::Neko_Level.assign(10, 1);
    D::Neko_Hart_Cnt.assign(10, 0);
    D::Neko_Map_Date = {2, 3, 1};
    D::Neko_Map_Cnt = 9;
    D::Neko_Level[3] = 0;
    // One heart short of the 112 this cat needs, so the call refuses and leaves its level at 0.
    D::Neko_Hart_Cnt[3] = 111;
    EXPECT_FALSE(CatRules::Natuki(3, 0, 2));
    EXPECT_EQ(D::Neko_Level[3], 0);
    D::Neko_Hart_Cnt[3] = 120;
    EXPECT_TRUE(CatRules::Natuki(3, 0, 2));
    // The 8 hearts over the maximum are cut off.
    EXPECT_EQ(D::Neko_Hart_Cnt[3], 112);
    EXPECT_EQ(D::Neko_Level[3], 1);
    // At visit 9 the state goes to 0 and the count stays, where an earlier collection sets the
    // state to 1 and moves the count on to the next visitor.
    EXPECT_EQ(D::Neko_Map_Date[0], 0);
    EXPECT_EQ(D::Neko_Map_Cnt, 9);
    EXPECT_EQ(D::Neko_Map_Time, "") << "no wait starts";
}

TEST(CatRules, TheWaitsReadInEachLanguage) {
    D::Word = 0;
    // 1799 s is 29 x 60 + 59. The visitor's wait is written with hours, the meal's wait below
    // without: 1198 s reads 19:58.
    EXPECT_EQ(CatRules::Time_Text(1799), "あと00:29:59");
    EXPECT_EQ(CatRules::Time_Text(3 * 3600 + 5), "あと03:00:05");
    EXPECT_EQ(CatRules::Nokori_Text(5), "のこり5回");
    EXPECT_EQ(CatRules::Gohan_Time_Text(1198), "次のごはんまであと19:58");
    D::Word = 1;
    EXPECT_EQ(CatRules::Time_Text(1799), "00:29:59");
    EXPECT_EQ(CatRules::Nokori_Text(3), "3Times");
    // The language is static state that outlives this test, so it is set back for those that run
    // after it.
    D::Word = 0;
}

}  // namespace
