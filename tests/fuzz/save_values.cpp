// The store's contents, whatever a save may come to hold, loaded as the game's state: the
// input is the runner's `dump store` listing, one "KEY = VALUE" a line, where VALUE is a whole
// number (5), a float (0.5, with a point or an exponent) or a text ("a \"b\"\n"); anything else
// stands as a text. The state started on it is checked, saved whole, started again from what
// was saved, and must come back the same.
#include <charconv>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/engine.hpp"
#include "engine/store.hpp"
#include "game/state/DateManager.hpp"
#include "state_load.hpp"

namespace {

std::string unquoted(std::string_view v) {
    std::string out;
    for (size_t i = 1; i + 1 < v.size(); ++i) {
        if (v[i] == '\\' && i + 2 < v.size()) {
            ++i;
            out += v[i] == 'n' ? '\n' : v[i];
        } else {
            out += v[i];
        }
    }
    return out;
}

void put(engine::KeyValueStore& store, std::string_view key, std::string_view v) {
    const char* end = v.data() + v.size();
    if (v.size() >= 2 && v.front() == '"' && v.back() == '"') {
        store.set_string(key, unquoted(v));
        return;
    }
    if (v.find_first_of(".en") != std::string_view::npos) {
        float f = 0;
        if (auto [p, ec] = std::from_chars(v.data(), end, f); ec == std::errc() && p == end) {
            store.set_float(key, f);
            return;
        }
    } else {
        int64_t n = 0;
        if (auto [p, ec] = std::from_chars(v.data(), end, n); ec == std::errc() && p == end) {
            store.set_int(key, n);
            return;
        }
    }
    store.set_string(key, v);
}

// A store holding what the listing holds. Reads see a set at once, so the state loads from it as
// from one the device has read.
std::unique_ptr<engine::MemoryStore> store_of(std::string_view listing) {
    auto store = std::make_unique<engine::MemoryStore>();
    while (!listing.empty()) {
        const size_t end = listing.find('\n');
        const std::string_view line = listing.substr(0, end);
        listing.remove_prefix(end == std::string_view::npos ? listing.size() : end + 1);
        const size_t eq = line.find(" = ");
        if (eq != std::string_view::npos) put(*store, line.substr(0, eq), line.substr(eq + 3));
    }
    return store;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::set_log_output(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::unique_ptr<engine::MemoryStore> saved;
    fuzz::Loaded first;
    {
        engine::Engine eng(store_of(std::string_view(reinterpret_cast<const char*>(data), size)),
                           std::make_unique<engine::ManualClock>(0));
        first = fuzz::Start(eng);
        whisk::DateManager::DateSaveAll();
        saved = static_cast<engine::MemoryStore&>(eng.store()).restarted();
    }
    engine::Engine eng(std::move(saved), std::make_unique<engine::ManualClock>(0));
    fuzz::Check_Again(first, fuzz::Start(eng));
    return 0;
}
