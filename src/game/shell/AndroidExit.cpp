#include "game/shell/AndroidExit.hpp"

#include "engine/engine.hpp"

namespace whisk {

void AndroidExit::update() {
    auto& eng = engine();
    if (eng.device().platform() == engine::Platform::Android &&
        eng.input().held(engine::Key::Back)) {
        eng.device().quit();
    }
}

}  // namespace whisk
