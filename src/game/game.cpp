#include "game/game.hpp"

#include <memory>

#include "engine/app.hpp"
#include "engine/audio/audio.hpp"
#include "game/shell/DateCommands.hpp"
#include "game/shell/DateManager.hpp"
#include "game/shell/Scenes.hpp"
#include "game/shell/Settings.hpp"
#include "game/shell/Sounds.hpp"
#include "game/ui/SpriteSheets.hpp"

namespace whisk {
namespace {

// The sound device and the clips, for as long as the process runs: the audio player keeps
// playing on them across every scene.
struct Shell {
    engine::Audio audio;
    engine::ClipBank clips;
    std::unique_ptr<SpriteSheets> sheets;
};
std::unique_ptr<Shell> g_shell;

}  // namespace

void install(engine::App& app, const std::string& settings_file) {
    DateManager::Start_Values();
    Settings::Load(settings_file.empty() ? Settings::User_File() : settings_file,
                   !settings_file.empty());

    const bool headless = app.options().headless;
    // Built sheets are kept for later starts; headless runs keep nothing outside their save.
    g_shell = std::make_unique<Shell>(Shell{
        headless ? engine::Audio::silent() : engine::Audio::open(),
        {},
        std::make_unique<SpriteSheets>(headless ? "" : engine::App::data_folder() + "sheets")});
    // The pictures of the first scenes are drawn while the logo shows.
    g_shell->sheets->prefetch({"Title", "Bood", "Story", "Wall-01", "Floor-01", "Rug-01",
                               "Door_Close-01", "NekoDoor_Cloce-01", "CatTumetogi-01"});
    Sounds::Syoki_Set(g_shell->clips);
    register_scenes(app.engine(), g_shell->audio, g_shell->clips, g_shell->sheets.get());

    install_date_commands(app);
    // What the silent device of a headless run played and stopped since the last `sounds`.
    app.commands().add("sounds", [](engine::ScriptContext& ctx) {
        ctx.expect_args(0, 0, "sounds");
        for (const auto& e : g_shell->audio.take_events()) ctx.print("sound " + to_string(e));
    });
}

std::string first_scene() {
    return std::string(kLogoScene);
}

}  // namespace whisk
