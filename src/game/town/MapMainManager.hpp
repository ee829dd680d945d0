#pragma once
// The live town map, built from its template each time the map tab opens and gone when it
// closes. It shows one of four views: the map, one of the three shops, or the visiting cat's
// card game. From the map the player walks into a shop (its "new" mark shows what has newly come
// on sale) and the music turns to the shops' tune; leaving a shop clears its "new" flags, and the
// map takes input again only once the keeper's farewell has been read, when the shop hands the
// tab bar and the map's music back.
#include <array>
#include <memory>

#include "engine/engine.hpp"
#include "engine/object.hpp"
#include "game/cats/CatGetMangaer.hpp"
#include "game/cats/CatMapMangaer.hpp"
#include "game/cats/MapTimeMangaer.hpp"
#include "game/town/ShopMangaer.hpp"

namespace whisk {

class MenuManager;

class MapMainManager : public engine::Component {
  public:
    static constexpr const char* Template = "MapMainManager";
    // The views.
    static constexpr int View_Map = 0;
    static constexpr int View_Cat = 4;  // 1-3 a shop

    MapMainManager();

    engine::ObjectRef _mapCanvasObj;  // the map view
    std::array<engine::Ref<ShopMangaer>, 3> _shop_Mangaer;
    // Where the visiting cat's card game is played; the map shows it in place of itself.
    engine::ObjectRef _catGetMangaerObj;
    engine::Ref<CatGetMangaer> _catGetMangaer;
    engine::Ref<CatMapMangaer> _catMapMangaer;  // the visiting cat's icon
    engine::Ref<MapTimeMangaer> _mapTimeMangaer;
    engine::ObjectRef _menuCanvas;             // the main menu's tab bar
    engine::Ref<MenuManager> _menuManager;     // its marks follow what the map has seen
    std::array<engine::ObjectRef, 3> _newObj;  // the marks: 0 books, 1 interior, 2 equipment
    int _view = View_Map;

    void Btn_Book_In() { shop_in(ShopRules::Shop_Book); }
    void Btn_Interior_In() { shop_in(ShopRules::Shop_Interior); }
    void Btn_Kigu_In() { shop_in(ShopRules::Shop_Kigu); }
    void Btn_Book_Out() { shop_out(ShopRules::Shop_Book); }
    void Btn_Interior_Out() { shop_out(ShopRules::Shop_Interior); }
    void Btn_Kigu_Out() { shop_out(ShopRules::Shop_Kigu); }
    void Btn_Cat_In();
    void Cat_Out();
    void new_set();
    // The tab bar this map hides while a shop or the card game is shown, and its shops too.
    void Set_MenuCanvas(const engine::ObjectRef& menu);
    // A shop's farewell has been read: the map is the view again.
    void Shop_Out_End(int shop);

  private:
    void shop_in(int shop);
    void shop_out(int shop);
    ShopMangaer* shop_of(int shop) const;
};

// The live map's tree, for its template: the map view with its background, the three shop fronts
// ("Btn_Book_In", "Btn_Interior_In", "Btn_Kigu_In") with their names and marks ("New0" ... "New2"),
// the five spots where a visiting cat can sit ("CatSpots/CatSpot0" ... "CatSpot4") with the
// visiting cat's icon, the three shops (ShopMangaer.hpp) and the card game ("CatGetMangaer"), all
// hidden but the map.
std::shared_ptr<engine::GameObject> MapMain_Build(engine::Engine& eng);

}  // namespace whisk
