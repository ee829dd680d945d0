/*
 * Copies arrays and grids between memory and the store of the running game. The typed public
 * methods only fix the element type and hand over to the templates load, save, load_grid and
 * save_grid. Those build each key with Key and pass each element through get or put, where the
 * element type picks the store call. Loading and saving have to agree on base name, element type
 * and index order, since nothing in the store describes the shape of what was written.
 */
#include "game/state/DateSaveLoad.hpp"

#include <type_traits>

#include "engine/engine.hpp"

namespace whisk {
namespace {

// Looked up on every call and not kept, so each read or write goes to the engine that is current
// at that moment.
engine::KeyValueStore& store() {
    return engine::Engine::current().store();
}

// The branch is chosen at compile time. Every type other than int and float takes the text branch,
// so a further element type needs its own branch both here and in put.
template <typename T>
T get(std::string_view key) {
    if constexpr (std::is_same_v<T, int>)
        return store().get_int(key);
    else if constexpr (std::is_same_v<T, float>)
        return store().get_float(key);
    else
        return store().get_string(key);
}

// Has to mirror get: a type must be written as the same kind of value that get asks for.
template <typename T>
void put(std::string_view key, const T& value) {
    if constexpr (std::is_same_v<T, int>)
        store().set_int(key, value);
    else if constexpr (std::is_same_v<T, float>)
        store().set_float(key, value);
    else
        store().set_string(key, value);
}

// The result has exactly max elements, or none when max is 0 or less. With "kigu_Level" and 3 it
// reads kigu_Level0, kigu_Level1 and kigu_Level2.
template <typename T>
std::vector<T> load(std::string_view moji, int max) {
    std::vector<T> out;
    for (int i = 0; i < max; ++i) out.push_back(get<T>(DateSaveLoad::Key(moji, i)));
    return out;
}

// The vector's own size decides how many keys are written, and no key is removed. After a save of
// five elements and then one of three, elements 3 and 4 still hold the older values, and a load of
// five brings them back.
template <typename T>
void save(std::string_view moji, const std::vector<T>& mydata) {
    for (size_t i = 0; i < mydata.size(); ++i) {
        put(DateSaveLoad::Key(moji, static_cast<int>(i)), mydata[i]);
    }
}

template <typename T>
DateSaveLoad::Grid<T> load_grid(std::string_view moji, int retu, int gyo) {
    // A negative row count is taken as 0 before the cast, which would otherwise turn it into a
    // huge size. With retu 0 the rows exist but are empty.
    DateSaveLoad::Grid<T> out(static_cast<size_t>(gyo > 0 ? gyo : 0));
    for (int i = 0; i < gyo; ++i) {
        for (int j = 0; j < retu; ++j) {
            out[static_cast<size_t>(i)].push_back(get<T>(DateSaveLoad::Key(moji, i, j)));
        }
    }
    return out;
}

// Rows first, each row's columns in order; a grid smaller than retu x gyo writes what it holds.
template <typename T>
void save_grid(std::string_view moji, const DateSaveLoad::Grid<T>& mydate, int retu, int gyo) {
    for (int i = 0; i < gyo && i < static_cast<int>(mydate.size()); ++i) {
        const auto& row = mydate[static_cast<size_t>(i)];
        // The width is checked for each row separately, so rows may differ in length; cells that
        // are not written keep what the store held for them.
        for (int j = 0; j < retu && j < static_cast<int>(row.size()); ++j) {
            put(DateSaveLoad::Key(moji, i, j), row[static_cast<size_t>(j)]);
        }
    }
}

}  // namespace

// Nothing separates the name from the index: "A1" with 2 and "A" with 12 both give "A12", so base
// names must not run into each other this way.
std::string DateSaveLoad::Key(std::string_view moji, int i) {
    std::string key(moji);
    key += std::to_string(i);
    return key;
}

// The underscore keeps the two indices apart: [1, 12] gives "1_12" and [11, 2] gives "11_2", which
// would both end in "112" without it.
std::string DateSaveLoad::Key(std::string_view moji, int i, int j) {
    std::string key(moji);
    key += std::to_string(i);
    key += '_';
    key += std::to_string(j);
    return key;
}

std::vector<int> DateSaveLoad::Load_Int(std::string_view moji, int max) {
    return load<int>(moji, max);
}
std::vector<float> DateSaveLoad::Load_Float(std::string_view moji, int max) {
    return load<float>(moji, max);
}
std::vector<std::string> DateSaveLoad::Load_String(std::string_view moji, int max) {
    return load<std::string>(moji, max);
}

DateSaveLoad::Grid<int> DateSaveLoad::Load_Int_2jigen(std::string_view moji, int retu, int gyo) {
    return load_grid<int>(moji, retu, gyo);
}
DateSaveLoad::Grid<float> DateSaveLoad::Load_Float_2jigen(std::string_view moji, int retu,
                                                          int gyo) {
    return load_grid<float>(moji, retu, gyo);
}
DateSaveLoad::Grid<std::string> DateSaveLoad::Load_String_2jigen(std::string_view moji, int retu,
                                                                 int gyo) {
    return load_grid<std::string>(moji, retu, gyo);
}

std::vector<int> DateSaveLoad::Load_Int_List(std::string_view moji, int max) {
    return load<int>(moji, max);
}
std::vector<float> DateSaveLoad::Load_Float_List(std::string_view moji, int max) {
    return load<float>(moji, max);
}
std::vector<std::string> DateSaveLoad::Load_String_List(std::string_view moji, int max) {
    return load<std::string>(moji, max);
}

void DateSaveLoad::Save_Int(std::string_view moji, const std::vector<int>& mydata) {
    save(moji, mydata);
}
void DateSaveLoad::Save_Float(std::string_view moji, const std::vector<float>& mydata) {
    save(moji, mydata);
}
void DateSaveLoad::Save_String(std::string_view moji, const std::vector<std::string>& mydata) {
    save(moji, mydata);
}

void DateSaveLoad::Save_Int_2jigen(std::string_view moji, const Grid<int>& mydate, int retu,
                                   int gyo) {
    save_grid(moji, mydate, retu, gyo);
}
void DateSaveLoad::Save_Float_2jigen(std::string_view moji, const Grid<float>& mydate, int retu,
                                     int gyo) {
    save_grid(moji, mydate, retu, gyo);
}
void DateSaveLoad::Save_String_2jigen(std::string_view moji, const Grid<std::string>& mydate,
                                      int retu, int gyo) {
    save_grid(moji, mydate, retu, gyo);
}

DateSaveLoad::Grid<int> DateSaveLoad::Syoki_Int_2jigen(std::string_view /*moji*/, int gyo,
                                                       int retu) {
    // Negative sizes count as 0. A gyo of 2 and a retu of 3 give two rows of three zeros.
    return Grid<int>(static_cast<size_t>(gyo > 0 ? gyo : 0),
                     std::vector<int>(static_cast<size_t>(retu > 0 ? retu : 0), 0));
}

void DateSaveLoad::Save_Int_List(std::string_view moji, const std::vector<int>& mydata) {
    save(moji, mydata);
}
void DateSaveLoad::Save_Float_List(std::string_view moji, const std::vector<float>& mydata) {
    save(moji, mydata);
}
void DateSaveLoad::Save_String_List(std::string_view moji, const std::vector<std::string>& mydata) {
    save(moji, mydata);
}

}  // namespace whisk
