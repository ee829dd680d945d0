// Motion stepped by the components themselves, the particles and the random picture.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <set>

#include "engine/engine.hpp"
#include "engine/gfx/sprite_renderer.hpp"
#include "frames.hpp"
#include "game/ui/Bounce.hpp"
#include "game/ui/Particle_Fall_Up.hpp"

namespace {

using engine::GameObject;

class Motion : public motion_test::Frames {};

TEST_F(Motion, SwayingRiseOrSinkEndsPastItsHeight) {
    for (bool up : {true, false}) {
        SCOPED_TRACE(up);
        auto o = GameObject::make("Bubble");
        o->transform().local_position = {10, 20, 0};
        auto& sway = o->add<whisk::YuraYuraUpDown>();
        // The sway runs 5 to each side of the starting x of 10, between 5 and 15, and the height
        // of 100 at 50 a second takes 2 s.
        sway.habaWidth = 5;
        sway.habaHeight = 100;
        sway._speedY = 50;
        sway._speedX = 40;
        sway._up = up;
        eng.add(o);
        // The test's own pointer keeps the object readable, so only this reference can tell that
        // the engine has destroyed it.
        const engine::ObjectRef bubble = o.get();
        const double t0 = now();
        float least_x = 10, most_x = 10;
        // The loop ends just before the 2 s are up, while the object must still exist.
        while (now() < t0 + 1.95) {
            frame();
            ASSERT_TRUE(bubble);
            least_x = std::min(least_x, o->transform().local_position.x);
            most_x = std::max(most_x, o->transform().local_position.x);
        }
        // It turned at both sides, never more than a frame's step past them.
        EXPECT_LT(least_x, 5.1f);
        // The turn comes only after a side has been passed, so x may overshoot by one step: 40 /
        // 60, about 0.67.
        EXPECT_GT(least_x, 5 - 40 * motion_test::kFrame - 1e-3f);
        EXPECT_GT(most_x, 14.9f);
        EXPECT_LT(most_x, 15 + 40 * motion_test::kFrame + 1e-3f);
        // After 1.95 s it has moved 97.5, from 20 to 117.5 or to -77.5; a frame's step of 0.83
        // fits the tolerance.
        EXPECT_NEAR(o->transform().local_position.y, up ? 117.5f : -77.5f, 1.f);
        until(t0 + 2.1);
        EXPECT_FALSE(bubble);
    }
}

TEST_F(Motion, SwaySpeedDrawnWithinItsRange) {
    for (int i = 0; i < 20; ++i) {
        auto o = GameObject::make("Leaf");
        auto& sway = o->add<whisk::YuraYuraUpDown>();
        sway._speedX = 30;
        sway._rundom = true;
        sway._rundom_haba = 10;
        eng.add(o);
        // Read without a frame in between: the speed is already drawn when add returns, as 30 give
        // or take 10. Twenty objects make a draw outside the range likely to show.
        EXPECT_GE(sway._speedX, 20);
        EXPECT_LE(sway._speedX, 40);
    }
}

TEST_F(Motion, BounceLosesABounceAtEachLandingAndStops) {
    GameObject& coin = eng.create("Coin");
    coin.transform().local_position = {1, 0.5f, 2};
    auto& b = coin.add<whisk::Bounce>();
    b.cnt = 3;
    b.dy = 0.05f;
    b.g = -6;
    int landings = 0;
    float last_dy = b.dy;
    frame();  // start
    // The limit of 600 frames, or 10 s, makes a bounce that never stops fail instead of hanging
    // the test.
    for (int i = 0; i < 600 && b._move; ++i) {
        frame();
        // A landing is a frame in which the speed turns from falling to rising.
        if (b.dy > 0 && last_dy < 0) {
            ++landings;
            EXPECT_FLOAT_EQ(coin.transform().local_position.y, b.ground);
            // Gravity is added before the speed is turned round and cut to nine tenths: from
            // -0.25, the step of -0.1 gives -0.35, and the bounce starts at 0.315.
            EXPECT_NEAR(b.dy, -0.9f * (last_dy + b.g * motion_test::kFrame), 1e-5f);
        }
        last_dy = b.dy;
        EXPECT_FLOAT_EQ(coin.transform().local_position.z, 2);
    }
    EXPECT_FALSE(b._move);
    EXPECT_EQ(landings, 2);  // the third fall below the ground is the last
    // The last fall is not put back on the ground as the landings were; the coin stays where it
    // stopped.
    EXPECT_LT(coin.transform().local_position.y, b.ground);
    const engine::Vec3 rest = coin.transform().local_position;
    frames(10);
    EXPECT_EQ(coin.transform().local_position, rest);
}

TEST_F(Motion, CirclesTurnByTimeOrByFrame) {
    GameObject& moon = eng.create("Moon");
    auto& circle = moon.add<whisk::Circle_motion>();
    circle.px = 1;
    circle.py = -1;
    GameObject& swirl_object = eng.create("Swirl");
    auto& swirl = swirl_object.add<whisk::Circle_Swirl>();
    swirl.radius = 1;
    // Sixty frames make one second, so a turn by time and a turn by frame give clearly different
    // angles.
    frames(60);

    const float deg = std::numbers::pi_v<float> / 180;
    EXPECT_NEAR(circle.rot, 50, 1e-3f);
    // The circle has turned 50 degrees in its second, about the centre (1, -1) with a radius of 2.
    EXPECT_NEAR(moon.transform().local_position.x, 1 + 2 * std::cos(50 * deg), 1e-4f);
    EXPECT_NEAR(moon.transform().local_position.y, -1 + 2 * std::sin(50 * deg), 1e-4f);
    EXPECT_NEAR(swirl.rot, 300, 1e-3f);  // 5 degrees a frame
    // The radius grows by 0.005 a frame, from 1 to 1.3 in sixty, and the position uses the grown
    // radius.
    EXPECT_NEAR(swirl.radius, 1.3f, 1e-4f);
    EXPECT_NEAR(swirl_object.transform().local_position.x, 1.3f * std::cos(300 * deg), 1e-4f);
}

class Particles : public motion_test::Frames {
  protected:
    Particles() {
        eng.register_template("Confetti", [](engine::Engine&) {
            auto p = GameObject::make("Confetti");
            p->add<whisk::Partcle_destroy>();
            // The template is handed out switched off, so the particles are seen only if the maker
            // switches them on.
            p->set_active(false);
            return p;
        });
        effect = &eng.create("Effect");
        maker = &effect->add<whisk::Particle_Fall_Up>();
        maker->_obj = "Confetti";
        maker->_syutugenSuu = 6;
        maker->_syutugenKankaku = 0.2f;
    }
    size_t live() const {
        size_t n = 0;
        // Destroyed particles may still be listed as children and must not count.
        for (const auto& c : effect->children()) n += c->destroyed() ? 0 : 1;
        return n;
    }
    GameObject* effect;
    whisk::Particle_Fall_Up* maker;
};

TEST_F(Particles, AppearOneByOneAtARandomSpreadAndSize) {
    maker->Syoki_Set();
    EXPECT_EQ(live(), 1u);  // the first at once
    // Particles come at 0, 0.2 and 0.4 s, so three by now. The sixth comes at about 1 s, and
    // waiting until 3 s shows that no seventh follows.
    until(0.5);
    EXPECT_EQ(live(), 3u);
    until(3);
    ASSERT_EQ(live(), 6u);
    for (const auto& p : effect->children()) {
        const engine::Vec3 at = p->transform().local_position;
        EXPECT_TRUE(p->active_self());
        // The spread is drawn in whole numbers, from -100 up to 99.
        EXPECT_EQ(at.x, std::floor(at.x));
        EXPECT_GE(at.x, -100);
        EXPECT_LT(at.x, 100);
        EXPECT_EQ(at.y, 0);
        const engine::Vec2 s = p->transform().local_scale;
        // One draw serves both axes, so a particle keeps its proportions.
        EXPECT_EQ(s.x, s.y);
        EXPECT_GE(s.x, 0.4f);
        EXPECT_LE(s.x, 1.0f);
    }
}

TEST_F(Particles, OutRemovesThoseMadeSoFarWhileTheRestStillCome) {
    maker->Syoki_Set();
    until(0.3);
    ASSERT_EQ(live(), 2u);
    // The two made at 0 and 0.2 s go, but the count of six runs on: the four still due appear, and
    // no replacements are made.
    maker->Out_Set();
    frame();
    EXPECT_EQ(live(), 0u);
    until(3);
    EXPECT_EQ(live(), 4u);
}

TEST_F(Particles, MakingEndsWithTheEffectsObject) {
    maker->Syoki_Set();
    until(0.3);
    // The two already made stay as children; only the making ends with the switch-off.
    effect->set_active(false);  // hidden: no more come, even when shown again
    until(1);
    effect->set_active(true);
    until(3);
    EXPECT_EQ(live(), 2u);

    maker->Syoki_Set();
    until(3.3);
    // The count is taken while particles are still due, so that the drop after the destroy shows
    // the waiting routine went with its object.
    const size_t routines = eng.routine_count();
    EXPECT_GE(routines, 1u);
    const engine::ObjectRef gone = effect;
    effect->destroy();
    until(5);
    EXPECT_FALSE(gone);
    EXPECT_LT(eng.routine_count(), routines);
    // Nothing may be left behind or made later outside the destroyed effect.
    EXPECT_EQ(eng.find("Confetti"), nullptr);
}

TEST(SpriteRandom, ShowsOneOfItsPictures) {
    engine::Engine eng;
    // A fixed seed makes each run draw the same pictures. Thirty draws miss one of three only
    // about once in 64,000 seeds.
    eng.random().seed(7);
    std::vector<engine::Sprite> pictures;
    for (int px : {10, 20, 30}) {
        // Each picture has its own width, so the width of the shown rect tells which was chosen.
        pictures.push_back(engine::Sprite::whole(engine::Texture::make(engine::Image(px, px))));
    }
    std::set<float> seen;
    std::vector<engine::SpriteRenderer*> renderers;
    for (int i = 0; i < 30; ++i) {
        GameObject& o = eng.create("Flower");
        renderers.push_back(&o.add<engine::SpriteRenderer>());
        o.add<whisk::SpriteRandom>()._objSprite = pictures;
    }
    // With an empty list and no renderer, the step below must simply pass.
    eng.create("Empty").add<whisk::SpriteRandom>();  // nothing to choose from
    eng.step(motion_test::kFrame);
    for (auto* r : renderers) {
        ASSERT_TRUE(r->sprite());
        seen.insert(r->sprite().rect.w);
    }
    EXPECT_EQ(seen, (std::set<float>{10, 20, 30}));
}

}  // namespace
