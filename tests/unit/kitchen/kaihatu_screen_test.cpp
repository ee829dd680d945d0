// The development screen in the game scene, by taps: the plates and the ingredient list, the
// wheel, a development from the press to its result panel and the assistant's words, the shelf,
// the open book and the memo.
#include <gtest/gtest.h>

#include <algorithm>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/log.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/text.hpp"
#include "game/guide/CharManager.hpp"
#include "game/kitchen/KaihatuMainManager.hpp"
#include "game/kitchen/Kigu_All.hpp"
#include "game/kitchen/RecipeBook.hpp"
#include "game/kitchen/ZairyouItemTableView.hpp"
#include "game/kitchen/ZairyouSerect.hpp"
#include "game/state/DateManager.hpp"
#include "game/ui/AlertView.hpp"
#include "support/finger.hpp"
#include "support/shell_game.hpp"

namespace {

using engine::GameObject;
using whisk::DateManager;
using whisk::KaihatuMainManager;
using D = DateManager;

// A new game in the game scene with the kettle and the refrigerator bought and the first six
// ingredients at hand (beans, milk, cream, matcha, strawberry, tea), the kitchen closed.
class Development : public testing::Test {
  protected:
    Development() {
        game.start_from_title();
        D::MyHelp.assign(D::myHelp_Cnt, 1);  // the tutorial is over
        eng().load_scene_now("Game");
        game.frames(1);
        D::Kigu_Level = {1, -1, -1, 1, -1, -1, -1, 1};
        for (int z = 0; z < 6; ++z) D::Zairyou_Get[static_cast<size_t>(z)] = 1;
        game.sounds();
        engine::take_log_lines();
    }
    ~Development() override { DateManager::Start_Values(); }
    engine::Engine& eng() { return game.eng(); }

    // The kitchen, then its develop button.
    void open() {
        eng().find("CookManager")->send("Main_Open");
        game.frames(2);
        tap("BtnKaihatu");
        game.frames(2);
    }
    // An object by name, or by a name and a path below it ("Place1/look").
    GameObject* lookup(const std::string& path) {
        const size_t slash = path.find('/');
        GameObject* o = eng().find(path.substr(0, slash));
        return o && slash != std::string::npos ? o->find(path.substr(slash + 1)) : o;
    }
    GameObject& find(const std::string& name) {
        GameObject* o = lookup(name);
        if (!o) throw std::runtime_error("no object " + name);
        return *o;
    }
    bool shown(const std::string& name) {
        GameObject* o = lookup(name);
        return o && o->active_in_hierarchy();
    }
    void tap(const std::string& name) { finger.tap(find(name)); }
    KaihatuMainManager& main() { return *eng().find_component<KaihatuMainManager>(); }
    // On the list's panel, which is hidden while the list is closed.
    whisk::ZairyouSerect& plates() { return *main()._zairyouSerect.get(); }
    whisk::Kigu_All& wheel() { return *eng().find_component<whisk::Kigu_All>(); }
    whisk::CharManager& box() { return *eng().find_component<whisk::CharManager>(); }
    // Ingredient z's row of the list, pressed.
    void choose(int z) {
        auto& list = *eng().find_component<whisk::ZairyouItemTableViewController>();
        for (int row = 0; row < list.RowCount(); ++row) {
            if (list.tableData[static_cast<size_t>(row)].zairyouNam != z) continue;
            // The list scrolled so that the row stands at its top, or as near as it goes.
            engine::ui::ScrollRect& scroll = *list.object().get<engine::ui::ScrollRect>();
            const float view = engine::ui::rect_of(list.object()).size().y;
            const float content = scroll.content->size().y;
            if (content > view) {
                const float top = -list.RowEdges(row).x;
                scroll.set_vertical_normalized_position(
                    1 - std::clamp(top / (content - view), 0.f, 1.f));
                game.frames(2);
            }
            GameObject* cell = list.CellOfRow(row);
            ASSERT_NE(cell, nullptr) << z;
            finger.tap(*cell);
            return;
        }
        FAIL() << "no row for ingredient " << z;
    }
    // The ingredients on the plates through the list, which closes again.
    void put(std::initializer_list<int> zairyou) {
        tap("Btn_Zairyou");
        game.frames(2);
        for (int z : zairyou) choose(z);
        tap("Btn_ZairyouExit");
        game.frames(1);
    }
    // Turns the wheel right n places and lets it come to rest.
    void turn_right(int n) {
        for (int i = 0; i < n; ++i) tap("Btn_Kigu_Right");
        game.seconds(2);
    }
    // From the press, past the flight, the work and the blackout.
    void develop() {
        tap("Btn_Kaihatu");
        game.seconds(3.4f);
    }
    // Taps the dialogue box until it has closed.
    void read() {
        for (int i = 0; i < 40 && box()._serihu_Put; ++i) {
            finger.tap(find("Bood"));
            game.seconds(0.6f);
        }
    }
    std::string text(const std::string& name) {
        return find(name).get_in_children<engine::ui::Text>()->shown_text();
    }
    int confetti() {
        int n = 0;
        eng().each_object([&n](GameObject& o) {
            if (o.active_in_hierarchy() &&
                (o.name() == "Kaihatu_Kamifubuki" || o.name() == "Kaihatu_Ame"))
                ++n;
        });
        return n;
    }

    shell_test::Game game;
    test_support::Finger finger{game.eng()};
};

TEST_F(Development, APressRecordsTheOutcomeAndThePanelAndTheAssistantShowIt) {
    struct Case {
        const char* what;
        int turns;  // right from the coffee maker: 1 rests on the kettle
        int before;
        int dish;
        const char* panel;
        int serifu;
        bool confetti;
    };
    const Case cases[] = {
        {"matcha latte on the kettle", 1, 0, 3, "Kaihatu_Ok", 109, true},
        {"the same on the coffee maker", 0, 0, -1, "Kaihatu_Ng", 108, true},
        {"developed before", 1, 2, 3, "Kaihatu_Ok", 107, false},
    };
    for (const Case& c : cases) {
        D::Kaihatu_Ryouri[3] = c.before;
        D::Ryouri_LevelUp_Cnt[3] = 7;
        open();
        put({3, 1});
        turn_right(c.turns);
        tap("Btn_Kaihatu");
        // Decided at the press, before anything is shown.
        const bool fresh = c.dish != -1 && c.before == 0;
        EXPECT_EQ(main()._cook_recipi, c.dish) << c.what;
        EXPECT_EQ(D::Kaihatu_Ryouri[3], fresh ? 1 : c.before) << c.what;
        EXPECT_EQ(D::Ryouri_LevelUp_Cnt[3], fresh ? 24 : 7) << c.what;
        EXPECT_FALSE(shown(c.panel)) << c.what;
        EXPECT_TRUE(shown("ToumeiObj")) << c.what;
        const std::vector<int> levels = D::Kaihatu_Ryouri;
        game.seconds(3.4f);
        EXPECT_TRUE(shown(c.panel)) << c.what;
        EXPECT_EQ(box()._charSet, c.serifu) << c.what;
        EXPECT_EQ(confetti() > 0, c.confetti) << c.what;
        if (c.dish != -1) {
            EXPECT_EQ(text("Recipi_Name"), "抹茶ラテ") << c.what;
        }
        EXPECT_EQ(D::Kaihatu_Ryouri, levels) << c.what << ": the result changes nothing";
        read();
        tap(c.dish == -1 ? "Btn_Kaihatu_Ng" : "Btn_Kaihatu_Ok");
        game.frames(2);
        EXPECT_FALSE(shown(c.panel)) << c.what;
        EXPECT_FALSE(shown("ToumeiObj")) << c.what;
        EXPECT_FALSE(KaihatuMainManager::KaihatuBtn_onoff) << c.what;
        EXPECT_EQ(plates().Get_serectZairyou(), (std::vector<int>{-1, -1, -1, -1})) << c.what;
        // The plates went into the equipment; they are back when the list opens again.
        tap("Btn_Zairyou");
        game.frames(1);
        tap("Sara2");
        EXPECT_EQ(plates()._serectSara, 2) << c.what;
        eng().find("CookManager")->send("Main_Close");
        game.frames(2);
    }
}

TEST_F(Development, NothingIsDevelopedWhileTheWheelTurnsOrBeforeTheListClosedWithSomething) {
    // Seafood alone makes sashimi on the cutting board, which is not owned and lies between
    // the coffee maker and the kettle.
    D::Zairyou_Get = std::vector<int>(29, -1);
    D::Zairyou_Get[0] = 1;
    D::Zairyou_Get[28] = 1;
    open();
    EXPECT_TRUE(shown("Btn_Kaihatu_Off"));
    tap("Btn_Zairyou");
    game.frames(2);
    tap("Btn_ZairyouExit");
    game.frames(1);
    tap("Btn_Kaihatu");
    EXPECT_FALSE(shown("ToumeiObj")) << "nothing on the plates";

    put({28});
    EXPECT_FALSE(shown("Btn_Kaihatu_Off"));
    tap("Btn_Kigu_Right");
    std::vector<int> passed;
    for (int f = 0; f < 120 && !wheel().Rest_Chk(); ++f) {
        if (passed.empty() || passed.back() != wheel()._kiguNam) passed.push_back(wheel()._kiguNam);
        tap("Btn_Kaihatu");
        ASSERT_FALSE(shown("ToumeiObj")) << "frame " << f << " at place " << wheel()._kiguNam;
    }
    EXPECT_EQ(passed, (std::vector<int>{1, 2, 3})) << "past the board and the oven";
    EXPECT_EQ(wheel()._kiguNam, 3);
    EXPECT_EQ(D::Kaihatu_Ryouri[45], 0);
    tap("Btn_Kaihatu");
    EXPECT_TRUE(shown("ToumeiObj"));
    EXPECT_EQ(main()._cook_recipi, -1);
}

TEST_F(Development, TheWheelSkipsEquipmentNotOwnedEitherWay) {
    open();
    EXPECT_EQ(wheel()._kigu_cnt, 3);
    struct Step {
        const char* button;
        int place;
        int kigu;
    };
    // From the coffee maker right past the board and the oven to the kettle, on past four
    // locked places to the refrigerator, and left back the same way.
    for (const Step s :
         {Step{"Btn_Kigu_Right", 3, 3}, Step{"Btn_Kigu_Right", 6, 7}, Step{"Btn_Kigu_Right", 0, 0},
          Step{"Btn_Kigu_Left", 6, 7}, Step{"Btn_Kigu_Left", 3, 3}, Step{"Btn_Kigu_Left", 0, 0}}) {
        tap(s.button);
        game.seconds(1.5f);
        EXPECT_EQ(wheel()._kiguNam, s.place) << s.button;
        EXPECT_EQ(wheel().Get_kiguNam(), s.kigu) << s.button;
        EXPECT_TRUE(wheel().Rest_Chk()) << s.button;
    }
    EXPECT_TRUE(shown("Place1/look"));
    EXPECT_FALSE(shown("Place1/Kigu1"));
    eng().find("CookManager")->send("Main_Close");
    game.frames(2);

    // With the coffee maker alone there is nothing to turn to.
    D::Kigu_Level = {1, -1, -1, -1, -1, -1, -1, -1};
    open();
    EXPECT_FALSE(shown("Btn_Kigu_Left"));
    EXPECT_FALSE(shown("Btn_Kigu_Right"));
}

TEST_F(Development, AScreenOpensWithDevelopOffAndEmptyPlates) {
    open();
    put({0});
    ASSERT_TRUE(KaihatuMainManager::KaihatuBtn_onoff);
    eng().find("CookManager")->send("Btn_kaihatu_Exit");
    game.frames(2);
    tap("BtnKaihatu");
    game.frames(2);
    EXPECT_FALSE(KaihatuMainManager::KaihatuBtn_onoff);
    EXPECT_TRUE(shown("Btn_Kaihatu_Off"));
    EXPECT_EQ(std::count(whisk::ZairyouSerect::Zairyou_Chk.begin(),
                         whisk::ZairyouSerect::Zairyou_Chk.end(), 1),
              0);
    tap("Btn_Kaihatu");
    EXPECT_FALSE(shown("ToumeiObj"));
}

TEST_F(Development, PlatesTakeEachIngredientOnceAndTheSelectedPlateTakesTheNext) {
    struct Case {
        const char* what;
        std::vector<int> presses;  // ingredients pressed in the list, -10 - s the plate s
        std::vector<int> plates;
        int selected;
    };
    const Case cases[] = {
        {"fills the plates in order", {0, 1, 2}, {0, 1, 2, -1}, 3},
        {"a second press takes it off again", {0, 1, 0}, {-1, 1, -1, -1}, 0},
        {"a full row replaces the selected plate", {0, 1, 2, 3, -11, 4}, {0, 4, 2, 3}, 1},
        {"the plate chosen takes the next", {0, -12, 5}, {0, -1, 5, -1}, 1},
    };
    open();
    for (const Case& c : cases) {
        tap("Btn_Zairyou");
        game.frames(2);
        for (int p : c.presses) {
            if (p <= -10) {
                tap("Sara" + std::to_string(-10 - p));
            } else {
                choose(p);
            }
        }
        EXPECT_EQ(plates().Get_serectZairyou(), c.plates) << c.what;
        EXPECT_EQ(plates()._serectSara, c.selected) << c.what;
        for (int s = 0; s < 4; ++s) {
            const bool held = c.plates[static_cast<size_t>(s)] != -1;
            EXPECT_EQ(shown("Kesu" + std::to_string(s)), held) << c.what << " " << s;
            EXPECT_EQ(shown("Sara" + std::to_string(s) + "/Osara/Zairyou"), held) << c.what;
        }
        for (int z = 0; z < 6; ++z) {
            const bool on = std::count(c.plates.begin(), c.plates.end(), z) > 0;
            EXPECT_EQ(whisk::ZairyouSerect::Zairyou_Chk[static_cast<size_t>(z)], on ? 1 : 0)
                << c.what << " " << z;
        }
        // Empty again, by the remove buttons.
        for (int s = 0; s < 4; ++s) {
            if (shown("Kesu" + std::to_string(s))) tap("Kesu" + std::to_string(s));
        }
        EXPECT_EQ(plates().Get_serectZairyou(), (std::vector<int>{-1, -1, -1, -1})) << c.what;
        tap("Btn_ZairyouExit");
        game.frames(1);
        EXPECT_FALSE(KaihatuMainManager::KaihatuBtn_onoff) << c.what;
    }
}

TEST_F(Development, ABookCompletedAtThePressLeavesTheShelfWhenThePanelCloses) {
    // The owner's book holds cappuccino, wiener coffee and the omelet; the last is the frying
    // pan's, with an egg.
    D::Kigu_Level = {1, -1, -1, -1, -1, 1, -1, -1};
    D::Zairyou_Get = std::vector<int>(29, -1);
    D::Zairyou_Get[0] = 1;
    D::Zairyou_Get[10] = 1;
    D::Kaihatu_Ryouri[1] = 1;
    D::Kaihatu_Ryouri[2] = 1;
    D::Recipe_Book[1] = 1;
    open();
    EXPECT_TRUE(shown("Shelf_Book0"));
    EXPECT_TRUE(shown("Shelf_Book1"));
    put({10});
    turn_right(1);
    tap("Btn_Kaihatu");
    EXPECT_EQ(D::Kaihatu_Ryouri[50], 1);
    EXPECT_EQ(D::Recipe_Book[0], 2);
    game.seconds(3.4f);
    EXPECT_TRUE(shown("Shelf_Book1"));
    tap("Btn_Kaihatu_Ok");
    game.frames(2);
    EXPECT_EQ(eng().find_component<whisk::RecipeBookAllMangaer>()->_book_list, std::vector<int>{1});
    EXPECT_FALSE(shown("Shelf_Book1"));
    EXPECT_EQ(text("Shelf_Book0"), "ヤカン\nレシピ集");
    // The assistant finishes her line about the dish, then puts the book away.
    EXPECT_EQ(box()._charSet, 109);
    read();
    game.frames(2);
    EXPECT_EQ(box()._charSet, 87);
}

TEST_F(Development, ABookPagesItsRecipesInOrderAndPinsOneAsAMemo) {
    // The kettle's book: matcha latte, strawberry latte and milk tea can be made (milk tea is
    // developed), lemon tea, herb tea and cocoa still miss an ingredient.
    D::Recipe_Book[1] = 1;
    D::Kaihatu_Ryouri[6] = 1;
    open();
    tap("Shelf_Book1");
    game.frames(2);
    auto& book = *eng().find_component<whisk::RecipeBookMangaer>();
    EXPECT_EQ(book._recipe_book, (std::vector<int>{3, 4, 5, 7, 12, 6}));
    EXPECT_EQ(text("PageNam"), "1/2");
    EXPECT_FALSE(shown("Btn_Book_Left"));
    EXPECT_TRUE(shown("Btn_Book_Right"));
    EXPECT_EQ(text("RecipeBookSet0/RecipeNam"), "No.004");
    struct Entry {
        const char* set;
        bool chk, tukurenai, memo;
    };
    auto marks = [&](std::initializer_list<Entry> entries) {
        for (const Entry& e : entries) {
            const std::string set = e.set;
            EXPECT_EQ(shown(set + "/Chk"), e.chk) << set;
            EXPECT_EQ(shown(set + "/Tukurenai"), e.tukurenai) << set;
            EXPECT_EQ(shown(set + "/Btn_Memo" + set.substr(set.size() - 1)), e.memo) << set;
        }
    };
    marks({{"RecipeBookSet0", false, false, true},
           {"RecipeBookSet1", false, false, true},
           {"RecipeBookSet2", false, true, false}});
    tap("Btn_Book_Right");
    game.frames(1);
    EXPECT_EQ(text("PageNam"), "2/2");
    EXPECT_TRUE(shown("Btn_Book_Left"));
    EXPECT_FALSE(shown("Btn_Book_Right"));
    marks({{"RecipeBookSet0", false, true, false},
           {"RecipeBookSet1", false, true, false},
           {"RecipeBookSet2", true, false, false}});
    tap("Btn_Book_Left");
    game.frames(1);

    // The strawberry latte pinned: the memo pages through the whole list, ends included.
    tap("Btn_Memo1");
    game.frames(1);
    EXPECT_FALSE(shown("RecipeBookMangaer"));
    EXPECT_TRUE(shown("RecipeMemo"));
    EXPECT_EQ(text("RecipeMemo/RecipeNam"), "No.005");
    EXPECT_EQ(text("RecipeMemo/BookName"), "ヤカンレシピ集");
    tap("Btn_Memo_Left");
    game.frames(1);
    EXPECT_EQ(text("RecipeMemo/RecipeNam"), "No.004");
    EXPECT_FALSE(shown("Btn_Memo_Left"));
    for (int i = 0; i < 5; ++i) {
        tap("Btn_Memo_Right");
        game.frames(1);
    }
    EXPECT_EQ(text("RecipeMemo/RecipeNam"), "No.007");
    EXPECT_TRUE(shown("RecipeMemo/Chk"));
    EXPECT_FALSE(shown("Btn_Memo_Right"));

    // A new dish takes the memo down; the list stays as the book showed it when opened.
    put({3, 1});
    turn_right(1);
    develop();
    EXPECT_FALSE(shown("RecipeMemo"));
}

}  // namespace
