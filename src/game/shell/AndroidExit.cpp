#include "game/shell/AndroidExit.hpp"

#include "engine/ads.hpp"
#include "engine/engine.hpp"

namespace whisk {

void AndroidExit::update() {
    auto& eng = engine();
    // A full-screen advert takes the back key for itself, as it would on a phone.
    const auto* ads = eng.system<engine::Ads>();
    if (ads && ads->full_screen()) return;
    if (eng.device().platform() == engine::Platform::Android &&
        eng.input().pressed_this_frame(engine::Key::Back)) {
        eng.device().quit();
    }
}

}  // namespace whisk
