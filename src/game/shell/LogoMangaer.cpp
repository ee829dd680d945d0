/*
 * Holds the splash, then asks for the adverts and loads the title. update() adds up the frame
 * times until _splash is reached and schedules that last step half a second later, so with the
 * default 1.5 the title is asked for about 2 seconds after the start.
 */
#include "game/shell/LogoMangaer.hpp"

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/ui/canvas.hpp"
#include "game/catalogue/Language_Serect_Syokai.hpp"
#include "game/ui/Layout.hpp"
#include "game/ui/Palette.hpp"

namespace whisk {

void LogoMangaer::start() {
    engine::set_log_output(false);
}

void LogoMangaer::update() {
    // Unscaled, so a changed time scale cannot stretch or freeze the splash.
    shown_ += engine().time().unscaled_delta;
    if (shown_ < _splash || chk) return;
    // Without this flag every frame of the half-second delay would schedule another load.
    chk = true;
    invoke(0.5f, [this] {
        // Without the advert service the game goes on without adverts.
        if (engine::GameObject* ads = engine().find_with_tag("AdMobManager")) {
            ads->send("RequestAndLoadRewardedAd");
            ads->send("Banner_Show", 0);
        }
        engine().load_scene("Title");
    });
}

void Logo_Put(engine::Engine& eng, const BuildContext& /*ctx*/) {
    auto& canvas = engine::ui::create_canvas(eng, "LogoCanvas").object();
    layout::Stretched(canvas, "Haikei").add<engine::ui::Image>().color =
        engine::Color::rgb(palette::Cream);
    layout::Picture(engine::ui::create(canvas, "Logo_Splash", {480, 480}, {0, 40}), "Title",
                    "Logo_Splash");
    eng.create("LogoMangaer").add<LogoMangaer>();
    // The language is settled here, before the title builds its texts.
    eng.create("Language_Serect_Syokai").add<Language_Serect_Syokai>();
}

}  // namespace whisk
