// The screen fade and its reports, the scene fades by number, and the fade from black.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "engine/gfx/overlay.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "frames.hpp"
#include "game/state/DateManager.hpp"
#include "game/ui/FadeScript.hpp"

namespace {

using engine::GameObject;

// Writes each report with the game time it came at.
class Screen : public engine::Component {
  public:
    struct Report {
        std::string name;
        double at;
        float alpha;
    };
    // Reports arrive by name, so these strings must match the ones the fade sends to its _obj
    // exactly.
    explicit Screen(std::vector<Report>& log, const engine::ui::Image* cover)
        : log_(log), cover_(cover) {
        answer("FadeScript_In_end", &Screen::in_end);
        answer("FadeScript_Out_end", &Screen::out_end);
    }

  private:
    void in_end() { note("FadeScript_In_end"); }
    void out_end() { note("FadeScript_Out_end"); }
    void note(std::string name) {
        // The alpha is read at the moment of the report, which shows what the screen looked like
        // when the listener was told.
        log_.push_back({std::move(name), engine().time().time, cover_->color.a});
    }
    // Both are borrowed: the log and the cover must exist for as long as reports can come.
    std::vector<Report>& log_;
    const engine::ui::Image* cover_;
};

class ScreenFade : public motion_test::Frames {
  protected:
    ScreenFade() {
        GameObject& o = engine::ui::create(canvas, "Fade", {720, 1280});
        cover = &o.add<engine::ui::Image>();
        // The cover starts white and clear while the fade's own colour is a dark one, so the red
        // channel shows whether the fade put its colour in.
        cover->color = {1, 1, 1, 0};
        fade = &o.add<whisk::FadeScript>();
        fade->_color = engine::Color::rgb(0x402010);
        GameObject& screen = eng.create("Screen");
        screen.add<Screen>(log, cover);
        fade->_obj = &screen;
    }
    engine::ui::Image* cover;
    whisk::FadeScript* fade;
    std::vector<Screen::Report> log;
};

TEST_F(ScreenFade, ReportsCoveredAtHalfTimeAndUncoveredAtTheEndOnceEach) {
    frame();
    const double t0 = now();
    fade->FadeIn();
    EXPECT_FLOAT_EQ(cover->color.a, 0);  // no frame shows the colour it had
    // Covering takes 0.5 s, so half of it gives an alpha of 0.5. One frame changes alpha by about
    // 0.033, within the tolerance.
    until(t0 + 0.25);
    EXPECT_NEAR(cover->color.a, 0.5f, 0.05f);
    EXPECT_FLOAT_EQ(cover->color.r, engine::Color::rgb(0x402010).r);
    // The fade is over after 1 s; the rest of the wait would bring out a report sent twice.
    until(t0 + 3);

    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].name, "FadeScript_In_end");
    // A report can come only on a frame, so it may be up to a frame late.
    EXPECT_NEAR(log[0].at - t0, 0.5, 1.5 * motion_test::kFrame);
    EXPECT_FLOAT_EQ(log[0].alpha, 1);  // fully covered when told
    EXPECT_EQ(log[1].name, "FadeScript_Out_end");
    EXPECT_NEAR(log[1].at - t0, 1.0, 1.5 * motion_test::kFrame);
    EXPECT_FLOAT_EQ(cover->color.a, 0);
}

TEST_F(ScreenFade, AFadeStartedAgainReplacesTheRunningOne) {
    // The speed is the length of each half in seconds: covered after 1 s, clear after 2 s.
    fade->_speed = 1;
    const double t0 = now();
    fade->FadeIn();
    until(t0 + 0.5);
    const double t1 = now();
    // The first fade is half way and has reported nothing yet. If it went on beside the new one,
    // the log would hold more than two entries, the first of them about 0.5 s after t1.
    fade->FadeIn();
    until(t0 + 5);
    ASSERT_EQ(log.size(), 2u);
    EXPECT_NEAR(log[0].at - t1, 1.0, 1.5 * motion_test::kFrame);
    EXPECT_NEAR(log[1].at - t1, 2.0, 1.5 * motion_test::kFrame);
}

TEST_F(ScreenFade, ATargetWithoutHandlersOrNoneAtAllIsNoObstacle) {
    // The new target has no component that answers the reports; the fade must run to its end all
    // the same.
    fade->_obj = &eng.create("Deaf");
    fade->FadeIn();
    until(now() + 1.5);
    EXPECT_FLOAT_EQ(cover->color.a, 0);
    fade->_obj = nullptr;
    fade->FadeIn();
    // This is about the moment of full cover, where a frame either way still leaves alpha near
    // 0.97.
    until(now() + 0.5 + motion_test::kFrame);
    EXPECT_GT(cover->color.a, 0.9f);
    until(now() + 1);
    EXPECT_FLOAT_EQ(cover->color.a, 0);
    EXPECT_TRUE(log.empty());
}

TEST(FadeIN, CoversTheScreenThenShowsTheLoadingAndChangesTheSceneByNumber) {
    struct Case {
        int nam;
        std::vector<std::string> loads;  // the scenes loaded once the screen is covered
        // The Story_Move expected afterwards; -1 is the value that remains when the change of
        // scene does not set it.
        int story_move;
    };
    const Case cases[] = {
        {1, {"Game"}, -1},  // through the state holder's ScreenChange 2
        {2, {"Story"}, 1},  // the ending, through ScreenChange 3
        {3, {"Game"}, -1},  // directly
        {0, {}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nam);
        engine::Engine eng;
        // These values are static and outlive the engine, so they are reset before each case and
        // again after it, or one case would leak into the next or into another test.
        whisk::DateManager::Start_Values();
        eng.create("RootManager").add<whisk::DateManager>();
        std::vector<std::string> loads;
        whisk::FadeIN* fade = nullptr;
        GameObject* loading = nullptr;
        // The builder fills the outer pointers each time the scene is loaded, and it runs again
        // when the ending loads Story once more.
        eng.register_scene("Story", [&](engine::Engine& e) {
            loads.push_back("Story");
            GameObject& o = e.create("FadeIN");
            auto& overlay = o.add<engine::ScreenOverlay>();
            overlay.color = {1, 1, 1, 0};
            loading = &e.create("Loading");
            fade = &o.add<whisk::FadeIN>();
            fade->_load = loading;
            fade->_nam = c.nam;
        });
        eng.register_scene("Game", [&](engine::Engine&) { loads.push_back("Game"); });
        eng.load_scene_now("Story");
        // Loading the scene for the set-up was logged too; only what the fade loads may count.
        loads.clear();
        // The first step lets FadeIN start, and by then the loading picture has to be hidden.
        eng.step(motion_test::kFrame);
        EXPECT_FALSE(loading->active_self());

        const auto* overlay = eng.find("FadeIN")->get<engine::ScreenOverlay>();
        fade->FadeIn();
        // Gamen_Speed is the length of the fade in seconds. The loop stops two frames short of it,
        // when the screen is almost black and nothing may have been loaded.
        while (eng.time().time < whisk::DateManager::Gamen_Speed - 2 * motion_test::kFrame) {
            eng.step(motion_test::kFrame);
        }
        EXPECT_TRUE(loads.empty());
        EXPECT_FALSE(loading->active_self());
        EXPECT_GT(overlay->color.a, 0.9f);
        EXPECT_FLOAT_EQ(overlay->color.r, 0);  // black by default

        // Six steps cover the two frames held back and the one by which the fade started late,
        // with three more for the change of scene.
        for (int i = 0; i < 6; ++i) eng.step(motion_test::kFrame);
        EXPECT_EQ(loads, c.loads);
        EXPECT_EQ(whisk::DateManager::Story_Move, c.story_move);
        // Only without a change of scene are the loading picture and the overlay still the ones
        // fetched above; a load replaces the scene they belong to.
        if (c.loads.empty()) {
            EXPECT_TRUE(loading->active_self());
            EXPECT_FLOAT_EQ(overlay->color.a, 1);
        }
        whisk::DateManager::Start_Values();
    }
}

TEST(FadeOUT, UncoversTheScreenWhenItStartsThenHidesItself) {
    engine::Engine eng;
    GameObject& o = eng.create("FadeOUT");
    auto& overlay = o.add<engine::ScreenOverlay>();
    // White instead of black, so that the green channel proves the colour was taken from here.
    o.add<whisk::FadeOUT>()._color = {1, 1, 1, 1};
    eng.step(motion_test::kFrame);
    EXPECT_FLOAT_EQ(overlay.color.a, 1);
    EXPECT_FLOAT_EQ(overlay.color.g, 1);
    while (eng.time().time < 0.5) eng.step(motion_test::kFrame);
    // The fade takes one second, so at 0.5 s half of the cover is left.
    EXPECT_NEAR(overlay.color.a, 0.5f, 0.05f);
    EXPECT_TRUE(o.active_self());
    while (eng.time().time < 1.1) eng.step(motion_test::kFrame);
    EXPECT_FLOAT_EQ(overlay.color.a, 0);
    // The object is only switched off, not destroyed, which is why o and overlay can still be read
    // here.
    EXPECT_FALSE(o.active_self());
}

}  // namespace
