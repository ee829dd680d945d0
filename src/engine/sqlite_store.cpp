#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>

#include "engine/log.hpp"
#include "engine/store.hpp"

namespace engine {
namespace {

enum Kind { kInt = 0, kFloat = 1, kString = 2 };

bool exec(sqlite3* db, const char* sql) {
    char* err = nullptr;
    int rc = sqlite3_exec(db, sql, nullptr, nullptr, &err);
    if (rc != SQLITE_OK) {
        log("save store: ", err ? err : sqlite3_errstr(rc));
        sqlite3_free(err);
        return false;
    }
    return true;
}

struct Statement {
    sqlite3_stmt* s = nullptr;
    Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &s, nullptr); }
    ~Statement() { sqlite3_finalize(s); }
};

// Text as stored, zero bytes included.
std::string column_text(sqlite3_stmt* s, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, column));
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(s, column)))
                : std::string();
}

std::string stamp() {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}

}  // namespace

SqliteStore::SqliteStore(std::string path) : path_(std::move(path)) {
    std::error_code ec;
    auto dir = std::filesystem::path(path_).parent_path();
    if (!dir.empty()) std::filesystem::create_directories(dir, ec);
    // The lock lives beside the save, never in it: a damaged save moved aside keeps the lock where
    // the next run looks for it. It is released by the kernel however this run ends. A store in
    // memory is this run's alone, and must leave no lock file behind in the working folder.
    const std::string lock = path_ + ".lock";
    if (path_ != ":memory:") lock_fd_ = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (path_ != ":memory:" && (lock_fd_ < 0 || ::flock(lock_fd_, LOCK_EX | LOCK_NB) != 0)) {
        in_use_ = lock_fd_ >= 0 && errno == EWOULDBLOCK;
        if (!in_use_) log("save store: cannot lock ", lock, ": ", std::strerror(errno));
    }
    if (in_use_) {
        log("save store: ", path_, " is in use by another run of the game; it is left alone");
        return;
    }
    Opened result = open();
    if (result == Opened::Damaged) {
        quarantine("the save file is damaged");
        result = open();
    }
    // A file that is only out of reach now (read-only, locked, a full disk) stays as it is.
    if (result != Opened::Ok) log("save store: cannot use ", path_, "; the game will not be saved");
}

SqliteStore::~SqliteStore() {
    close();
    if (lock_fd_ >= 0) ::close(lock_fd_);
}

SqliteStore::Opened SqliteStore::open() {
    if (sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        close();
        return Opened::Unavailable;
    }
    sqlite3_busy_timeout(db_, 2000);
    // WAL with synchronous=NORMAL: a commit is atomic against a crash or a kill of the app; the
    // log is folded into the main file at pauses (checkpoint), never in the middle of play.
    bool ok = exec(db_, "PRAGMA journal_mode=WAL") && exec(db_, "PRAGMA synchronous=NORMAL") &&
              exec(db_, "PRAGMA wal_autocheckpoint=0") &&
              exec(db_,
                   "CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY NOT NULL, "
                   "kind INTEGER NOT NULL, value) WITHOUT ROWID");
    bool damaged = false;
    if (ok) {
        // The full check, not the quick one: only it finds rows out of their keys' order, which
        // a lookup by key misses, so that a save would write a second row beside the one that
        // the next start reads. A save is small, so the whole check takes a moment.
        Statement check(db_, "PRAGMA integrity_check(1)");
        ok = check.s && sqlite3_step(check.s) == SQLITE_ROW;
        damaged = ok && std::string_view(
                            reinterpret_cast<const char*>(sqlite3_column_text(check.s, 0))) != "ok";
        ok = ok && !damaged;
    }
    if (ok) {
        Statement all(db_, "SELECT key, kind, value FROM kv");
        ok = all.s != nullptr;
        int rc = SQLITE_ROW;
        int left_out = 0;
        while (ok && (rc = sqlite3_step(all.s)) == SQLITE_ROW) {
            // Every key this store writes is text; a NULL, a number or bytes there means the
            // file is not as the game wrote it.
            if (sqlite3_column_type(all.s, 0) != SQLITE_TEXT) {
                damaged = true;
                break;
            }
            std::string key(column_text(all.s, 0));
            const int stored = sqlite3_column_type(all.s, 2);
            switch (sqlite3_column_int(all.s, 1)) {
                case kInt:
                    if (stored != SQLITE_INTEGER) break;
                    load_entry(std::move(key),
                               static_cast<int64_t>(sqlite3_column_int64(all.s, 2)));
                    continue;
                case kFloat:
                    if (stored != SQLITE_FLOAT && stored != SQLITE_INTEGER) break;
                    load_entry(std::move(key), static_cast<float>(sqlite3_column_double(all.s, 2)));
                    continue;
                case kString:
                    if (stored != SQLITE_TEXT) break;
                    load_entry(std::move(key), column_text(all.s, 2));
                    continue;
            }
            // A value that is not of its own kind reads as absent, not as a made-up 0 or "".
            ++left_out;
        }
        ok = ok && !damaged && rc == SQLITE_DONE;
        if (ok && left_out > 0) {
            log("save store: ", left_out, " values not of their own kind were left out");
        }
    }
    if (ok) return Opened::Ok;
    const int code = sqlite3_errcode(db_) & 0xff;
    damaged = damaged || code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
    close();
    clear_entries();
    return damaged ? Opened::Damaged : Opened::Unavailable;
}

void SqliteStore::close() {
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

// PATH.LABEL-TIME, or with a number after it when that name is taken: two files set aside in
// one second each keep their own name.
std::string SqliteStore::aside_name(std::string_view label) const {
    const std::string base = path_ + "." + std::string(label) + "-" + stamp();
    std::string name = base;
    for (int n = 2; std::filesystem::exists(name); ++n) name = base + "-" + std::to_string(n);
    return name;
}

std::string SqliteStore::keep_copy(std::string_view label) {
    if (!db_) {
        log("save store: ", path_, " is not open; no copy was kept");
        return {};
    }
    const std::string name = aside_name(label);
    sqlite3* copy = nullptr;
    bool ok = sqlite3_open_v2(name.c_str(), &copy, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                              nullptr) == SQLITE_OK;
    if (ok) {
        // Through this connection, so the copy holds what the log holds too.
        sqlite3_backup* backup = sqlite3_backup_init(copy, "main", db_, "main");
        ok = backup && sqlite3_backup_step(backup, -1) == SQLITE_DONE;
        ok = sqlite3_backup_finish(backup) == SQLITE_OK && ok;
    }
    if (!ok) log("save store: no copy could be kept as ", name, ": ", sqlite3_errmsg(copy));
    sqlite3_close_v2(copy);
    if (!ok) {
        std::error_code ec;
        std::filesystem::remove(name, ec);
        return {};
    }
    return name;
}

void SqliteStore::quarantine(const std::string& why) {
    close();
    const std::string aside = aside_name("damaged");
    std::error_code ec;
    std::filesystem::rename(path_, aside, ec);
    if (ec) {
        log("save store: ", why, ", and it could not be moved aside: ", ec.message());
        return;
    }
    // A log or index left beside the old file must not be replayed into the new one.
    for (const char* suffix : {"-wal", "-shm"}) {
        std::filesystem::rename(path_ + suffix, aside + suffix, ec);
    }
    quarantined_ = aside;
    log("save store: ", why, "; it was kept as ", aside, " and the game starts afresh");
}

bool SqliteStore::commit(bool clear_first, const std::vector<Change>& changes) {
    if (!db_) return false;
    if (!exec(db_, "BEGIN IMMEDIATE")) return false;
    bool ok = !clear_first || exec(db_, "DELETE FROM kv");
    if (ok && !changes.empty()) {
        Statement put(db_, "INSERT OR REPLACE INTO kv (key, kind, value) VALUES (?1, ?2, ?3)");
        ok = put.s != nullptr;
        for (size_t i = 0; ok && i < changes.size(); ++i) {
            const Change& c = changes[i];
            sqlite3_bind_text(put.s, 1, c.key.data(), static_cast<int>(c.key.size()),
                              SQLITE_STATIC);
            if (auto* v = std::get_if<int64_t>(&c.value)) {
                sqlite3_bind_int(put.s, 2, kInt);
                sqlite3_bind_int64(put.s, 3, *v);
            } else if (auto* f = std::get_if<float>(&c.value)) {
                sqlite3_bind_int(put.s, 2, kFloat);
                sqlite3_bind_double(put.s, 3, *f);
            } else {
                const auto& s = std::get<std::string>(c.value);
                sqlite3_bind_int(put.s, 2, kString);
                sqlite3_bind_text(put.s, 3, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
            }
            ok = sqlite3_step(put.s) == SQLITE_DONE;
            sqlite3_reset(put.s);
        }
        if (!ok) log("save store: ", sqlite3_errmsg(db_));
    }
    if (ok && exec(db_, "COMMIT")) return true;
    exec(db_, "ROLLBACK");
    return false;
}

void SqliteStore::checkpoint() {
    if (db_) exec(db_, "PRAGMA wal_checkpoint(PASSIVE)");
}

}  // namespace engine
