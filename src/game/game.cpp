#include "game/game.hpp"

#include <memory>

#include "engine/ads.hpp"
#include "engine/app.hpp"
#include "engine/audio/audio.hpp"
#include "engine/http.hpp"
#include "game/cafe/CafeTimeManger.hpp"
#include "game/cats/CatRoomManager.hpp"
#include "game/guide/CharManager.hpp"
#include "game/guide/HelpMangaer.hpp"
#include "game/kitchen/CookingTime.hpp"
#include "game/kitchen/KaihatuMainManager.hpp"
#include "game/services/AdNetworkView.hpp"
#include "game/services/CreditMangaer.hpp"
#include "game/shell/Scenes.hpp"
#include "game/state/DateCommands.hpp"
#include "game/state/DateManager.hpp"
#include "game/state/Settings.hpp"
#include "game/state/Sounds.hpp"
#include "game/ui/MySpriteManager.hpp"
#include "game/ui/SpriteSheets.hpp"
#include "game/ui/TableViewCommands.hpp"

namespace whisk {
namespace {

// The sound device, the clips and the sprite sheets, for as long as the engine runs (its systems
// outlive every scene's objects); the device keeps its time with the frames.
class Shell : public engine::System {
  public:
    Shell(engine::Audio a, std::unique_ptr<SpriteSheets> s)
        : audio(std::move(a)), sheets(std::move(s)) {}
    ~Shell() override { MySpriteSheetManager::Use_Sheets(nullptr); }
    void step(engine::Engine& eng) override {
        audio.update(eng.time().unscaled_delta);
        // A new scene is built: the pictures only the last one showed can go.
        if (eng.scene_count() != scene_) {
            scene_ = eng.scene_count();
            sheets->release_unused();
        }
    }

    engine::Audio audio;
    engine::ClipBank clips;
    std::unique_ptr<SpriteSheets> sheets;

  private:
    uint64_t scene_ = 0;
};

// How a script names an object for `tap`: its name when that finds it, else its path from the
// top, written as one word of the runner (in quotes when it holds a space).
std::string tap_name(const engine::Engine& eng, const engine::GameObject& o) {
    std::string name = o.name();
    if (eng.find(name) != &o) {
        for (const engine::GameObject* p = o.parent(); p && p->parent(); p = p->parent()) {
            name = p->name() + "/" + name;
        }
    }
    if (name.find_first_of(" \"\\") == std::string::npos) return name;
    std::string quoted = "\"";
    for (char c : name) {
        if (c == '"' || c == '\\') quoted += '\\';
        quoted += c;
    }
    return quoted + "\"";
}

}  // namespace

void install(engine::App& app, const std::string& settings_file) {
    DateManager::Start_Values();
    Settings::Load(settings_file.empty() ? Settings::User_File() : settings_file,
                   !settings_file.empty());
    engine::Http::of(app.engine()).set_ca_file(Settings::TrustedCAFile);
    engine::Ads::of(app.engine()).set_settings(Ad_Network_Settings(app.options().seed.value_or(1)));

    const bool headless = app.options().headless;
    // Built sheets are kept for later starts, by headless runs too.
    auto& shell = app.engine().add_system<Shell>(
        headless ? engine::Audio::silent() : engine::Audio::open(),
        std::make_unique<SpriteSheets>(engine::App::data_folder() + "sheets"));
    // Every sheet is read (or, on a first start, drawn) on worker threads while the logo and the
    // title show, in the order the scenes come, so that no scene waits for its pictures; pixels
    // are decoded only when drawn.
    shell.sheets->prefetch({"Title", "Loading", "Bood", "UI", "Story", "Char_Josyu", "Char_Honya",
                            "Char_Interia", "Char_Denki", "Char_Kuroneko", "Wall-01", "Floor-01",
                            "Rug-01", "Door_Close-01", "NekoDoor_Cloce-01", "CatTumetogi-01"});
    shell.sheets->prefetch(sprite_sheets());
    // The window opens after the game is installed, with the café's mark as its icon.
    if (!headless) app.set_icon(render_sprite(*sprites_of_sheet("AppIcon").front()));
    Sounds::Syoki_Set(shell.clips, engine::App::data_folder() + "sounds");
    MySpriteSheetManager::Use_Sheets(shell.sheets.get());
    register_scenes(app.engine(), shell.audio, shell.clips);

    install_date_commands(app);
    Add_Script_Fields(Service_Script_Fields());
    Add_Script_Fields(CookingTime::Script_Fields());
    Add_Script_Fields(KaihatuMainManager::Script_Fields());
    install_table_commands(app);
    // The café floor's seats and slots, for `get` and `set`; the fields are the run's, so they
    // are shown once however many apps a test makes.
    [[maybe_unused]] static const bool floor_shown = [] {
        Add_Script_Fields(CafeTimeManger::Script_Fields());
        return true;
    }();
    [[maybe_unused]] static const bool cats_shown = [] {
        Add_Script_Fields(Cats_Script_Fields());
        return true;
    }();
    // What the silent device of a headless run played and stopped since the last `sounds`.
    app.commands().add("sounds", [](engine::ScriptContext& ctx) {
        ctx.expect_args(0, 0, "sounds");
        for (const auto& e : ctx.engine.system<Shell>()->audio.take_events()) {
            ctx.print("sound " + to_string(e));
        }
    });
    // The control the tutorial's finger points at, as `tap` takes it.
    app.commands().add("finger", [](engine::ScriptContext& ctx) {
        ctx.expect_args(0, 0, "finger");
        const HelpMangaer* help = ctx.engine.find_component<HelpMangaer>();
        const engine::GameObject* target = help ? help->Finger_Target() : nullptr;
        ctx.print("finger " + (target ? tap_name(ctx.engine, *target) : std::string("none")));
    });
    // The dialogue scripts asked of the box since the last `dialogues`, and those it dropped.
    app.commands().add("dialogues", [](engine::ScriptContext& ctx) {
        ctx.expect_args(0, 0, "dialogues");
        for (const CharManager::Request& r : CharManager::Take_Requests()) {
            ctx.print("dialogue " + std::to_string(r.nam) + (r.taken ? "" : " dropped"));
        }
    });
    // The simulated advert network: its fill, how the next rewarded advert ends, and what was
    // asked and raised since the last `ads`.
    app.commands().add("ads", [](engine::ScriptContext& ctx) {
        ctx.expect_args(0, 2, "ads [fill on|off | next earn|close|fail]");
        engine::Ads& ads = engine::Ads::of(ctx.engine);
        if (ctx.args.empty()) {
            for (const auto& line : ads.take_journal()) ctx.print("ad " + line);
            return;
        }
        const std::string& what = ctx.arg(0, "fill or next");
        const std::string& how = ctx.arg(1, what == "fill" ? "on or off" : "earn, close or fail");
        if (what == "fill" && (how == "on" || how == "off")) {
            engine::AdNetworkSettings s = ads.settings();
            s.fill_percent = how == "on" ? 100 : 0;
            ads.set_settings(s);
        } else if (what == "next" && how == "earn") {
            ads.next_rewarded(engine::AdOutcome::Earn);
        } else if (what == "next" && how == "close") {
            ads.next_rewarded(engine::AdOutcome::Close);
        } else if (what == "next" && how == "fail") {
            ads.next_rewarded(engine::AdOutcome::Fail);
        } else {
            throw engine::ScriptError("usage: ads [fill on|off | next earn|close|fail]");
        }
    });
}

std::string first_scene() {
    return std::string(kLogoScene);
}

}  // namespace whisk
