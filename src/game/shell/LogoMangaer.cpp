#include "game/shell/LogoMangaer.hpp"

#include "engine/engine.hpp"
#include "engine/log.hpp"

namespace whisk {

void LogoMangaer::start() {
    engine::set_log_output(false);
}

void LogoMangaer::update() {
    shown_ += engine().time().unscaled_delta;
    if (shown_ < _splash || chk) return;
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

}  // namespace whisk
