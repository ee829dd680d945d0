#pragma once
// The persistent key-value store: whole numbers (64-bit), 32-bit floats and strings under string
// keys. Reads see every set at once; sets reach the device only with flush(), which writes all
// pending changes together or none of them. An absent key, or one holding another kind, reads as
// the default given (0, 0.0 or "" unless said otherwise); so does a whole number that get_int
// cannot hold, never a cut one.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

using StoreValue = std::variant<int64_t, float, std::string>;

class KeyValueStore {
  public:
    virtual ~KeyValueStore() = default;

    int get_int(std::string_view key, int fallback = 0) const;
    float get_float(std::string_view key, float fallback = 0) const;
    std::string get_string(std::string_view key, std::string_view fallback = "") const;
    bool has(std::string_view key) const;
    const StoreValue* find(std::string_view key) const;

    void set_int(std::string_view key, int64_t value);
    void set_float(std::string_view key, float value);
    void set_string(std::string_view key, std::string_view value);
    // Removes every key; like a set, it reaches the device with the next flush.
    void delete_all();
    // Writes the pending changes; false (with a log line) when the device refused them, in which
    // case they stay pending for the next flush.
    bool flush();
    // Moves the write-ahead log into the main file: at a pause, never inside a frame.
    virtual void checkpoint() {}
    // Keeps a copy of what the device holds now (the flushed state) under a name of its own
    // with the label in it; returns that name, or "" (with a log line) when no copy was made.
    virtual std::string keep_copy(std::string_view label) = 0;

    const std::map<std::string, StoreValue, std::less<>>& entries() const { return values_; }
    size_t pending() const { return pending_.size() + (cleared_ ? 1 : 0); }

    // A value as the runner shows it: 5, 0.5 or "text".
    static std::string format(const StoreValue& v);

  protected:
    struct Change {
        std::string key;
        StoreValue value;
    };
    // Writes one batch: everything or nothing.
    virtual bool commit(bool clear_first, const std::vector<Change>& changes) = 0;
    // Fills the readable view when the store opens.
    void load_entry(std::string key, StoreValue value);
    // Empties the view again, as after a read that failed half-way.
    void clear_entries();
    virtual void observe_set(std::string_view /*key*/, const StoreValue& /*value*/) {}
    virtual void observe_delete_all() {}

  private:
    void set(std::string_view key, StoreValue value);

    std::map<std::string, StoreValue, std::less<>> values_;
    std::map<std::string, StoreValue, std::less<>> pending_;
    bool cleared_ = false;
};

// A store in memory that records every set and flush in order, for tests.
class MemoryStore final : public KeyValueStore {
  public:
    struct Event {
        enum class Kind { Set, Flush, DeleteAll, Copy } kind;
        std::string key;  // of a set; the label of a copy
        StoreValue value;
    };
    MemoryStore() = default;
    // What has been flushed, as the device would hold it after a restart.
    const std::map<std::string, StoreValue, std::less<>>& flushed() const { return flushed_; }
    const std::vector<Event>& events() const { return events_; }
    void clear_events() { events_.clear(); }
    // Keys set, in order, since the events were last cleared.
    std::vector<std::string> set_keys() const;
    // Starts a fresh store holding what this one has flushed: a restart of the app.
    std::unique_ptr<MemoryStore> restarted() const;
    // The copies kept, in order.
    const std::vector<std::map<std::string, StoreValue, std::less<>>>& copies() const {
        return copies_;
    }
    std::string keep_copy(std::string_view label) override;

  protected:
    bool commit(bool clear_first, const std::vector<Change>& changes) override;
    void observe_set(std::string_view key, const StoreValue& value) override;
    void observe_delete_all() override;

  private:
    std::map<std::string, StoreValue, std::less<>> flushed_;
    std::vector<Event> events_;
    std::vector<std::map<std::string, StoreValue, std::less<>>> copies_;
};

// The device store: an SQLite file in write-ahead-log mode. A damaged file (one SQLite cannot
// read, or holding a key that is not text) is kept aside under a new name and the store starts
// empty. The store holds an exclusive lock on PATH.lock for its life, so that two runs of the game
// never write into one save: a second store on the same file finds it in use, and then reads and
// writes nothing there.
class SqliteStore final : public KeyValueStore {
  public:
    explicit SqliteStore(std::string path);
    ~SqliteStore() override;
    void checkpoint() override;
    // PATH.LABEL-TIME, beside the save.
    std::string keep_copy(std::string_view label) override;
    const std::string& path() const { return path_; }
    // Where a damaged file was moved, or "" when the file opened cleanly.
    const std::string& quarantined() const { return quarantined_; }
    // Another store (in this process or another) holds the file.
    bool in_use() const { return in_use_; }

  protected:
    bool commit(bool clear_first, const std::vector<Change>& changes) override;

  private:
    enum class Opened { Ok, Damaged, Unavailable };
    Opened open();
    void close();
    void quarantine(const std::string& why);
    std::string aside_name(std::string_view label) const;

    std::string path_;
    std::string quarantined_;
    struct sqlite3* db_ = nullptr;
    int lock_fd_ = -1;
    bool in_use_ = false;
};

}  // namespace engine
