/*
 * Checks that parsing tab-separated text skips comment lines and turns escapes into real
 * characters, that absent cells read as empty, and that escape and unescape undo each other.
 */
#include <gtest/gtest.h>

#include "engine/tsv.hpp"

namespace {

TEST(Tsv, ReadsHeaderRowsEscapesAndPadding) {
    auto t = engine::Tsv::parse("# a comment\nkey\tja\ten\r\nA\tあ\\nい\tx\\\\y\nB\tonly\n");
    ASSERT_EQ(t.rows(), 2u);
    EXPECT_EQ(t.columns(), (std::vector<std::string>{"key", "ja", "en"}));
    EXPECT_EQ(t.cell(0, "ja"), "あ\nい");
    EXPECT_EQ(t.cell(0, "en"), "x\\y");
    EXPECT_EQ(t.cell(1, "en"), "");
    EXPECT_EQ(t.cell(7, "ja"), "");
    EXPECT_EQ(t.cell(0, "ko"), "");
}

TEST(Tsv, EscapeRoundTrips) {
    // Ends in a backslash followed by n, which must not come back as a newline.
    std::string text = "a\tb\nc\\d\\n";
    EXPECT_EQ(engine::Tsv::unescape(engine::Tsv::escape(text)), text);
}

}  // namespace
