// The runner's `row LIST INDEX`: a list's row tapped as a finger would, scrolled into view first.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "demo/list_demo.hpp"
#include "engine/app.hpp"
#include "engine/runner.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "game/game.hpp"
#include "game/state/DateManager.hpp"
#include "game/ui/AlertView.hpp"

namespace {

namespace ui = engine::ui;

class RowCommand : public testing::Test {
  protected:
    RowCommand() : app_(options()), runner_(app_, out_, err_) {
        whisk::install(app_, "/dev/null");
        engine::GameObject& canvas = ui::create_canvas(eng(), "Canvas").object();
        // A list shorter than the screen, so that rows lie below its end.
        list = &demo::CreateShopItemList(canvas, {656, 700}, {0, 100});
        app_.frame();
    }
    ~RowCommand() override {
        whisk::DateManager::Start_Values();
        std::filesystem::remove_all(dir_);
    }
    engine::Engine& eng() { return app_.engine(); }
    void run(const std::string& line) { runner_.execute(engine::split_words(line)); }
    std::string fails(const std::string& line) {
        try {
            run(line);
        } catch (const engine::ScriptError& e) {
            return e.what();
        }
        return "no failure";
    }
    // The titled alert a pressed row opens, closed again; "" when none is open.
    std::string alert() {
        engine::GameObject* dialog = eng().find(whisk::AlertViewController::Template);
        if (!dialog) return "";
        const std::string title = dialog->find("Panel/Title")->get<ui::Text>()->text;
        dialog->get<whisk::AlertViewController>()->Dismiss();
        app_.frame();
        return title;
    }
    void frame() { app_.frame(); }
    float scrolled() { return list->CachedScrollRect()->content->anchored_position().y; }

    demo::ShopItemTableViewController* list = nullptr;

  private:
    engine::AppOptions options() {
        dir_ = std::filesystem::temp_directory_path() / ("whisk-row-" + std::to_string(::getpid()));
        engine::AppOptions o;
        o.headless = true;
        o.save_path = (dir_ / "save.db").string();
        return o;
    }
    std::filesystem::path dir_;
    engine::App app_;
    std::ostringstream out_, err_;
    engine::ScriptRunner runner_;
};

TEST_F(RowCommand, TapsTheRowAfterScrollingItIntoViewEitherWay) {
    run("row ShopList 1");
    EXPECT_EQ(alert(), "SODA");
    EXPECT_EQ(scrolled(), 0);
    // The last row lies far below the list's end: slides bring it up, and it is the one tapped.
    run("row ShopList 17");
    EXPECT_EQ(alert(), "SPACE GUN");
    EXPECT_GT(scrolled(), 2000);
    // And back to the top.
    run("row ShopList 0");
    EXPECT_EQ(alert(), "WATER");
    EXPECT_LT(scrolled(), 200);
}

TEST_F(RowCommand, FailsForARowThatIsNotThereOrThatAFingerCouldNotReach) {
    EXPECT_EQ(fails("row ShopList 18"), "ShopList has no row 18 (it has 18)");
    EXPECT_EQ(fails("row ShopList -1"), "ShopList has no row -1 (it has 18)");
    EXPECT_EQ(fails("row Canvas 0"), "Canvas is not a list");
    EXPECT_EQ(fails("row Nowhere 0"), "no active object Nowhere");
    // A dialog over the list covers its cells and keeps it from sliding.
    whisk::MasegeAlertViewController::Show("over the list");
    frame();
    EXPECT_EQ(fails("row ShopList 0"), "ShopList row 0 is covered by Blocker");
    EXPECT_EQ(fails("row ShopList 12"), "ShopList is covered by Blocker");
    EXPECT_EQ(alert(), "");
}

}  // namespace
