// The story scene: the opening and the ending read to their end, the flags saved, the fade to
// the game.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/guide/CharManager.hpp"
#include "game/state/DateManager.hpp"
#include "support/shell_game.hpp"

namespace {

using whisk::CharManager;
using whisk::DateManager;

std::unique_ptr<engine::MemoryStore> seen_opening() {
    auto store = std::make_unique<engine::MemoryStore>();
    store->set_int("flg", 1);
    store->set_int("story0", 1);
    store->set_int("snd", 1);
    store->flush();
    return store;
}

// What the player saw of a story read by tapping the board every few frames.
struct Reading {
    std::vector<int> scripts;       // in the order they were shown
    bool cover_up_at_flag = false;  // the fade overlay was shown when the story's flag was set
    double flag_at = -1;
    double left_at = -1;  // when the scene changed
};

Reading read_story(shell_test::Game& game, int story) {
    Reading r;
    const std::string scene = game.scene();
    auto* box = game.eng().find_component<CharManager>();
    for (int frame = 0; frame < 60 * 90 && game.scene() == scene; ++frame) {
        // A kept board goes on to the next script within the frame of the close.
        if (box->_serihu_Put && (r.scripts.empty() || r.scripts.back() != box->_charSet)) {
            r.scripts.push_back(box->_charSet);
        }
        if (r.flag_at < 0 && DateManager::Story[static_cast<size_t>(story)] == 1) {
            r.flag_at = game.eng().time().time;
            r.cover_up_at_flag = game.eng().find("FadeIN") != nullptr;
        }
        if (frame % 10 == 0) box->_bood->send("Btn_Put");
        game.step();
    }
    r.left_at = game.eng().time().time;
    return r;
}

TEST(Story, TheOpeningPlaysScriptsZeroToSevenThenSavesItsFlagAndFadesToTheGame) {
    shell_test::Game game;
    game.start_from_title();
    ASSERT_EQ(game.scene(), "Story");
    DateManager::MoneyPoint = 250;  // changed in play since the last save
    const Reading r = read_story(game, 0);
    EXPECT_EQ(r.scripts, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_TRUE(r.cover_up_at_flag);
    EXPECT_NEAR(r.left_at - r.flag_at, DateManager::Gamen_Speed, 0.1);
    EXPECT_EQ(game.scene(), "Game");
    EXPECT_EQ(DateManager::Story, (std::vector<int>{1, 0}));
    // The whole state was saved with the flag, before the fade.
    EXPECT_EQ(game.store().flushed().at("story0"), engine::StoreValue(1));
    EXPECT_EQ(game.store().flushed().at("moneyPoint"), engine::StoreValue(250));
}

TEST(Story, TheEndingPlaysScriptsNinetyOneToNinetyEightAndReturnsToTheGame) {
    shell_test::Game game(seen_opening());
    game.start_from_title();
    ASSERT_EQ(game.scene(), "Game");
    DateManager::Story_Move = 1;
    game.eng().find("RootManager")->send("ScreenChange", 3);
    game.sounds();  // the café's music stopped
    game.frames(2);
    ASSERT_EQ(game.scene(), "Story");
    const Reading r = read_story(game, 1);
    EXPECT_EQ(r.scripts, (std::vector<int>{91, 92, 93, 94, 95, 96, 97, 98}));
    EXPECT_TRUE(r.cover_up_at_flag);
    EXPECT_EQ(game.scene(), "Game");
    EXPECT_EQ(DateManager::Story, (std::vector<int>{1, 1}));
    EXPECT_EQ(game.store().flushed().at("story1"), engine::StoreValue(1));
    const auto sounds = game.sounds();
    ASSERT_FALSE(sounds.empty());
    EXPECT_EQ(sounds.front(), "play BGM0 loop");
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "stop BGM0"), sounds.end());
}

// Someone else's conversation that holds the box when the story asks for its first script.
class Talker : public engine::Component {};

TEST(Story, AFirstScriptDroppedByABusyBoxIsAskedForAgain) {
    shell_test::Game game;
    game.start_from_title();
    ASSERT_EQ(game.scene(), "Story");
    auto* box = game.eng().find_component<CharManager>();
    auto& talker = game.eng().create("Talker");
    talker.add<Talker>();
    ASSERT_TRUE(box->Syoki_Set(16, talker, false));
    const Reading r = read_story(game, 0);
    EXPECT_EQ(r.scripts, (std::vector<int>{16, 0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(game.scene(), "Game");
}

}  // namespace
