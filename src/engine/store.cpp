/*
 * Keeps a save in memory and hands its changes to a backend in batches. Reads and writes work on
 * values_, while pending_ and cleared_ record what has changed since the last successful flush;
 * flush passes these to the subclass's commit. MemoryStore is a backend without a file: it keeps
 * the flushed state and a list of the calls made on it.
 */
#include "engine/store.hpp"

#include <charconv>
#include <limits>

namespace engine {

// The pointer leads into values_, so it must not be used after delete_all or clear_entries.
const StoreValue* KeyValueStore::find(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

bool KeyValueStore::has(std::string_view key) const {
    return find(key) != nullptr;
}

// A value of another type gives the fallback, and so does an integer that does not fit an int:
// 3000000000 is not cut down.
int KeyValueStore::get_int(std::string_view key, int fallback) const {
    const StoreValue* v = find(key);
    const int64_t* i = v ? std::get_if<int64_t>(v) : nullptr;
    if (!i || *i < std::numeric_limits<int>::min() || *i > std::numeric_limits<int>::max()) {
        return fallback;
    }
    return static_cast<int>(*i);
}

// Types are not converted: a stored integer 2 gives the fallback here.
float KeyValueStore::get_float(std::string_view key, float fallback) const {
    const StoreValue* v = find(key);
    const float* f = v ? std::get_if<float>(v) : nullptr;
    return f ? *f : fallback;
}

std::string KeyValueStore::get_string(std::string_view key, std::string_view fallback) const {
    const StoreValue* v = find(key);
    const std::string* s = v ? std::get_if<std::string>(v) : nullptr;
    return s ? *s : std::string(fallback);
}

void KeyValueStore::set_int(std::string_view key, int64_t value) {
    set(key, value);
}
void KeyValueStore::set_float(std::string_view key, float value) {
    set(key, value);
}
void KeyValueStore::set_string(std::string_view key, std::string_view value) {
    set(key, std::string(value));
}

void KeyValueStore::set(std::string_view key, StoreValue value) {
    // Called before the check for an equal value, so observers see repeated sets as well.
    observe_set(key, value);
    // A value the store already holds (flushed, or pending) needs no write: a full save of a
    // state that changed in two places writes two keys.
    if (auto it = values_.find(key); it != values_.end() && it->second == value) return;
    // Copied here first, then moved into pending_; the other way round would store a moved-from
    // value.
    values_.insert_or_assign(std::string(key), value);
    pending_.insert_or_assign(std::string(key), std::move(value));
}

// Pending writes are dropped, and cleared_ makes the next flush delete the old entries before it
// writes later sets.
void KeyValueStore::delete_all() {
    observe_delete_all();
    values_.clear();
    pending_.clear();
    cleared_ = true;
}

bool KeyValueStore::flush() {
    std::vector<Change> changes;
    changes.reserve(pending_.size());
    for (const auto& [k, v] : pending_) changes.push_back({k, v});
    // On failure pending_ and cleared_ stay as they are, so the next flush tries the same changes
    // again.
    if (!commit(cleared_, changes)) return false;
    pending_.clear();
    cleared_ = false;
    return true;
}

// Bypasses pending_ and the observers: a loaded value is already stored and needs no write.
void KeyValueStore::load_entry(std::string key, StoreValue value) {
    values_.insert_or_assign(std::move(key), std::move(value));
}

// Leaves cleared_ alone, so unlike delete_all it does not ask the backend to erase anything.
void KeyValueStore::clear_entries() {
    values_.clear();
    pending_.clear();
}

std::string KeyValueStore::format(const StoreValue& v) {
    if (auto* i = std::get_if<int64_t>(&v)) return std::to_string(*i);
    if (auto* f = std::get_if<float>(&v)) {
        char buf[32];
        // Gives the shortest text that reads back as the same float. Below, e and n stand for
        // forms like 1e+20, inf and nan, which get no ".0".
        auto res = std::to_chars(buf, buf + sizeof buf, *f);
        std::string out(buf, res.ptr);
        // Keeps a float recognisable as one: 2 is written 2.0.
        if (out.find_first_of(".en") == std::string::npos) out += ".0";
        return out;
    }
    std::string out = "\"";
    for (char c : std::get<std::string>(v)) {
        if (c == '"' || c == '\\') out += '\\';
        if (c == '\n') {
            out += "\\n";
            continue;
        }
        out += c;
    }
    return out + "\"";
}

void MemoryStore::observe_set(std::string_view key, const StoreValue& value) {
    events_.push_back({Event::Kind::Set, std::string(key), value});
}

void MemoryStore::observe_delete_all() {
    events_.push_back({Event::Kind::DeleteAll, {}, 0});
}

bool MemoryStore::commit(bool clear_first, const std::vector<Change>& changes) {
    // Clearing comes first, or it would erase the changes of the same flush.
    if (clear_first) flushed_.clear();
    for (const auto& c : changes) flushed_.insert_or_assign(c.key, c.value);
    events_.push_back({Event::Kind::Flush, {}, 0});
    return true;
}

// In call order, with repeats kept.
std::vector<std::string> MemoryStore::set_keys() const {
    std::vector<std::string> out;
    for (const auto& e : events_) {
        if (e.kind == Event::Kind::Set) out.push_back(e.key);
    }
    return out;
}

std::string MemoryStore::keep_copy(std::string_view label) {
    events_.push_back({Event::Kind::Copy, std::string(label), 0});
    // Copies the flushed state, without pending changes; the second copy labelled "old" is named
    // "old 2" if it is the second of all.
    copies_.push_back(flushed_);
    return std::string(label) + " " + std::to_string(copies_.size());
}

// Acts like a new start of the game: unflushed changes are lost, and the events and copies are not
// carried over.
std::unique_ptr<MemoryStore> MemoryStore::restarted() const {
    auto next = std::make_unique<MemoryStore>();
    next->flushed_ = flushed_;
    for (const auto& [k, v] : flushed_) next->load_entry(k, v);
    return next;
}

}  // namespace engine
