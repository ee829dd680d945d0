/*
 * Pins down the contents of the two label tables and how they are read. The tests cover
 * out-of-range labels and languages, which cells may be blank, the raw TSV files, labels with
 * numbers in them, fixed Japanese and English wording, and the length and brackets of story lines.
 * partly_filled and kGiven are the expectations to edit together with the data: a cell that gains
 * or loses its text must change in the first, and a listed wording in the second. Most lookups
 * pass the language explicitly; one test goes through DateManager::Word and restores it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

#include "engine/tsv.hpp"
#include "game/catalogue/Language1.hpp"
#include "game/catalogue/Language2.hpp"
#include "game/catalogue/LanguageTexts.hpp"
#include "game/state/DateManager.hpp"

namespace {

using whisk::DateManager;
using whisk::Language1;
using whisk::Language2;

// Bounds the language loops and sizes the fill arrays. If it grows, the five-value lists in
// partly_filled must grow too, since missing entries in an array initialiser become false, which
// here means blank.
constexpr int kLanguages = 5;

// Table 1 is Language1; any other number reads Language2.
std::string text(int table, int label, int word) {
    return table == 1 ? Language1::Gengo(label, word) : Language2::Gengo(label, word);
}

TEST(LanguageTables, LabelOutsideTheTableGivesTheMarker) {
    EXPECT_EQ(Language1::Gengo(126, 0), "null?126");
    // Language1 starts at 1, so 0 is already outside, while Language2 starts at 0 and its first
    // label outside is -1. The marker carries the number asked for, and Language2 adds a sentence
    // after it.
    EXPECT_EQ(Language1::Gengo(0, 1), "null?0");
    EXPECT_EQ(Language1::Gengo(-3, 1), "null?-3");
    EXPECT_EQ(Language2::Gengo(198, 1), "null?198Language2のGengoの部分の数字が追加されてない");
    EXPECT_EQ(Language2::Gengo(-1, 0), "null?-1Language2のGengoの部分の数字が追加されてない");
}

TEST(LanguageTables, LanguageIndexOutsideZeroToFourGivesNothing) {
    // The labels are valid here, so a bad language alone gives an empty text and not the "null?"
    // marker.
    for (int word : {-1, 5, 7, 1000}) {
        EXPECT_EQ(Language1::Gengo(1, word), "") << word;
        EXPECT_EQ(Language2::Gengo(25, word), "") << word;
    }
}

TEST(LanguageTables, GengoFollowsTheCurrentLanguage) {
    const int saved = DateManager::Word;
    DateManager::Word = 1;
    // An empty result has two causes in this test: label 13 is blank in English, whereas label 9
    // below has a text in every language and is empty only because 9 is no language.
    EXPECT_EQ(Language1::Gengo(13), "");
    EXPECT_EQ(Language2::Gengo(8), "You");
    DateManager::Word = 4;
    EXPECT_EQ(Language1::Gengo(13), "나머지");
    DateManager::Word = 9;
    EXPECT_EQ(Language1::Gengo(9), "");
    DateManager::Word = saved;
}

// Which languages each label is filled in: all five unless listed here.
struct Fill {
    int table;
    std::vector<int> labels;
    // Indexed by language: Japanese, English, simplified Chinese, traditional Chinese, Korean.
    // True means the cell must hold a text, false that it must be blank.
    std::array<bool, kLanguages> filled;
};

// Both ends are included: span(12, 19) gives eight labels. A last below first gives an empty list.
std::vector<int> span(int first, int last) {
    std::vector<int> out;
    for (int n = first; n <= last; ++n) out.push_back(n);
    return out;
}

// Appends the parts in the order given, which lets single labels and spans stand side by side in
// one entry.
std::vector<int> joined(std::initializer_list<std::vector<int>> parts) {
    std::vector<int> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

const std::vector<Fill>& partly_filled() {
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid. A label that is blank in all five languages still has its row in the file, and so has
    // to be listed here.
    static const std::vector<Fill> fills = {
        {1, joined({{114}, span(118, 125)}), {false, false, false, false, false}},
        {1, {13, 49}, {true, false, true, true, true}},
        {1, {27, 28, 35, 56}, {true, false, false, false, false}},
        {1, {36}, {true, true, false, false, false}},
        {2,
         joined({{0},
                 span(12, 19),
                 {24, 32, 39, 61},
                 span(76, 80),
                 {97, 98},
                 span(102, 105),
                 {109, 110},
                 span(116, 118),
                 span(132, 135),
                 span(169, 177)}),
         {false, false, false, false, false}},
        {2, {1}, {true, true, false, false, false}},
        {2, {131}, {true, false, false, false, false}},
    };
    return fills;
}

// The first entry with the right table and label wins, so a label should stand in one entry only.
// Label 36 of table 1 is found in the fourth entry and gives text in Japanese and English only;
// label 37 is in none and must be filled in all five.
std::array<bool, kLanguages> expected_fill(int table, int label) {
    for (const auto& f : partly_filled()) {
        if (f.table != table) continue;
        for (int n : f.labels) {
            if (n == label) return f.filled;
        }
    }
    return {true, true, true, true, true};
}

TEST(LanguageTables, EveryLabelIsFilledExactlyWhereItShouldBe) {
    for (int table : {1, 2}) {
        const auto& t = table == 1 ? Language1::Table() : Language2::Table();
        for (int n = t.first(); n <= t.last(); ++n) {
            const auto filled = expected_fill(table, n);
            for (int w = 0; w < kLanguages; ++w) {
                // Fails in both directions: for a missing text, and for a text in a cell that is
                // listed as blank.
                EXPECT_EQ(!text(table, n, w).empty(), filled[w])
                    << "Language" << table << " " << n << " in " << whisk::kLanguageColumns[w];
            }
        }
    }
    EXPECT_EQ(Language1::Gengo(13, 0), "あと");
    EXPECT_EQ(Language1::Gengo(49, 0), "のこり");
    // Labels 13 and 49 differ in Japanese but share one wording in each of the other filled
    // languages.
    for (int n : {13, 49}) {
        EXPECT_EQ(Language1::Gengo(n, 2), "剩余的");
        EXPECT_EQ(Language1::Gengo(n, 3), "剩餘的");
        EXPECT_EQ(Language1::Gengo(n, 4), "나머지");
    }
    EXPECT_EQ(Language1::Gengo(36, 1), "$");
    // Japanese has the full-width question mark and English the ASCII one; they are different
    // characters and must not be swapped.
    EXPECT_EQ(Language2::Gengo(1, 0), "？");
    EXPECT_EQ(Language2::Gengo(1, 1), "?");
}

TEST(LanguageTables, FilesHoldEachLabelOnceAndNothingElse) {
    struct File {
        const char* path;
        int first, last;
    };
    // Reads the embedded files directly, without Language1 and Language2, so the ranges are
    // written out again and must be kept in step with the tables.
    for (const File& f : {File{"data/language1.tsv", 1, 125}, File{"data/language2.tsv", 0, 197}}) {
        const auto tsv = engine::Tsv::embedded(f.path);
        std::vector<std::string> columns = {"label"};
        // The header must be "label" followed by the language columns in exactly the order of
        // kLanguageColumns.
        columns.insert(columns.end(), whisk::kLanguageColumns.begin(),
                       whisk::kLanguageColumns.end());
        EXPECT_EQ(tsv.columns(), columns) << f.path;
        std::set<int> seen;
        for (size_t r = 0; r < tsv.rows(); ++r) {
            const int n = std::stoi(tsv.cell(r, "label"));
            EXPECT_TRUE(n >= f.first && n <= f.last) << f.path << " label " << n;
            EXPECT_TRUE(seen.insert(n).second) << f.path << " label " << n << " twice";
        }
        // With range and duplicates checked above, the right count proves there is no gap: 125 - 1
        // + 1 = 125 labels in the first file and 197 - 0 + 1 = 198 in the second.
        EXPECT_EQ(seen.size(), static_cast<size_t>(f.last - f.first + 1)) << f.path;
    }
}

// Labels 105 and 107 share a wording with 40 and 60 in it, and 106 and 108 share one with 2 and 3.
// The comparisons are exact, down to the spaces on both sides of the English line break.
TEST(LanguageTables, ComposedLabelsCarryTheirNumbers) {
    EXPECT_EQ(Language1::Gengo(105, 0),
              "レシピコンプ率40%以上で出現します。\n（キッチンの調理するから確認できます。）");
    EXPECT_EQ(Language1::Gengo(106, 0),
              "料理平均レベル　星2つ以上で出現します。\n（キッチンの調理するから確認できます。）");
    EXPECT_EQ(Language1::Gengo(107, 0),
              "レシピコンプ率60%以上で出現します。\n（キッチンの調理するから確認できます。）");
    EXPECT_EQ(Language1::Gengo(108, 0),
              "料理平均レベル　星3つ以上で出現します。\n（キッチンの調理するから確認できます。）");
    EXPECT_EQ(Language1::Gengo(105, 1),
              "Recipe comp rate40%Or more. \n (I'm eye-catching because I cook.)");
    EXPECT_EQ(Language1::Gengo(106, 1),
              "Cooking average level☆2%Or more. \n (I'm eye-catching because I cook.)");
    EXPECT_EQ(Language1::Gengo(108, 1),
              "Cooking average level☆3%Or more. \n (I'm eye-catching because I cook.)");
    struct Number {
        int table, label;
        const char* number;
    };
    for (const Number& c : {Number{1, 105, "40"}, Number{1, 106, "2"}, Number{1, 107, "60"},
                            Number{1, 108, "3"}, Number{2, 113, "50"}}) {
        for (int w = 0; w < kLanguages; ++w) {
            // The other languages are not compared word for word; it is enough that the number
            // occurs somewhere in the text.
            EXPECT_NE(text(c.table, c.label, w).find(c.number), std::string::npos)
                << "Language" << c.table << " " << c.label << " in " << w;
        }
    }
    // No marker is left unfilled anywhere.
    for (int w = 0; w < kLanguages; ++w) {
        // Goes through both tables, so an opening brace left in any label fails, not just in those
        // listed above.
        for (const auto& [name, t] : whisk::language_texts(w)) {
            EXPECT_EQ(t.find('{'), std::string::npos) << name << " in " << w;
        }
    }
}

// Japanese and English texts that are the game's own, word for word (nullptr: not given).
struct Given {
    int table, label;
    const char* ja;
    // An empty string and nullptr differ: "" demands a blank English cell, as for label 13, while
    // nullptr skips the English check, as for label 34.
    const char* en;
};
// Not each label is listed; label 5 of table 1, for example, is left to the fill test. An entry
// with "" must agree with partly_filled, or one of the two tests fails.
const Given kGiven[] = {
    {1, 1, "スタート", "Start"},
    {1, 2, "とじる", "Close"},
    {1, 3, "セーブデータ―を消去する", "Erase the saved data"},
    {1, 4, "Vorlindeのゲーム", "Vorlinde Games"},
    {1, 6, "Cregit\n\nVorlinde", "Cregit\n\nVorlinde"},
    {1, 8, "いいえ", "No"},
    {1, 9, "はい", "Yes"},
    {1, 10, "利益：", "Profit"},
    {1, 11, "調理時間：", "Cooking time"},
    {1, 12, "レベル：", "Level"},
    {1, 13, "あと", ""},
    {1, 14, "個でレベルアップ", "Required to level up."},
    {1, 15, "平均レベル：", "Average level"},
    {1, 16, "レシピコンプ率：", "Recipe Comp Rate"},
    {1, 17, "円", "$"},
    {1, 18, "Level Max", "Level Max"},
    {1, 19, "次のレベルまであと", "Next level"},
    {1, 20, "個", "quantity"},
    {1, 21, "時間", "h"},
    {1, 22, "分", "m"},
    {1, 23, "秒", "s"},
    {1, 24, "レシピ", "Recipe"},
    {1, 25, "調理を開始しますか？", "Do you want to start cooking?"},
    {1, 29, "この器具の料理は完成しています。\n回収してからでないと新しく作ることが出来ません。",
     "This cookware dish is finished. Collect it and then make a new dish."},
    {1, 30, "開発する", "Develop"},
    {1, 31, "ヒントを見る", "See the tips"},
    {1, 32, "材料を選ぶ", "Selecting Materials"},
    {1, 33, "獲得したよ！", "We got it."},
    {1, 34, "留守のあいだに", nullptr},
    {1, 35, "売り上げたよ！", ""},
    {1, 36, "円", "$"},
    {1, 37, "CafeP", "CafeP"},
    {1, 38, "お店レベルアップ", "Shop Level Up"},
    {1, 39, "体力", "HP"},
    {1, 40, "調理器具屋", "Cookware store"},
    {1, 41, "本　屋", "Bookstore"},
    {1, 43, "店を出る", "Close"},
    {1, 44, "価格", "Price"},
    {1, 45, "購入しますか？", "Would you like to buy?"},
    {1, 46, "お金が足りません。", "There is not enough money."},
    {1, 47, "売り切れ", "Sold out"},
    {1, 48, "やめる", "Stop"},
    {1, 49, "のこり", ""},
    {1, 50, "回", "Times"},
    {1, 51, "やめると次に会えるまでまた時間がかかりますがよいですか？",
     "If I stop, it will take me a while to see you again, is that OK?"},
    {1, 52, "新しい猫が仲間になりました", "We have a new cat in our midst!"},
    {1, 53, "カードオープンボーナス", "Card Open Bonus"},
    {1, 54, "メモ", "Memo"},
    {1, 56, "所持数：", ""},
    {1, 57, "作る", "create"},
    {1, 58, "をすでに調理中です。\nキャンセルしますか？", "Cooking. Shall I cancel?"},
    {1, 59, "カフェ", "Cafe"},
    {1, 60, "キッチン", "Kitchen"},
    {1, 61, "マップ", "Map"},
    {1, 62, "休憩部屋", "Break room"},
    {1, 63, "クレジット", "Credit"},
    {1, 64, "遊べる猫がいない", "I don't have a cat to play with."},
    {1, 65, "料理が違う", "The food is different."},
    {1, 66, "遅いよ！", "It's slow."},
    {1, 67, "売り切れ…", "Sold out."},
    {1, 68, "猫レベルアップ", "Cat Level Up"},
    {1, 69, "新しい食材", "New Ingredients"},
    {1, 70, "を獲得！", "Acquired!"},
    {1, 72, "を購入しますか？", "Would you like to buy?"},
    {1, 73, "の猫におすすめ", "Recommended for cats."},
    {1, 75, "名前：", "Name："},
    {1, 76, "次のごはんまであと", "Time needed for the next meal."},
    {1, 77, "ごはんをあげる", "Feed"},
    {1, 78, "お店に出す", "I'll put it in the shop."},
    {1, 79, "猫部屋に戻す", "Put it back in the cat room."},
    {1, 80, "　　どのご飯をあげますか？", "　　Which rice would you like to give them?"},
    {1, 81, "ヘルプ", "Help"},
    {1, 82,
     "本棚がいっぱいで、\nこれ以上本が買えません。\nレシピを開発して\n本棚をあけてください。",
     "My bookshelves are full and I can't buy any more books. Please develop a recipe and open up "
     "your bookshelves."},
    {1, 83, "一度に作れる個数が増えます。",
     "The number of pieces you can make at a time will increase."},
    {1, 84, "入荷！", "It's in!"},
    {1, 85, "配膳台　[フード用]", "Serving table [for food]"},
    {1, 86, "配膳台　[ドリンク用]", "Serving table [for drinks]"},
    {1, 87, "フードを置ける配膳台です。", "This is a serving table where food can be placed."},
    {1, 88, "ドリンクを置ける配膳台です。", "This is a serving table where drinks can be placed."},
    {1, 89, "残り時間", "Time remaining"},
    {1, 90, "バイト可能まで", "Time to start part-time work"},
    {1, 91, "バイトを頼む", "I'm gonna need a part-time job."},
    {1, 92,
     "動画広告を見るとお手伝いしてくれます。\nお手伝いを頼みますか？\n（お手伝い中に料理を配るとカ"
     "フェポイントが多めにもらえます。）",
     "You can help us with our video ads. Would you like some help? (If you hand out food while "
     "helping out, you get more cafe points.)"},
    {1, 93, "動画広告を見ると料理がすぐに完成します。\n料理を完成させますか？",
     "The video ad will help you complete the dish quickly. Do you want to complete the dish?"},
    {1, 94, "調理している料理がありません。", "There is no food being cooked."},
    {1, 95, "スタート", nullptr},
    {1, 96, "Vorlindeのゲーム", "Vorlinde games"},
    {1, 97, "すぐに完成", "It's ready to go."},
    {1, 98, "今だけ動画広告を見ると\nのこり回数が増えます。\nのこり回数を増やしますか？",
     "Would you like to increase the number of hits for video ads? Would you like to increase your "
     "lump count?"},
    {1, 99, "もしよろしければレビューを\nお願いします!",
     "If you would like to review it, please do so!"},
    {1, 100, "いいよ！", "All right!"},
    {1, 101, "…また今度", "Another time."},
    {1, 102, "今後表示しない", "I won't show you this in the future."},
    {1, 103, "遊んで頂きありがとうございます！！", "Thank you for playing."},
    {1, 104, "★５をもらえると制作者が飛び跳ねて喜んで\nリリーススピードがあがるって噂にゃ？！",
     "I would be happy to get a ★5."},
    {1, 109, "レビューする", "Review."},
    {1, 110, "広告の再生に失敗しました。", "The ad was not in stock."},
    {1, 113, "お問い合わせ", "Contact Us"},
    {1, 115, "開発する", "Develop"},
    {1, 116, "調理する", "Cook"},
    {1, 117, "ダウンロード", "Download"},
    {2, 1, "？", "?"},
    {2, 2, "すずね", "Girl"},
    {2, 3, "本屋", "Bookstore"},
    {2, 4, "インテリア", "Interior shop"},
    {2, 5, "電気屋", "Electrician"},
    {2, 6, "？", "？"},
    {2, 7, "猫", "Cat"},
    {2, 8, "あなた", "You"},
    {2, 9, "説明", "Description."},
    {2, 10, "オーナー", "Owner"},
    {2, 11, "子猫", "Kitten"},
    {2, 25, "「シェフ！　探しましたよ！」", "Chef! We've been looking for you!"},
    {2, 62, "「にゃーん！」", "miaow"},
    {2, 143,
     "「猫ちゃんがみんな休憩部屋に行ってしまいました。\nこのままではカフェをオープンできません。\n"
     "休憩部屋をのぞいてみましょう」",
     "All the cats have moved to the break room. We can't open the shop as it is. Let's go to the "
     "break room."},
    {2, 144,
     "「料理がなくなっちゃいました。\nこのままではカフェをオープンできません。\n『キッチン』で作っ"
     "てくださいね」",
     "The food is gone. Please go to the 'Kitchen' and cook."},
    {2, 147, "「このレシピ本の料理はすべて作り終え必要ないので、片づけておきますね」",
     "I've finished making all the dishes in this recipe book. I don't need it anymore, so I'll "
     "put it away."},
    {2, 150,
     "「この料理はまだ調理中ですね。\nキッチンで完成していれば、回収して配ることが出来るようになり"
     "ますよ」",
     "This dish is still cooking. Go to the kitchen to see if it's finished."},
    {2, 168, "～おわり～", "～ END ～"},
    {2, 178, "「これは以前開発したことがある料理ですね」", "This is a dish I've developed before."},
    {2, 179, "「うーーん。失敗しちゃいました……」", "You have failed."},
    {2, 180, "「おいしそうな料理が完成しましたよ！」",
     "We've got a yummy looking dish ready to go!"},
    {2, 182, "「お腹がいっぱいみたいです。もうちょっと時間がたってからあげてみましょう」",
     "I think I'm full. Let's give them a little more time."},
    {2, 183, "「体力がないみたいです。ご飯をあげてみましょう」",
     "He doesn't seem to have much energy. Let's feed him."},
    {2, 184, "「お店にいる状態のときにごはんはあげられません。一度休憩部屋に戻しましょう」",
     "You cannot feed your cat when you are in the shop. Let's put them back in the break room."},
    {2, 185, "「お店に出せる猫ちゃんは４匹までです。まずはどのこか休憩部屋に戻しましょう」",
     "You are limited to four cats allowed in the shop. Let's move to the break room to see which "
     "cats are available."},
    {2, 186, "「この猫ちゃんの体力はいっぱいなので、今はご飯は必要ないみたいですよ」",
     "This cat doesn't seem to need food at the moment."},
    {2, 187, "「いらっしゃい……\n立ち読みはお断りだよ」", "Welcome."},
    {2, 188, "「……まいどあり」", "Thank you very much."},
    {2, 190, "「いらっしゃいませ～～！\nご自由にご覧くださいませ」", "Welcome."},
    {2, 191, "「ありがとうございました～～」", "Thank you very much."},
    {2, 193, "「いらっしゃい！いらっしゃい！」", "Welcome."},
    {2, 194, "「ありがとうございました！！」", "Thank you very much."},
    {2, 196, "「あらら、猫ちゃんがいっちゃいました。\nまたそのうち来るかもしれませんね」",
     "The cat has gone."},
    {2, 197, "「新しい猫ちゃんが仲間になりましたよ！」", "We've got a new cat in the house."},
};

TEST(LanguageTables, GivenTextsStandAsTheyAre) {
    for (const Given& g : kGiven) {
        EXPECT_EQ(text(g.table, g.label, 0), g.ja) << "Language" << g.table << " " << g.label;
        if (g.en) {
            EXPECT_EQ(text(g.table, g.label, 1), g.en) << "Language" << g.table << " " << g.label;
        }
    }
    // Some labels read the same in other languages too, such as "Level Max" in Korean.
    EXPECT_EQ(Language1::Gengo(18, 4), "Level Max");
    EXPECT_EQ(Language1::Gengo(37, 3), "CafeP");
    EXPECT_EQ(Language1::Gengo(6, 2), "Cregit\n\nVorlinde");
}

// Narration has no speaker and stands without brackets; every other story line is spoken.
bool narration(int label) {
    // Label 168, "～おわり～", is one of these. A new unspoken line has to be added here, or the
    // bracket test will reject it.
    return label == 115 || (label >= 165 && label <= 168);
}

// Characters shown, line breaks aside.
size_t characters(const std::string& s) {
    size_t n = 0;
    // In UTF-8 the bytes after the first of a character have the form 10xxxxxx; leaving them out
    // counts characters instead of bytes. "「にゃーん！」" is 21 bytes and counts as 7.
    for (unsigned char c : s) n += (c & 0xC0) != 0x80 && c != '\n';
    return n;
}

TEST(LanguageTables, SpokenJapaneseLinesStandInBrackets) {
    // The story lines start at 20; the labels before it are names and headings or blanks. Blank
    // labels after 20 are skipped, since they have no brackets to check.
    for (int n = 20; n <= Language2::Last; ++n) {
        const std::string ja = Language2::Gengo(n, 0);
        if (ja.empty() || narration(n)) continue;
        // Both brackets must be on the same label, so a speech cannot open in one label and close
        // in the next. Only Japanese is held to this; the English lines carry no such brackets.
        EXPECT_TRUE(ja.starts_with("「") && ja.ends_with("」")) << "Language2 " << n << ": " << ja;
    }
}

TEST(LanguageTables, StoryLinesFitTheDialogueBoard) {
    for (int n = 20; n <= Language2::Last; ++n) {
        const std::string ja = Language2::Gengo(n, 0);
        const std::string en = Language2::Gengo(n, 1);
        // Line breaks are not counted here, because the check on breaks below limits them
        // separately. English may have twice as many characters as Japanese, and a blank line
        // passes with 0.
        EXPECT_LE(characters(ja), 60u) << "Language2 " << n;
        EXPECT_LE(characters(en), 120u) << "Language2 " << n;
        for (int w = 0; w < kLanguages; ++w) {
            const std::string t = Language2::Gengo(n, w);
            // Two breaks make three lines at most. This holds for all five languages, whereas the
            // length limits cover Japanese and English only.
            EXPECT_LE(std::count(t.begin(), t.end(), '\n'), 2) << "Language2 " << n << " in " << w;
        }
    }
}

TEST(LanguageTexts, ListsEveryLabelOfBothTables) {
    const auto english = whisk::language_texts(1);
    // 125 labels of Language1 and 198 of Language2 make 323. It is an ASSERT because the lines
    // below index into the list and would read past the end of a shorter one.
    ASSERT_EQ(english.size(), 125u + 198u);
    EXPECT_EQ(english.front(), (std::pair<std::string, std::string>{"Language1 1", "Start"}));
    // Language1 fills positions 0 to 124, so position 125 is the first row of Language2. That
    // label is blank and is listed all the same.
    EXPECT_EQ(english[125], (std::pair<std::string, std::string>{"Language2 0", ""}));
    EXPECT_EQ(english.back().first, "Language2 197");
}

TEST(LanguageTexts, LooksUpOneRow) {
    EXPECT_EQ(whisk::language_lookup("Language1", 17, 1), "$");
    EXPECT_EQ(whisk::language_lookup("Language2", 25, 0), "「シェフ！　探しましたよ！」");
    // A blank row is still a row and gives "", while an unknown table name gives nullopt, so a
    // caller can tell the two apart.
    EXPECT_EQ(whisk::language_lookup("Language2", 0, 0), "");
    // Outside a table, what the game shows there.
    EXPECT_EQ(whisk::language_lookup("Language1", 126, 0), "null?126");
    EXPECT_EQ(whisk::language_lookup("Language1", 0, 1), "null?0");
    EXPECT_EQ(whisk::language_lookup("Language2", 198, 0),
              "null?198Language2のGengoの部分の数字が追加されてない");
    EXPECT_EQ(whisk::language_lookup("Language3", 1, 0), std::nullopt);
}

}  // namespace
