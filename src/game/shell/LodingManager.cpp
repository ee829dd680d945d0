#include "game/shell/LodingManager.hpp"

#include "engine/engine.hpp"
#include "game/shell/DateManager.hpp"

namespace whisk {
namespace {

void screen_change(engine::Engine& eng, int stg) {
    if (engine::GameObject* root = eng.find("RootManager")) root->send("ScreenChange", stg);
}

}  // namespace

void Loding_Manager::start() {
    invoke(0.5f, [this] { engine().load_scene("Title"); });
}

void LodingManger::update() {
    if (!chk || !DateManager::LoadCheck) return;
    chk = false;
    screen_change(engine(), 1);
}

void Loding2Manger::start() {
    screen_change(engine(), 2);
}

}  // namespace whisk
