/*
 * Lets scripts read and change game variables by name through the get and set commands.
 * parse_target turns a word into a Target: a typed reference to the live variable plus an optional
 * element index. The helpers get and set then visit that reference, so the variable's C++ type
 * selects how a value is parsed or printed. Names are looked up in DateManager's tables first,
 * then among the fields added by Add_Script_Fields, and last as OBJECT.FIELD. A word that fits
 * nowhere raises ScriptError.
 */
#include "game/state/DateCommands.hpp"

#include <charconv>
#include <optional>
#include <string>

#include "engine/app.hpp"
#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/runner.hpp"
#include "engine/store.hpp"
#include "game/state/DateManager.hpp"

namespace whisk {
namespace {

using engine::ScriptError;
using Field = DateManager::Field;

// A Target is used up within one command: ref points at the live variable, and row may point into
// script_fields(), whose elements move when a registration makes the vector grow.
struct Target {
    std::string name;
    engine::FieldRef ref;
    int count = 0;               // elements of a saved array; 0: any length
    int index = -1;              // -1: the whole field
    const Field* row = nullptr;  // the table's row, with its ranges; none for an object's field
};

std::vector<Field>& script_fields() {
    // A function-local static is built at first use, so registration does not depend on the order
    // in which static objects are initialised.
    static std::vector<Field> fields;
    return fields;
}

const Field* find_field(const std::string& name) {
    if (const Field* f = DateManager::Find_Field(name)) return f;
    for (const Field& f : script_fields()) {
        if (f.name == name) return &f;
    }
    return nullptr;
}

// OBJECT.FIELD: the active object by name or path, and the first of its components that shows
// the field.
std::optional<engine::FieldRef> object_field(engine::Engine& eng, const std::string& name) {
    // The last dot splits the word, so the object part may itself contain dots: "A.B.Level" is
    // field Level of "A.B". With no dot, or one at either end, nullopt leaves the error to
    // parse_target.
    const size_t dot = name.rfind('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == name.size()) return std::nullopt;
    const std::string path = name.substr(0, dot);
    engine::GameObject* o = eng.find(path);
    if (!o) o = eng.find_path(path);
    if (!o || !o->active_in_hierarchy()) throw ScriptError("no active object " + path);
    for (const auto& c : o->components()) {
        if (auto ref = c->field(name.substr(dot + 1))) return ref;
    }
    throw ScriptError(path + " shows no field " + name.substr(dot + 1));
}

Target parse_target(engine::Engine& eng, const std::string& word) {
    std::string name = word;
    int index = -1;
    // For "Kigu_Level[3]" open is 10 and the size 13, so name is "Kigu_Level" and digits is the
    // one character "3". Negative numbers are refused, which keeps -1 free to mean the whole
    // field.
    if (const auto open = word.find('['); open != std::string::npos) {
        if (word.back() != ']') throw ScriptError("usage: FIELD or FIELD[INDEX]: " + word);
        name = word.substr(0, open);
        const std::string digits = word.substr(open + 1, word.size() - open - 2);
        if (!engine::parse_int(digits, index) || index < 0) {
            throw ScriptError("not an element number: " + digits);
        }
    }
    if (const Field* f = find_field(name)) return {name, f->ref, f->count, index, f};
    if (auto ref = object_field(eng, name)) return {name, *ref, 0, index};
    throw ScriptError("no such field: " + name);
}

std::string text(int v) {
    return std::to_string(v);
}
std::string text(float v) {
    return engine::KeyValueStore::format(v);
}
std::string text(bool v) {
    return v ? "true" : "false";
}
std::string text(const std::string& v) {
    return engine::KeyValueStore::format(v);
}

template <typename T>
std::string join(const std::vector<T>& values) {
    std::string out;
    for (size_t i = 0; i < values.size(); ++i) {
        if (i) out += ',';
        out += text(values[i]);
    }
    return out;
}

// The unnamed pointer only selects the overload, since C++ cannot overload on the return type
// alone; callers pass a null pointer of the wanted type.
int read(const std::string& word, int*) {
    int v = 0;
    if (!engine::parse_int(word, v)) throw ScriptError("not a whole number: " + word);
    return v;
}
float read(const std::string& word, float*) {
    double v = 0;
    if (!engine::parse_number(word, v)) throw ScriptError("not a number: " + word);
    return static_cast<float>(v);
}
bool read(const std::string& word, bool*) {
    if (word == "true" || word == "1") return true;
    if (word == "false" || word == "0") return false;
    throw ScriptError("not true or false: " + word);
}
std::string read(const std::string& word, std::string*) {
    return word;
}

template <typename T>
std::vector<T> read_list(const std::string& word) {
    std::vector<T> out;
    // An empty word is a list of no elements, but a trailing comma adds an empty last one: "1,2,"
    // splits into "1", "2" and "".
    if (word.empty()) return out;
    size_t start = 0;
    while (true) {
        const size_t comma = word.find(',', start);
        // At the last element comma is npos, and substr cuts the oversized length at the end of
        // the word.
        out.push_back(read(word.substr(start, comma - start), static_cast<T*>(nullptr)));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return out;
}

template <typename T>
constexpr bool is_vector = false;
template <typename E>
constexpr bool is_vector<std::vector<E>> = true;

template <typename T>
void check_index(const Target& t, const std::vector<T>& values) {
    // Callers have already dealt with a negative index, so the cast cannot wrap.
    if (static_cast<size_t>(t.index) >= values.size()) {
        throw ScriptError(t.name + " has " + std::to_string(values.size()) + " elements");
    }
}

std::string get(const Target& t) {
    return std::visit(
        [&](auto* p) -> std::string {
            using T = std::remove_pointer_t<decltype(p)>;
            if constexpr (is_vector<T>) {
                if (t.index < 0) return join(*p);
                check_index(t, *p);
                return text((*p)[static_cast<size_t>(t.index)]);
            } else {
                if (t.index >= 0) throw ScriptError(t.name + " is not an array");
                return text(*p);
            }
        },
        t.ref);
}

// A number as its field may hold it, element i of it; the game itself never stores another.
template <typename E>
void check_range(const Target& t, size_t i, const E& value) {
    // Only int values are checked, and elements can have ranges of their own: 4 is refused for
    // Neko_Map_Date[0], which takes -1 to 2, but accepted for Neko_Map_Date[2], which takes -1 to
    // 4. An object's field has no row and so no range.
    if constexpr (std::is_same_v<E, int>) {
        const DateManager::Range* range = t.row ? t.row->range_at(i) : nullptr;
        if (range && !range->holds(value)) {
            throw ScriptError(t.name + " takes " + std::to_string(range->min) + " to " +
                              std::to_string(range->max) + ", not " + std::to_string(value));
        }
    }
}

void set(const Target& t, const std::string& word) {
    std::visit(
        [&](auto* p) {
            using T = std::remove_pointer_t<decltype(p)>;
            if constexpr (is_vector<T>) {
                using E = typename T::value_type;
                if (t.index >= 0) {
                    check_index(t, *p);
                    const auto i = static_cast<size_t>(t.index);
                    E value = read(word, static_cast<E*>(nullptr));
                    check_range(t, i, value);
                    (*p)[i] = std::move(value);
                    return;
                }
                // The whole list is parsed, counted and range-checked before the assignment, so
                // one bad element leaves the field as it was.
                auto values = read_list<E>(word);
                // Saved arrays keep their length; the lists grow and shrink.
                const auto count = static_cast<size_t>(t.count);
                if (count > 0 && values.size() != count) {
                    throw ScriptError(t.name + " takes " + std::to_string(count) + " elements");
                }
                for (size_t i = 0; i < values.size(); ++i) check_range(t, i, values[i]);
                *p = std::move(values);
            } else {
                if (t.index >= 0) throw ScriptError(t.name + " is not an array");
                T value = read(word, static_cast<T*>(nullptr));
                check_range(t, 0, value);
                *p = std::move(value);
            }
        },
        t.ref);
}

}  // namespace

void Add_Script_Fields(const std::vector<DateManager::Field>& fields) {
    for (const Field& f : fields) {
        // find_field also sees what this loop has just added, so of two equal names in one batch
        // the first stays and the second is logged and skipped.
        if (find_field(std::string(f.name))) {
            engine::log("the script field ", f.name, " is taken");
            continue;
        }
        script_fields().push_back(f);
    }
}

void install_date_commands(engine::App& app) {
    app.commands().add("get", [](engine::ScriptContext& ctx) {
        ctx.expect_args(1, 1, "get FIELD");
        ctx.print(ctx.args[0] + " = " + get(parse_target(ctx.engine, ctx.args[0])));
    });
    app.commands().add("set", [](engine::ScriptContext& ctx) {
        ctx.expect_args(2, 2, "set FIELD VALUE");
        set(parse_target(ctx.engine, ctx.args[0]), ctx.args[1]);
    });
}

}  // namespace whisk
