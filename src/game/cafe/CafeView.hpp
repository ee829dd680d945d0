#pragma once
// Where things stand on the café floor, and the templates the café view is built from.
//
// The floor is a plane in floor units, two to a world unit (so a walk of 5 floor units a second
// crosses a seat's width in half a second); its origin is the centre of the screen. Waypoints,
// numbered as the clock numbers them:
//   0       the entrance, in front of the door
//   1-4     the seats 0-3, where the customer sits beside its desk
//   5, 6    unused by the floor
//   7-12    the places beside the cat spots 0-5, where a customer plays with the cat
//   13-18   the cat spots 0-5
//   19      the cat door
// The entrance is in the middle of the back wall, so that a customer walks left to the seats 0
// and 2, which sit to the right of their desks facing left, and right to the seats 1 and 3. At the
// spots 0, 2 and 4 the customer stands to the right of the cat, at 1, 3 and 5 to its left.
#include <array>

#include "engine/engine.hpp"
#include "engine/math.hpp"
#include "game/state/BuildContext.hpp"

namespace whisk::cafe_view {

inline constexpr float Floor_Scale = 0.5f;  // world units per floor unit
inline constexpr int Waypoint_Count = 20;

// The waypoints in floor units.
const std::array<engine::Vec3, Waypoint_Count>& Waypoints();
// A floor point on the screen (canvas pixels from the bottom-left corner).
engine::Vec2 Floor_To_Screen(engine::Vec3 floor);
// The centre of seat s's desk, in world units, and where the dishes on it stand.
engine::Vec2 Desk_Position(int seat);

// Customer kinds and their templates "Kyaku_0" ... "Kyaku_3"; cats "Neko_0" ... "Neko_9".
inline constexpr int Kyaku_Kinds = 4;
inline constexpr int Neko_Kinds = 10;
// Coins: money by size "Money_Coin0" ... "Money_Coin4", café points by value "Cafe_Coin1" ...
inline constexpr int Money_Coins = 5;
inline constexpr int Cafe_Coins = 12;

// Registers the view's templates: "CafeMainManager", "CafeMainCanvas", the figures, the coins.
void install(engine::Engine& eng, const BuildContext& ctx);

}  // namespace whisk::cafe_view
