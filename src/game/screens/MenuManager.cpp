/*
 * Switches between the café, kitchen, map, cat room and credit screens behind a fade, and builds
 * the tab bar that asks for it. Btn_Menu notes the wanted screen and starts the fade,
 * FadeScript_In_end swaps the screens, and FadeScript_Out_end frees the buttons again. _btn_move
 * is set for that whole time and turns further presses away. _befor_Menu is the screen now up,
 * _serect_Menu the one asked for, and _cafe_menu_open tells whether the tab panel is out. Menu_Put
 * builds the objects; start then brings everything to the café through Syoki_Menu.
 */
#include "game/screens/MenuManager.hpp"

#include <algorithm>
#include <string>

#include "engine/engine.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/blocker.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "game/catalogue/Language1.hpp"
#include "game/guide/HelpTarget.hpp"
#include "game/screens/MenuRyouri.hpp"
#include "game/services/AdMobManager.hpp"
#include "game/state/AudioManager.hpp"
#include "game/state/DateManager.hpp"
#include "game/ui/FadeScript.hpp"
#include "game/ui/Layers.hpp"
#include "game/ui/Layout.hpp"
#include "game/ui/MySpriteManager.hpp"
#include "game/ui/Palette.hpp"
#include "game/ui/TweenBasic.hpp"
#include "game/ui/UiDialogs.hpp"

namespace whisk {
namespace {

using D = DateManager;
namespace ui = engine::ui;
using engine::GameObject;
using engine::Vec2;

size_t at(int i) {
    return static_cast<size_t>(i);
}

// Only the value 1 counts as new; other values are passed over.
bool any_new(const std::vector<int>& flags) {
    return std::any_of(flags.begin(), flags.end(), [](int f) { return f == 1; });
}

// Reads 0 past either end, so a list shorter than expected acts as if the entry were unset.
int element(const std::vector<int>& v, int i) {
    return i >= 0 && at(i) < v.size() ? v[at(i)] : 0;
}

// The next visiting cat of the map is there or on its way, waiting to be met.
bool map_cat_waiting() {
    const int cat = D::Neko_Map_Put[at(D::Neko_Map_Cnt)];
    const int state = element(D::Neko_Map_Date, 0);
    // A missing Neko_Map_Date entry reads as state 0, which is not waiting. A level of -2 rules
    // the cat out whatever its state.
    return element(D::Neko_Level, cat) != -2 && (state == -1 || state == 2);
}

}  // namespace

// ---- the panel's slide ----

void MenuHaikei::Move_In() {
    // The menu hears of it only when the slide has ended, since Cafe_in_end hides the panel and
    // would otherwise cut the movement short.
    engine::tweens(engine()).move_local_to(
        object(), target_start,
        {.duration = _speed, .on_complete = engine::weak_call(*this, [](MenuHaikei& h) {
                                 if (MenuManager* menu = h._menuMangaer.get()) menu->Cafe_in_end();
                             })});
}

// Needs no callback: Btn_Menu_Cafe shows the panel itself, as the slide starts.
void MenuHaikei::Move_Out() {
    engine::tweens(engine()).move_local_to(object(), target_out, {.duration = _speed});
}

// ---- the switcher ----

MenuManager::MenuManager() {
    expose("_befor_Menu", &MenuManager::_befor_Menu);
    expose("_serect_Menu", &MenuManager::_serect_Menu);
    expose("_btn_move", &MenuManager::_btn_move);
    expose("_cafe_menu_open", &MenuManager::_cafe_menu_open);
    expose("_bgm", &MenuManager::_bgm);
    // Screens are numbered from 1 here and in the tabs' bindings; 0 stands for no screen asked
    // for.
    answer("Btn_Menu", &MenuManager::Btn_Menu, engine::ArgRange{1, Screens});
    answer("Btn_Menu_Cafe", &MenuManager::Btn_Menu_Cafe);
    answer("FadeScript_In_end", &MenuManager::FadeScript_In_end);
    answer("FadeScript_Out_end", &MenuManager::FadeScript_Out_end);
    answer("Syoki_Menu", &MenuManager::Syoki_Menu);
    answer("Menu_Hyouji", &MenuManager::Menu_Hyouji);
    answer("Btn_new_Chk", &MenuManager::Btn_new_Chk);
    answer("Yajirushi_Put", &MenuManager::Yajirushi_Put);
    answer("Heya_Cat_Put", &MenuManager::Heya_Cat_Put);
    answer("Map_Cat_Put", &MenuManager::Map_Cat_Put);
}

// Screens of one group share their music: going from the kitchen to the cat room stays in group 2,
// so the track plays on without a restart.
int MenuManager::Bgm_Group(int screen) {
    switch (screen) {
        case Cafe:
            return 1;
        case Map:
            return 3;
        default:
            return 2;
    }
}

// The group's number is not the track's: group 1 plays BGM2, group 2 BGM3 and group 3 BGM1.
const char* MenuManager::Bgm_Name(int group) {
    switch (group) {
        case 1:
            return "BGM2";
        case 3:
            return "BGM1";
        default:
            return "BGM3";
    }
}

void MenuManager::Load_Sheets() {
    using M = MySpriteManager;
    M::Sprite_Ryouri.Load("RyouriSprite");
    M::Sprite_Ryouri.Load("OsaraSprite");
    M::Sprite_Zairyou.Load("ZairyouSprite");
    M::Sprite_CatTumetogi_01.Load("CatTumetogi-01");
    M::Sprite_Chair_01.Load("Chair-01");
    M::Sprite_Desk_01.Load("Desk-01");
    M::Sprite_Floor_01.Load("Floor-01");
    M::Sprite_Rug_01.Load("Rug-01");
    M::Sprite_Wall_01.Load("Wall-01");
    M::Sprite_Door_Open_01.Load("Door_Open-01");
    M::Sprite_Door_Close_01.Load("Door_Close-01");
    M::Sprite_NekoDoor_Open_01.Load("NekoDoor_Open-01");
    M::Sprite_NekoDoor_Cloce_01.Load("NekoDoor_Cloce-01");
    M::Sprite_Shop1.Load("Sprite_Shop1");
    M::Sprite_Kigu_all.Load("kigu_all");
    M::Sprite_MapCat_all.Load("cat_icon-01");
    M::Sprite_RecipeBook_all.Load("Sprite_Shop1");
    M::Sprite_CatGohan_all.Load("CatFood-01");
}

// The sheets are loaded here rather than in start, so that they are there before Syoki_Menu opens
// the café.
void MenuManager::awake() {
    Load_Sheets();
}

void MenuManager::start() {
    // References set beforehand are kept; only empty ones are looked up.
    if (!_menuRyouri) _menuRyouri = engine().find_component<MenuRyouri>();
    if (!_menu_Ryouri && _menuRyouri) _menu_Ryouri = _menuRyouri->object().ref();
    // Syoki_Menu then sets the map and cat marks. The café's mark waits for Btn_new_Chk, when the
    // panel opens.
    for (const engine::ObjectRef& m : _chkImgae) m.set_active(false);
    _scoreCanvas.set_active(false);
    Syoki_Menu();
}

// An unknown number, 0 included, gives an empty reference, and FadeScript_In_end then sends no
// message.
engine::ObjectRef MenuManager::screen(int nam) const {
    switch (nam) {
        case Cafe:
            return _cafeManager;
        case Kitchen:
            return _cookManager;
        case Map:
            return _mapMangaer;
        case CatRoom:
            return _catRoomManager;
        case Credit:
            return _creditManager;
        default:
            return nullptr;
    }
}

// Takes an index from 0, unlike tab_on, which takes a screen number from 1.
void MenuManager::mark(int tab, bool on) {
    if (tab >= 0 && tab < Screens) _chkImgae[at(tab)].set_active(on);
}

void MenuManager::tab_on(int nam, bool on) {
    if (nam < 1 || nam > Screens) return;
    if (ui::Image* face = _menuImage[at(nam - 1)].get())
        face->set_sprite(on ? _menu_On : _menu_Off);
}

void MenuManager::board(bool on) {
    _menu_Ryouri.set_active(on);
}

// Goes to the café at once, without a fade, from whatever state the menu was in. The screen that
// was up gets no Main_Close from here.
void MenuManager::Syoki_Menu() {
    board(true);
    _tabBar.set_active(true);
    _scoreCanvas.set_active(true);
    // Drops a switch under way: should its fade still end later, FadeScript_In_end finds this
    // false and returns.
    _btn_move = false;
    _befor_Menu = Cafe;
    _serect_Menu = 0;
    _anten.set_active(false);
    if (GameObject* cafe = _cafeManager.get()) cafe->send("Main_Open");
    menu_hyouji();
    if (MenuRyouri* r = _menuRyouri.get()) r->Syoki_Set();
    _cafe_menu_open = false;
    _menu_All.set_active(false);
    // The panel is put in place directly instead of sliding, as it has just been hidden.
    if (MenuHaikei* slide = _menuHaikei.get())
        slide->transform().local_position = slide->target_start;
    for (int n = 1; n <= Screens; ++n) tab_on(n, n == Cafe);
    if (ui::Image* button = _cafeMenuImage.get()) button->set_sprite(_menuCafe_Cloze);
    _bgm = Bgm_Group(Cafe);
    // The music starts over even if the café's track was already playing, unlike in a switch.
    if (AudioManager* a = AudioManager::Instance()) {
        a->StopBGM();
        a->PlayBGM(Bgm_Name(_bgm));
    }
    Menu_Hyouji();
    _yajiObj.set_active(false);
    // Both checks run before the test because each also sets its tab's mark. Joined directly with
    // ||, a due map would skip the cat check and leave that mark stale.
    const bool map_due = new_map_chk();
    const bool cat_due = new_cat_chk();
    if (map_due || cat_due) Yajirushi_Put();
}

void MenuManager::Btn_Menu(int nam) {
    // A press is dropped during a switch and on the tab of the screen already up, so the fade runs
    // only for a real change.
    if (_btn_move || nam == _befor_Menu || nam < 1 || nam > Screens) return;
    // The blocker goes up before the fade starts and stays until FadeScript_Out_end, so presses do
    // not reach what lies below it meanwhile.
    _anten.set_active(true);
    _btn_move = true;
    _serect_Menu = nam;
    if (FadeScript* fade = _fadeScript.get()) fade->FadeIn();
    AudioManager::SE("SE0");
}

void MenuManager::FadeScript_In_end() {
    // Without a switch asked for by Btn_Menu there is nothing to swap.
    if (!_btn_move) return;
    tab_on(_befor_Menu, false);
    tab_on(_serect_Menu, true);
    // The old screen closes before the next one opens. The opening message differs: cat_Open for
    // the cat room, credit_Open for the credits, Main_Open for the others.
    if (GameObject* old = screen(_befor_Menu).get()) old->send("Main_Close");
    GameObject* next = screen(_serect_Menu).get();
    switch (_serect_Menu) {
        case Cafe:
            if (next) next->send("Main_Open");
            menu_hyouji();
            break;
        case CatRoom:
            if (next) next->send("cat_Open");
            // Opening the room counts as having seen the new cat. The check after it reads the
            // cleared flag and takes the mark off the tab.
            D::New_Cat = 0;
            new_cat_chk();
            break;
        case Credit:
            if (next) next->send("credit_Open");
            break;
        default:
            if (next) next->send("Main_Open");
            break;
    }
    // The dish board belongs to the café alone; the café's case above has already turned it on
    // through menu_hyouji.
    if (_serect_Menu != Cafe) board(false);
    // On the café the panel would cover the dish board: it goes in as the café comes up.
    if (_serect_Menu == Cafe && _cafe_menu_open) {
        if (MenuHaikei* slide = _menuHaikei.get()) slide->Move_In();
        if (ui::Image* button = _cafeMenuImage.get()) button->set_sprite(_menuCafe_Cloze);
        _cafe_menu_open = false;
    }
    const int group = Bgm_Group(_serect_Menu);
    // From the café (1) to the map (3) the track changes; from the kitchen to the credits (both 2)
    // it is left alone.
    if (group != _bgm) {
        _bgm = group;
        if (AudioManager* a = AudioManager::Instance()) {
            a->StopBGM();
            a->PlayBGM(Bgm_Name(group));
        }
    }
    // Set last, as the steps above still need the old screen. From here on Btn_Menu ignores this
    // screen's tab.
    _befor_Menu = _serect_Menu;
}

// Ends the lock begun in Btn_Menu; without it no tab would answer again.
void MenuManager::FadeScript_Out_end() {
    _btn_move = false;
    _anten.set_active(false);
}

// One button with two jobs: with the panel in it slides it out, and with the panel out it slides
// it in and goes back to the café.
void MenuManager::Btn_Menu_Cafe() {
    if (_btn_move) return;
    MenuHaikei* slide = _menuHaikei.get();
    if (_cafe_menu_open) {
        if (slide) slide->Move_In();
        if (ui::Image* button = _cafeMenuImage.get()) button->set_sprite(_menuCafe_Cloze);
        // Does nothing if the café is already up. From the kitchen, closing the panel also starts
        // the switch to the café.
        Btn_Menu(Cafe);
    } else {
        if (slide) slide->Move_Out();
        _menu_All.set_active(true);
        if (ui::Image* button = _cafeMenuImage.get()) button->set_sprite(_menuCafe_Open);
        // The marks are worked out afresh as the tabs come into view.
        Btn_new_Chk();
    }
    AudioManager::SE("SE0");
    _cafe_menu_open = !_cafe_menu_open;
}

void MenuManager::Cafe_in_end() {
    _menu_All.set_active(false);
}

// Shows the tabs the player has: tab n appears when Menu_Btn[n - 1] is 1, and a missing entry
// hides it. Not to be confused with menu_hyouji, which differs only in case and shows the dish
// board.
void MenuManager::Menu_Hyouji() {
    for (int i = 0; i < Screens; ++i) _menu_Icon[at(i)].set_active(element(D::Menu_Btn, i) == 1);
}

void MenuManager::menu_hyouji() {
    board(true);
    if (MenuRyouri* r = _menuRyouri.get()) r->menu_hyouji();
}

void MenuManager::New_cafe_chk() {
    mark(Mark_Cafe, D::CafeOpen == 0);
}

// Sets the mark both ways, so calling it again after the news has been seen also clears it. The
// result lets Syoki_Menu decide on the arrow.
bool MenuManager::new_map_chk() {
    const bool on = map_cat_waiting() || any_new(D::New_Recipe_Book) || any_new(D::New_Kigu) ||
                    any_new(D::New_Interior_deskSet);
    mark(Mark_Map, on);
    return on;
}

bool MenuManager::new_cat_chk() {
    const bool on = D::New_Cat == 1;
    mark(Mark_Cat, on);
    return on;
}

void MenuManager::Btn_new_Chk() {
    New_cafe_chk();
    new_map_chk();
    new_cat_chk();
    // The arrow points at the menu button to get the panel opened; with the tabs' own marks in
    // view it has done its work.
    _yajiObj.set_active(false);
}

// Stays away while the panel is out, where the marks on the tabs already tell the player.
void MenuManager::Yajirushi_Put() {
    if (!_cafe_menu_open) _yajiObj.set_active(true);
}

// Sets the mark without looking at New_Cat, so the next new_cat_chk may take it off again if that
// flag is not 1.
void MenuManager::Heya_Cat_Put() {
    Yajirushi_Put();
    mark(Mark_Cat, true);
}

// Unlike Heya_Cat_Put it tests first: with no cat waiting, neither the arrow nor the mark is
// touched.
void MenuManager::Map_Cat_Put() {
    if (!map_cat_waiting()) return;
    Yajirushi_Put();
    mark(Mark_Map, true);
}

// ---- the tab bar ----

namespace {

constexpr float kBarHeight = 104;
constexpr Vec2 kMenuButton{104, 104};
constexpr Vec2 kPanel{600, 104};
// The menu button is centred at 62 and 104 wide, so it ends at 114 and the panel begins 2 beyond
// it.
constexpr float kPanelOut = 116;  // the panel's left edge, out, beside the menu button
constexpr Vec2 kTab{114, 96};

// The tutorial's targets: the menu button, and the tabs it sends the player to.
constexpr int kHelpMenuButton = 0;
// Gives -1 for a screen the tutorial has no target for, and Menu_Put then registers none.
int Help_Tab(int screen) {
    switch (screen) {
        case MenuManager::Kitchen:
            return 1;
        case MenuManager::CatRoom:
            return 2;
        case MenuManager::Map:
            return 3;
        default:
            return -1;
    }
}

// Places the object by its distance from the parent's lower left corner. The parameter hides the
// index helper of the same name.
GameObject& bottom_left(GameObject& parent, std::string name, Vec2 size, Vec2 at) {
    GameObject& o = ui::create(parent, std::move(name), size);
    ui::rect_of(o).set_anchors({0, 0}, {0, 0});
    ui::rect_of(o).set_anchored_position(at);
    return o;
}

}  // namespace

// The references to the screens and to the score canvas are not set here, while the dish board is
// looked up in start.
void Menu_Put(engine::Engine& eng, const BuildContext& /*ctx*/) {
    GameObject& root = ui::create_canvas(eng, "MenuManager", layer::Menu).object();
    MenuManager& menu = root.add<MenuManager>();
    auto sprite = [](const char* name) { return MySpriteSheetManager::Picture("UI", name); };
    menu._menu_On = sprite("Menu_Tab_On");
    menu._menu_Off = sprite("Menu_Tab_Off");
    menu._menuCafe_Open = sprite("Menu_Cafe_Open");
    menu._menuCafe_Cloze = sprite("Menu_Cafe_Cloze");

    GameObject& bar = ui::create(root, "TabBar", {720, kBarHeight});
    ui::rect_of(bar).set_anchors({0, 0}, {1, 0});
    ui::rect_of(bar).set_pivot({0.5f, 0});
    // Along the bottom edge, over the advert banner's strip.
    ui::rect_of(bar).set_anchored_position({0, AdMobManager::Banner_Size.height});
    // The anchors already stretch the bar across the canvas, so a width of 0 here means no more
    // and no less than the full width; the height is taken as given.
    ui::rect_of(bar).set_size_delta({0, kBarHeight});
    menu._tabBar = bar.ref();

    // The panel slides out from under the menu button.
    GameObject& panel =
        bottom_left(bar, "Menu_All", kPanel, {kPanelOut + kPanel.x / 2, kBarHeight / 2});
    layout::Look(panel, PanelSprite({.width = static_cast<int>(kPanel.x),
                                     .height = static_cast<int>(kPanel.y),
                                     .fill = palette::Cream,
                                     .line_width = 4,
                                     .radius = 30,
                                     .lip = palette::WoodLight}));
    MenuHaikei& slide = panel.add<MenuHaikei>();
    // Read after the panel has been placed, so it is the position with the panel out. The closed
    // position lies one panel width to the left: the right edge moves from 716 to 116.
    slide.target_out = panel.transform().local_position;
    slide.target_start = slide.target_out - engine::Vec3{kPanel.x, 0, 0};
    slide._menuMangaer = &menu;
    menu._menu_All = panel.ref();
    menu._menuHaikei = &slide;
    for (int n = 1; n <= MenuManager::Screens; ++n) {
        // The first tab's centre is -300 + 6 + 57 = -237 and each next one is 117 further. A fifth
        // stands at 231 and ends at 288, inside the panel's edge at 300.
        const float x = -kPanel.x / 2 + 6 + kTab.x / 2 + static_cast<float>(n - 1) * (kTab.x + 3);
        GameObject& tab = ui::create(panel, "Btn_Menu" + std::to_string(n), kTab, {x, 2});
        ui::Image& face = tab.add<ui::Image>(menu._menu_Off);
        tab.add<ui::Button>().bind(root, "Btn_Menu", n);
        layout::Picture(ui::create(tab, "Icon", {52, 52}, {0, 17}), "UI",
                        "Menu_Icon_" + std::to_string(n));
        // The face's lip is its bottom 15 pixels: the icon and the word sit above it.
        ui::Text& label = layout::Label(ui::create(tab, "Label", {kTab.x - 26, 24}, {0, -21}),
                                        Language1::Gengo(58 + n), 18, palette::Cocoa, true);
        // The words are entries 58 + n, so 59 for the first tab; a long one may shrink, but not
        // below 12.
        label.best_fit = true;
        label.min_size = 12;
        GameObject& check = ui::create(tab, "Mark", {34, 34}, {kTab.x / 2 - 12, kTab.y / 2 - 10});
        layout::Picture(check, "UI", "Menu_Mark");
        // The arrays count from 0 and the tabs from 1, hence the n - 1 here and in tab_on.
        menu._menuImage[static_cast<size_t>(n - 1)] = &face;
        menu._menu_Icon[static_cast<size_t>(n - 1)] = tab.ref();
        if (const int target = Help_Tab(n); target >= 0) Help_Target(tab, target);
        menu._chkImgae[static_cast<size_t>(n - 1)] = check.ref();
    }

    // Made after the panel, so that it lies over the panel while that slides in and out beneath
    // it.
    GameObject& button = bottom_left(bar, "Btn_Menu_Cafe", kMenuButton, {62, kBarHeight / 2});
    menu._cafeMenuImage = &button.add<ui::Image>(menu._menuCafe_Cloze);
    button.add<ui::Button>().bind(root, "Btn_Menu_Cafe");
    Help_Target(button, kHelpMenuButton);

    // The arrow bobs over the menu button while something calls for a look.
    GameObject& arrow = bottom_left(bar, "Yajirushi", {56, 56}, {62, kBarHeight + 30});
    layout::Picture(arrow, "UI", "Menu_Yajirushi");
    TweenUpDown& bob = arrow.add<TweenUpDown>();
    bob.haba_UpDown = 16;
    bob.speed = 0.9f;
    bob.tween_Loop = engine::Loop::loop;
    bob.tween_Easetype = engine::Ease::easeInOutSine;
    menu._yajiObj = arrow.ref();

    // The switch's fade and the blocker under it.
    GameObject& cover = ui::create_canvas(eng, "MenuFade", layer::Screen_Fade).object();
    // Made before the fade's object, to lie under it, and hidden until a switch begins.
    GameObject& anten = layout::Stretched(cover, "Anten");
    anten.add<ui::InputBlocker>();
    anten.set_active(false);
    menu._anten = anten.ref();
    GameObject& fade_object = layout::Stretched(cover, "Fade");
    fade_object.add<ui::Image>().color = engine::Color::rgb(palette::Cocoa, 0);
    // The image covers the whole canvas even while transparent, so as a press target it would keep
    // presses from the screens beneath.
    fade_object.get<ui::Image>()->raycast_target = false;
    FadeScript& fade = fade_object.add<FadeScript>();
    fade._color = engine::Color::rgb(palette::Cocoa);
    // The root carries MenuManager, which answers FadeScript_In_end and FadeScript_Out_end;
    // without those two a switch would neither happen nor end.
    fade._obj = root.ref();
    menu._fadeScript = &fade;
}

}  // namespace whisk
