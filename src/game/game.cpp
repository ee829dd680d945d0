#include "game/game.hpp"

#include <memory>

#include "engine/app.hpp"
#include "engine/audio/audio.hpp"
#include "game/shell/DateCommands.hpp"
#include "game/shell/DateManager.hpp"
#include "game/shell/Scenes.hpp"
#include "game/shell/Settings.hpp"
#include "game/shell/Sounds.hpp"

namespace whisk {
namespace {

// The sound device and the clips, for as long as the process runs: the audio player keeps
// playing on them across every scene.
struct Shell {
    engine::Audio audio;
    engine::ClipBank clips;
};
std::unique_ptr<Shell> g_shell;

}  // namespace

void install(engine::App& app, const std::string& settings_file) {
    DateManager::Start_Values();
    Settings::Load(settings_file.empty() ? Settings::User_File() : settings_file,
                   !settings_file.empty());

    const bool headless = app.options().headless;
    g_shell = std::make_unique<Shell>(
        Shell{headless ? engine::Audio::silent() : engine::Audio::open(), {}});
    Sounds::Syoki_Set(g_shell->clips);
    register_scenes(app.engine(), g_shell->audio, g_shell->clips);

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
