#include "game/game.hpp"

#include <memory>

#include "engine/app.hpp"
#include "engine/audio/audio.hpp"
#include "game/shell/Scenes.hpp"
#include "game/state/DateCommands.hpp"
#include "game/state/DateManager.hpp"
#include "game/state/Settings.hpp"
#include "game/state/Sounds.hpp"
#include "game/ui/MySpriteManager.hpp"
#include "game/ui/SpriteSheets.hpp"
#include "game/ui/UiDialogs.hpp"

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

}  // namespace

void install(engine::App& app, const std::string& settings_file) {
    DateManager::Start_Values();
    Settings::Load(settings_file.empty() ? Settings::User_File() : settings_file,
                   !settings_file.empty());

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
    Sounds::Syoki_Set(shell.clips, engine::App::data_folder() + "sounds");
    MySpriteSheetManager::Use_Sheets(shell.sheets.get());
    register_scenes(app.engine(), shell.audio, shell.clips);
    install_dialogs(app.engine());

    install_date_commands(app);
    // What the silent device of a headless run played and stopped since the last `sounds`.
    app.commands().add("sounds", [](engine::ScriptContext& ctx) {
        ctx.expect_args(0, 0, "sounds");
        for (const auto& e : ctx.engine.system<Shell>()->audio.take_events()) {
            ctx.print("sound " + to_string(e));
        }
    });
}

std::string first_scene() {
    return std::string(kLogoScene);
}

}  // namespace whisk
