#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "game/state/DateManager.hpp"
#include "support/shell_game.hpp"

namespace {

using whisk::DateManager;
using Store = std::map<std::string, engine::StoreValue, std::less<>>;

// The saved state as a fresh install must write it, in the order of the full save: key, element
// count (0 for a single value), first-run values, and the value of every further element.
struct Row {
    std::string key;
    int count;
    std::vector<int> first;
    int rest = 0;
    bool text = false;
};
const std::vector<Row>& first_run() {
    static const std::vector<Row> rows{
        {"baito_Time", 0, {}, 0, true},
        {"baito_Time_End", 0, {}, 0, true},
        {"baito_Ugoki", 0, {2}},
        {"cook_Time", 0, {}, 0, true},
        {"cook_Ugoki", 0, {1}},
        {"ver_save", 0, {1}},
        {"menu_Btn", 5, {1}},
        {"story", 2, {}},
        {"myHelp", 30, {}},
        {"cafePoint", 0, {0}},
        {"cafeLevel", 0, {1}},
        {"cafeLevel_Mae", 0, {1}},
        {"moneyPoint", 0, {0}},
        {"pool_Money", 0, {0}},
        {"pool_Point", 0, {0}},
        {"kigu_Jyoutai", 8, {0}, -1},
        {"kigu_Level", 8, {1}, -1},
        {"kigu_Time", 8, {}, 0, true},
        {"kigu_Ryouri", 8, {}, -1},
        {"kigu_Ryouri_Cnt", 8, {}},
        {"kaihatu_Ryouri", 52, {1}},
        {"ryouri_LevelUp_Cnt", 52, {50}},
        {"zairyou_Get", 29, {1}, -1},
        {"my_Chairt", 4, {0}, -1},
        {"my_Desk", 4, {0}, -1},
        {"my_Background", 6, {}},
        {"my_CatItem", 2, {}},
        {"recipe_Book", 11, {1}, -1},
        {"interior_deskSet", 3, {0}, -1},
        {"neko_Level", 10, {}, -2},
        {"neko_Level_Cnt", 10, {}},
        {"neko_Tai_Cnt", 10, {}, 20},
        {"neko_Hart_Cnt", 10, {}},
        {"neko_Map_Time", 0, {}, 0, true},
        {"neko_Map_Date", 3, {0}, -1},
        {"neko_Gohan_Time", 10, {}, 0, true},
        {"neko_Map_Cnt", 0, {0}},
        {"ryouri_Cnt", 52, {}},
        {"n_Seki", 4, {}, -1},
        {"keikaTime", 0, {0}},
        {"cafeOpen", 0, {0}},
        {"desk_Food_Max", 0, {1}},
        {"desk_Drink_Max", 0, {2}},
        {"new_Recipe_Book", 11, {}},
        {"new_Kigu", 8, {}},
        {"new_Interior_deskSet", 3, {1}},
        {"new_Desk_Drink", 5, {0, 0, 1}},
        {"new_Desk_Food", 5, {0, 1}},
        {"new_Cat", 0, {0}},
        {"reviewCnt", 0, {0}},
        {"snd", 0, {1}},
    };
    return rows;
}

// Every key of the full save with its first-run value, in order.
std::vector<std::pair<std::string, engine::StoreValue>> first_run_keys() {
    std::vector<std::pair<std::string, engine::StoreValue>> out;
    for (const Row& r : first_run()) {
        for (int i = 0; i < (r.count ? r.count : 1); ++i) {
            std::string key = r.count ? r.key + std::to_string(i) : r.key;
            const int v = i < static_cast<int>(r.first.size()) ? r.first[i] : r.rest;
            out.emplace_back(key,
                             r.text ? engine::StoreValue(std::string()) : engine::StoreValue(v));
        }
    }
    return out;
}

TEST(GameState, AFreshInstallWritesAndFlushesTheWholeFirstRunStateBeforeTheTitleMovesOn) {
    shell_test::Game game;
    game.eng().load_scene_now("Title");
    game.frames(1);
    game.eng().find("TitleManager")->send("BtnStart");
    Store flushed_when_ready;
    ASSERT_TRUE(game.until([&] {
        if (DateManager::LoadCheck && flushed_when_ready.empty()) {
            flushed_when_ready = game.store().flushed();
        }
        return DateManager::LoadCheck;
    }));
    const auto expected = first_run_keys();
    ASSERT_EQ(expected.size(), 402u);
    EXPECT_EQ(flushed_when_ready.size(), 402u + 1);  // and "flg"
    for (const auto& [key, value] : expected) {
        auto it = flushed_when_ready.find(key);
        ASSERT_NE(it, flushed_when_ready.end()) << key;
        EXPECT_EQ(it->second, value) << key;
    }
    EXPECT_EQ(flushed_when_ready.at("flg"), engine::StoreValue(1));
    EXPECT_FALSE(flushed_when_ready.count("my_Chair0"));
}

TEST(GameState, TheFullSaveWritesTheTableInOrderThenFlushes) {
    shell_test::Game game;
    game.start_from_title();
    game.store().clear_events();

    DateManager::DateSaveAll();
    std::vector<std::string> keys;
    for (const auto& [key, value] : first_run_keys()) keys.push_back(key);
    const auto& events = game.store().events();
    ASSERT_EQ(events.size(), keys.size() + 1);
    EXPECT_EQ(game.store().set_keys(), keys);
    EXPECT_EQ(events.back().kind, engine::MemoryStore::Event::Kind::Flush);
}

TEST(GameState, LoadingReadsWhatIsStoredAndDefaultsWhatIsNot) {
    auto store = std::make_unique<engine::MemoryStore>();
    store->set_int("flg", 1);
    store->set_int("ver_save", 7);
    store->set_int("cafeLevel", 12);
    store->set_int("neko_Level0", 3);
    store->set_int("ryouri_Cnt51", 4);
    store->set_int("ryouri_Cnt60", 9);  // beyond the 52 dishes
    store->set_string("kigu_Time2", "638000000000000000");
    store->flush();
    shell_test::Game game(std::move(store));
    game.start_from_title();

    EXPECT_EQ(DateManager::Ver_save, 1);
    EXPECT_EQ(DateManager::CafeLevel, 12);
    EXPECT_EQ(DateManager::Neko_Level[0], 3);
    EXPECT_EQ(DateManager::Neko_Level[3], 0);  // missing: 0, not the first-run -2
    EXPECT_EQ(DateManager::Ryouri_Cnt.size(), 52u);
    EXPECT_EQ(DateManager::Ryouri_Cnt[51], 4);
    EXPECT_EQ(DateManager::Kigu_Time[2], "638000000000000000");
    EXPECT_EQ(DateManager::Kigu_Time[0], "");
    EXPECT_EQ(DateManager::Snd, 0);  // as stored: absent reads 0
    DateManager::DateSaveAll();
    EXPECT_EQ(game.store().flushed().at("ver_save"), engine::StoreValue(1));
    EXPECT_EQ(game.store().flushed().at("ryouri_Cnt60"), engine::StoreValue(9));
}

TEST(GameState, TheReviewCounterCountsStartsOnlyWhileThePromptRuns) {
    struct Case {
        int stored, after;
    } cases[] = {{0, 0}, {3, 4}, {DateManager::ReviewMax, DateManager::ReviewMax}};
    for (const Case& c : cases) {
        auto store = std::make_unique<engine::MemoryStore>();
        store->set_int("flg", 1);
        store->set_int("reviewCnt", c.stored);
        store->flush();
        shell_test::Game game(std::move(store));
        game.start_from_title();
        EXPECT_EQ(DateManager::ReviewCnt, c.after) << c.stored;
        // Counted in memory only, until a save writes it.
        EXPECT_EQ(game.store().get_int("reviewCnt"), c.stored);
        DateManager::SaveSaveReview();
        EXPECT_EQ(game.store().get_int("reviewCnt"), c.after);
    }
}

// The title's own state holder, met again after a language change, must not load the store over
// the state in play, nor count the start again.
TEST(GameState, ASecondStateHolderRemovesItselfWithoutLoading) {
    auto store = std::make_unique<engine::MemoryStore>();
    store->set_int("flg", 1);
    store->set_int("reviewCnt", 3);
    store->set_int("moneyPoint", 100);
    store->set_int("story0", 1);
    store->flush();
    shell_test::Game game(std::move(store));
    game.start_from_title();
    DateManager* live = DateManager::Live();
    ASSERT_NE(live, nullptr);
    EXPECT_EQ(DateManager::ReviewCnt, 4);
    DateManager::MoneyPoint = 5000;  // earned in play, not saved yet

    game.eng().load_scene_now("Title");
    game.frames(1);
    game.eng().find("TitleManager")->send("BtnStart");
    game.seconds(1);
    EXPECT_EQ(DateManager::Live(), live);
    EXPECT_EQ(DateManager::MoneyPoint, 5000);
    EXPECT_EQ(DateManager::ReviewCnt, 4);
    EXPECT_EQ(game.eng().find_components<DateManager>().size(), 1u);
    EXPECT_EQ(game.scene(), "Game");
}

TEST(GameState, AStoredLanguageOutsideTheTablesReadsAsTheDevicesWithOneLogLine) {
    auto store = std::make_unique<engine::MemoryStore>();
    store->set_int("flg", 1);
    store->set_int("My_Word", 9);
    store->flush();
    shell_test::Game game(std::move(store));
    game.eng().device().set_language("ko-KR");
    game.start_from_title();
    EXPECT_EQ(DateManager::Word, 4);
    const auto lines = engine::take_log_lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("My_Word"), std::string::npos);
}

TEST(GameState, TheGameSceneSavesAtEveryPauseResumeAndQuit) {
    shell_test::Game game;
    game.start_from_title();
    game.eng().load_scene_now("Game");
    for (int step = 0; step < 3; ++step) {
        DateManager::MoneyPoint = 100 + step;
        if (step == 0) game.eng().notify_pause(true);
        if (step == 1) game.eng().notify_pause(false);
        if (step == 2) game.eng().notify_quit();
        EXPECT_EQ(game.store().flushed().at("moneyPoint"), engine::StoreValue(100 + step)) << step;
    }
    // Elsewhere nothing is saved at a pause.
    game.eng().load_scene_now("Title");
    DateManager::MoneyPoint = 7;
    game.eng().notify_pause(true);
    EXPECT_EQ(game.store().flushed().at("moneyPoint"), engine::StoreValue(102));
}

}  // namespace
