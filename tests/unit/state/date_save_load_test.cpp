/*
 * Checks the helpers that spread arrays and grids over single store keys and read them back. The
 * calls name no store: they reach the one of the engine the fixture has built, so that engine must
 * exist first. An array element's key is the name and its index, a grid cell's is the name, row,
 * underscore and column. No length is stored, so the caller has to ask for the right size.
 */
#include <gtest/gtest.h>

#include "engine/engine.hpp"
#include "engine/store.hpp"
#include "game/state/DateSaveLoad.hpp"

namespace {

using whisk::DateSaveLoad;

class SaveLoad : public testing::Test {
  protected:
    SaveLoad()
        : store_(new engine::MemoryStore), eng_(std::unique_ptr<engine::MemoryStore>(store_)) {}
    engine::MemoryStore& store() { return *store_; }

  private:
    // Owned by eng_, which receives it in a unique_ptr; this pointer is for looking inside and
    // must not be deleted. It is declared first because eng_ is built from it.
    engine::MemoryStore* store_;
    engine::Engine eng_;
};

TEST_F(SaveLoad, ArraysTakeOneKeyPerElementAndPadWithDefaults) {
    DateSaveLoad::Save_Int("A", {5, 7});
    EXPECT_EQ(store().set_keys(), (std::vector<std::string>{"A0", "A1"}));
    // A2 was never written, so the third element is 0.
    EXPECT_EQ(DateSaveLoad::Load_Int("A", 3), (std::vector<int>{5, 7, 0}));
    EXPECT_EQ(DateSaveLoad::Load_Int_List("A", 1), (std::vector<int>{5}));
    EXPECT_EQ(DateSaveLoad::Load_String("never", 4), std::vector<std::string>(4, ""));
    EXPECT_EQ(DateSaveLoad::Load_Float("never", 2), (std::vector<float>{0, 0}));

    DateSaveLoad::Save_Float_List("F", {0.5f, 2.f});
    DateSaveLoad::Save_String("S", {"x", ""});
    EXPECT_EQ(DateSaveLoad::Load_Float_List("F", 2), (std::vector<float>{0.5f, 2.f}));
    EXPECT_EQ(DateSaveLoad::Load_String_List("S", 3), (std::vector<std::string>{"x", "", ""}));
    EXPECT_EQ(store().get_string("S0"), "x");
    // Nothing here flushes: that is the caller's business.
    EXPECT_TRUE(store().flushed().empty());
}

TEST_F(SaveLoad, AShorterSaveLeavesTheOldTailInTheStore) {
    DateSaveLoad::Save_Int("kigu_Level", {1, 2, 3, 4, 5});
    DateSaveLoad::Save_Int("kigu_Level", {9, 9, 9});
    EXPECT_EQ(store().get_int("kigu_Level3"), 4);
    EXPECT_EQ(store().get_int("kigu_Level4"), 5);
    // Asking for five elements here would give 9, 9, 9, 4, 5, a mix of both saves.
    EXPECT_EQ(DateSaveLoad::Load_Int("kigu_Level", 3), (std::vector<int>{9, 9, 9}));
    store().clear_events();
    // An empty list writes no key at all, so it does not clear an earlier save.
    DateSaveLoad::Save_Int_List("kigu_Level", {});
    EXPECT_TRUE(store().set_keys().empty());
}

TEST_F(SaveLoad, GridsTakeColumnsBeforeRowsAndWriteRowByRow) {
    // 2 rows by 3 columns.
    const DateSaveLoad::Grid<int> g{{1, 2, 3}, {4, 5, 6}};
    // The sizes are 3 columns, then 2 rows, the reverse of how the grid is nested.
    DateSaveLoad::Save_Int_2jigen("G", g, 3, 2);
    EXPECT_EQ(store().set_keys(),
              (std::vector<std::string>{"G0_0", "G0_1", "G0_2", "G1_0", "G1_1", "G1_2"}));
    EXPECT_EQ(store().get_int("G1_2"), 6);
    EXPECT_EQ(DateSaveLoad::Load_Int_2jigen("G", 3, 2), g);
    // Asking for 3 rows of 2 columns reads other keys, with defaults where none was written.
    EXPECT_EQ(DateSaveLoad::Load_Int_2jigen("G", 2, 3),
              (DateSaveLoad::Grid<int>{{1, 2}, {4, 5}, {0, 0}}));

    DateSaveLoad::Save_String_2jigen("T", {{"a"}, {"b"}}, 1, 2);
    EXPECT_EQ(DateSaveLoad::Load_String_2jigen("T", 1, 2),
              (DateSaveLoad::Grid<std::string>{{"a"}, {"b"}}));
    DateSaveLoad::Save_Float_2jigen("H", {{0.25f, 1.5f}}, 2, 1);
    EXPECT_EQ(store().get_float("H0_1"), 1.5f);
    EXPECT_EQ(DateSaveLoad::Load_Float_2jigen("H", 2, 1),
              (DateSaveLoad::Grid<float>{{0.25f, 1.5f}}));
}

TEST_F(SaveLoad, TheZeroGridTakesRowsFirstAndTouchesNoKey) {
    store().clear_events();
    // Here 2 is the number of rows, unlike in the loading calls above; swapping the two would give
    // 3 rows of 2.
    const auto g = DateSaveLoad::Syoki_Int_2jigen("G", 2, 3);
    EXPECT_EQ(g, (DateSaveLoad::Grid<int>{{0, 0, 0}, {0, 0, 0}}));
    EXPECT_TRUE(store().events().empty());
}

}  // namespace
