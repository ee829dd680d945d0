#include "game/shell/Scenes.hpp"

#include <memory>
#include <string>
#include <vector>

#include "game/shell/AndroidExit.hpp"
#include "game/shell/AudioManager.hpp"
#include "game/shell/DateManager.hpp"
#include "game/shell/FadeManager.hpp"
#include "game/shell/GameMangaer.hpp"
#include "game/shell/GameSave.hpp"
#include "game/shell/LodingManager.hpp"
#include "game/shell/LogoMangaer.hpp"
#include "game/shell/TitleManager.hpp"

namespace whisk {
namespace {

using engine::GameObject;
using Obj = std::shared_ptr<GameObject>;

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

void build_logo(engine::Engine& eng, const Context& ctx) {
    add_shell(eng, ctx);
    eng.create("LogoMangaer").add<LogoMangaer>();
}

void build_title(engine::Engine& eng, const Context& ctx) {
    add_shell(eng, ctx);
    Obj root = GameObject::make("RootManager");
    root->set_active(false);
    root->add<DateManager>();
    eng.add(root);
    // Shown only in Japanese.
    eng.create("Title_Chk").add<Title_Chk>();
    Obj loading = GameObject::make("Loading");
    eng.add(loading);
    Obj title = GameObject::make("TitleManager");
    title->add<TitleManager>(loading->ref(), root->ref());
    eng.add(title);
}

void build_loding(engine::Engine& eng, const Context& ctx) {
    add_shell(eng, ctx);
    auto& manager = eng.create("LodingManager");
    manager.add<Loding_Manager>();
    manager.add<LodingManger>();
}

void build_story(engine::Engine& eng, const Context& ctx) {
    add_shell(eng, ctx);
    Obj opening = GameObject::make("Haikei0");
    Obj ending = GameObject::make("Haikei1");
    eng.add(opening);
    eng.add(ending);
    Obj manager = GameObject::make("GameMangaer");
    manager->add<GameMangaer>(std::array<engine::ObjectRef, 2>{opening->ref(), ending->ref()});
    eng.add(manager);
}

void build_game(engine::Engine& eng, const Context& ctx) {
    add_shell(eng, ctx);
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
