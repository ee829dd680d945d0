/*
 * Checks the translated texts of the catalogue: how they are looked up, that they are complete,
 * and that they agree with the recipes, the glossary and the fonts. DateLoad's text getters read
 * the language from the global DateManager::Word, so the tests that use them run in a fixture that
 * restores it; the others pass the language as an argument. Hints are checked from both sides:
 * outside Japanese the expected string is built from a recipe, while in Japanese the recipe is
 * recovered from the hint's coloured pieces.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "engine/log.hpp"
#include "engine/tsv.hpp"
#include "game/catalogue/CatalogueTexts.hpp"
#include "game/catalogue/DateLoad.hpp"
#include "game/state/DateManager.hpp"
#include "support/glyphs.hpp"

namespace {

using whisk::catalogue_text;
using whisk::CatalogueTable;
using whisk::DateLoad;
using whisk::DateManager;

// Languages are numbered 0 to 4: Japanese, English, Simplified Chinese, Traditional Chinese,
// Korean. The glossary test's column array depends on this order.
constexpr int kLanguages = 5;

// Word is global, so a test that changed it would set the language for later ones. saved_ takes
// its value when the fixture object is built, before the test body, and TearDown puts it back even
// after a failed assertion.
class CatalogueTexts : public testing::Test {
  protected:
    void TearDown() override { DateManager::Word = saved_; }
    int saved_ = DateManager::Word;
};

TEST_F(CatalogueTexts, LookupsFollowTheLanguage) {
    DateManager::Word = 0;
    EXPECT_EQ(DateLoad::Cat_Name(4), "クロ");
    EXPECT_EQ(DateLoad::Cat_Name(6), "ぐれい");
    EXPECT_EQ(DateLoad::Cat_Seikaku(0),
              "警戒心が強く大人しい猫。\nでも一度心を許すと甘えん坊になる。");
    EXPECT_EQ(DateLoad::Kigu_Setumei(7), "冷やしたり、固めたりすするのに便利。");
    EXPECT_EQ(DateLoad::Zairyou_Setumei_Name(1), "牛から撮れた、カルシウムたっぷりの飲みもの。");
    EXPECT_EQ(DateLoad::Recipe_Book_Name(2), "冷蔵庫レシピ集　その１");
    EXPECT_EQ(DateLoad::Recipe_Setumei(10), "鍋で作れるレシピ集。　その２");
    EXPECT_EQ(DateLoad::Recipe_Book_Image_Name(0), "オーナーの残した\nレシピ");
    EXPECT_EQ(DateLoad::Interior_deskSet_Setumei(2), "ベーシックな机と椅子のお得なセット");
    DateManager::Word = 1;
    EXPECT_EQ(DateLoad::Cat_Name(4), "Luna");
    EXPECT_EQ(DateLoad::Cat_Name(6), "Luna");
    EXPECT_EQ(DateLoad::Cat_Gohan(4), "Finest Rice");
    EXPECT_EQ(DateLoad::Kigu_Setumei(3), "What boil water.");
    EXPECT_EQ(DateLoad::Ryouri_Name(47), "Hmburger");
    EXPECT_EQ(DateLoad::Ryouri_Name(43), "Hamburger");
    EXPECT_EQ(DateLoad::Zairyou_Name(12), "Demi-glace sauce");
    EXPECT_EQ(DateLoad::Recipe_Setumei(8), "Cutting Board Set Recipe");
    EXPECT_EQ(DateLoad::Recipe_Book_Image_Name(0), "Recipe left \nby the owner");
    EXPECT_EQ(DateLoad::Recipe_Book_Image_Name(8), "Cutting Board\nSet Recipe");
    EXPECT_EQ(DateLoad::Interior_deskSet(1), "Desk and chair set");
    DateManager::Word = 3;
    EXPECT_EQ(DateLoad::Cat_Name(0), "Bella");
}

// A row or language out of range gives an empty string, while a table name that does not exist
// gives nullopt, so a caller of catalogue_lookup can tell the two apart. Cats are numbered 0 to 9,
// so 10 and -1 both just miss.
TEST_F(CatalogueTexts, RowsAndLanguagesOutsideTheTablesGiveNothing) {
    DateManager::Word = 7;
    EXPECT_EQ(DateLoad::Cat_Name(0), "");
    EXPECT_EQ(DateLoad::Ryouri_Name(0), "");
    EXPECT_EQ(DateLoad::Recipe_Hinto(1), "");
    DateManager::Word = -1;
    EXPECT_EQ(DateLoad::Kigu_Name(0), "");
    DateManager::Word = 1;
    EXPECT_EQ(DateLoad::Cat_Name(10), "");
    EXPECT_EQ(DateLoad::Cat_Name(-1), "");
    EXPECT_EQ(DateLoad::Kigu_Name(8), "");
    EXPECT_EQ(DateLoad::Ryouri_Name(52), "");
    EXPECT_EQ(DateLoad::Interior_deskSet(3), "");
    EXPECT_EQ(DateLoad::Recipe_Book_Name(11), "");
    EXPECT_EQ(whisk::catalogue_lookup("Ryouri_Name", 47, 1), "Hmburger");
    EXPECT_EQ(whisk::catalogue_lookup("Zairyou_Setumei_Name", 29, 0), "");
    EXPECT_EQ(whisk::catalogue_lookup("Ryouri_Name", 0, 5), "");
    EXPECT_EQ(whisk::catalogue_lookup("Ryouri", 0, 0), std::nullopt);
    EXPECT_TRUE(whisk::catalogue_texts(5).empty());
}

TEST(CatalogueTextTables, NoRequiredTextIsEmptyInAnyLanguage) {
    for (int word = 0; word < kLanguages; ++word) {
        auto texts = whisk::catalogue_texts(word);
        ASSERT_FALSE(texts.empty());
        EXPECT_EQ(texts.front().first, "Cat_Name 0");
        EXPECT_EQ(texts.back().first, "Recipe_Hinto 51");
        for (const auto& [key, text] : texts) EXPECT_FALSE(text.empty()) << key << " in " << word;
    }
}

// The row column guards against a line lost or added in a translator's edit.
TEST(CatalogueTextTables, FilesHoldOneNumberedRowPerEntry) {
    // Takes out the lines left by earlier tests, so that the check at the end sees just what this
    // test's loading logged.
    engine::take_log_lines();
    std::map<std::string, int> rows;
    // Keys have the form table name, space, row, as in Cat_Name 0, so the part before the space
    // groups them and each count is the number of rows in that table.
    for (const auto& [key, text] : whisk::catalogue_texts(0)) ++rows[key.substr(0, key.find(' '))];
    for (const auto& [table, count] : rows) {
        // Table names become lower-case file names: Cat_Name is looked for in
        // data/catalogue_cat_name.tsv. The lambda takes unsigned char because std::tolower is
        // undefined for most negative values.
        std::string path = "data/catalogue_" + table + ".tsv";
        std::transform(path.begin(), path.end(), path.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        auto tsv = engine::Tsv::embedded(path);
        EXPECT_EQ(tsv.columns(),
                  (std::vector<std::string>{"row", "ja", "en", "zh-Hans", "zh-Hant", "ko"}))
            << path;
        ASSERT_EQ(tsv.rows(), static_cast<size_t>(count)) << path;
        for (int row = 0; row < count; ++row)
            EXPECT_EQ(tsv.cell(row, "row"), std::to_string(row)) << path;
    }
    EXPECT_EQ(engine::take_log_lines(), std::vector<std::string>{});
}

TEST(CatalogueTextTables, SharedNamesAndTitles) {
    for (int word = 0; word < kLanguages; ++word) {
        EXPECT_EQ(catalogue_text(CatalogueTable::Kigu_Name, 5, word),
                  catalogue_text(CatalogueTable::Kigu_Name, 6, word));
        EXPECT_EQ(catalogue_text(CatalogueTable::Kigu_Setumei, 5, word),
                  catalogue_text(CatalogueTable::Kigu_Setumei, 6, word));
        // The three desk sets are sold at different prices under one name and description, so a
        // text edit has to touch all three rows.
        for (int set = 1; set < 3; ++set) {
            EXPECT_EQ(catalogue_text(CatalogueTable::Interior_deskSet, set, word),
                      catalogue_text(CatalogueTable::Interior_deskSet, 0, word));
            EXPECT_EQ(catalogue_text(CatalogueTable::Interior_deskSet_Setumei, set, word),
                      catalogue_text(CatalogueTable::Interior_deskSet_Setumei, 0, word));
        }
        // The two books of one equipment share their shelf label.
        for (auto [a, b] : {std::pair{2, 3}, {4, 5}, {6, 7}, {9, 10}}) {
            EXPECT_EQ(catalogue_text(CatalogueTable::Recipe_Book_Image_Name, a, word),
                      catalogue_text(CatalogueTable::Recipe_Book_Image_Name, b, word));
        }
    }
    for (int word = 2; word < kLanguages; ++word) {
        for (int cat = 0; cat < 10; ++cat) {
            EXPECT_EQ(catalogue_text(CatalogueTable::Cat_Name, cat, word),
                      catalogue_text(CatalogueTable::Cat_Name, cat, 1));
        }
    }
    // Japanese is left out because its book descriptions may differ from the titles; in the other
    // languages the two tables must be changed together.
    for (int word = 1; word < kLanguages; ++word) {
        for (int book = 0; book < 11; ++book) {
            EXPECT_EQ(catalogue_text(CatalogueTable::Recipe_Setumei, book, word),
                      catalogue_text(CatalogueTable::Recipe_Book_Name, book, word));
        }
    }
}

// Stored without the leading hash sign, so the same string serves to build a tag and to compare
// with the six digits that the riddle test's regex captures.
constexpr const char* kIngredientColour = "dc143c";
constexpr const char* kEquipmentColour = "4682b4";

std::string tagged(const char* colour, const std::string& text) {
    return std::string("<color=#") + colour + ">" + text + "</color>";
}

TEST(RecipeHints, GivenRowsAndTheKnownDish) {
    for (int word = 0; word < kLanguages; ++word) {
        EXPECT_EQ(catalogue_text(CatalogueTable::Recipe_Hinto, 0, word), "なし");
    }
    EXPECT_EQ(catalogue_text(CatalogueTable::Recipe_Hinto, 1, 0),
              "<color=#dc143c>ほろ苦い豆</color>と<color=#dc143c>カルシウムたっぷりの飲みもの</"
              "color>を<color=#4682b4>珈琲メーカー</color>に入れたら出来上がり。");
    EXPECT_EQ(catalogue_text(CatalogueTable::Recipe_Hinto, 1, 1),
              "<color=#dc143c>Coffee Beans</color>＋<color=#dc143c>Milk</color>＋<color=#4682b4>"
              "Coffee Maker</color>");
    EXPECT_EQ(catalogue_text(CatalogueTable::Recipe_Hinto, 45, 0),
              "<color=#dc143c>海の幸</color>を<color=#4682b4>包丁</color>でさばいてお皿に盛り合わせ"
              "たら出来上がり。");
    EXPECT_EQ(catalogue_text(CatalogueTable::Recipe_Hinto, 45, 1),
              "<color=#dc143c>Seafood</color>を<color=#4682b4>Cutting Board Set</color>");
    EXPECT_EQ(catalogue_text(CatalogueTable::Recipe_Hinto, 33, 1),
              "<color=#dc143c>Flour</color>＋<color=#dc143c>Egg</color>＋<color=#dc143c>Tomato</"
              "color>＋<color=#dc143c>Cheese</color><color=#4682b4>Oven</color>");
}

// Outside Japanese a hint lists the recipe's names as the ingredient and equipment lists show them.
TEST(RecipeHints, ListTheRecipesNamesOutsideJapanese) {
    for (int word = 1; word < kLanguages; ++word) {
        for (int dish = 1; dish < 52; ++dish) {
            if (dish == 45 && word == 1) continue;  // given as it stands
            auto recipe = DateLoad::Recipe_All[dish];
            std::vector<std::string> parts;
            // Element 0 is the equipment code, so ingredients start at 1. They come first in the
            // hint, in recipe order, and the equipment is added last.
            for (size_t i = 1; i < recipe.size(); ++i) {
                parts.push_back(
                    tagged(kIngredientColour,
                           catalogue_text(CatalogueTable::Zairyou_Name, recipe[i], word)));
            }
            if (dish != 25) {  // the cream stew's hint leaves out the pot
                parts.push_back(tagged(kEquipmentColour, catalogue_text(CatalogueTable::Kigu_Name,
                                                                        recipe[0] - 100, word)));
            }
            std::string expected;
            // For the pizza, dish 33, parts holds four ingredients and the oven. Pluses go before
            // indexes 1 to 3; at index 4, i + 1 equals the size and none is added, so Oven
            // directly follows Cheese.
            for (size_t i = 0; i < parts.size(); ++i) {
                // The pizza's hint joins its last two parts without a plus.
                if (i > 0 && !(dish == 33 && i + 1 == parts.size())) expected += "＋";
                expected += parts[i];
            }
            EXPECT_EQ(catalogue_text(CatalogueTable::Recipe_Hinto, dish, word), expected)
                << "dish " << dish << " in " << word;
        }
    }
}

// A Japanese hint is a riddle: each ingredient by a piece of its description, the equipment by
// name.
TEST(RecipeHints, JapaneseRiddlesNameTheRecipesParts) {
    // The lazy .*? ends each match at the nearest closing tag; a greedy one would swallow the text
    // between two tags. The regex is a named object because the iterators below keep a pointer to
    // it.
    const std::regex tag("<color=#([0-9a-f]{6})>(.*?)</color>");
    for (int dish = 1; dish < 52; ++dish) {
        const std::string& hint = catalogue_text(CatalogueTable::Recipe_Hinto, dish, 0);
        std::vector<std::string> ingredients, equipment;
        // Group 1 is the colour and group 2 the text. A piece that is not in the ingredient colour
        // is filed as equipment, so a mistyped colour fails the equipment comparison below.
        for (std::sregex_iterator it(hint.begin(), hint.end(), tag), end; it != end; ++it) {
            ((*it)[1] == kIngredientColour ? ingredients : equipment).push_back((*it)[2]);
        }
        auto recipe = DateLoad::Recipe_All[dish];
        std::string kigu =
            dish == 45 ? "包丁" : catalogue_text(CatalogueTable::Kigu_Name, recipe[0] - 100, 0);
        EXPECT_EQ(equipment, std::vector<std::string>{kigu}) << "dish " << dish;
        std::vector<int> named;
        for (const auto& riddle : ingredients) {
            // Finds the ingredient whose description contains the riddle. The hint for dish 1
            // speaks of カルシウムたっぷりの飲みもの, which is part of the description of ingredient 1, so 1 is
            // recorded.
            std::vector<int> described;
            for (int zairyou = 0; zairyou < 29; ++zairyou) {
                const std::string& setumei =
                    catalogue_text(CatalogueTable::Zairyou_Setumei_Name, zairyou, 0);
                if (setumei.find(riddle) != std::string::npos) described.push_back(zairyou);
            }
            // With no hit described[0] would not exist, and several hits would make the riddle
            // ambiguous. Rewording a description can therefore break a hint.
            ASSERT_EQ(described.size(), 1u) << "dish " << dish << ": " << riddle;
            named.push_back(described[0]);
        }
        std::vector<int> wanted(recipe.begin() + 1, recipe.end());
        // A riddle may mention ingredients in any order, so both sides are sorted. Repeats are
        // kept, so naming one ingredient twice fails.
        std::sort(named.begin(), named.end());
        std::sort(wanted.begin(), wanted.end());
        EXPECT_EQ(named, wanted) << "dish " << dish;
    }
}

TEST(Glossary, CatalogueNamesUseTheGlossaryTerms) {
    auto glossary = engine::Tsv::embedded("data/glossary.tsv");
    ASSERT_GT(glossary.rows(), 0u);
    const char* columns[kLanguages] = {"ja", "en", "zh-Hans", "zh-Hant", "ko"};
    std::set<std::string> entries;
    for (size_t row = 0; row < glossary.rows(); ++row) {
        const std::string& entry = glossary.cell(row, "entry");
        for (const char* column : columns) {
            EXPECT_FALSE(glossary.cell(row, column).empty())
                << glossary.cell(row, "term") << " " << column;
        }
        if (entry.empty()) continue;
        entries.insert(entry);
        // An entry is written like a key, so Kigu_Name 3 has its space at 9: the first nine
        // characters name the table and the rest from 10 is the row. An unknown table gives
        // nullopt, which equals no cell and fails here.
        auto space = entry.find(' ');
        for (int word = 0; word < kLanguages; ++word) {
            EXPECT_EQ(whisk::catalogue_lookup(entry.substr(0, space),
                                              std::stoi(entry.substr(space + 1)), word),
                      glossary.cell(row, columns[word]))
                << entry << " in " << columns[word];
        }
    }
    // The loop above checks the entries that exist; these checks make sure that no ingredient or
    // equipment name is left out of the glossary.
    for (int zairyou = 0; zairyou < 29; ++zairyou) {
        EXPECT_TRUE(entries.count("Zairyou_Name " + std::to_string(zairyou))) << zairyou;
    }
    for (int kigu : {0, 1, 2, 3, 4, 5, 7}) {  // 6 is the second frying pan, named like 5
        EXPECT_TRUE(entries.count("Kigu_Name " + std::to_string(kigu))) << kigu;
    }
}

TEST(CatalogueGlyphs, EveryCharacterOfEveryTextHasAGlyph) {
    for (int word = 0; word < kLanguages; ++word) {
        for (const auto& [key, text] : whisk::catalogue_texts(word)) {
            // The language number also picks the font, so a character is tested against the fonts
            // for its own text. missing_glyphs throws for 5, so a sixth language would need a font
            // there first.
            auto missing = whisk::test::missing_glyphs(text, word);
            EXPECT_TRUE(missing.empty())
                << key << " in " << word << ": " << whisk::test::describe_glyphs(missing);
        }
    }
}

}  // namespace
