#include "game/shell/Scenes.hpp"

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/gfx/animator.hpp"
#include "engine/gfx/camera.hpp"
#include "engine/gfx/sprite_renderer.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/text.hpp"
#include "game/catalogue/Language1.hpp"
#include "game/catalogue/Language_Serect_Manager.hpp"
#include "game/catalogue/Language_Serect_Syokai.hpp"
#include "game/guide/CharManager.hpp"
#include "game/shell/AndroidExit.hpp"
#include "game/shell/AudioManager.hpp"
#include "game/shell/AudioPlayer.hpp"
#include "game/shell/BtnSnd.hpp"
#include "game/shell/DateManager.hpp"
#include "game/shell/FadeManager.hpp"
#include "game/shell/GameMangaer.hpp"
#include "game/shell/GameSave.hpp"
#include "game/shell/LodingManager.hpp"
#include "game/shell/LogoMangaer.hpp"
#include "game/shell/TitleManager.hpp"
#include "game/ui/FadeScript.hpp"
#include "game/ui/MySpriteManager.hpp"
#include "game/ui/Palette.hpp"

namespace whisk {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
namespace ui = engine::ui;

const Color kCream = Color::rgb(palette::Cream);
const Color kBrown = Color::rgb(palette::Cocoa);

struct Context {
    engine::Audio* audio;
    const engine::ClipBank* clips;

    std::vector<engine::Clip> clips_named(std::string_view prefix) const {
        std::vector<engine::Clip> out;
        for (const auto& name : clips->names(prefix)) out.push_back(clips->find(name));
        return out;
    }
};

// What every scene holds: the audio player and the scene fader (the first copies of the run stay,
// later ones remove themselves) and the back key.
void add_shell(engine::Engine& eng, const Context& ctx) {
    auto audio = GameObject::make("AudioManager");
    audio->add<AudioManager>(*ctx.audio, ctx.clips_named("BGM"), ctx.clips_named("SE"));
    eng.add(audio);
    eng.create("FadeManager").add<FadeManager>();
    eng.create("AndroidExit").add<AndroidExit>();
}

GameObject& full_screen(GameObject& parent, std::string name) {
    GameObject& o = ui::create(parent, std::move(name));
    ui::rect_of(o).stretch();
    return o;
}

ui::Image& picture(GameObject& o, const std::string& sheet, const std::string& name) {
    return o.add<ui::Image>(MySpriteSheetManager::Picture(sheet, name));
}

ui::Text& label(GameObject& o, std::string text, float size, Color color) {
    auto& t = o.add<ui::Text>(std::move(text), size);
    t.color = color;
    t.h_align = engine::HAlign::Center;
    t.v_align = engine::VAlign::Middle;
    t.raycast_target = false;
    return t;
}

// The paw prints that light up one after another while something loads.
GameObject& loading_indicator(GameObject& parent, Vec2 position) {
    GameObject& o = ui::create(parent, "Loading", {200, 80}, position);
    picture(o, "Title", "Loading_0").raycast_target = false;
    std::vector<engine::Sprite> steps;
    for (int i = 0; i < 4; ++i)
        steps.push_back(MySpriteSheetManager::Picture("Title", "Loading_" + std::to_string(i)));
    o.add<engine::Animator>().add_clip(0, engine::AnimationClip::sequence(std::move(steps), 4));
    return o;
}

void build_logo(engine::Engine& eng, const Context& ctx) {
    add_shell(eng, ctx);
    auto& canvas = ui::create_canvas(eng, "LogoCanvas").object();
    full_screen(canvas, "Haikei").add<ui::Image>().color = kCream;
    picture(ui::create(canvas, "Logo_Splash", {480, 480}, {0, 40}), "Title", "Logo_Splash");
    eng.create("LogoMangaer").add<LogoMangaer>();
    // The language is settled here, before the title builds its texts.
    eng.create("Language_Serect_Syokai").add<Language_Serect_Syokai>();
}

void build_title(engine::Engine& eng, const Context& ctx) {
    add_shell(eng, ctx);
    GameObject& root = eng.create("RootManager");
    root.set_active(false);
    root.add<DateManager>();
    GameObject& manager = eng.create("TitleManager");

    auto& canvas = ui::create_canvas(eng, "TitleCanvas").object();
    picture(full_screen(canvas, "Title_Haikei"), "Title", "Title_Haikei");
    picture(ui::create(canvas, "Title_Logo", {640, 380}, {0, 390}), "Title", "Title_Logo");

    GameObject& start = ui::create(canvas, "BtnStart", {380, 100}, {0, -440});
    picture(start, "Bood", "Bood_Name");
    label(ui::create(start, "Label", {340, 80}, {0, -4}), Language1::Gengo(1), 46, kCream).bold =
        true;
    start.add<AudioPlayer>(*ctx.audio, ctx.clips->find("SE0"));
    start.add<ui::Button>().bind(start, "PlaySE_touch").bind(manager, "BtnStart");

    GameObject& sound = ui::create(canvas, "BtnSnd", {96, 96}, {292, 572});
    // Only the speaker shows; the clear square around it takes the taps.
    sound.add<ui::Image>().color = Color::rgb(palette::CreamLight, 0);
    label(ui::create(sound, "Mark", {80, 80}), "", 56, kBrown);
    sound.add<ui::Toggle>().bind(sound, "BtnOn");
    sound.add<BtnSnd>();

    GameObject& version = ui::create(canvas, "Text_Ver", {240, 44}, {220, -608});
    label(version, "", 26, kBrown).h_align = engine::HAlign::Right;
    version.add<Text_Ver>();

    GameObject& loading = loading_indicator(canvas, {0, -556});
    manager.add<TitleManager>(loading.ref(), root.ref());

    build_language_panel(eng, canvas, *ctx.audio, ctx.clips->find("SE0"));
}

void build_loding(engine::Engine& eng, const Context& ctx) {
    add_shell(eng, ctx);
    auto& canvas = ui::create_canvas(eng, "LodingCanvas").object();
    full_screen(canvas, "Haikei").add<ui::Image>().color = kCream;
    loading_indicator(canvas, {0, 0});
    auto& manager = eng.create("LodingManager");
    manager.add<Loding_Manager>();
    manager.add<LodingManger>();
}

void build_story(engine::Engine& eng, const Context& ctx) {
    add_shell(eng, ctx);
    auto& canvas = ui::create_canvas(eng, "StoryCanvas", -10).object();
    std::array<engine::ObjectRef, 2> haikei;
    for (int i = 0; i < 2; ++i) {
        const std::string name = "Haikei" + std::to_string(i);
        GameObject& o = full_screen(canvas, name);
        picture(o, "Story", "Story_Haikei_" + std::to_string(i));
        o.set_active(false);
        haikei[static_cast<size_t>(i)] = o.ref();
    }
    CharManager& box = CharBox_Put(eng);
    // The cover that ends the story: it darkens the screen, shows the paws and goes to the game.
    auto& cover_canvas = ui::create_canvas(eng, "FadeCanvas", 100).object();
    GameObject& cover = full_screen(cover_canvas, "FadeIN");
    cover.add<ui::Image>().color = Color::rgb(palette::Cocoa, 0);
    auto& fade = cover.add<FadeIN>();
    fade._color = kBrown;
    fade._nam = 1;
    GameObject& loading = loading_indicator(cover, {0, -556});
    loading.set_active(false);
    fade._load = loading.ref();

    auto& story = eng.create("GameMangaer").add<GameMangaer>(haikei);
    story._charManager = &box;
    story._fadeIN_Obj = cover.ref();
    story._fadeIN = &fade;
}

// A piece of the café room in the world, placed by its sprite's pivot (world units: 100 screen
// pixels each, the screen's centre at 0, 0).
void room_piece(GameObject& room, const std::string& sheet, const std::string& sprite, Vec2 at,
                int order) {
    GameObject& o = room.create_child(sheet);
    o.transform().local_position = {at.x, at.y, 0};
    o.add<engine::SpriteRenderer>(MySpriteSheetManager::Picture(sheet, sprite)).sorting_order =
        order;
}

void build_game(engine::Engine& eng, const Context& ctx) {
    add_shell(eng, ctx);
    GameObject& camera = eng.create("Main Camera");
    camera.set_tag(engine::Camera::kMainTag);
    camera.add<engine::Camera>();
    // The café as it stands before anything is bought: wall and floor, the rug, the doors for
    // guests and for cats, the cats' tower.
    GameObject& room = eng.create("Cafe1");
    // The wall stands on the floor's far edge; the doors stand in front of it on the floor.
    room_piece(room, "Wall-01", "wall-01_0", {0, 1.2f}, 0);
    room_piece(room, "Floor-01", "Floor-01_0", {0, 1.2f}, -1);
    room_piece(room, "Rug-01", "Rug-01_0", {0, -2.4f}, 1);
    room_piece(room, "Door_Close-01", "Door_Close-01_0", {-2.5f, 0.85f}, 2);
    room_piece(room, "NekoDoor_Cloce-01", "NekoDoor_Cloce-01_0", {2.9f, 1.0f}, 2);
    room_piece(room, "CatTumetogi-01", "CatTumetogi-01_0", {1.45f, -0.5f}, 3);
    eng.create("GameSave").add<GameSave>();
}

void build_loding2(engine::Engine& eng, const Context& ctx) {
    add_shell(eng, ctx);
    eng.create("Loding2Manger").add<Loding2Manger>();
}

}  // namespace

void register_scenes(engine::Engine& eng, engine::Audio& audio, const engine::ClipBank& clips) {
    const Context ctx{&audio, &clips};
    auto scene = [&](std::string_view name, void (*build)(engine::Engine&, const Context&)) {
        eng.register_scene(std::string(name), [ctx, build](engine::Engine& e) { build(e, ctx); });
    };
    scene(kLogoScene, build_logo);
    scene("Title", build_title);
    scene("Loding", build_loding);
    scene("Story", build_story);
    scene("Game", build_game);
    scene("Loding2", build_loding2);
}

}  // namespace whisk
