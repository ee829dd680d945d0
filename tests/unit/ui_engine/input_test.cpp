// The pointer as the game reads it between events: held, pressed, released, and as a touch.
#include <gtest/gtest.h>

#include "engine/input.hpp"

namespace {

using engine::Input;
using engine::TouchPhase;

TEST(Pointer, IsOneTouchWithItsPhasesFromPressToRelease) {
    Input in;
    EXPECT_TRUE(in.touches().empty());

    in.pointer_down({100, 200});
    EXPECT_TRUE(in.pointer_held() && in.pointer_pressed_this_frame());
    ASSERT_EQ(in.touches().size(), 1u);
    EXPECT_EQ(in.touches()[0].phase, TouchPhase::Began);
    in.end_frame();

    EXPECT_FALSE(in.pointer_pressed_this_frame());
    EXPECT_EQ(in.touches()[0].phase, TouchPhase::Stationary);
    in.pointer_move({130, 160});
    EXPECT_EQ(in.touches()[0].phase, TouchPhase::Moved);
    EXPECT_EQ(in.pointer_delta(), (engine::Vec2{30, -40}));
    in.end_frame();

    in.pointer_up({140, 160});
    EXPECT_FALSE(in.pointer_held());
    EXPECT_TRUE(in.pointer_released_this_frame());
    ASSERT_EQ(in.touches().size(), 1u);
    EXPECT_EQ(in.touches()[0].phase, TouchPhase::Ended);
    EXPECT_EQ(in.touches()[0].position, (engine::Vec2{140, 160}));
    in.end_frame();
    EXPECT_TRUE(in.touches().empty());

    // The event system sees the changes in order, moves in a row as one, the release's last
    // move before it.
    auto events = in.take_pointer_events();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].kind, engine::PointerInput::Kind::Down);
    EXPECT_EQ(events[1].kind, engine::PointerInput::Kind::Move);
    EXPECT_EQ(events[1].position, (engine::Vec2{140, 160}));
    EXPECT_EQ(events[2].kind, engine::PointerInput::Kind::Up);
    EXPECT_TRUE(in.take_pointer_events().empty());
}

TEST(Pointer, APressAndReleaseWithinOneFrameAreBothSeen) {
    Input in;
    in.pointer_down({10, 10});
    in.pointer_up({10, 10});
    EXPECT_TRUE(in.pointer_pressed_this_frame() && in.pointer_released_this_frame());
    EXPECT_FALSE(in.pointer_held());
    EXPECT_EQ(in.take_pointer_events().size(), 2u);
}

}  // namespace
