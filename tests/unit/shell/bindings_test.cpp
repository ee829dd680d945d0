#include <gtest/gtest.h>

#include <functional>

#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "engine/ui/button.hpp"
#include "game/state/DateManager.hpp"
#include "support/shell_game.hpp"

namespace {

// Every operation that the components under `root` send by name and that no component of its
// target answers, as "Scene: Path/To/Button -> Target.Operation".
void unanswered(const std::string& where, engine::GameObject& root, std::vector<std::string>& out) {
    auto path_of = [](const engine::GameObject& o) {
        std::string path = o.name();
        for (const engine::GameObject* p = o.parent(); p && !p->name().empty(); p = p->parent())
            path = p->name() + "/" + path;
        return path;
    };
    std::function<void(engine::GameObject&)> visit = [&](engine::GameObject& o) {
        for (const auto& c : o.components()) {
            for (const engine::Binding& b : c->bindings()) {
                engine::GameObject* target = b.target.get();
                bool answered = false;
                if (target) {
                    for (const auto& t : target->components())
                        answered = answered || t->answers(b.operation);
                }
                if (!answered) {
                    out.push_back(where + ": " + path_of(o) + " -> " +
                                  (target ? path_of(*target) : std::string("(gone)")) + "." +
                                  b.operation);
                }
            }
        }
        for (const auto& child : o.children()) visit(*child);
    };
    visit(root);
}

// Builds every scene of the game, with a state loaded as in play, and every template, and finds
// the buttons whose operations would reach no one: a misspelt name fails here, not in a player's
// hands.
TEST(Bindings, EveryOperationBoundByNameIsAnsweredInEverySceneAndTemplate) {
    shell_test::Game game;
    game.start_from_title();
    engine::Engine& eng = game.eng();
    std::vector<std::string> missing;
    for (const std::string& scene : eng.scene_names()) {
        eng.load_scene_now(scene);
        game.frames(2);
        unanswered(scene, eng.scene_root(), missing);
        unanswered(scene, eng.persistent_root(), missing);
    }
    for (const std::string& name : eng.template_names()) {
        engine::GameObject* made = eng.instantiate(name);
        ASSERT_TRUE(made) << name;
        game.frames(1);
        unanswered("template " + name, *made, missing);
        made->destroy();
        game.frames(1);
    }
    EXPECT_TRUE(missing.empty()) << testing::PrintToString(missing);
    EXPECT_GE(eng.scene_names().size(), 6u);
}

// A debug build checks the debug menu's buttons with the rest; a release build has no menu.
TEST(Bindings, TheGameScreenHasTheDebugMenuInDebugBuildsOnly) {
    shell_test::Game game;
    game.start_from_title();
    game.eng().load_scene_now("Game");
    game.frames(1);
#if WHISK_DEBUG_MENU
    EXPECT_TRUE(game.eng().find("Btn_Debug"));
#else
    EXPECT_FALSE(game.eng().find("Btn_Debug"));
#endif
}

// The check itself finds a misspelt operation.
TEST(Bindings, AMisspeltOperationIsFound) {
    shell_test::Game game;
    engine::Engine& eng = game.eng();
    eng.load_scene_now("Title");
    game.frames(1);
    engine::GameObject& button = eng.create("Broken");
    button.add<engine::ui::Button>().bind(*eng.find("TitleManager"), "BtnStrat");
    std::vector<std::string> missing;
    unanswered("Title", eng.scene_root(), missing);
    EXPECT_EQ(missing, std::vector<std::string>{"Title: Broken -> TitleManager.BtnStrat"});
}

}  // namespace
