#pragma once
// A shop of the town map: its room with the keeper, who greets the player when they come in;
// then the list of what is on sale; and the keeper's farewell when they leave, after which the
// room hides, the tab bar comes back, the map's music plays and the map takes input again.
#include <string>

#include "engine/object.hpp"
#include "engine/routine.hpp"
#include "game/guide/CharManager.hpp"
#include "game/town/ShopItemTableView.hpp"

namespace whisk {

class HelpMangaer;
class MapMainManager;

class ShopMangaer : public engine::Component {
  public:
    explicit ShopMangaer(int shop);

    int _shop_No;                  // ShopRules::Shop_*
    engine::ObjectRef _shop;       // the room
    engine::ObjectRef _shop_Menu;  // the list panel, with the keeper behind its counter
    engine::Ref<ShopItemTableViewController> _list;
    engine::Ref<CharManager> _charManager;
    engine::ObjectRef _menuCanvas;  // the main menu's tab bar
    engine::Ref<MapMainManager> _mapMainManager;
    engine::Ref<HelpMangaer> _helpMangaer;  // told once the farewell has been read
    int _ugoki = 0;                         // 1 the greeting is playing, 2 the farewell

    // The dialogue scripts of the keeper's greeting and farewell.
    static int Greeting(int shop) { return 113 + 3 * shop; }
    static int Farewell(int shop) { return 114 + 3 * shop; }

    void In_Start();
    void Out_Start();
    // The dialogue box's report that the greeting or the farewell has been read.
    void CharSerifu_End();
    // The list is up and nothing is being said: the player may leave.
    bool Out_Chk() const;

  private:
    // A box busy with another conversation is asked again once it is free.
    void serifu(int nam);
    engine::Routine serifu_later(int nam);
};

// The shop's tree under the live map, hidden: the room "Shop" and the list panel "Shop_Menu"
// with the keeper, the shop's name, the list and the way out (a button bound to the map's
// `leave`, "Btn_Book_Out" and so on).
ShopMangaer& Shop_Put(engine::GameObject& map, int shop, const std::string& leave,
                      MapMainManager& owner, CharManager* box, HelpMangaer* help);

}  // namespace whisk
