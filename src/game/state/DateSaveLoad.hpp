#pragma once
// Whole arrays, grids and lists in the flat save store, one key per element: element i of an
// array or list under the base name followed by i ("kigu_Level3"), cell [i, j] of a grid under
// the base name, i, "_" and j ("G2_5"). No length is stored: a loader asks for as many elements as
// it needs and gets 0, 0.0 or "" for every key that was never written. Nothing here flushes.
//
// The helpers use the running game's store (engine::Engine::current()). Mind the argument orders:
// grid loaders and savers take the columns before the rows (retu, gyo), Syoki_Int_2jigen the rows
// first (gyo, retu).
#include <string>
#include <string_view>
#include <vector>

namespace whisk {

struct DateSaveLoad {
    template <typename T>
    using Grid = std::vector<std::vector<T>>;  // [row][column]

    static std::vector<int> Load_Int(std::string_view moji, int max);
    static std::vector<float> Load_Float(std::string_view moji, int max);
    static std::vector<std::string> Load_String(std::string_view moji, int max);

    static Grid<int> Load_Int_2jigen(std::string_view moji, int retu, int gyo);
    static Grid<float> Load_Float_2jigen(std::string_view moji, int retu, int gyo);
    static Grid<std::string> Load_String_2jigen(std::string_view moji, int retu, int gyo);

    // Lists are the growable form; in the store they look exactly like arrays.
    static std::vector<int> Load_Int_List(std::string_view moji, int max);
    static std::vector<float> Load_Float_List(std::string_view moji, int max);
    static std::vector<std::string> Load_String_List(std::string_view moji, int max);

    static void Save_Int(std::string_view moji, const std::vector<int>& mydata);
    static void Save_Float(std::string_view moji, const std::vector<float>& mydata);
    static void Save_String(std::string_view moji, const std::vector<std::string>& mydata);

    static void Save_Int_2jigen(std::string_view moji, const Grid<int>& mydate, int retu, int gyo);
    static void Save_Float_2jigen(std::string_view moji, const Grid<float>& mydate, int retu,
                                  int gyo);
    static void Save_String_2jigen(std::string_view moji, const Grid<std::string>& mydate, int retu,
                                   int gyo);

    // gyo rows by retu columns of zeros; the store is not touched.
    static Grid<int> Syoki_Int_2jigen(std::string_view moji, int gyo, int retu);

    static void Save_Int_List(std::string_view moji, const std::vector<int>& mydata);
    static void Save_Float_List(std::string_view moji, const std::vector<float>& mydata);
    static void Save_String_List(std::string_view moji, const std::vector<std::string>& mydata);

    // The key of element i, and of cell [i, j].
    static std::string Key(std::string_view moji, int i);
    static std::string Key(std::string_view moji, int i, int j);
};

}  // namespace whisk
