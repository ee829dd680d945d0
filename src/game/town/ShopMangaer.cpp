/*
 * Leads a visit to a shop from greeting to farewell, and builds the shop's objects. _ugoki tells
 * which of the keeper's lines is being read: 1 the greeting, 2 the farewell, 0 neither. In_Start
 * and Out_Start set it and pass the line to the character box; CharSerifu_End then either opens
 * the menu or closes the room and gives the screen back to the map. Shop_Put builds the room and,
 * inside it, the menu with keeper, list, counter and exit, both hidden at first, taking colours,
 * goods and portrait from look_of.
 */
#include "game/town/ShopMangaer.hpp"

#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/catalogue/Language1.hpp"
#include "game/guide/HelpMangaer.hpp"
#include "game/services/AdMobManager.hpp"
#include "game/state/AudioManager.hpp"
#include "game/town/MapMainManager.hpp"
#include "game/ui/AlertView.hpp"
#include "game/ui/Layout.hpp"
#include "game/ui/Palette.hpp"
#include "game/ui/UiDialogs.hpp"

namespace whisk {

ShopMangaer::ShopMangaer(int shop) : _shop_No(shop) {
    answer("In_Start", &ShopMangaer::In_Start);
    answer("Out_Start", &ShopMangaer::Out_Start);
    answer("CharSerifu_End", &ShopMangaer::CharSerifu_End);
    expose("_ugoki", &ShopMangaer::_ugoki);
}

void ShopMangaer::In_Start() {
    _shop.set_active(true);
    _shop_Menu.set_active(false);
    _ugoki = 1;
    serifu(Greeting(_shop_No));
}

void ShopMangaer::Out_Start() {
    // With the exit hidden too it can't be pressed twice, while the room stays up behind the
    // farewell.
    _shop_Menu.set_active(false);
    _ugoki = 2;
    serifu(Farewell(_shop_No));
}

bool ShopMangaer::Out_Chk() const {
    // The menu has to be checked as well: _ugoki is 0 again after a farewell, when the menu is
    // hidden.
    return _ugoki == 0 && _shop_Menu && _shop_Menu->active_self();
}

void ShopMangaer::CharSerifu_End() {
    // Taken and reset in one step, so a second call for the same line finds 0 and does nothing.
    const int ugoki = std::exchange(_ugoki, 0);
    if (ugoki == 1) {
        _shop_Menu.set_active(true);
        // The rows are read afresh on each visit, as what is on sale may have changed since the
        // list was last built.
        if (_list) _list->Syokiset();
    } else if (ugoki == 2) {
        _shop.set_active(false);
        _menuCanvas.set_active(true);
        if (HelpMangaer* help = _helpMangaer.get()) help->Btn_Put();
        if (AudioManager* audio = AudioManager::Instance()) {
            audio->StopBGM();
            audio->PlayBGM("BGM1");
        }
        // Comes last, so the room is hidden and the tab bar and music are back before the map
        // becomes the view again.
        if (_mapMainManager) _mapMainManager->Shop_Out_End(_shop_No);
    }
}

void ShopMangaer::serifu(int nam) {
    if (!_charManager) return;
    // On false the line is kept and tried again once the box is free.
    if (!_charManager->Syoki_Set(nam, object(), false)) start_routine(serifu_later(nam));
}

engine::Routine ShopMangaer::serifu_later(int nam) {
    auto box_free = [this] { return !_charManager || !_charManager->_serihu_Put; };
    co_await engine::until(box_free);
    // Goes back through serifu, so a box that has been taken again meanwhile leads to another
    // wait, and one that is gone ends the matter.
    serifu(nam);
}

// ---- the shop's tree ----

namespace {

namespace ui = engine::ui;
using engine::GameObject;
using engine::Vec2;

// A shop's room shows what the shop sells, with the pictures the game already has for it.
struct Goods {
    const char* sheet;
    const char* sprite;
    Vec2 at;  // the bottom's middle, from the screen's centre
    Vec2 size;
};

// look_of fills this by position, so the order of the fields matters. stripe is the colour of the
// tile lines too.
struct ShopLook {
    int name_label;      // the shop's name on its counter
    const char* keeper;  // the keeper's portrait sheet
    int portrait;
    uint32_t wall, stripe, floor;
    float stripe_width;          // upright stripes of the wall, 60 pixels apart; 0 for none
    bool tiles;                  // a grid of tiles as well
    std::vector<float> shelves;  // heights of the shelves on the left
    std::vector<Goods> goods;
};

constexpr Vec2 kBook{88, 98};
constexpr Vec2 kKigu{104, 104};

ShopLook look_of(int shop) {
    switch (shop) {
        case ShopRules::Shop_Book:
            return {41,
                    "Char_Honya",
                    11,
                    palette::WoodLight,
                    0xbd8a5e,
                    0xcf9d6b,
                    6,
                    false,
                    {262, 428},
                    {{"Sprite_Shop1", "Sprite_Shop1_0", {-290, 437}, kBook},
                     {"Sprite_Shop1", "Sprite_Shop1_3", {-190, 437}, kBook},
                     {"Sprite_Shop1", "Sprite_Shop1_5", {-90, 437}, kBook},
                     {"Sprite_Shop1", "Sprite_Shop1_6", {-290, 271}, kBook},
                     {"Sprite_Shop1", "Sprite_Shop1_8", {-190, 271}, kBook},
                     {"Sprite_Shop1", "Sprite_Shop1_9", {-90, 271}, kBook}}};
        // The shelf at 400 carries just the desk set picture; the desk and chairs stand at 214,
        // slightly below the counter's top at 170 + 96 / 2 = 218. The second chair's width of -104
        // turns it to face the other way.
        case ShopRules::Shop_Interior:
            return {42,
                    "Char_Interia",
                    12,
                    0xfbe0e5,
                    0xfdeef0,
                    0xf0d9bb,
                    30,
                    false,
                    {400},
                    {{"Desk-01", "Desk-01_0", {-190, 214}, {176, 140}},
                     {"Chair-01", "Chair-01_0", {-300, 214}, {104, 150}},
                     {"Chair-01", "Chair-01_0", {-80, 214}, {-104, 150}},
                     {"UI", "Shop2_DeskSet", {-190, 400}, {128, 128}}}};
        default:
            return {40,
                    "Char_Denki",
                    13,
                    0xe8f5f0,
                    0xd2e8e0,
                    0xc9c0b6,
                    0,
                    true,
                    {262, 428},
                    {{"kigu_all", "kigu_all_3", {-290, 437}, kKigu},
                     {"kigu_all", "kigu_all_4", {-180, 437}, kKigu},
                     {"kigu_all", "kigu_all_5", {-70, 437}, kKigu},
                     {"kigu_all", "kigu_all_0", {-290, 271}, kKigu},
                     {"kigu_all", "kigu_all_1", {-180, 271}, kKigu},
                     {"kigu_all", "kigu_all_2", {-70, 271}, kKigu}}};
    }
}

// Screen layout, from the screen's centre: the room's wall along the top, the counter with the
// keeper behind it, the list under it and the way out at the bottom, just above the advert
// banner. The top 100 pixels stay clear for the money and café level shown over every screen.
constexpr float kWallBottom = 160;
// The counter covers 122 to 218, so it reaches over both the foot of the wall at 160 and the top
// of the list frame at 135.
constexpr float kCounterY = 170;
constexpr Vec2 kListSize{660, 530};
constexpr float kListY = -140;
constexpr Vec2 kExitSize{300, 88};
// Positions are centres, so half the exit's 88 is added to put its lower edge 6 above the banner.
// Its top then lies at the banner's height - 546, and the list frame ends at -140 - 275 = -415, so
// a banner higher than 131 would push the exit into the frame.
constexpr float kExitY = -640 + AdMobManager::Banner_Size.height + 6 + kExitSize.y / 2;

void plain(GameObject& parent, std::string name, Vec2 size, Vec2 at, uint32_t colour) {
    auto& image = ui::create(parent, std::move(name), size, at).add<ui::Image>();
    image.color = engine::Color::rgb(colour);
    image.raycast_target = false;
}

// The wall, its shelves and the goods on show.
void room_of(GameObject& room, const ShopLook& look) {
    // The wall runs from 160 up to the screen's top at 640: 480 high, centred at 400.
    const float wall_h = 640 - kWallBottom;
    const float wall_y = kWallBottom + wall_h / 2;
    plain(room, "Wall", {720, wall_h}, {0, wall_y}, look.wall);
    if (look.stripe_width > 0) {
        for (int i = 0; i < 12; ++i) {
            plain(room, "Stripe", {look.stripe_width, wall_h},
                  {-330.f + 60.f * static_cast<float>(i), wall_y}, look.stripe);
        }
    }
    // Lines at the wall's edges are left out: 14 upright ones from -312 to 312 and 9 level ones
    // from 208 to 592 make 15 by 10 squares of 48.
    if (look.tiles) {
        for (int i = 1; i < 15; ++i) {
            plain(room, "Tile", {3, wall_h}, {-360.f + 48.f * static_cast<float>(i), wall_y},
                  look.stripe);
        }
        for (float y = kWallBottom + 48; y < 640; y += 48) {
            plain(room, "Tile", {720, 3}, {0, y}, look.stripe);
        }
    }
    // The skirting where the wall meets the floor.
    plain(room, "Skirting", {720, 14}, {0, kWallBottom + 7}, palette::WoodMid);
    // A shelf's height is that of its top: one at 428 is a board 20 thick centred at 418. Goods
    // are placed by their bottom edge to match.
    for (float y : look.shelves) {
        ui::create(room, "Shelf", {350, 20}, {-180, y - 10})
            .add<ui::Image>(PanelSprite({.width = 350,
                                         .height = 20,
                                         .fill = palette::WoodMid,
                                         .line_width = 3,
                                         .radius = 6}))
            .raycast_target = false;
    }
    for (const Goods& g : look.goods) {
        // A negative width shows the picture mirrored.
        GameObject& o = ui::create(room, g.sprite, {std::abs(g.size.x), g.size.y},
                                   {g.at.x, g.at.y + g.size.y / 2});
        if (g.size.x < 0) o.transform().local_scale = {-1, 1};
        layout::Picture(o, g.sheet, g.sprite);
    }
}

}  // namespace

// leave is both the exit button's name and what its press calls on the owner's object, so it has
// to be a name the owner answers to. box and help may be null, as the methods check them before
// use.
ShopMangaer& Shop_Put(GameObject& map, int shop, const std::string& leave, MapMainManager& owner,
                      CharManager* box, HelpMangaer* help) {
    const ShopLook look = look_of(shop);
    GameObject& root = layout::Stretched(map, "Shop" + std::to_string(shop) + "_Mangaer");
    ShopMangaer& manager = root.add<ShopMangaer>(shop);
    manager._mapMainManager = &owner;
    manager._charManager = box;
    manager._helpMangaer = help;

    // The room takes every press, so nothing of the map beneath it can be touched.
    GameObject& room = layout::Stretched(root, "Shop");
    room.add<ui::Image>().color = engine::Color::rgb(look.floor);
    room_of(room, look);
    // Hidden until In_Start; the menu is a child of the room, so hiding the room takes the menu
    // with it.
    room.set_active(false);
    manager._shop = room.ref();

    GameObject& menu = layout::Stretched(room, "Shop_Menu");
    // The keeper stands behind the counter, which hides everything below the shoulders.
    GameObject& keeper = ui::create(menu, "Keeper", {252, 336}, {170, kCounterY + 150});
    // The portrait number goes into the sprite's name, as in "Char_11_Kuti0" for the book shop.
    // The keeper covers 152 to 488, so the counter, whose top is at 218, hides the lowest 66.
    layout::Picture(keeper, look.keeper, "Char_" + std::to_string(look.portrait) + "_Kuti0");

    GameObject& frame =
        ui::create(menu, "ListFrame", {kListSize.x + 24, kListSize.y + 20}, {0, kListY});
    frame
        .add<ui::Image>(PanelSprite({.width = static_cast<int>(kListSize.x) + 24,
                                     .height = static_cast<int>(kListSize.y) + 20,
                                     .fill = palette::Cream,
                                     .line = palette::WoodMid,
                                     .line_width = 4,
                                     .radius = 26}))
        .raycast_target = false;
    // Made after the frame so that it lies in front of it, and kept so that CharSerifu_End can
    // refill it.
    manager._list = &ShopList_Put(menu, shop, kListSize, {0, kListY});
    // In front of the list frame's top edge.
    GameObject& counter = ui::create(menu, "Counter", {700, 96}, {0, kCounterY});
    counter
        .add<ui::Image>(PanelSprite({.width = 700,
                                     .height = 96,
                                     .fill = palette::WoodMid,
                                     .line = palette::Cocoa,
                                     .line_width = 4,
                                     .radius = 18,
                                     .lip = palette::WoodDark}))
        .raycast_target = false;
    GameObject& plate = ui::create(counter, "Kanban", {300, 64}, {-170, 4});
    layout::Picture(plate, "Bood", "Bood_Name");
    auto& name = layout::Label(ui::create(plate, "Name", {270, 56}, {0, -1}),
                               Language1::Gengo(look.name_label), 32, palette::CreamLight, true);
    name.best_fit = true;
    name.min_size = 20;

    GameObject& exit = ui::create(menu, leave, kExitSize, {0, kExitY});
    exit.add<ui::Image>(PanelSprite({.width = static_cast<int>(kExitSize.x),
                                     .height = static_cast<int>(kExitSize.y),
                                     .fill = palette::Caramel,
                                     .line_width = 3,
                                     .radius = 22,
                                     .lip = palette::CaramelDeep}));
    // The press goes to the owner, not to this shop, whose own part in leaving begins with
    // Out_Start.
    exit.add<ui::Button>().bind(owner.object(), leave);
    auto& words = layout::Label(ui::create(exit, "Label", {260, 64}, {0, 3}), Language1::Gengo(43),
                                32, palette::CreamLight, true);
    words.best_fit = true;
    words.min_size = 18;
    menu.set_active(false);
    manager._shop_Menu = menu.ref();
    return manager;
}

}  // namespace whisk
