/*
 * Checks how the banner list's text becomes rows of line number and link, and how the addresses of
 * the list and its pictures are built. The functions under test take plain strings and numbers, so
 * no engine or network is started.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/clock.hpp"
#include "game/services/Ad_Jisya_Manager.hpp"

namespace {

using whisk::Ad_Jisya_Row;
using whisk::Ad_Jisya_Rows;
using Rows = std::vector<Ad_Jisya_Row>;

// Numbers count from 0 over every line, skipped ones included. In the blank-line case the empty
// first line is 0, A is 1, the spaces are 2, the single field is 3 and B is 4, so the rows kept
// are 1 and 4.
TEST(BannerList, OnlyRowsWithALinkToOpenAreUsedAndEachKeepsItsLineNumber) {
    struct Case {
        const char* what;
        std::string list;
        Rows rows;
    };
    const Case cases[] = {
        {"plain",
         "A,https://a.example/1\nB,https://b.example/2",
         {{0, "https://a.example/1"}, {1, "https://b.example/2"}}},
        {"a last line break is no phantom row",
         "A,https://a.example/1\n",
         {{0, "https://a.example/1"}}},
        {"CRLF reads as LF",
         "A,https://a.example/1\r\nB,https://b.example/2\r\n",
         {{0, "https://a.example/1"}, {1, "https://b.example/2"}}},
        {"blank and short lines are skipped, the rest keep their numbers",
         "\r\nA,https://a.example/1\n   \nonly-one-field\nB,https://b.example/2,extra,,\n",
         {{1, "https://a.example/1"}, {4, "https://b.example/2"}}},
        {"empty fields are kept, so an empty second field is no link",
         "A,,https://c.example/\n",
         {}},
        {"spaces around the link", "A , https://a.example/1 ,x", {{0, "https://a.example/1"}}},
        {"links the browser is not given",
         "A,javascript:alert(1)\nB,file:///etc/passwd\n"
         "C,http://plain.example/\nD,https://x.example/a b\n",
         {}},
        {"empty", "", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(Ad_Jisya_Rows(c.list), c.rows) << c.what;
}

TEST(BannerList, AListOfAHundredRowsIsWhole) {
    std::string list;
    // Numbers 0 to 100 make 101 rows, one above Row_Max: the parser itself must not cut the list
    // short.
    for (int i = 0; i < 101; ++i) list += "Game,https://g.example/" + std::to_string(i) + "\r\n";
    const Rows rows = Ad_Jisya_Rows(list);
    ASSERT_EQ(rows.size(), 101u);  // the manager refuses more than Row_Max
    EXPECT_EQ(rows[100], (Ad_Jisya_Row{100, "https://g.example/100"}));
    EXPECT_EQ(whisk::Ad_Jisya_Manager::Row_Max, 100);
}

TEST(BannerList, TheListAddressCarriesTheLocalTimeSoNoCacheAnswers) {
    const int64_t t = *engine::parse_iso_ticks("2024-01-02T03:04:05");
    EXPECT_EQ(whisk::Ad_Jisya_List_URL("https://maker.example", t),
              "https://maker.example/41/url_text.csv?t=20240102030405");
    // One second later turns the final 05 into 06, and the base's trailing slash must not be
    // doubled.
    EXPECT_EQ(whisk::Ad_Jisya_List_URL("https://maker.example/", t + engine::kTicksPerSecond),
              "https://maker.example/41/url_text.csv?t=20240102030406");
    EXPECT_EQ(whisk::Ad_Jisya_Picture_URL("https://maker.example/", 7),
              "https://maker.example/41/banner_7.png");
}

}  // namespace
