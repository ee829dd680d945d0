#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <utility>

#include "engine/log.hpp"
#include "engine/store.hpp"
#include "game/services/ReviewMangaer.hpp"
#include "game/state/DateManager.hpp"
#include "support/finger.hpp"
#include "support/shell_game.hpp"

namespace {

using whisk::DateManager;

std::unique_ptr<engine::MemoryStore> returning_player(int review_cnt) {
    auto store = std::make_unique<engine::MemoryStore>();
    store->set_int("flg", 1);
    store->set_int("story0", 1);
    store->set_int("reviewCnt", review_cnt);
    store->set_int("snd", 1);
    store->flush();
    return store;
}

bool prompt_shown(shell_test::Game& game) {
    const engine::GameObject* prompt = game.eng().find_path("ReviewMangaer/Review");
    return prompt && prompt->active_in_hierarchy();
}

// The app starts with the stored count (and, where the ending was just reached, the ending's
// request) and opens the game screen.
TEST(ReviewPrompt, ComesOnItsScheduleAtTheStartOfTheGameScreen) {
    struct Case {
        int stored;
        bool ending;
        int count;  // after the app's start
        bool shown;
        bool ending_after;
    } cases[] = {
        {0, false, 0, false, false},    // not armed yet
        {1, false, 2, false, false},    // armed, counting
        {29, false, 30, true, false},   // the thirtieth start
        {30, false, 31, false, false},  //
        {59, false, 60, true, false},   // and every thirty after
        {DateManager::ReviewMax, false, DateManager::ReviewMax, false, false},  // never
        {DateManager::ReviewMax, true, DateManager::ReviewMax, true, false},    // the ending
        {5, true, 6, true, false},                                              // asks anyway
    };
    for (const Case& c : cases) {
        shell_test::Game game(returning_player(c.stored));
        game.eng().load_scene_now("Title");
        game.frames(1);
        game.eng().find("TitleManager")->send("BtnStart");
        game.until([] { return DateManager::LoadCheck; });
        DateManager::Review_Ending = c.ending;
        ASSERT_TRUE(game.until([&] { return game.scene() == "Game"; }, 3));
        game.frames(2);
        EXPECT_EQ(DateManager::ReviewCnt, c.count) << c.stored;
        EXPECT_EQ(prompt_shown(game), c.shown) << c.stored << " " << c.ending;
        EXPECT_EQ(DateManager::Review_Ending, c.ending_after) << c.stored;
        // The ending's request is used up: the next game-screen start does not show it again.
        if (c.ending && !c.shown) continue;
        game.eng().load_scene_now("Game");
        game.frames(2);
        EXPECT_EQ(prompt_shown(game), c.shown && !c.ending) << c.stored << " again";
    }
}

TEST(ReviewPrompt, NeverIsSavedAtOnceAndTheOthersOnlyHide) {
    shell_test::Game game(returning_player(29));
    game.start_from_title();
    game.frames(1);
    ASSERT_TRUE(prompt_shown(game));
    DateManager::ReviewAndroid = "https://store.example/whisk";
    test_support::Finger finger(game.eng());
    engine::take_log_lines();

    finger.tap(*game.eng().find("Review_BtnOk"));
    EXPECT_FALSE(prompt_shown(game));
    EXPECT_EQ(engine::take_log_lines(),
              std::vector<std::string>{"open URL https://store.example/whisk"});
    EXPECT_EQ(DateManager::ReviewCnt, 30);  // it comes back thirty starts later

    game.eng().find("ReviewMangaer")->send("Review_Set");
    finger.tap(*game.eng().find("Review_BtnNg"));
    EXPECT_FALSE(prompt_shown(game));
    EXPECT_EQ(DateManager::ReviewCnt, 30);

    game.eng().find("ReviewMangaer")->send("Review_Set");
    finger.tap(*game.eng().find("Review_BtnNido"));
    EXPECT_FALSE(prompt_shown(game));
    EXPECT_EQ(DateManager::ReviewCnt, DateManager::ReviewMax);
    // Already on the device, before any full save: a kill now keeps it.
    const auto& flushed = game.store().flushed();
    ASSERT_TRUE(flushed.count("reviewCnt"));
    EXPECT_EQ(std::get<int64_t>(flushed.at("reviewCnt")), DateManager::ReviewMax);
    const auto sounds = game.sounds();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "play SE0"), 3)
        << testing::PrintToString(sounds);
    DateManager::ReviewAndroid.clear();
}

TEST(ReviewPrompt, TheCafeArmsItOnceAtLevelNine) {
    struct Case {
        int level, count;
        bool shown;
        int count_after;
    } cases[] = {
        {8, 0, false, 0},
        {9, 0, true, 1},
        {12, 0, true, 1},  // a level gained past it still arms
        {9, 3, false, 3},  // already armed: nothing at this moment
        {9, DateManager::ReviewMax, false, DateManager::ReviewMax},
    };
    for (const Case& c : cases) {
        shell_test::Game game(returning_player(c.count));
        game.start_from_title();
        game.frames(1);
        DateManager::CafeLevel = c.level;
        DateManager::ReviewCnt = c.count;
        game.eng().find("ReviewMangaer")->send("Review_Arm");
        EXPECT_EQ(prompt_shown(game), c.shown) << c.level << " " << c.count;
        EXPECT_EQ(DateManager::ReviewCnt, c.count_after) << c.level << " " << c.count;
    }
}

}  // namespace
