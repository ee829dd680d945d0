/*
 * Opens the town map's tab by building a live map under the host canvas from the template that
 * install_town registers, and closes it by destroying that map.
 */
#include "game/town/MapMangaer.hpp"

#include "engine/ui/canvas.hpp"
#include "game/guide/HelpChkMangaer.hpp"
#include "game/ui/Layers.hpp"

namespace whisk {

void MapMangaer::start() {
    _mapTimeMangaer = engine().find_component<MapTimeMangaer>();
}

MapMangaer::MapMangaer() {
    answer("Main_Open", &MapMangaer::Main_Open);
    answer("map_Open", &MapMangaer::map_Open);
    answer("Main_Close", &MapMangaer::Main_Close);
}

void MapMangaer::Main_Open() {
    // A second open while the map is up leaves the live one as it is, and the cat and the help are
    // not set again.
    if (_mapMainManager) return;
    engine::GameObject* live = engine().instantiate(MapMainManager::Template, &object());
    if (!live) return;
    live->transform().local_position = {0, 0, 0};
    live->transform().local_scale = {1, 1};
    live->set_active(true);
    _mapMainManager = live->get<MapMainManager>();
    if (_mapMainManager) _mapMainManager->Set_MenuCanvas(_menuCanvas);
    if (_mapTimeMangaer) _mapTimeMangaer->Cat_Set();
    if (HelpChkMangaer* help = _helpChkMangaer.get()) help->Syoki_Set(HelpChkMangaer::Map);
}

void MapMangaer::Main_Close() {
    if (MapMainManager* live = _mapMainManager.get()) live->object().destroy();
    // Cleared at once so that Open_Chk turns false and the next Main_Open builds a new map,
    // whenever the destroyed object itself goes.
    _mapMainManager = nullptr;
}

void Map_Put(engine::Engine& eng, const BuildContext& /*ctx*/) {
    engine::ui::create_canvas(eng, "MapMangaer", layer::Screen).object().add<MapMangaer>();
}

void install_town(engine::Engine& eng) {
    eng.register_template(MapMainManager::Template, MapMain_Build);
}

}  // namespace whisk
