/*
 * Keeps at most one live cat room under its own canvas, building it from the template on opening
 * and destroying it on closing. The reference _catMainManager is the only record of whether the
 * room is open. install_cats() has to register the template before the first cat_Open().
 */
#include "game/cats/CatRoomManager.hpp"

#include <limits>

#include "engine/ui/canvas.hpp"
#include "game/cats/CatGetMangaer.hpp"
#include "game/cats/MapTimeMangaer.hpp"
#include "game/ui/Layers.hpp"

namespace whisk {

CatRoomManager::CatRoomManager() {
    answer("cat_Open", &CatRoomManager::cat_Open);
    answer("Main_Open", &CatRoomManager::Main_Open);
    answer("Main_Close", &CatRoomManager::Main_Close);
}

void CatRoomManager::cat_Open() {
    // A second open message leaves the live room as it is instead of stacking another on top.
    if (_catMainManager) return;
    engine::GameObject* live = engine().instantiate(CatMainMangaer::Template, &object());
    if (!live) return;
    live->transform().local_position = {0, 0, 0};
    live->transform().local_scale = {1, 1};
    live->set_active(true);
    _catMainManager = live->get<CatMainMangaer>();
}

void CatRoomManager::Main_Close() {
    if (CatMainMangaer* live = _catMainManager.get()) live->object().destroy();
    // Cleared at once so that Open_Chk() reports closed and the next cat_Open() builds a new room.
    _catMainManager = nullptr;
    // A details panel closed with the room leaves no cat's tap waiting.
    CatMainMangaer::Menu_Gamen = false;
}

void CatRoom_Put(engine::Engine& eng, const BuildContext& /*ctx*/) {
    engine::ui::create_canvas(eng, "CatRoomManager", layer::Screen).object().add<CatRoomManager>();
}

void install_cats(engine::Engine& eng) {
    eng.register_template(CatMainMangaer::Template, CatMain_Build);
}

std::vector<DateManager::Field> Cats_Script_Fields() {
    // Time_keika is given the full int range, negative values included.
    constexpr DateManager::Range kAny{std::numeric_limits<int>::min(),
                                      std::numeric_limits<int>::max()};
    return {
        {"Card_Tap", "", 0, &CatGetMangaer::Card_Tap, {}},
        {"Menu_Gamen", "", 0, &CatMainMangaer::Menu_Gamen, {}},
        {"Time_keika", "", 0, &MapTimeMangaer::Time_keika, {kAny}},
    };
}

}  // namespace whisk
