#include "game/shell/GameSave.hpp"

#include "game/shell/DateManager.hpp"

namespace whisk {

void GameSave::on_application_pause(bool /*paused*/) {
    DateManager::DateSaveAll();
}

void GameSave::on_application_quit() {
    DateManager::DateSaveAll();
}

}  // namespace whisk
