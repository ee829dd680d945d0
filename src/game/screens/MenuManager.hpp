#pragma once
// The screen switcher of the game scene. The scene holds five screens, one shown at a time:
// 1 the café, 2 the kitchen, 3 the town map, 4 the cat room and 5 the credits. The tab bar along
// the bottom edge has the menu button, which slides the menu panel with the five tabs out and
// back (back also returns to the café); a tab switches behind a short fade that swallows input
// (the old screen closes and the new one opens at full cover, the music changes with its group),
// and the dish board shows on the café only. The tabs show the screens the tutorial has
// unlocked (DateManager::Menu_Btn, by tab), their marks (the café closed, something new on the
// map, a cat back in the cat room) and an arrow at the menu button when a mark is due.
//
// The screens' managers live on floors above this one: the switcher holds them as objects and
// opens and closes them by operation name (Main_Open / Main_Close; the cat room's cat_Open and
// the credits' credit_Open). The game scene hands them over when it is built; a screen that is
// not there ignores the switch.
#include <array>

#include "engine/gfx/sprite.hpp"
#include "engine/math.hpp"
#include "engine/object.hpp"
#include "engine/ui/graphic.hpp"
#include "game/state/BuildContext.hpp"

namespace whisk {

class FadeScript;
class MenuManager;
class MenuRyouri;

// The menu panel's slide between its place in (under the menu button) and out.
class MenuHaikei : public engine::Component {
  public:
    engine::Vec3 target_start;  // in
    engine::Vec3 target_out;
    engine::Ref<MenuManager> _menuMangaer;
    float _speed = 0.5f;

    // In, then the panel hides (MenuManager::Cafe_in_end).
    void Move_In();
    void Move_Out();
};

class MenuManager : public engine::Component {
  public:
    static constexpr int Screens = 5;
    static constexpr int Cafe = 1;
    static constexpr int Kitchen = 2;
    static constexpr int Map = 3;
    static constexpr int CatRoom = 4;
    static constexpr int Credit = 5;
    // The marks, by tab: the café closed, something new on the map, a cat back in its room.
    static constexpr int Mark_Cafe = 0;
    static constexpr int Mark_Map = 2;
    static constexpr int Mark_Cat = 3;

    engine::ObjectRef _tabBar;
    engine::ObjectRef _scoreCanvas;
    // The screens' managers, screen 1 to 5.
    engine::ObjectRef _cafeManager;
    engine::ObjectRef _cookManager;
    engine::ObjectRef _mapMangaer;
    engine::ObjectRef _catRoomManager;
    engine::ObjectRef _creditManager;
    engine::ObjectRef _menu_All;                        // the menu panel
    std::array<engine::ObjectRef, Screens> _menu_Icon;  // the tabs, shown by Menu_Btn
    engine::Ref<MenuHaikei> _menuHaikei;
    engine::ObjectRef _menu_Ryouri;  // the dish board, on the café only
    engine::Ref<MenuRyouri> _menuRyouri;
    engine::Ref<FadeScript> _fadeScript;
    engine::ObjectRef _anten;  // swallows input while a switch runs
    int _befor_Menu = Cafe;    // the screen shown
    int _serect_Menu = 0;      // the screen being switched to
    bool _btn_move = false;    // a switch runs
    bool _cafe_menu_open = false;
    engine::Ref<engine::ui::Image> _cafeMenuImage;
    engine::Sprite _menuCafe_Open;
    engine::Sprite _menuCafe_Cloze;
    std::array<engine::Ref<engine::ui::Image>, Screens> _menuImage;  // the tabs' faces
    engine::Sprite _menu_On;
    engine::Sprite _menu_Off;
    std::array<engine::ObjectRef, Screens> _chkImgae;  // the marks, by tab
    engine::ObjectRef _yajiObj;                        // the arrow at the menu button
    int _bgm = -1;  // the music group playing: 1 café, 2 kitchen, cat room and credits, 3 map

    // The music of a screen: its group and its tune.
    static int Bgm_Group(int screen);
    static const char* Bgm_Name(int group);

    MenuManager();

    // The sprite sheets of the game screen, into their caches (MySpriteManager).
    static void Load_Sheets();
    void Syoki_Menu();
    // A tab: switches to screen nam, unless a switch runs or it is shown.
    void Btn_Menu(int nam);
    void FadeScript_In_end();
    void FadeScript_Out_end();
    void Btn_Menu_Cafe();
    void Menu_Hyouji();
    void menu_hyouji();
    void New_cafe_chk();
    bool new_map_chk();
    bool new_cat_chk();
    void Btn_new_Chk();
    void Yajirushi_Put();
    void Heya_Cat_Put();
    void Map_Cat_Put();
    void Cafe_in_end();
    bool Get_cafe_menu_open() const { return _cafe_menu_open; }

  protected:
    void awake() override;
    void start() override;

  private:
    engine::ObjectRef screen(int nam) const;
    void mark(int tab, bool on);
    void tab_on(int nam, bool on);
    void board(bool on);
};

// The tab bar "MenuManager" over the screens, its menu button "Btn_Menu_Cafe", the panel
// "Menu_All" with the tabs "Btn_Menu1" ... "Btn_Menu5", and the switch's fade "MenuFade".
void Menu_Put(engine::Engine& eng, const BuildContext& ctx);

}  // namespace whisk
