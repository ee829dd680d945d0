// The café's interior from the state, and its doors.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/clock.hpp"
#include "engine/engine.hpp"
#include "engine/gfx/sprite_renderer.hpp"
#include "engine/store.hpp"
#include "game/cafe/InteriaManager.hpp"
#include "game/state/DateManager.hpp"
#include "support/shell_game.hpp"

namespace {

using whisk::DateManager;
using whisk::InteriaManager;
using D = DateManager;

TEST(Interior, ItsPicturesAreTheDesignsOfTheState) {
    engine::Engine eng;  // the state's reset reads the store
    // The first three entries pick the wall, floor and rug: 0, 2 and 1 come back as the endings of
    // the names below.
    D::My_Background = {0, 2, 1, 0, 3, 4};
    D::My_Chair = {0, 1, -1, -2};
    D::My_Desk = {0, 2, -1, 0};
    EXPECT_EQ(InteriaManager::Wall_Name(), "wall-01_0");
    EXPECT_EQ(InteriaManager::Floor_Name(), "Floor-01_2");
    EXPECT_EQ(InteriaManager::Rug_Name(), "Rug-01_1");
    EXPECT_EQ(InteriaManager::Chair_Name(1), "Chair-01_1");
    EXPECT_EQ(InteriaManager::Chair_Name(2), "");  // negative: no chair
    EXPECT_EQ(InteriaManager::Chair_Name(3), "");
    EXPECT_EQ(InteriaManager::Desk_Name(1), "Desk-01_2");
    EXPECT_EQ(InteriaManager::Desk_Name(2), "");
    // The state is static and outlives this test, so it is reset here, while the engine whose
    // store the reset reads still exists.
    D::Start_Values();
}

TEST(Interior, TheCafeShowsAChairAndADeskForEachSeatThatHasThem) {
    auto store = std::make_unique<engine::MemoryStore>();
    store->set_int("flg", 1);
    store->set_int("story0", 1);
    store->flush();
    shell_test::Game game(std::move(store));
    game.start_from_title();
    // Two characters a seat, chair then desk, with a dash for each object the scene lacks:
    // "cd------" is seat 0 furnished and seats 1 to 3 bare.
    auto seats = [&] {
        std::string shown;
        for (int s = 0; s < 4; ++s) {
            shown += game.eng().find("Chair" + std::to_string(s)) ? "c" : "-";
            shown += game.eng().find("Desk" + std::to_string(s)) ? "d" : "-";
        }
        return shown;
    };
    game.eng().load_scene_now("Game");
    game.frames(2);
    EXPECT_EQ(seats(), "cd------");  // a new game's one seat
    // A desk set bought shows when the view is next built.
    D::My_Chair[1] = 0;
    D::My_Desk[1] = 0;
    EXPECT_EQ(seats(), "cd------");
    // The change of state alone left the scene as it was; closing and opening the view builds seat
    // 1's pair.
    game.eng().find("CafeManager")->send("Main_Close");
    game.eng().find("CafeManager")->send("Main_Open");
    game.frames(1);
    EXPECT_EQ(seats(), "cdcd----");
    D::Start_Values();
}

TEST(Interior, ADoorOpenedAgainStaysOpenHalfASecondAfterTheLaterOpening) {
    engine::Engine eng{std::make_unique<engine::MemoryStore>(),
                       std::make_unique<engine::ManualClock>(0)};
    engine::GameObject& o = eng.create("Door");
    o.add<engine::SpriteRenderer>();
    auto& door = o.add<whisk::Interia_Door>();
    eng.step(0);
    auto run = [&](float seconds) {
        // Steps of 10 ms; adding a half rounds the count, so a product just under a whole number
        // doesn't lose a step.
        for (int i = 0; i < static_cast<int>(seconds * 100 + 0.5f); ++i) eng.step(0.01f);
    };
    EXPECT_FALSE(door.Is_Open());
    o.send("Door_Open");  // a customer comes in
    run(0.3f);
    EXPECT_TRUE(door.Is_Open());
    o.send("Door_Open");  // another goes out
    // Now 0.79 s after the first opening but 0.49 s after the second: the door is open only
    // because the second restarted the wait. The next 0.02 s pass the half second.
    run(0.49f);
    EXPECT_TRUE(door.Is_Open());
    run(0.02f);
    EXPECT_FALSE(door.Is_Open());
}

}  // namespace
