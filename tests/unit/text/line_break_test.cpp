// Where lines break: the Unicode rules per language, the Japanese rules on top, whole words,
// whole emoji sequences and forced line breaks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/line_break.hpp"
#include "engine/text/text.hpp"
#include "engine/text/utf8.hpp"
#include "text_test_util.hpp"

namespace {

using engine::layout_text;
using text_test::lines_of;
using text_test::style;

// At 32 pixels, kana, ideographs and full-width punctuation are 32 pixels wide in every face, so
// a box of n em holds n of them; Hangul syllables are 29 pixels wide, a full stop 9.
constexpr float kEm = 32;

struct BreakCase {
    const char* name;
    int language;
    const char* text;
    float box_em;
    std::vector<std::string> lines;
};

// A failing case names itself and its text, not its bytes.
void PrintTo(const BreakCase& c, std::ostream* os) {
    *os << c.name << " \"" << c.text << "\"";
}

class LineBreaks : public testing::TestWithParam<BreakCase> {};

TEST_P(LineBreaks, BreakWhereTheRulesAllow) {
    const BreakCase& c = GetParam();
    auto layout = layout_text(c.text, style(c.language), c.box_em * kEm, 0);
    EXPECT_EQ(lines_of(*layout), c.lines);
}

INSTANTIATE_TEST_SUITE_P(
    Text, LineBreaks,
    testing::Values(
        // A character that may not start a line takes the one before it along.
        BreakCase{"JaFullStop", 0, "あいうえお。", 5, {"あいうえ", "お。"}},
        BreakCase{"JaComma", 0, "あいうえお、か", 5, {"あいうえ", "お、か"}},
        BreakCase{"JaClosingBracket", 0, "「あいうえ」", 5, {"「あいう", "え」"}},
        BreakCase{"JaDoubleClosingBracket", 0, "あいうえお』", 5, {"あいうえ", "お』"}},
        BreakCase{"JaClosingParen", 0, "あいうえお）", 5, {"あいうえ", "お）"}},
        BreakCase{"JaSmallKana", 0, "あいうえきょ", 5, {"あいうえ", "きょ"}},
        BreakCase{"JaSmallTsu", 0, "あいうえかった", 5, {"あいうえ", "かった"}},
        BreakCase{"JaSmallKatakana", 0, "あいうえシャツ", 5, {"あいうえ", "シャツ"}},
        BreakCase{"JaLongVowel", 0, "あいうえカー", 5, {"あいうえ", "カー"}},
        BreakCase{"JaMarks", 0, "あいうえお！？", 5, {"あいうえ", "お！？"}},
        BreakCase{"JaHalfWidthMarks", 0, "あいうえお!?", 5, {"あいうえ", "お!?"}},
        BreakCase{"JaMiddleDot", 0, "あいうえお・か", 5, {"あいうえ", "お・か"}},
        // A character that may not end a line goes down with the one after it.
        BreakCase{"JaOpeningBracket", 0, "あいう「えお」", 4, {"あいう", "「えお」"}},
        BreakCase{"JaOpeningDoubleBracket", 0, "あいう『えお』", 4, {"あいう", "『えお』"}},
        BreakCase{"JaOpeningParen", 0, "あいう（えお）", 4, {"あいう", "（えお）"}},
        // Both at once: the closing bracket pulls the character before it, whose line may not
        // end with the opening bracket before that.
        BreakCase{"JaBothWays", 0, "あい「う」", 3, {"あい", "「う」"}},
        BreakCase{"JaPlain", 0, "あいうえおかきくけこ", 4, {"あいうえ", "おかきく", "けこ"}},
        BreakCase{"ZhFullStop", 2, "你好世界。再见", 4, {"你好世", "界。再见"}},
        BreakCase{"ZhComma", 2, "你好世界，再见", 4, {"你好世", "界，再见"}},
        BreakCase{"ZhQuotes", 2, "一二三“四五”", 4, {"一二三", "“四五”"}},
        BreakCase{"ZhHantMarks", 3, "歡迎來到貓咖啡館！", 8, {"歡迎來到貓咖啡", "館！"}},
        // Korean breaks between words, at spaces: "어" would fit the first line, but its word
        // moves down whole.
        BreakCase{"KoWords", 4, "고양이 카페에 어서 오세요", 7, {"고양이 카페에 ", "어서 오세요"}},
        // Only a word wider than the line is cut, and the cut starts no line with a full stop.
        BreakCase{"KoLongWord", 4, "가나다라마바사", 3, {"가나다", "라마바", "사"}},
        BreakCase{"KoFullStop", 4, "가나다라마.", 4.7f, {"가나다라", "마."}},
        BreakCase{"ForcedBreaks", 0, "あい\nう\n\nえ", 10, {"あい", "う", "", "え"}},
        BreakCase{"TrailingBreak", 0, "あ\n", 10, {"あ", ""}},
        BreakCase{"Unbounded", 0, "あいうえおかきくけこ。", 0, {"あいうえおかきくけこ。"}}),
    [](const testing::TestParamInfo<BreakCase>& param) { return std::string(param.param.name); });

int width_of(const char* text, int language = 1) {
    return layout_text(text, style(language), 0, 0)->width;
}

TEST(LineBreaks, LatinWordsStayWhole) {
    // "Welcome to the" fits, "Welcome to the café" does not.
    float box = float(width_of("Welcome to the")) + 4;
    auto layout = layout_text("Welcome to the café, dear guest", style(1), box, 0);
    auto lines = lines_of(*layout);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "Welcome to the ");
    EXPECT_TRUE(lines[1].starts_with("café,"));
    for (const auto& line : layout->lines) EXPECT_LE(line.width, box);
    EXPECT_TRUE(layout->fits);
}

TEST(LineBreaks, AWordWiderThanTheLineIsCutAndReportedAsNotFitting) {
    const std::string word = "Supercalifragilisticexpialidocious";
    float box = float(width_of("Supercali"));
    auto layout = layout_text("a " + word, style(1), box, 0);
    auto lines = lines_of(*layout);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "a ");
    std::string joined;
    for (size_t i = 1; i < lines.size(); ++i) joined += lines[i];
    EXPECT_EQ(joined, word);
    for (const auto& line : layout->lines) EXPECT_LE(line.width, box);
    EXPECT_FALSE(layout->fits);
}

TEST(LineBreaks, MixedJapaneseAndLatinKeepsTheWord) {
    // "coffee" straddles the end of the first line: it moves down whole.
    float box = float(width_of("今日はcof", 0));
    auto layout = layout_text("今日はcoffeeを飲む", style(0), box, 0);
    auto lines = lines_of(*layout);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "今日は");
    EXPECT_TRUE(lines[1].starts_with("coffee"));
}

TEST(LineBreaks, EmojiSequencesAreNeverSplit) {
    const char* family = "👨‍👩‍👧";
    auto layout = layout_text(std::string("ああああ") + family + "い", style(0), 5 * kEm, 0);
    auto lines = lines_of(*layout);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "ああああ");
    EXPECT_EQ(lines[1], std::string(family) + "い");
    // Even in a box narrower than one emoji.
    auto narrow = layout_text(std::string(family) + "🇯🇵", style(0), 4, 0);
    EXPECT_EQ(lines_of(*narrow), (std::vector<std::string>{family, "🇯🇵"}));
}

// Every line of a long mixed paragraph obeys the Japanese rules in both directions, at every
// width that has room for its longest unbreakable stretch (「にゃー is four em).
TEST(LineBreaks, NoLineStartsOrEndsWithAForbiddenCharacter) {
    const char* paragraph =
        "「いらっしゃいませ！」猫ちゃんたちが、ゆっくり（のんびり）とお出迎え。"
        "メニューは『本日のおすすめ』をどうぞ……ちょっとだけ、Coffee & Cake も。"
        "「にゃーん！」と鳴いたら、ごはんの時間です。ありがとうございました！？";
    for (float em = 4; em <= 14; em += 1) {
        auto layout = layout_text(paragraph, style(0), em * kEm, 0);
        EXPECT_TRUE(layout->fits) << em << " em";
        const std::u32string& text = layout->text;
        for (size_t n = 0; n < layout->lines.size(); ++n) {
            const auto& line = layout->lines[n];
            if (line.run_count == 0) continue;
            const auto& first_run = layout->runs[line.first_run];
            const auto& last_run = layout->runs[line.first_run + line.run_count - 1];
            char32_t first = text[size_t(layout->glyphs[first_run.first_glyph].first_char)];
            char32_t last = text[size_t(
                layout->glyphs[last_run.first_glyph + last_run.glyph_count - 1].first_char)];
            if (n > 0) {
                EXPECT_FALSE(engine::text_detail::no_line_start(first)) << em << " em";
            }
            if (n + 1 < layout->lines.size()) {
                EXPECT_FALSE(engine::text_detail::no_line_end(last)) << em << " em";
            }
            EXPECT_LE(line.width, em * kEm);
        }
    }
}

}  // namespace
