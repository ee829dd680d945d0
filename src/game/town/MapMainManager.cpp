/*
 * Runs the town map, the ways into its three shops and the cat screen, and builds all of it. The
 * state they share is _view: a place opens only while it is View_Map, and a shop's own number is
 * its value while that shop is open. Leaving a shop takes two steps, shop_out and then
 * Shop_Out_End, while Cat_Out finishes in one. MapMain_Build creates the fronts, shops and cat
 * screen and stores the references that the methods work on, so it has to run before any of them.
 */
#include "game/town/MapMainManager.hpp"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/catalogue/Language1.hpp"
#include "game/guide/CharManager.hpp"
#include "game/guide/HelpMangaer.hpp"
#include "game/guide/HelpTarget.hpp"
#include "game/screens/MenuManager.hpp"
#include "game/state/AudioManager.hpp"
#include "game/town/ShopRules.hpp"
#include "game/ui/Layout.hpp"
#include "game/ui/Palette.hpp"
#include "game/ui/TweenBasic.hpp"
#include "game/ui/UiDialogs.hpp"

namespace whisk {
namespace {

// Changes the track, stopping the old one first; without an AudioManager the change is skipped.
void music(const char* bgm) {
    if (AudioManager* a = AudioManager::Instance()) {
        a->StopBGM();
        a->PlayBGM(bgm);
    }
}

}  // namespace

// The names registered here are what buttons send. front binds each shop's button by the name in
// kPlaces, and the leave names go from there to Shop_Put, so a renamed operation must change in
// both places.
MapMainManager::MapMainManager() {
    answer("Btn_Book_In", &MapMainManager::Btn_Book_In);
    answer("Btn_Interior_In", &MapMainManager::Btn_Interior_In);
    answer("Btn_Kigu_In", &MapMainManager::Btn_Kigu_In);
    answer("Btn_Book_Out", &MapMainManager::Btn_Book_Out);
    answer("Btn_Interior_Out", &MapMainManager::Btn_Interior_Out);
    answer("Btn_Kigu_Out", &MapMainManager::Btn_Kigu_Out);
    answer("Btn_Cat_In", &MapMainManager::Btn_Cat_In);
    answer("Cat_Out", &MapMainManager::Cat_Out);
    answer("new_set", &MapMainManager::new_set);
    expose("_view", &MapMainManager::_view);
}

// Shops count from 1 and the array from 0. A number outside 1 to 3 gives null, as does a shop
// whose reference is empty, so callers test the result before using it.
ShopMangaer* MapMainManager::shop_of(int shop) const {
    return shop >= 1 && shop <= 3 ? _shop_Mangaer[static_cast<size_t>(shop - 1)].get() : nullptr;
}

// Mark i belongs to shop i + 1, the same order in which front stores the badges.
void MapMainManager::new_set() {
    const std::array<bool, 3> marks = ShopRules::Map_New();
    for (size_t i = 0; i < marks.size(); ++i) _newObj[i].set_active(marks[i]);
}

// The shops keep their own reference to the tab bar, so a new one is passed on to them too. Call
// this after MapMain_Build has placed the shops; slots still empty are skipped.
void MapMainManager::Set_MenuCanvas(const engine::ObjectRef& menu) {
    _menuCanvas = menu;
    for (auto& shop : _shop_Mangaer) {
        if (shop) shop->_menuCanvas = menu;
    }
}

// Only from the map itself: while a shop is open, or its keeper is still saying goodbye, a
// second shop would find the dialogue box busy and the tab bar and music would be left wrong.
void MapMainManager::shop_in(int shop) {
    ShopMangaer* s = shop_of(shop);
    if (_view != View_Map || !s) return;
    // From here the guard above turns away a second tap, and shop_out accepts this shop alone.
    _view = shop;
    _mapCanvasObj.set_active(false);
    s->object().set_active(true);
    s->In_Start();
    _menuCanvas.set_active(false);
    AudioManager::SE("SE0");
    music("BGM5");
}

void MapMainManager::shop_out(int shop) {
    ShopMangaer* s = shop_of(shop);
    // Out_Chk can refuse the exit, and then nothing has changed yet. _view also stays at the shop
    // after a successful exit: the map shows again, but its fronts do not answer until
    // Shop_Out_End.
    if (_view != shop || !s || !s->Out_Chk()) return;
    // The shop's news is ended before new_set below asks ShopRules::Map_New again, so the badges
    // are worked out from the updated state.
    ShopRules::new_end(shop);
    _newObj[static_cast<size_t>(shop - 1)].set_active(false);
    s->Out_Start();
    _mapCanvasObj.set_active(true);
    AudioManager::SE("SE0");
    new_set();
    if (MenuManager* menu = _menuManager.get()) menu->Btn_new_Chk();
}

void MapMainManager::Shop_Out_End(int shop) {
    // A call from a shop that is not the open one leaves _view alone, so it cannot release the map
    // while another place is open.
    if (_view == shop) _view = View_Map;
}

void MapMainManager::Btn_Cat_In() {
    if (_view != View_Map) return;
    _view = View_Cat;
    _mapCanvasObj.set_active(false);
    _catGetMangaerObj.set_active(true);
    if (_catGetMangaer) _catGetMangaer->Syoki();
    _menuCanvas.set_active(false);
    AudioManager::SE("SE0");
    music("BGM6");
}

void MapMainManager::Cat_Out() {
    if (_view != View_Cat) return;
    // Unlike a shop, the cat screen has no farewell to wait for, so the map accepts taps again at
    // once, and the tab bar and the map's music come back in this same call.
    _view = View_Map;
    _mapCanvasObj.set_active(true);
    if (_mapTimeMangaer) _mapTimeMangaer->Cat_Set();
    if (_catMapMangaer) _catMapMangaer->Syoki_Set();
    _catGetMangaerObj.set_active(false);
    _menuCanvas.set_active(true);
    // The card game's effects end here; the tap's own sound comes after, so it is heard.
    if (AudioManager* a = AudioManager::Instance()) a->StopSE();
    AudioManager::SE("SE0");
    music("BGM1");
    new_set();
    if (MenuManager* menu = _menuManager.get()) menu->Btn_new_Chk();
}

// ---- the template ----

namespace {

namespace ui = engine::ui;
using engine::GameObject;
using engine::Vec2;

// One shop's place on the map. The number in shop must be 1 to 3, because shop - 1 indexes both
// the badges and the shop managers; name_label is a text number for Language1::Gengo.
struct Place {
    const char* button;  // the operation the front sends, and its name
    const char* leave;   // the way out of the shop
    int shop;
    int name_label;
    Vec2 at;   // the front's centre, from the screen's centre
    int help;  // the tutorial's target number of the front, -1 for none
};

// The size of every shop front; the name plate's position and the drawing order are worked out
// from it.
constexpr Vec2 kFront{260, 250};
constexpr uint32_t kCoral = 0xe2887a;  // docs/art.md: awning, ribbons
constexpr uint32_t kCoralDeep = 0xc9454a;
constexpr Vec2 kMark{82, 118};  // the "new" mark, from the front's centre

// The lots of the three shops on the map's ground (assets/art/town/map_ground.svg).
constexpr std::array<Place, 3> kPlaces{{
    {"Btn_Book_In", "Btn_Book_Out", ShopRules::Shop_Book, 41, {-180, 300}, -1},
    {"Btn_Interior_In", "Btn_Interior_Out", ShopRules::Shop_Interior, 42, {180, 360}, 21},
    {"Btn_Kigu_In", "Btn_Kigu_Out", ShopRules::Shop_Kigu, 40, {180, -50}, 20},
}};

// What stands on the ground besides the shops: sprite, centre and size.
struct Piece {
    // Used both as the picture's name and as the name of the object that shows it.
    const char* sprite;
    Vec2 at;
    Vec2 size;
};
constexpr Vec2 kTree{116, 124}, kBush{72, 44}, kLamp{36, 112};
// The order of this list does not decide what covers what: town sorts by lower edge, and list
// order counts only between equal edges.
constexpr std::array<Piece, 17> kPieces{{
    {"Map_Cafe", {-170, -335}, {300, 240}},
    {"Map_Fountain", {-60, 25}, {180, 150}},
    {"Map_Bench", {-249, -64}, {126, 80}},
    {"Map_Stump", {40, -242}, {96, 64}},
    {"Map_Flowers", {280, 140}, {140, 72}},
    {"Map_Tree", {280, -360}, kTree},
    {"Map_Tree", {2, 320}, kTree},
    {"Map_Tree", {340, -50}, kTree},
    {"Map_Tree", {110, -490}, kTree},
    {"Map_Bush", {12, 172}, kBush},
    {"Map_Bush", {-230, 82}, kBush},
    {"Map_Bush", {200, -358}, kBush},
    {"Map_Bush", {-320, -538}, kBush},
    {"Map_Bush", {-326, -158}, kBush},
    {"Map_Lamp", {-160, -30}, kLamp},
    {"Map_Lamp", {-16, -110}, kLamp},
    {"Map_Lamp", {-30, -310}, kLamp},
}};

// Spots on the map where a visiting cat can sit: the bench, by the fountain, the stump, by the
// flower bed and the café's doormat.
constexpr std::array<Vec2, 5> kCatSpots{
    {{-250, -40}, {-140, -20}, {40, -210}, {280, 180}, {-131, -420}}};

// Builds one shop front with its button, name plate and hidden badge, and records the badge in the
// map for new_set and shop_out.
void front(GameObject& view, MapMainManager& map, const Place& p) {
    GameObject& o = ui::create(view, p.button, kFront, p.at);
    layout::Picture(o, "Town", "Map_Shop" + std::to_string(p.shop), true);
    o.add<ui::Button>().bind(map.object(), p.button);
    if (p.help >= 0) Help_Target(o, p.help);

    // The plate's centre is at -250 / 2 - 14 = -139; being 58 high it reaches from -168 to -110
    // and so straddles the front's lower edge at -125.
    GameObject& plate = ui::create(o, "Kanban", {220, 58}, {0, -kFront.y / 2 - 14});
    layout::Picture(plate, "Bood", "Bood_Name");
    auto& name = layout::Label(ui::create(plate, "Name", {196, 50}, {0, -1}),
                               Language1::Gengo(p.name_label), 28, palette::CreamLight, true);
    // Names differ in length between languages, so the size may shrink from 28 down to 18 to fit
    // the plate.
    name.best_fit = true;
    name.min_size = 18;

    // "It's in!" on a badge over the roof.
    GameObject& mark = ui::create(o, "New" + std::to_string(p.shop - 1), {136, 58}, kMark);
    mark.add<ui::Image>(PanelSprite({.width = 136,
                                     .height = 58,
                                     .fill = kCoral,
                                     .line_width = 3.5f,
                                     .radius = 29,
                                     .lip = kCoralDeep}))
        .raycast_target = false;
    auto& words = layout::Label(ui::create(mark, "Text", {118, 46}, {0, 3}), Language1::Gengo(84),
                                28, palette::CreamLight, true);
    words.best_fit = true;
    words.min_size = 16;
    auto& bob = mark.add<TweenUpDown>();
    bob.haba_UpDown = 10;
    bob.speed = 0.8f;
    bob.tween_Loop = engine::Loop::loop;
    // Stays hidden until new_set, at the end of MapMain_Build, decides which badges show.
    mark.set_active(false);
    map._newObj[static_cast<size_t>(p.shop - 1)] = mark.ref();
}

// The pieces and the fronts, the farther (higher on the screen) first.
void town(GameObject& view, MapMainManager& map) {
    // One thing to draw, with exactly one of piece and place set; the pointers lead into the
    // constant tables, which outlive the list.
    struct Stand {
        float base;
        const Piece* piece;
        const Place* place;
    };
    std::vector<Stand> order;
    // Depth goes by the lower edge, not the centre. The tree at y -50 ends at -50 - 62 = -112 and
    // the front at the same y ends at -50 - 125 = -175, so the tree is drawn first and the front
    // counts as nearer.
    for (const Piece& p : kPieces) order.push_back({p.at.y - p.size.y / 2, &p, nullptr});
    for (const Place& p : kPlaces) order.push_back({p.at.y - kFront.y / 2, nullptr, &p});
    std::stable_sort(order.begin(), order.end(),
                     [](const Stand& a, const Stand& b) { return a.base > b.base; });
    for (const Stand& s : order) {
        if (s.place) {
            front(view, map, *s.place);
        } else {
            layout::Picture(ui::create(view, s.piece->sprite, s.piece->size, s.piece->at), "Town",
                            s.piece->sprite);
        }
    }
}

}  // namespace

// Builds the whole screen under a new root and returns it to the caller. The menu, dialogue, help
// and map time components are looked up in the engine, so they must exist beforehand to be linked.
std::shared_ptr<GameObject> MapMain_Build(engine::Engine& eng) {
    std::shared_ptr<GameObject> root = GameObject::make(MapMainManager::Template);
    ui::rect_of(*root).stretch();
    MapMainManager& map = root->add<MapMainManager>();
    map._menuManager = eng.find_component<MenuManager>();
    CharManager* box = eng.find_component<CharManager>();
    HelpMangaer* help = eng.find_component<HelpMangaer>();

    GameObject& view = layout::Stretched(*root, "MapCanvas");
    // The ground takes the presses that miss every place.
    layout::Picture(view, "Town", "Map_Ground", true);
    town(view, map);
    GameObject& spots = layout::Stretched(view, "CatSpots");
    // The spots are created before CatMap_Put receives their parent, and each name carries its
    // index in kCatSpots.
    for (size_t i = 0; i < kCatSpots.size(); ++i) {
        ui::create(spots, "CatSpot" + std::to_string(i), {128, 128}, kCatSpots[i]);
    }
    map._catMapMangaer = &CatMap_Put(spots, *root);
    map._mapCanvasObj = view.ref();

    for (const Place& p : kPlaces) {
        ShopMangaer& shop = Shop_Put(*root, p.shop, p.leave, map, box, help);
        // Shops start switched off; shop_in switches on the one being entered.
        shop.object().set_active(false);
        map._shop_Mangaer[static_cast<size_t>(p.shop - 1)] = &shop;
    }

    // A child of the root and not of MapCanvas, so hiding the map on entry does not hide this
    // screen with it.
    GameObject& cat = layout::Stretched(*root, "CatGetMangaer");
    // Looked up before CatGet_Put because it is passed on there; Cat_Out uses the same reference
    // later and skips it when empty.
    map._mapTimeMangaer = eng.find_component<MapTimeMangaer>();
    map._catGetMangaer = &CatGet_Put(cat, *root, box, map._mapTimeMangaer.get());
    map._catGetMangaer->_menuManager = map._menuManager;
    map._catGetMangaer->_helpMangaer = help;
    cat.set_active(false);
    map._catGetMangaerObj = cat.ref();

    // Must follow town, which fills _newObj through front; before that there are no badges to set.
    map.new_set();
    return root;
}

}  // namespace whisk
