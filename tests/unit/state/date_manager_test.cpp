/*
 * Checks how the saved state travels between the store and DateManager's static fields: what a
 * first run writes, what loading makes of missing or wrong values, and which moments save. The
 * table in `first_run` is the reference, and `first_run_keys` spreads it into single keys. A
 * typical test fills a MemoryStore, flushes it, hands it to a shell_test::Game and starts from the
 * title, which loads the state. It then looks at the static fields, at the flushed contents and at
 * the store's list of events, which shows the order of writes, copies and flushes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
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
    // Also decides the key's form: 0 gives the bare key, while 5 for "menu_Btn" gives menu_Btn0 to
    // menu_Btn4.
    int count;
    // Covers the leading elements, and `rest` fills up to the count: {1} with a count of 8 and a
    // rest of -1 means one 1 and seven times -1.
    std::vector<int> first;
    int rest = 0;
    // The value is then an empty text, whatever `first` and `rest` hold.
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
        // A count of 0 still makes one pass, for the single value.
        for (int i = 0; i < (r.count ? r.count : 1); ++i) {
            std::string key = r.count ? r.key + std::to_string(i) : r.key;
            // For "new_Desk_Drink", with {0, 0, 1} and a count of 5, the elements come out as 0,
            // 0, 1, 0, 0.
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
        // Taken inside the condition, at the first check that finds LoadCheck set, so writes
        // flushed later cannot hide a state that was announced too early.
        if (DateManager::LoadCheck && flushed_when_ready.empty()) {
            flushed_when_ready = game.store().flushed();
        }
        return DateManager::LoadCheck;
    }));
    const auto expected = first_run_keys();
    // The counts of the table add up to 402, a single value counting as one. The loop below can
    // only look for keys the table has, so this number is what notices a dropped row.
    ASSERT_EQ(expected.size(), 402u);
    EXPECT_EQ(flushed_when_ready.size(), 402u + 1);  // and "flg"
    for (const auto& [key, value] : expected) {
        auto it = flushed_when_ready.find(key);
        // Stops the test on a missing key, since the next line dereferences the iterator.
        ASSERT_NE(it, flushed_when_ready.end()) << key;
        EXPECT_EQ(it->second, value) << key;
    }
    EXPECT_EQ(flushed_when_ready.at("flg"), engine::StoreValue(1));
    // The chair key is spelled my_Chairt. Under another spelling an existing save would count as
    // missing and load first-run values.
    EXPECT_FALSE(flushed_when_ready.count("my_Chair0"));
}

// Every number of the saved state says what it may hold, so loading can check it.
TEST(GameState, EveryNumberOfTheSavedStateHasItsRange) {
    for (const auto& f : DateManager::Saved_Fields()) {
        const bool number =
            std::holds_alternative<int*>(f.ref) || std::holds_alternative<std::vector<int>*>(f.ref);
        // A text field has no range, so its range_at gives null; the loop below skips such fields
        // for that reason.
        EXPECT_EQ(f.range_at(0) != nullptr, number) << f.name;
        // A single value has a count of 0 and is still checked once, as element 0.
        for (size_t i = 0; number && i < static_cast<size_t>(std::max(f.count, 1)); ++i) {
            // Loading falls back to the first-run value, so that value must itself lie within the
            // range.
            EXPECT_TRUE(f.range_at(i)->holds(f.syoki_at(i))) << f.name << "[" << i << "]";
        }
    }
}

TEST(GameState, TheFullSaveWritesTheTableInOrderThenFlushes) {
    shell_test::Game game;
    game.start_from_title();
    // Starting the game writes to the store as well; dropping those events leaves just what
    // DateSaveAll does.
    game.store().clear_events();

    DateManager::DateSaveAll();
    std::vector<std::string> keys;
    for (const auto& [key, value] : first_run_keys()) keys.push_back(key);
    const auto& events = game.store().events();
    // One write for each key and a single flush. With the flush last, the flushed contents never
    // hold half of this save.
    ASSERT_EQ(events.size(), keys.size() + 1);
    EXPECT_EQ(game.store().set_keys(), keys);
    EXPECT_EQ(events.back().kind, engine::MemoryStore::Event::Kind::Flush);
}

TEST(GameState, LoadingReadsWhatIsStoredAndGivesWhatIsMissingItsFirstRunValue) {
    auto store = std::make_unique<engine::MemoryStore>();
    // The flag marks the store as holding a save, so the start loads it without treating it as
    // damaged or as a first run.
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

    // The stored 7 is not taken over: the version loads as 1, and the full save below writes 1 in
    // its place.
    EXPECT_EQ(DateManager::Ver_save, 1);
    EXPECT_EQ(DateManager::CafeLevel, 12);
    EXPECT_EQ(DateManager::Neko_Level[0], 3);
    EXPECT_EQ(DateManager::Neko_Level[3], -2);  // missing: the first-run -2, not 0
    EXPECT_EQ(DateManager::Ryouri_Cnt.size(), 52u);
    EXPECT_EQ(DateManager::Ryouri_Cnt[51], 4);
    EXPECT_EQ(DateManager::Kigu_Time[2], "638000000000000000");
    EXPECT_EQ(DateManager::Kigu_Time[0], "");
    EXPECT_EQ(DateManager::Snd, 1);  // missing: sound on, as on a first run
    DateManager::DateSaveAll();
    EXPECT_EQ(game.store().flushed().at("ver_save"), engine::StoreValue(1));
    // Neither loading nor saving goes past the field's 52 elements, so a key beyond them stays as
    // it was.
    EXPECT_EQ(game.store().flushed().at("ryouri_Cnt60"), engine::StoreValue(9));
}

// A stored value the game could not have written loads as its field's first-run value, with one
// log line for the field, instead of reaching the screens that index tables with it. Whole
// numbers are checked as stored: 2^32 + 12 is out of range, not a level 12 cut from it.
TEST(GameState, AValueMissingOutsideItsRangeOrOfAnotherKindLoadsAsItsFirstRunValue) {
    struct Case {
        const char* key;
        engine::StoreValue stored;
        const char* field;
        std::vector<int> loaded;  // the whole field after loading
    };
    // The int64_t casts pick the kind of value that is stored. Only the faulty element of an array
    // is replaced: kigu_Level2 holds 6, above the highest 5, and becomes -1, while the 5 in
    // element 1 stays.
    const std::vector<Case> cases{
        {"cafeLevel", int64_t{0}, "CafeLevel", {1}},
        {"cafeLevel_Mae", int64_t{(1LL << 32) + 12}, "CafeLevel_Mae", {1}},
        {"moneyPoint", int64_t{-1}, "MoneyPoint", {0}},
        {"pool_Money", std::string("500"), "Pool_Money", {0}},
        {"kigu_Level2", int64_t{6}, "Kigu_Level", {1, 5, -1, -1, -1, -1, -1, -1}},
        {"neko_Level3", int64_t{-3}, "Neko_Level", {3, -2, -2, -2, -2, -2, -2, -2, -2, -2}},
        {"ryouri_Cnt5", int64_t{100}, "Ryouri_Cnt", std::vector<int>(52, 0)},
        {"n_Seki1", int64_t{10}, "N_Seki", {9, -1, -1, -1}},
        {"neko_Map_Date2", int64_t{5}, "Neko_Map_Date", {2, 9, -1}},
        {"snd", 1.0f, "Snd", {1}},
    };
    auto store = std::make_unique<engine::MemoryStore>();
    // A whole save at the ends of its ranges, which all load as they are.
    for (const auto& [key, value] : first_run_keys()) {
        // Left out so that the number with a fraction part from the last case is the one value
        // written under this key.
        if (key == "snd") continue;
        if (auto* n = std::get_if<int64_t>(&value)) store->set_int(key, *n);
        if (auto* t = std::get_if<std::string>(&value)) store->set_string(key, *t);
    }
    store->set_int("flg", 1);
    store->set_int("cafeLevel", 99);
    store->set_int("kigu_Level1", 5);
    store->set_int("neko_Level0", 3);
    store->set_int("n_Seki0", 9);
    store->set_int("neko_Map_Date0", 2);
    store->set_int("neko_Map_Date1", 9);
    store->set_int("reviewCnt", DateManager::ReviewMax);
    // Written after the whole save, so a case wins over an earlier value under the same key:
    // cafeLevel ends as 0, not 99.
    for (const Case& c : cases) {
        if (auto* n = std::get_if<int64_t>(&c.stored)) store->set_int(c.key, *n);
        if (auto* t = std::get_if<std::string>(&c.stored)) store->set_string(c.key, *t);
        if (auto* f = std::get_if<float>(&c.stored)) store->set_float(c.key, *f);
    }
    // A number where a text belongs. It stands outside the cases because their `loaded` holds
    // whole numbers, and it accounts for the one extra log line counted at the end.
    store->set_int("kigu_Time0", 5);
    store->flush();
    shell_test::Game game(std::move(store));
    game.start_from_title();

    // Taking the lines also empties the log, so they are taken once and kept for the checks below.
    const auto lines = engine::take_log_lines();
    for (const Case& c : cases) {
        const auto* f = DateManager::Find_Field(c.field);
        ASSERT_NE(f, nullptr) << c.field;
        if (auto* single = std::get_if<int*>(&f->ref)) {
            EXPECT_EQ(std::vector<int>{**single}, c.loaded) << c.key;
        } else {
            EXPECT_EQ(*std::get<std::vector<int>*>(f->ref), c.loaded) << c.key;
        }
        int said = 0;
        for (const auto& line : lines) {
            const std::string start = "save: " + std::string(c.field);
            // The space or bracket after the name ends it: without them, a search for CafeLevel
            // would also count the line about CafeLevel_Mae.
            said += line.starts_with(start + " ") || line.starts_with(start + "[");
        }
        EXPECT_EQ(said, 1) << c.key;
    }
    EXPECT_EQ(DateManager::CafeLevel, 1);
    EXPECT_EQ(DateManager::Kigu_Time[0], "");
    EXPECT_EQ(DateManager::ReviewCnt, DateManager::ReviewMax);
    // The field, the element and what was wrong.
    const auto said = [&](const std::string& text) {
        return std::count(lines.begin(), lines.end(), text);
    };
    // The message shows the stored number in full, 2^32 + 12. A single field's line names the
    // value used instead, an array's line just says that it is the first-run value.
    EXPECT_EQ(said("save: CafeLevel_Mae = 4294967308 outside 1..99; using 1"), 1);
    EXPECT_EQ(said("save: Kigu_Level[2] = 6 outside -1..5; using its first-run value"), 1);
    EXPECT_EQ(said("save: Pool_Money is not a whole number; using 0"), 1);
    EXPECT_EQ(said("save: Kigu_Time[0] is not a text; using its first-run value"), 1);
    EXPECT_EQ(said("save: Snd is not a whole number; using 1"), 1);
    // Ten cases and the text field give eleven lines, so the values at the ends of their ranges
    // were accepted without a word.
    EXPECT_EQ(lines.size(), cases.size() + 1);
}

// A save whose flag is lost or wrong still holds a game: it is copied aside before anything is
// written, loaded as it is (what it lacks taking first-run values), and goes on with its flag.
TEST(GameState, ASaveWithoutItsFlagIsLoadedNotOverwritten) {
    // No flag, two wrong numbers, and a text that merely looks like the right one: the flag counts
    // only as the whole number 1.
    const std::vector<std::optional<engine::StoreValue>> flags{std::nullopt, int64_t{0}, int64_t{7},
                                                               std::string("1")};
    for (const auto& flag : flags) {
        auto store = std::make_unique<engine::MemoryStore>();
        if (flag) {
            if (auto* n = std::get_if<int64_t>(&*flag)) store->set_int("flg", *n);
            if (auto* t = std::get_if<std::string>(&*flag)) store->set_string("flg", *t);
        }
        store->set_int("cafeLevel", 12);
        store->set_int("moneyPoint", 300);
        store->set_int("neko_Level0", 3);
        // With this set the start leads to the game scene; a first run goes to the story instead.
        store->set_int("story0", 1);
        store->flush();
        // Drops the events of filling the store, so that the first one seen later is the game's
        // own.
        store->clear_events();
        // Copied now because the store is moved into the game below and written to there.
        const Store before = store->flushed();
        shell_test::Game game(std::move(store));
        game.start_from_title();

        EXPECT_EQ(DateManager::CafeLevel, 12);
        EXPECT_EQ(DateManager::MoneyPoint, 300);
        EXPECT_EQ(DateManager::Neko_Level[0], 3);
        EXPECT_EQ(DateManager::Neko_Level[3], -2);
        EXPECT_EQ(game.scene(), "Game");
        const Store& after = game.store().flushed();
        EXPECT_EQ(after.at("flg"), engine::StoreValue(1));
        EXPECT_EQ(after.at("cafeLevel"), engine::StoreValue(12));
        // This key was not in the store, so the values filled in while loading were also saved,
        // not just kept in memory.
        EXPECT_EQ(after.at("neko_Level3"), engine::StoreValue(-2));
        // The copy came first and holds the save as it was.
        const auto& events = game.store().events();
        ASSERT_FALSE(events.empty());
        EXPECT_EQ(events.front().kind, engine::MemoryStore::Event::Kind::Copy);
        ASSERT_EQ(game.store().copies().size(), 1u);
        EXPECT_EQ(game.store().copies()[0], before);
    }
}

// The title's sound switch may write "snd" before any state exists; that alone is a first run.
TEST(GameState, AStoreHoldingOnlyTheSoundSettingIsAFirstRun) {
    auto store = std::make_unique<engine::MemoryStore>();
    // Differs from the first-run 1, so the check below can tell that the player's choice survives
    // the first run.
    store->set_int("snd", 0);
    store->set_int("My_Word", 1);
    store->flush();
    shell_test::Game game(std::move(store));
    game.start_from_title();
    // No copy is made, as these two settings are no game worth keeping aside.
    EXPECT_TRUE(game.store().copies().empty());
    EXPECT_EQ(DateManager::Snd, 0);
    EXPECT_EQ(DateManager::Neko_Level[0], -2);
    EXPECT_EQ(game.scene(), "Story");
}

TEST(GameState, TheReviewCounterCountsStartsOnlyWhileThePromptRuns) {
    struct Case {
        // A counter at 0 stays there, 3 becomes 4, and one at ReviewMax stops, as that is the
        // highest value the field may hold.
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
        // Writes the counter, which until now differs from the store in the middle case: 4 in
        // memory, 3 stored.
        DateManager::SaveSaveReview();
        EXPECT_EQ(game.store().get_int("reviewCnt"), c.after);
    }
}

// The title's own state holder, met again after a language change, must not load the store over
// the state in play, nor count the start again.
TEST(GameState, ASecondStateHolderRemovesItselfWithoutLoading) {
    auto store = std::make_unique<engine::MemoryStore>();
    store->set_int("flg", 1);
    // The first start makes this 4; counting the second start as well would make it 5.
    store->set_int("reviewCnt", 3);
    store->set_int("moneyPoint", 100);
    store->set_int("story0", 1);
    store->flush();
    shell_test::Game game(std::move(store));
    game.start_from_title();
    DateManager* live = DateManager::Live();
    ASSERT_NE(live, nullptr);
    EXPECT_EQ(DateManager::ReviewCnt, 4);
    // The store still has 100, so a second load would show up as 100 in place of 5000.
    DateManager::MoneyPoint = 5000;  // earned in play, not saved yet

    game.eng().load_scene_now("Title");
    game.frames(1);
    game.eng().find("TitleManager")->send("BtnStart");
    // Gives the second start time to run through before the state is looked at.
    game.seconds(1);
    EXPECT_EQ(DateManager::Live(), live);
    EXPECT_EQ(DateManager::MoneyPoint, 5000);
    EXPECT_EQ(DateManager::ReviewCnt, 4);
    // The same holder is still live, and the one the title brought along is gone rather than
    // merely idle.
    EXPECT_EQ(game.eng().find_components<DateManager>().size(), 1u);
    EXPECT_EQ(game.scene(), "Game");
}

// Also a number an int cannot hold (2^32 would be cut to 0, Japanese) or a text.
TEST(GameState, AStoredLanguageOutsideTheTablesReadsAsTheDevicesWithOneLogLine) {
    // Word must come out as 4 for the Korean device. None of the stored values leads there by
    // accident: 9 is outside the tables, 2^32 cut to an int is 0, and the text reads 1.
    for (const engine::StoreValue& stored :
         {engine::StoreValue(int64_t{9}), engine::StoreValue(int64_t{1} << 32),
          engine::StoreValue(std::string("1"))}) {
        auto store = std::make_unique<engine::MemoryStore>();
        store->set_int("flg", 1);
        if (auto* n = std::get_if<int64_t>(&stored)) store->set_int("My_Word", *n);
        if (auto* t = std::get_if<std::string>(&stored)) store->set_string("My_Word", *t);
        store->flush();
        shell_test::Game game(std::move(store));
        game.eng().device().set_language("ko-KR");
        game.start_from_title();
        EXPECT_EQ(DateManager::Word, 4);
        int said = 0;
        for (const auto& line : engine::take_log_lines()) said += line.find("My_Word") != line.npos;
        EXPECT_EQ(said, 1);
    }
}

TEST(GameState, TheGameSceneSavesAtEveryPauseResumeAndQuit) {
    shell_test::Game game;
    game.start_from_title();
    // A first run would otherwise be in the story, and the saving under test belongs to the game
    // scene.
    game.eng().load_scene_now("Game");
    for (int step = 0; step < 3; ++step) {
        // A different amount at each step, 100, 101 and 102, proves that the flushed value comes
        // from that very event and not from an earlier save.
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
    // Still the amount saved by the quit step; the 7 stayed in memory.
    EXPECT_EQ(game.store().flushed().at("moneyPoint"), engine::StoreValue(102));
}

}  // namespace
