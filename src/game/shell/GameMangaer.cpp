#include "game/shell/GameMangaer.hpp"

#include "game/shell/AudioManager.hpp"
#include "game/shell/DateManager.hpp"

namespace whisk {
namespace {

void show(const engine::ObjectRef& o, bool on) {
    if (o) o->set_active(on);
}

void music(const char* name) {
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->StopBGM();
        audio->PlayBGM(name);
    }
}

}  // namespace

GameMangaer::GameMangaer(std::array<engine::ObjectRef, 2> haikei) : _haikei(std::move(haikei)) {}

void GameMangaer::start() {
    switch (DateManager::Story_Move) {
        case 0:
            show(_haikei[0], true);
            show(_haikei[1], false);
            music("BGM4");
            break;
        case 1:
            show(_haikei[0], false);
            show(_haikei[1], true);
            music("BGM0");
            break;
        default:
            break;
    }
}

}  // namespace whisk
