#include "game/cafe/CafeView.hpp"

#include <string>

#include "engine/gfx/animator.hpp"
#include "engine/gfx/camera.hpp"
#include "engine/gfx/sprite_renderer.hpp"
#include "engine/pointer_hit.hpp"
#include "engine/ui/canvas.hpp"
#include "game/cafe/CafeManager.hpp"
#include "game/cafe/CafeTimeManger.hpp"
#include "game/cafe/CafeUIManger.hpp"
#include "game/cafe/CharPutManager.hpp"
#include "game/cafe/Coins.hpp"
#include "game/cafe/GetMangaer.hpp"
#include "game/cafe/InteriaManager.hpp"
#include "game/cafe/Kyaku.hpp"
#include "game/cafe/MenuTyumon.hpp"
#include "game/cafe/Suzune.hpp"
#include "game/guide/HelpTarget.hpp"
#include "game/ui/Bounce.hpp"
#include "game/ui/Layers.hpp"
#include "game/ui/Layout.hpp"
#include "game/ui/MySpriteManager.hpp"
#include "game/ui/Palette.hpp"
#include "game/ui/Raycast2DObject.hpp"
#include "game/ui/SpriteLayer.hpp"
#include "game/ui/UiDialogs.hpp"

namespace whisk::cafe_view {
namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
namespace ui = engine::ui;

size_t at(int i) {
    return static_cast<size_t>(i);
}

// The feet of everything that stands on the floor, in world units.
constexpr Vec2 kEntrance{0, 0.6f};
constexpr std::array<Vec2, 4> kSeats{
    {{-1.3f, -0.6f}, {1.3f, -0.6f}, {-1.3f, -2.8f}, {1.3f, -2.8f}}};
constexpr float kDeskOffset = 1.15f;  // from the seat to its desk's centre
constexpr std::array<Vec2, 6> kCatSpots{{{0.85f, 0.35f},
                                         {0.45f, -1.25f},
                                         {-0.45f, -3.3f},
                                         {-1.7f, 0.5f},
                                         {-2.65f, -1.65f},
                                         {2.65f, -1.65f}}};
constexpr float kBeside = 0.9f;  // from a cat to the customer playing with it
constexpr Vec2 kCatDoor{2.95f, 0.95f};

Vec3 floor_point(Vec2 world) {
    return {world.x / Floor_Scale, world.y / Floor_Scale, 0};
}

// Under everything that stands on the floor, which is sorted by the height of its feet.
constexpr int kBackdrop = -1'000'000;

GameObject& piece(GameObject& parent, std::string name, Vec2 at_world, int order,
                  const engine::Sprite& sprite = {}) {
    GameObject& o = parent.create_child(std::move(name));
    o.transform().local_position = {at_world.x, at_world.y, 0};
    o.add<engine::SpriteRenderer>(sprite).sorting_order = order;
    return o;
}

// A piece standing on the floor, drawn in front of what stands behind it.
GameObject& standing(GameObject& parent, std::string name, Vec2 at_world,
                     const engine::Sprite& sprite = {}) {
    GameObject& o =
        piece(parent, std::move(name), at_world, SpriteLayer::Order(at_world.y), sprite);
    o.add<SpriteLayer>();
    return o;
}

// ---- the floor's template ----

std::shared_ptr<GameObject> floor_template() {
    auto root = GameObject::make(CafeManager::View_Template);
    root->set_tag("CafeMainManager");
    CharPutManager& put = root->add<CharPutManager>();
    root->add<Raycast2DObject>();

    // The room: its pictures are the designs the player has, set by the interior manager as the
    // view is built; a seat without a chair or a desk shows none.
    InteriaManager& interia = root->add<InteriaManager>();
    auto renderer = [](GameObject& o) { return o.get<engine::SpriteRenderer>(); };
    GameObject& room = root->create_child("Room");
    interia._wall = renderer(piece(room, "Wall", {0, 1.2f}, kBackdrop + 1));
    interia._floor = renderer(piece(room, "Floor", {0, 1.2f}, kBackdrop));
    interia._rug = renderer(piece(room, "Rug", {0, -1.7f}, kBackdrop + 2));
    GameObject& door = standing(room, "Door", {0, 0.85f});
    door.set_tag("Door");
    door.add<Interia_Door>();
    put._door = door.ref();
    GameObject& neko_door = standing(room, "NekoDoor", {2.95f, 1.0f});
    neko_door.set_tag("NekoDoor");
    neko_door.add<Interia_Door_Neko>();
    put._nekoDoor = neko_door.ref();
    standing(room, "CatTumetogi", {-2.55f, 0.8f},
             MySpriteManager::Sprite_CatTumetogi_01.GetSpriteByName("CatTumetogi-01",
                                                                    "CatTumetogi-01_0"));
    // A seat's chair stands just behind its customer, its desk just behind the chair.
    for (int s = 0; s < 4; ++s) {
        const Vec2 seat = kSeats[at(s)];
        interia._chair[at(s)] =
            renderer(standing(room, "Chair" + std::to_string(s), {seat.x, seat.y + 0.03f}));
        interia._desk[at(s)] =
            renderer(standing(room, "Desk" + std::to_string(s), Desk_Position(s)));
    }

    // The dishes on the tables, a little in front of each desk's top.
    GameObject& dishes = root->create_child("RyouriGloop");
    RyouriGloop& tables = dishes.add<RyouriGloop>();
    for (int s = 0; s < 4; ++s) {
        const Vec2 desk = Desk_Position(s);
        const std::array<float, 3> dx{-0.42f, 0.42f, 0};
        for (size_t k = 0; k < 3; ++k) {
            GameObject& slot =
                dishes.create_child("Tukue" + std::to_string(s) + "_" + std::to_string(k));
            slot.transform().local_position = {desk.x + dx[k], desk.y + 0.98f, 0};
            slot.transform().local_scale = {0.5f, 0.5f};
            auto& r = slot.add<engine::SpriteRenderer>();
            r.sorting_order = SpriteLayer::Order(desk.y) + 1;
            r.set_enabled(false);
            tables._tukue[at(s)][k] = &r;
        }
    }
    put._ryouriGloop = &tables;

    // The floor plane, in floor units: the figures, their coins, the waypoints.
    GameObject& plane = root->create_child("Floor");
    plane.transform().local_scale = {Floor_Scale, Floor_Scale};
    put._kyakuGloop = plane.create_child("KyakuGloop").ref();
    put._catGloop = plane.create_child("CatGloop").ref();
    Suzune_Put(plane);
    put._target.assign(Waypoints().begin(), Waypoints().end());
    for (int k = 0; k < Kyaku_Kinds; ++k) put._kyakuPre.push_back("Kyaku_" + std::to_string(k));
    for (int c = 0; c < Neko_Kinds; ++c) put._catPre.push_back("Neko_" + std::to_string(c));
    return root;
}

// ---- the canvas's template ----

ui::Text& bubble_text(GameObject& parent, Vec2 size) {
    GameObject& o = ui::create(parent, "Text", size, {0, 0});
    ui::Text& t = layout::Label(o, "", 24, palette::Cocoa, true);
    t.best_fit = true;
    t.min_size = 16;
    return t;
}

std::shared_ptr<GameObject> canvas_template(const BuildContext& ctx) {
    auto root = GameObject::make(CafeManager::Canvas_Template);
    root->add<ui::RectTransform>();
    root->add<ui::Canvas>().sort_order = layer::Cafe_UI;

    // Drop areas over the seated customers, under the bubbles.
    for (int s = 0; s < 4; ++s) {
        const Vec2 feet = Floor_To_Screen(floor_point(kSeats[at(s)]));
        GameObject& area = ui::create(*root, "Drop" + std::to_string(s), {150, 230},
                                      {feet.x - 360, feet.y - 640 + 110});
        ui::Image& take = area.add<ui::Image>();
        take.color = {1, 1, 1, 0};
        take.raycast_target = false;  // until a dish is dragged
        area.add<Ryouri_Droppable>()._seki_nam = s;
    }

    // The closed sign hangs over the entrance, under the bubbles.
    GameObject& sign_layer = layout::Stretched(*root, "CafeUIManger");
    CafeUIManger& manager = sign_layer.add<CafeUIManger>();
    GameObject& sign = ui::create(sign_layer, "Btn_Close", {200, 156}, {0, 340});
    layout::Picture(sign, "UI", "Cafe_Cloze", true);
    layout::Button(sign, ctx, sign_layer, "Btn_Close");
    Help_Target(sign, CafeUIManger::Help_Sign);
    manager._btn_Close = sign.ref();

    // The bubbles stand over the customers' heads.
    GameObject& bubbles = layout::Stretched(*root, "MenuTyumonMangaer");
    MenuTyumonMangaer& orders = bubbles.add<MenuTyumonMangaer>();
    HukidashiMangaer& speech = bubbles.add<HukidashiMangaer>();
    for (int s = 0; s < 4; ++s) {
        const Vec2 feet = Floor_To_Screen(floor_point(kSeats[at(s)]));
        const Vec2 over_head{feet.x - 360, feet.y - 640 + 226};
        orders._zaXY[at(s)] = over_head;
        GameObject& bubble =
            ui::create(bubbles, "Hukidashi" + std::to_string(s), {0, 0}, over_head);
        GameObject& panel = ui::create(bubble, "Panel", {250, 84}, {0, 56});
        layout::Look(panel,
                     PanelSprite({.width = 250, .height = 84, .line_width = 4, .radius = 24}));
        GameObject& tail = ui::create(bubble, "Sippo", {32, 22}, {0, 11});
        layout::Picture(tail, "UI", "Hukidashi_Sippo");
        speech._hukiText[at(s)] = &bubble_text(panel, {226, 70});
        speech._hukiObj[at(s)] = bubble.ref();
    }

    // The reward pop-ups, over the screen's score and menu.
    Get_Build(*root, ctx);
    return root;
}

// ---- the figures ----

engine::Sprite pose(const std::string& sheet, const std::string& name) {
    return MySpriteSheetManager::Picture(sheet, name);
}

// A figure: its behaviour on the root, which turns to face; the picture on a child drawn at its
// native size over the half-scale floor.
GameObject& body_of(GameObject& root, engine::Animator*& animator) {
    GameObject& body = root.create_child("Body");
    body.transform().local_scale = {1 / Floor_Scale, 1 / Floor_Scale};
    body.add<engine::SpriteRenderer>();
    body.add<SpriteLayer>();
    animator = &body.add<engine::Animator>("Ugoki");
    return body;
}

std::shared_ptr<GameObject> kyaku_template(int kind) {
    auto root = GameObject::make("Kyaku_" + std::to_string(kind));
    Kyaku& kyaku = root->add<Kyaku>();
    // Taps serve the customer: its hit area is its body.
    auto& area = root->add<engine::BoxHitArea>();
    area.size = {2.6f, 4.4f};
    area.offset = {0, 2.2f};
    engine::Animator* anim = nullptr;
    GameObject& body = body_of(*root, anim);
    const std::string p = "Kyaku_" + std::to_string(kind) + "_";
    const engine::Sprite walk = pose("Kyaku", p + "Walk"), sit = pose("Kyaku", p + "Sit"),
                         eat = pose("Kyaku", p + "Eat"), play = pose("Kyaku", p + "Play");
    for (int n : {1, 2, 3, 5, 13, 14, 15, 16, 17})
        anim->add_clip(n, engine::AnimationClip::pose(sit));
    for (int n : {0, 7, 18}) anim->add_clip(n, engine::AnimationClip::pose(walk));
    anim->add_clip(6, engine::AnimationClip::sequence({eat, sit}, 3));
    // Playing, kneeling by the cat; now and then standing up to wave the toy.
    for (int n : {8, 9}) anim->add_clip(n, engine::AnimationClip::pose(play));
    anim->add_clip(10, engine::AnimationClip::sequence({play, play, walk}, 2));
    anim->set_integer("Ugoki", 7);
    if (auto* r = body.get<engine::SpriteRenderer>()) r->set_sprite(walk);
    kyaku._animator = anim;
    kyaku._body = body.ref();

    // The marks above the head.
    auto mark = [&](const char* name, const char* sprite) {
        GameObject& m = root->create_child(name);
        m.transform().local_position = {0.9f, 4.6f, -0.1f};
        m.transform().local_scale = {1 / Floor_Scale, 1 / Floor_Scale};
        m.add<engine::SpriteRenderer>(pose("UI", sprite)).sorting_order = 100'000;
        m.set_active(false);
        return m.ref();
    };
    kyaku._yorokobi = mark("Yorokobi", "Mark_Yorokobi");
    kyaku._ikari = mark("Ikari", "Mark_Ikari");
    for (int k = 0; k < Money_Coins; ++k) kyaku._money.push_back("Money_Coin" + std::to_string(k));
    for (int v = 1; v <= Cafe_Coins; ++v) kyaku._cafeP.push_back("Cafe_Coin" + std::to_string(v));
    return root;
}

std::shared_ptr<GameObject> neko_template(int cat) {
    auto root = GameObject::make("Neko_" + std::to_string(cat));
    Cat& figure = root->add<Cat>();
    engine::Animator* anim = nullptr;
    GameObject& body = body_of(*root, anim);
    const std::string p = "Neko_" + std::to_string(cat) + "_";
    auto look = [&](const char* name) { return pose("Neko", p + name); };
    const engine::Sprite walk = look("Walk"), sit = look("Sit"), play = look("Play"),
                         sleep = look("Sleep"), eat = look("Eat");
    anim->add_clip(0, engine::AnimationClip::pose(walk));
    for (int n : {1, 3}) anim->add_clip(n, engine::AnimationClip::pose(sit));
    for (int n : {2, 10}) anim->add_clip(n, engine::AnimationClip::pose(sleep));
    anim->add_clip(6, engine::AnimationClip::pose(eat));
    anim->add_clip(4, engine::AnimationClip::sequence({play, sit}, 3));
    anim->add_clip(5, engine::AnimationClip::pose(play));
    anim->add_clip(7, engine::AnimationClip::sequence({play, walk}, 4));
    anim->set_integer("Ugoki", 1);
    if (auto* r = body.get<engine::SpriteRenderer>()) r->set_sprite(sit);
    figure._animator = anim;
    figure._body = body.ref();
    return root;
}

// A coin that hops up beside its customer; a finger held over it, or 8 s untouched, sends it
// to the score display. Whoever drops it gives it its amount (Kingaku_Set, Point_Set).
template <typename Coin>
std::shared_ptr<GameObject> coin_template(const std::string& name, const char* sprite,
                                          float scale) {
    auto root = GameObject::make(name);
    root->add<Bounce>();
    root->add<Coin>();
    root->add<JidouKaisyu>();
    // A finger's width, a little more than the picture.
    root->add<engine::CircleHitArea>().radius = 0.9f;
    GameObject& picture = root->create_child("Coin");
    picture.transform().local_scale = {scale / Floor_Scale, scale / Floor_Scale};
    picture.add<engine::SpriteRenderer>(pose("UI", sprite));
    return root;
}

}  // namespace

const std::array<Vec3, Waypoint_Count>& Waypoints() {
    static const std::array<Vec3, Waypoint_Count> points = [] {
        std::array<Vec3, Waypoint_Count> w{};
        w[0] = w[5] = w[6] = floor_point(kEntrance);
        for (int s = 0; s < 4; ++s) w[at(s + 1)] = floor_point(kSeats[at(s)]);
        for (int k = 0; k < 6; ++k) {
            const Vec2 cat = kCatSpots[at(k)];
            const float side = k % 2 == 0 ? kBeside : -kBeside;
            w[at(13 + k)] = floor_point(cat);
            w[at(7 + k)] = floor_point({cat.x + side, cat.y});
        }
        w[19] = floor_point(kCatDoor);
        return w;
    }();
    return points;
}

Vec2 Floor_To_Screen(Vec3 floor) {
    const float ppu = engine::kScreenHeight / (2 * 6.4f);
    return {engine::kScreenWidth / 2.f + floor.x * Floor_Scale * ppu,
            engine::kScreenHeight / 2.f + floor.y * Floor_Scale * ppu};
}

Vec2 Desk_Position(int seat) {
    const Vec2 s = kSeats[at(seat < 0 ? 0 : seat > 3 ? 3 : seat)];
    const float side = seat % 2 == 0 ? -kDeskOffset : kDeskOffset;
    return {s.x + side, s.y + 0.06f};
}

void install(engine::Engine& eng, const BuildContext& ctx) {
    eng.register_template(CafeManager::View_Template,
                          [](engine::Engine&) { return floor_template(); });
    eng.register_template(CafeManager::Canvas_Template,
                          [ctx](engine::Engine&) { return canvas_template(ctx); });
    for (int k = 0; k < Kyaku_Kinds; ++k) {
        eng.register_template("Kyaku_" + std::to_string(k),
                              [k](engine::Engine&) { return kyaku_template(k); });
    }
    for (int c = 0; c < Neko_Kinds; ++c) {
        eng.register_template("Neko_" + std::to_string(c),
                              [c](engine::Engine&) { return neko_template(c); });
    }
    // Money coins grow with the amount; café-point coins are one size.
    for (int k = 0; k < Money_Coins; ++k) {
        const float scale = 0.8f + 0.1f * static_cast<float>(k);
        eng.register_template("Money_Coin" + std::to_string(k), [k, scale](engine::Engine&) {
            return coin_template<Money_ObjBounce>("Money_Coin" + std::to_string(k), "Coin_Money",
                                                  scale);
        });
    }
    for (int v = 1; v <= Cafe_Coins; ++v) {
        eng.register_template("Cafe_Coin" + std::to_string(v), [v](engine::Engine&) {
            return coin_template<Cafe_ObjBounce>("Cafe_Coin" + std::to_string(v), "Coin_Cafe",
                                                 0.9f);
        });
    }
}

}  // namespace whisk::cafe_view
