/*
 * Starts the game's state on a store, checks its loaded fields and flattens them into one text, so
 * that two starts can be compared as strings. Start visits each saved field through its variant
 * pointer, testing lengths and ranges while it writes the values out. Check_Again then takes the
 * results of two such starts, the second made from what the first one saved.
 */
#include "state_load.hpp"

#include <type_traits>
#include <variant>

#include "engine/log.hpp"
#include "fuzz_check.hpp"
#include "game/state/DateManager.hpp"

namespace fuzz {

using whisk::DateManager;

namespace {

// A field without a range at this index passes with any value.
void check_number(const DateManager::Field& f, size_t i, int v) {
    const DateManager::Range* r = f.range_at(i);
    FUZZ_CHECK(!r || r->holds(v), "%.*s[%zu] = %d", int(f.name.size()), f.name.data(), i, v);
}

}  // namespace

Loaded Start(engine::Engine& eng) {
    // Drops the lines logged before this start, so that the lines taken at the end belong to it
    // alone.
    engine::take_log_lines();
    DateManager::Start_Values();
    auto& root = eng.create("RootManager").add<DateManager>();
    root.start_syoki();
    FUZZ_CHECK(DateManager::LoadCheck, "the state is not loaded");
    Loaded out;
    for (const DateManager::Field& f : DateManager::Saved_Fields()) {
        // It counts the starts of the run, so a second start counts one more.
        if (f.name == "ReviewCnt") continue;
        out.state += std::string(f.name) + "=";
        std::visit(
            [&](auto* p) {
                using T = std::remove_pointer_t<decltype(p)>;
                if constexpr (std::is_same_v<T, int>) {
                    check_number(f, 0, *p);
                    out.state += std::to_string(*p);
                } else if constexpr (std::is_same_v<T, std::string>) {
                    out.state += *p;
                } else if constexpr (std::is_same_v<T, std::vector<int>> ||
                                     std::is_same_v<T, std::vector<std::string>>) {
                    // The length is tested before the elements, since a list that is too short
                    // would otherwise pass with its remaining values all in range. A list holding
                    // 3 and 0 is written as "3,0,".
                    FUZZ_CHECK(p->size() == size_t(f.count), "%.*s has %zu elements",
                               int(f.name.size()), f.name.data(), p->size());
                    for (size_t i = 0; i < p->size(); ++i) {
                        if constexpr (std::is_same_v<T, std::vector<int>>) {
                            check_number(f, i, (*p)[i]);
                            out.state += std::to_string((*p)[i]) + ",";
                        } else {
                            out.state += (*p)[i] + ",";
                        }
                    }
                }
            },
            f.ref);
        out.state += "\n";
    }
    out.lines = engine::take_log_lines();
    return out;
}

void Check_Again(const Loaded& first, const Loaded& again) {
    // Only the second start's lines are tested: the first may rightly complain about the store it
    // was given.
    for (const std::string& line : again.lines) {
        FUZZ_CHECK(!line.starts_with("save"), "a saved state started again says \"%s\"",
                   line.c_str());
    }
    FUZZ_CHECK(first.state == again.state, "a saved state starts again otherwise:\n%s\nthen\n%s",
               first.state.c_str(), again.state.c_str());
}

}  // namespace fuzz
