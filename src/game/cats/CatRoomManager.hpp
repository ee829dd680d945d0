#pragma once
// The cat room's tab: the live room (CatMainMangaer) is built from its template when the tab
// opens and removed when another tab is chosen. The screen switcher drives it by name:
// cat_Open (also Main_Open) and Main_Close.
#include <vector>

#include "engine/engine.hpp"
#include "engine/object.hpp"
#include "game/cats/CatMainMangaer.hpp"
#include "game/state/BuildContext.hpp"
#include "game/state/DateManager.hpp"

namespace whisk {

class CatRoomManager : public engine::Component {
  public:
    CatRoomManager();

    engine::Ref<CatMainMangaer> _catMainManager;  // the live room, while the tab is open

    void cat_Open();
    void Main_Open() { cat_Open(); }
    void Main_Close();
    bool Open_Chk() const { return static_cast<bool>(_catMainManager); }
};

// The tab's host "CatRoomManager", a canvas over the café with nothing on it while the room is
// closed.
void CatRoom_Put(engine::Engine& eng, const BuildContext& ctx);

// The templates the cat room builds from when it opens.
void install_cats(engine::Engine& eng);

// The cats' shared fields, for scripts: the card game's Card_Tap, the room's Menu_Gamen, the
// visiting cat's Time_keika.
std::vector<DateManager::Field> Cats_Script_Fields();

}  // namespace whisk
