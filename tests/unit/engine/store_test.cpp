#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

#include "engine/log.hpp"
#include "engine/store.hpp"
#include "support/child.hpp"

namespace {

namespace fs = std::filesystem;

class TempDir {
  public:
    TempDir() {
        path_ = fs::temp_directory_path() /
                ("whisk-store-" + std::to_string(::getpid()) + "-" + std::to_string(counter_++));
        fs::create_directories(path_);
    }
    ~TempDir() { fs::remove_all(path_); }
    std::string file(const std::string& name) const { return (path_ / name).string(); }
    const fs::path& path() const { return path_; }

  private:
    static inline int counter_ = 0;
    fs::path path_;
};

TEST(Store, DefaultsAndKindMismatchReadAsTheDefault) {
    engine::MemoryStore s;
    EXPECT_EQ(s.get_int("absent"), 0);
    EXPECT_EQ(s.get_float("absent"), 0.f);
    EXPECT_EQ(s.get_string("absent"), "");
    EXPECT_EQ(s.get_int("absent", 9), 9);
    s.set_string("name", "Mugi");
    s.set_float("speed", 1.5f);
    EXPECT_EQ(s.get_int("name"), 0);
    EXPECT_EQ(s.get_string("speed"), "");
    EXPECT_EQ(s.get_float("speed"), 1.5f);
    EXPECT_EQ(s.get_string("name"), "Mugi");
}

TEST(Store, MemoryStoreRecordsSetsAndFlushesInOrder) {
    engine::MemoryStore s;
    s.set_int("a", 1);
    s.set_int("b", 2);
    EXPECT_TRUE(s.flushed().empty());
    s.flush();
    s.set_int("a", 3);
    EXPECT_EQ(s.set_keys(), (std::vector<std::string>{"a", "b", "a"}));
    ASSERT_EQ(s.events().size(), 4u);
    EXPECT_EQ(s.events()[2].kind, engine::MemoryStore::Event::Kind::Flush);
    auto after = s.restarted();
    EXPECT_EQ(after->get_int("a"), 1);  // the unflushed 3 did not survive
}

TEST(Store, SqliteKeepsFlushedValuesAcrossRestartsOnly) {
    TempDir dir;
    std::string path = dir.file("save.db");
    {
        engine::SqliteStore s(path);
        s.set_int("cafeLevel", 12);
        s.set_float("f", 0.25f);
        s.set_string("quote", "it's \"odd\"; DROP TABLE kv; --");
        ASSERT_TRUE(s.flush());
        s.set_int("unflushed", 1);
    }
    {
        engine::SqliteStore s(path);
        EXPECT_EQ(s.get_int("cafeLevel"), 12);
        EXPECT_EQ(s.get_float("f"), 0.25f);
        EXPECT_EQ(s.get_string("quote"), "it's \"odd\"; DROP TABLE kv; --");
        EXPECT_FALSE(s.has("unflushed"));
        s.delete_all();
        EXPECT_FALSE(s.has("cafeLevel"));
        s.set_int("after", 1);
        ASSERT_TRUE(s.flush());
    }
    engine::SqliteStore s(path);
    EXPECT_FALSE(s.has("cafeLevel"));
    EXPECT_EQ(s.get_int("after"), 1);
}

TEST(Store, DamagedFileIsKeptAsideAndTheStoreStartsEmpty) {
    TempDir dir;
    std::string path = dir.file("save.db");
    {
        std::ofstream junk(path, std::ios::binary);
        junk << std::string(8192, '\x5a');
    }
    engine::take_log_lines();
    engine::SqliteStore s(path);
    EXPECT_TRUE(s.entries().empty());
    ASSERT_FALSE(s.quarantined().empty());
    EXPECT_TRUE(fs::exists(s.quarantined()));
    EXPECT_EQ(fs::file_size(s.quarantined()), 8192u);
    auto lines = engine::take_log_lines();
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back().find("kept as"), std::string::npos);
    s.set_int("fresh", 1);
    EXPECT_TRUE(s.flush());
}

// A file written by something else, through SQLite itself.
void write_foreign(const std::string& path, const std::string& rows) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    const std::string sql =
        "CREATE TABLE kv (key, kind INTEGER NOT NULL, value); INSERT INTO kv VALUES " + rows;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

// The game writes only text keys: a NULL, a number or bytes as a key means a damaged file, kept
// aside like any other, and the next start is clean.
TEST(Store, AKeyThatIsNotTextMakesTheFileDamaged) {
    for (const char* key : {"NULL", "7", "x'6b6579'"}) {
        TempDir dir;
        const std::string path = dir.file("save.db");
        write_foreign(path, std::string("('cafeLevel', 0, 12), (") + key + ", 0, 5)");
        {
            engine::SqliteStore s(path);
            EXPECT_FALSE(s.quarantined().empty()) << key;
            EXPECT_TRUE(fs::exists(s.quarantined())) << key;
            EXPECT_TRUE(s.entries().empty()) << key;
            s.set_int("fresh", 1);
            EXPECT_TRUE(s.flush()) << key;
        }
        engine::SqliteStore again(path);
        EXPECT_TRUE(again.quarantined().empty()) << key;
        EXPECT_EQ(again.get_int("fresh"), 1) << key;
    }
}

// The store's own table with its rows in the opposite order of their keys, as a damaged page
// leaves them: a lookup by key misses such a row, so a save writes a second row beside it and
// the next start reads the old one back. SQLite's quick check passes such a file; it is damaged.
TEST(Store, RowsOutOfTheirKeysOrderMakeTheFileDamaged) {
    TempDir dir;
    const std::string path = dir.file("save.db");
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
        const char* sql =
            "CREATE TABLE kv (key TEXT NOT NULL, kind INTEGER NOT NULL, value, "
            "PRIMARY KEY (key DESC)) WITHOUT ROWID;"
            "INSERT INTO kv VALUES ('cafeLevel', 0, 12), ('kigu_Level0', 0, 1), ('snd', 0, 1);"
            "PRAGMA writable_schema = ON;"
            "UPDATE sqlite_schema SET sql = 'CREATE TABLE kv (key TEXT PRIMARY KEY NOT NULL, "
            "kind INTEGER NOT NULL, value) WITHOUT ROWID' WHERE name = 'kv';";
        EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
    }
    {
        engine::SqliteStore s(path);
        EXPECT_FALSE(s.quarantined().empty());
        EXPECT_TRUE(s.entries().empty());
        s.set_int("cafeLevel", 7);
        ASSERT_TRUE(s.flush());
    }
    engine::SqliteStore again(path);
    EXPECT_TRUE(again.quarantined().empty());
    EXPECT_EQ(again.get_int("cafeLevel"), 7);
}

TEST(Store, AValueNotOfItsKindReadsAsAbsent) {
    TempDir dir;
    const std::string path = dir.file("save.db");
    // int holding text, string holding a number, float holding a whole number, an unknown kind
    write_foreign(path, "('a', 0, 'text'), ('b', 2, 5), ('c', 1, 2), ('d', 9, 1), ('e', 0, 4)");
    engine::take_log_lines();
    engine::SqliteStore s(path);
    EXPECT_TRUE(s.quarantined().empty());
    EXPECT_FALSE(s.has("a"));
    EXPECT_FALSE(s.has("b"));
    EXPECT_EQ(s.get_float("c"), 2.f);
    EXPECT_FALSE(s.has("d"));
    EXPECT_EQ(s.get_int("e"), 4);
    EXPECT_EQ(engine::take_log_lines().size(), 1u);
}

// SQLite keeps 64-bit whole numbers; they come back whole, and one too large for an int reads as
// the fallback, never as a cut number.
TEST(Store, WholeNumbersKeepTheir64Bits) {
    TempDir dir;
    const std::string path = dir.file("save.db");
    {
        engine::SqliteStore s(path);
        s.set_int("big", 5'000'000'000);
        s.set_int("low", -3);
        ASSERT_TRUE(s.flush());
    }
    engine::SqliteStore s(path);
    EXPECT_EQ(*s.find("big"), engine::StoreValue(int64_t{5'000'000'000}));
    EXPECT_EQ(s.get_int("big", -1), -1);
    EXPECT_EQ(s.get_int("low"), -3);
}

// A kept copy holds what was flushed, beside the save, and the save goes on as it was.
TEST(Store, AKeptCopyHoldsTheFlushedState) {
    TempDir dir;
    const std::string path = dir.file("save.db");
    engine::SqliteStore s(path);
    s.set_int("cafeLevel", 12);
    s.set_string("name", "Mugi");
    ASSERT_TRUE(s.flush());
    s.set_int("cafeLevel", 1);  // not flushed
    const std::string copy = s.keep_copy("unflagged");
    ASSERT_FALSE(copy.empty());
    EXPECT_EQ(fs::path(copy).parent_path(), dir.path());
    EXPECT_TRUE(fs::path(copy).filename().string().starts_with("save.db.unflagged-"));
    EXPECT_NE(s.keep_copy("unflagged"), copy);
    EXPECT_TRUE(s.flush());
    engine::SqliteStore kept(copy);
    EXPECT_EQ(kept.get_int("cafeLevel"), 12);
    EXPECT_EQ(kept.get_string("name"), "Mugi");
    EXPECT_EQ(s.get_int("cafeLevel"), 1);
}

// A child writes generation 1 of many keys, flushes, then writes generation 2 and is killed at a
// random moment; whatever the moment, the file holds one whole generation.
TEST(Store, KilledInTheMiddleOfAFlushLeavesOneWholeState) {
    constexpr int kKeys = 20000;
    std::mt19937 rng(1234);
    for (int round = 0; round < 8; ++round) {
        TempDir dir;
        std::string path = dir.file("save.db");
        test_support::Child child([&](const test_support::Child::Ready& ready) {
            engine::SqliteStore s(path);
            for (int i = 0; i < kKeys; ++i) s.set_int("k" + std::to_string(i), 1);
            s.flush();
            ready();
            for (int gen = 2;; ++gen) {
                for (int i = 0; i < kKeys; ++i) s.set_int("k" + std::to_string(i), gen);
                s.flush();
            }
        });
        ASSERT_TRUE(child.wait_ready());
        child.kill_after(std::chrono::microseconds(rng() % 40000));

        engine::SqliteStore s(path);
        EXPECT_TRUE(s.quarantined().empty());
        ASSERT_EQ(s.entries().size(), static_cast<size_t>(kKeys));
        int gen = s.get_int("k0");
        EXPECT_GE(gen, 1);
        int mixed = 0;
        for (int i = 0; i < kKeys; ++i) mixed += s.get_int("k" + std::to_string(i)) != gen;
        EXPECT_EQ(mixed, 0) << "round " << round << " generation " << gen;
    }
}

TEST(Store, FormatsValuesAsTheRunnerPrintsThem) {
    EXPECT_EQ(engine::KeyValueStore::format(5), "5");
    EXPECT_EQ(engine::KeyValueStore::format(0.5f), "0.5");
    EXPECT_EQ(engine::KeyValueStore::format(2.f), "2.0");
    EXPECT_EQ(engine::KeyValueStore::format(std::string("a\"b\n")), "\"a\\\"b\\n\"");
}

}  // namespace

namespace {

TEST(Store, ASetOfTheHeldValueWritesNothingButIsStillRecorded) {
    engine::MemoryStore s;
    s.set_int("a", 1);
    s.flush();
    s.set_int("a", 1);
    s.set_float("f", 0.f);
    s.set_int("f", 0);           // another kind is a change
    EXPECT_EQ(s.pending(), 1u);  // only "f"
    EXPECT_EQ(s.set_keys(), (std::vector<std::string>{"a", "a", "f", "f"}));
    EXPECT_EQ(s.get_int("f"), 0);
    EXPECT_EQ(s.get_float("f", 9.f), 9.f);
}

}  // namespace

namespace {

// A save that another process holds locked is out of reach for now, not damaged: it stays where
// it is, whole, and the store runs without saving.
TEST(Store, ALockedSaveIsLeftInPlaceNotKeptAside) {
    TempDir dir;
    std::string path = dir.file("save.db");
    {
        engine::SqliteStore s(path);
        s.set_int("cafeLevel", 12);
        ASSERT_TRUE(s.flush());
    }
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other,
                           "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; "
                           "UPDATE kv SET value = value WHERE key = 'cafeLevel';",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    {
        engine::SqliteStore locked(path);
        EXPECT_TRUE(locked.quarantined().empty());
        locked.set_int("cafeLevel", 0);
        EXPECT_FALSE(locked.flush());
    }
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    engine::SqliteStore s(path);
    EXPECT_TRUE(s.quarantined().empty());
    EXPECT_EQ(s.get_int("cafeLevel"), 12);
}

}  // namespace

namespace {

// Two runs of the game on one save: the second finds it in use, reads and writes nothing there
// and moves nothing aside, so the first one's state stays whole; once the first has ended the
// save opens as usual.
TEST(Store, ASaveHeldByAnotherProcessIsInUseAndLeftAlone) {
    TempDir dir;
    const std::string path = dir.file("save.db");
    int ready[2], done[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(done), 0);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        engine::SqliteStore first(path);
        first.set_int("cafeLevel", 12);
        const char c = first.flush() && !first.in_use() ? 1 : 0;
        char go = 0;
        if (::write(ready[1], &c, 1) != 1 || ::read(done[0], &go, 1) != 1) ::_exit(3);
        first.set_int("moneyPoint", 500);
        ::_exit(first.flush() ? 0 : 4);
    }
    char c = 0;
    ASSERT_EQ(::read(ready[0], &c, 1), 1);
    ASSERT_EQ(c, 1);
    {
        engine::take_log_lines();
        engine::SqliteStore second(path);
        EXPECT_TRUE(second.in_use());
        EXPECT_TRUE(second.quarantined().empty());
        EXPECT_TRUE(second.entries().empty());
        second.set_int("cafeLevel", 1);
        EXPECT_FALSE(second.flush());
        const auto lines = engine::take_log_lines();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find("in use"), std::string::npos);
    }
    ASSERT_EQ(::write(done[1], &c, 1), 1);
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_EQ(WEXITSTATUS(status), 0);

    engine::SqliteStore after(path);
    EXPECT_FALSE(after.in_use());
    EXPECT_EQ(after.get_int("cafeLevel"), 12);
    EXPECT_EQ(after.get_int("moneyPoint"), 500);
    for (const auto& entry : fs::directory_iterator(dir.path())) {
        EXPECT_EQ(entry.path().filename().string().find("damaged"), std::string::npos);
    }
}

}  // namespace

TEST(Store, AStoreInMemoryLeavesNoLockFileAndIsNeverInUse) {
    TempDir dir;
    const fs::path before = fs::current_path();
    fs::current_path(dir.path());
    {
        engine::SqliteStore first(":memory:");
        engine::SqliteStore second(":memory:");
        EXPECT_FALSE(first.in_use());
        EXPECT_FALSE(second.in_use());
        second.set_int("cafeLevel", 3);
        EXPECT_TRUE(second.flush());
    }
    EXPECT_TRUE(fs::is_empty(fs::current_path()));
    fs::current_path(before);
}
