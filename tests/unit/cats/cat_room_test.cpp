// The cat room in the game scene: the cats at their beds and café spots, feeding through the
// details panel and the meal list, the wait after a meal, seating in the café and taking out,
// and the assistant's refusals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cats_game.hpp"
#include "engine/log.hpp"
#include "game/cafe/CafeTimeManger.hpp"
#include "game/cats/CatMainMangaer.hpp"
#include "game/cats/Cat_Kakunin.hpp"
#include "game/state/WallTime.hpp"
#include "game/ui/AlertView.hpp"

namespace {

using cats_test::CatsGame;
using cats_test::D;
using whisk::Cat_Gohan;
using whisk::Cat_Kakunin;
using whisk::CatMainMangaer;
using whisk::MasegeAlertViewController;
using T = whisk::CafeTimeManger;
using V = std::vector<int>;

// Opens the room lazily: the base fixture has already loaded the scene, the constructor here
// writes just the game state, and the first call of room(), details() or meals() opens the room on
// it. A test that wants other seats sets them before that call. The helpers stand on each other:
// feed() goes through meals(), that through details(), and that through room().
class CatRoomTest : public CatsGame {
  protected:
    CatRoomTest() {
        // Cats 2 and 4 are the two in the room, at levels 3 and 1; a cat at -2 gets no object
        // there. Cat 2 starts at 15 of 20 stamina because a full cat is refused a meal.
        D::Neko_Level = {-2, -2, 3, -2, 1, -2, -2, -2, -2, -2};
        D::Neko_Tai_Cnt.assign(10, 20);
        D::Neko_Tai_Cnt[2] = 15;
        D::Neko_Gohan_Time.assign(10, "");
        D::N_Seki = {-1, -1, -1, -1};
        D::MoneyPoint = 10000;
    }
    CatMainMangaer& room() {
        if (!room_host->Open_Chk()) {
            room_host->cat_Open();
            game.frames(2);
        }
        return *room_host->_catMainManager.get();
    }
    // The panel is returned whether or not its buttons may be used, so the refusals can be tested
    // on it as well.
    Cat_Kakunin& details(int cat) {
        CatMainMangaer& r = room();
        game.frames(31);  // a closed panel lets the next tap through after 0.5 s
        r._catCatRoom[static_cast<size_t>(cat)]->Tap_Obj();
        return *r._cat_Kakunin.get();
    }
    Cat_Gohan& meals(int cat) {
        Cat_Kakunin& d = details(cat);
        d.Btn_Gohan();
        return *d._cat_gohan.get();
    }
    // Null while no dialogue is up, which is how a test tells that a tap raised none.
    MasegeAlertViewController* dialog() {
        return eng().find_component<MasegeAlertViewController>();
    }
    // Buys meal k for the cat through the meal list, confirmed.
    void feed(int cat, int k) {
        meals(cat).Btn_Gohan(k);
        // A fatal assertion leaves feed() but not the test that called it, so the caller's
        // expectations still run after a failure here.
        ASSERT_NE(dialog(), nullptr);
        dialog()->OnPressOKButton();
        game.frames(1);
    }
    std::string meal_wait() { return room()._cat_Kakunin->_gohanTime->text; }
};

TEST_F(CatRoomTest, TheCatsStandAtTheirBedsOrOnTheCafesSpots) {
    D::N_Seki = {-1, 4, -1, -1};
    CatMainMangaer& r = room();
    for (int cat = 0; cat < 10; ++cat) {
        EXPECT_EQ(static_cast<bool>(r._catObj[static_cast<size_t>(cat)]), cat == 2 || cat == 4)
            << cat;
    }
    EXPECT_NE(eng().find("Cat_2"), nullptr);
    // Spots 0 to 3 are the café seats and a bed lies at the cat's number plus 4: cat 2, unseated,
    // stands at 6, while cat 4 in seat 1 stands at 1 and not at 8.
    EXPECT_EQ(r._catObj[2]->transform().local_position, r._target[2 + 4]);
    EXPECT_EQ(r._catObj[4]->transform().local_position, r._target[1]);
    EXPECT_TRUE(r._catCatRoom[4]->_cafe_chk);
    EXPECT_FALSE(r._catCatRoom[2]->_cafe_chk);
}

TEST_F(CatRoomTest, AMealNeverLowersStaminaAndCostsItsPrice) {
    struct Case {
        int meal;
        int stamina;
        int money;
    };
    // Cat 2 at level 3 with 15: the meal of its level fills it, the cheapest would give 6.
    for (const Case& c : {Case{2, 20, 10000 - 3500}, Case{0, 15, 10000}}) {
        // Both rounds use the same open room, so the state is set back first; a meal time left by
        // the first round would have the second meal refused for its wait.
        D::Neko_Tai_Cnt[2] = 15;
        D::Neko_Gohan_Time[2].clear();
        D::MoneyPoint = 10000;
        feed(2, c.meal);
        EXPECT_EQ(D::Neko_Tai_Cnt[2], c.stamina) << c.meal;
        EXPECT_EQ(D::MoneyPoint, c.money) << c.meal;
        // Meal 0 costs nothing and adds nothing to a cat at 15, yet it starts the wait like any
        // other.
        EXPECT_EQ(D::Neko_Gohan_Time[2], whisk::WallTime::Stamp(clock().now_ticks())) << c.meal;
        // It eats for a second, and takes no tap meanwhile.
        EXPECT_TRUE(room()._catCatRoom[2]->_tap_Ng);
        EXPECT_TRUE(room()._gohanImage[2]->object().active_self());
        // Just past the second of eating, so that the next round's tap on the cat is taken.
        game.seconds(1.1f);
        EXPECT_FALSE(room()._catCatRoom[2]->_tap_Ng);
        EXPECT_FALSE(room()._gohanImage[2]->object().active_self());
    }
}

TEST_F(CatRoomTest, TheMealsOnOfferFollowTheHighestLevelAndMoneyMustSuffice) {
    // Below 20, since a full cat is turned away before the meal list opens.
    D::Neko_Tai_Cnt[4] = 5;
    Cat_Gohan& list = meals(4);  // a level-1 cat, with a level-3 cat in the room
    EXPECT_EQ(list._gohanMaxLv, 3);
    EXPECT_EQ(list._name[3]->text, "？？？？？");
    list.Btn_Gohan(3);
    EXPECT_EQ(dialog(), nullptr) << "a meal not on offer takes no tap";
    // Short of the price of meal 1, so OK merely closes the notice: neither the money nor the meal
    // time changes.
    D::MoneyPoint = 1099;
    list.Btn_Gohan(1);
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(dialog()->messageLabel->text, "お金が足りません。");
    dialog()->OnPressOKButton();
    game.frames(1);
    EXPECT_EQ(D::MoneyPoint, 1099);
    EXPECT_EQ(D::Neko_Gohan_Time[4], "");
}

TEST_F(CatRoomTest, AfterAMealTheCatWaitsTwentyMinutesOfGameTime) {
    // The wait is 1200 s of game time, which is clock time multiplied by the scale: at scale 2,
    // 300 s on the clock leave 10:00, as 600 s do at scale 1.
    for (float scale : {1.f, 2.f}) {
        D::My_timeScale = scale;
        D::Neko_Tai_Cnt[2] = 10;
        D::Neko_Gohan_Time[2].clear();
        feed(2, 2);
        game.seconds(1.1f);
        // Under 20, so that the closed button is due to the wait and not to a full cat, and above
        // 0, which would end the wait.
        D::Neko_Tai_Cnt[2] = 10;  // tired again, by plays in the café
        Cat_Kakunin& d = details(2);
        EXPECT_FALSE(d._btn_gohan_chk);
        clock().advance(600 / scale);
        game.frames(1);
        EXPECT_EQ(meal_wait(), "次のごはんまであと10:00") << scale;
        // The spare 0.1 s brings the total to 1200.1 s of game time, just past the end; the panel
        // then drops the stored time and frees the button.
        clock().advance(600.1 / scale);
        game.frames(1);
        EXPECT_EQ(meal_wait(), "") << scale;
        EXPECT_TRUE(d._btn_gohan_chk) << scale;
        EXPECT_EQ(D::Neko_Gohan_Time[2], "") << scale;
        d.Btn_Exit();
    }
}

TEST_F(CatRoomTest, AStoredMealTimeThatIsNoMomentStartsTheWaitNow) {
    D::Neko_Tai_Cnt[2] = 10;
    D::Neko_Gohan_Time[2] = "soon";
    // Drains what was logged so far, so that the count below holds just the lines written by
    // opening the panel.
    engine::take_log_lines();
    Cat_Kakunin& d = details(2);
    EXPECT_EQ(D::Neko_Gohan_Time[2], whisk::WallTime::Stamp(clock().now_ticks()));
    EXPECT_FALSE(d._btn_gohan_chk);
    EXPECT_EQ(engine::take_log_lines().size(), 1u);
    // The unreadable time was replaced by the present one, so the full 20 minutes run from the
    // opening of the panel.
    clock().advance(1200.1);
    game.frames(1);
    EXPECT_TRUE(d._btn_gohan_chk);
}

TEST_F(CatRoomTest, ACatWithoutStaminaMayEatAtOnce) {
    feed(2, 2);
    game.seconds(1.1f);
    // The meal has just started a wait; at 0 stamina, opening the panel clears that wait instead
    // of counting it down.
    D::Neko_Tai_Cnt[2] = 0;
    Cat_Kakunin& d = details(2);
    EXPECT_TRUE(d._btn_gohan_chk);
    EXPECT_EQ(D::Neko_Gohan_Time[2], "");
    EXPECT_FALSE(d._btn_cafe_chk) << "nor may it work";
}

TEST_F(CatRoomTest, SeatingAndTakingOutFollowTheCafesRules) {
    D::Desk_Food = {14};  // a dish on the board: the café opens with a cat
    D::CafeOpen = 0;
    Cat_Kakunin& d = details(2);
    d.Btn_Cafe_InOut();
    // The cat takes the first free seat, 0, and so moves from spot 6 to spot 0.
    EXPECT_EQ(D::N_Seki, (V{2, -1, -1, -1}));
    EXPECT_EQ(D::CafeOpen, 1);
    EXPECT_TRUE(room()._catCatRoom[2]->_cafe_chk);
    EXPECT_EQ(room()._catObj[2]->transform().local_position, room()._target[0]);
    EXPECT_FALSE(d.object().active_self());

    // A customer claims the cat; taking it out frees the seat and the claim.
    T::Cat_Kyaku[0] = 3;
    // The claim is kept on both sides by seat and not by cat: customer 3 is tied to seat 0, where
    // cat 2 sits.
    T::Kyaku_Cat[3] = 0;
    Cat_Kakunin& again = details(2);
    EXPECT_TRUE(again._cafe_chk);
    again.Btn_Cafe_InOut();
    EXPECT_EQ(D::N_Seki, (V{-1, -1, -1, -1}));
    EXPECT_EQ(T::Cat_Kyaku[0], -1);
    // The dish is still on the board, but without a seated cat the café closes.
    EXPECT_EQ(D::CafeOpen, 0);
    EXPECT_FALSE(room()._catCatRoom[2]->_cafe_chk);
    EXPECT_EQ(room()._catObj[2]->transform().local_position, room()._target[2 + 4]);
}

TEST_F(CatRoomTest, TheAssistantExplainsWhatAButtonMayNotDo) {
    struct Case {
        const char* what;
        V seats;
        int stamina;
        bool fed;
        bool cafe_button;
        int said;
    };
    // Each row leaves one reason to refuse: stamina 15 is neither full nor empty, so the seats or
    // the wait must decide. The last number is the script the assistant has to speak.
    const std::vector<Case> cases = {
        {"no seat is free", {7, 8, 9, 0}, 15, false, true, 114},
        {"no stamina to work", {-1, -1, -1, -1}, 0, false, true, 112},
        {"fed while seated", {2, -1, -1, -1}, 15, false, false, 113},
        {"fed in its wait", {-1, -1, -1, -1}, 15, true, false, 111},
        {"fed when full", {-1, -1, -1, -1}, 20, false, false, 115},
    };
    for (const Case& c : cases) {
        D::N_Seki = c.seats;
        D::Neko_Tai_Cnt[2] = c.stamina;
        D::Neko_Gohan_Time[2] = c.fed ? whisk::WallTime::Stamp(clock().now_ticks()) : "";
        // Closing the room makes details() open it again on this row's seats, stamina and meal
        // time.
        room_host->Main_Close();
        game.frames(1);
        Cat_Kakunin& d = details(2);
        // Throws away earlier requests, so that the one checked below comes from the button.
        asked();
        if (c.cafe_button) {
            d.Btn_Cafe_InOut();
        } else {
            d.Btn_Gohan();
        }
        EXPECT_EQ(asked(), V{c.said}) << c.what;
        EXPECT_EQ(D::N_Seki, c.seats) << c.what;
        EXPECT_TRUE(d.object().active_self()) << c.what;
        EXPECT_FALSE(d._cat_gohan->object().active_self()) << c.what;
        // The box drops a request made while it speaks, so it is read to its end before the next
        // row.
        read_through();
    }
}

}  // namespace
