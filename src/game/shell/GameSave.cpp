/*
 * Hands both application callbacks to DateManager::DateSaveAll(); the paused flag is ignored, so a
 * resume saves just as a pause does.
 */
#include "game/shell/GameSave.hpp"

#include "game/state/DateManager.hpp"

namespace whisk {

void GameSave::on_application_pause(bool /*paused*/) {
    DateManager::DateSaveAll();
}

void GameSave::on_application_quit() {
    DateManager::DateSaveAll();
}

void GameSave_Put(engine::Engine& eng, const BuildContext& /*ctx*/) {
    eng.create("GameSave").add<GameSave>();
}

}  // namespace whisk
