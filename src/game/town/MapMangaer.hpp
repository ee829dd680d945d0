#pragma once
// The town map's tab: the live map (MapMainManager) is built from its template when the tab
// opens and removed when another tab is chosen, so everything on it starts afresh each visit.
// The screen switcher drives it by name: Main_Open (also map_Open) and Main_Close.
#include "engine/engine.hpp"
#include "engine/object.hpp"
#include "game/state/BuildContext.hpp"
#include "game/town/MapMainManager.hpp"

namespace whisk {

class HelpChkMangaer;

class MapMangaer : public engine::Component {
  public:
    MapMangaer();

    engine::Ref<MapMainManager> _mapMainManager;  // the live map, while the tab is open
    // The main menu's tab bar, which the map hides while a shop or the card game is shown; set
    // by whoever builds the tab bar.
    engine::ObjectRef _menuCanvas;
    engine::Ref<HelpChkMangaer> _helpChkMangaer;  // told when the map opens

    void Main_Open();
    void map_Open() { Main_Open(); }
    void Main_Close();
    bool Open_Chk() const { return static_cast<bool>(_mapMainManager); }

  protected:
    void start() override;

  private:
    engine::Ref<MapTimeMangaer> _mapTimeMangaer;  // the visiting cat's wait, outside the map
};

// The tab's host "MapMangaer", a canvas over the café with nothing on it while the map is
// closed.
void Map_Put(engine::Engine& eng, const BuildContext& ctx);

// The templates the map builds from when it opens.
void install_town(engine::Engine& eng);

}  // namespace whisk
