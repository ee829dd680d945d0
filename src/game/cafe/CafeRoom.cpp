#include "game/cafe/CafeRoom.hpp"

#include <string>

#include "engine/gfx/sprite_renderer.hpp"
#include "game/ui/MySpriteManager.hpp"

namespace whisk {
namespace {

// A piece of the room placed by its sprite's pivot (world units: 100 screen pixels each, the
// screen's centre at 0, 0).
void room_piece(engine::GameObject& room, const std::string& sheet, const std::string& sprite,
                engine::Vec2 at, int order) {
    engine::GameObject& o = room.create_child(sheet);
    o.transform().local_position = {at.x, at.y, 0};
    o.add<engine::SpriteRenderer>(MySpriteSheetManager::Picture(sheet, sprite)).sorting_order =
        order;
}

}  // namespace

void CafeRoom_Put(engine::Engine& eng, const BuildContext& /*ctx*/) {
    engine::GameObject& room = eng.create("Cafe1");
    // The wall stands on the floor's far edge; the doors stand in front of it on the floor.
    room_piece(room, "Wall-01", "wall-01_0", {0, 1.2f}, 0);
    room_piece(room, "Floor-01", "Floor-01_0", {0, 1.2f}, -1);
    room_piece(room, "Rug-01", "Rug-01_0", {0, -2.4f}, 1);
    room_piece(room, "Door_Close-01", "Door_Close-01_0", {-2.5f, 0.85f}, 2);
    room_piece(room, "NekoDoor_Cloce-01", "NekoDoor_Cloce-01_0", {2.9f, 1.0f}, 2);
    room_piece(room, "CatTumetogi-01", "CatTumetogi-01_0", {1.45f, -0.5f}, 3);
}

}  // namespace whisk
