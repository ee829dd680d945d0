#include "game/shell/GameMangaer.hpp"

#include "game/shell/AudioManager.hpp"
#include "game/shell/DateManager.hpp"

namespace whisk {
namespace {

void music(const char* name) {
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->StopBGM();
        audio->PlayBGM(name);
    }
}

}  // namespace

GameMangaer::GameMangaer(std::array<engine::ObjectRef, 2> haikei) : _haikei(std::move(haikei)) {
    answer("CharSerifu_End", &GameMangaer::CharSerifu_End);
}

void GameMangaer::start() {
    _fadeIN_Obj.set_active(false);
    switch (DateManager::Story_Move) {
        case 0:
            _haikei[0].set_active(true);
            _haikei[1].set_active(false);
            music("BGM4");
            invoke(0.5f, [this] { opning_start(); });
            break;
        case 1:
            _haikei[0].set_active(false);
            _haikei[1].set_active(true);
            music("BGM0");
            invoke(0.5f, [this] { ending_start(); });
            break;
        default:
            break;
    }
}

void GameMangaer::opning_start() {
    serifu(0);
    _ugoki = 1;
}

void GameMangaer::ending_start() {
    serifu(91);
    _ugoki = 12;
}

void GameMangaer::CharSerifu_End() {
    if (_ugoki >= 1 && _ugoki <= 7) {
        serifu(_ugoki);
        ++_ugoki;
    } else if (_ugoki == 8) {
        story_end(0);
    } else if (_ugoki >= 12 && _ugoki <= 18) {
        serifu(_ugoki + 80);
        ++_ugoki;
    } else if (_ugoki == 19) {
        story_end(1);
    }
}

void GameMangaer::serifu(int nam) {
    if (!_charManager) return;
    if (!_charManager->Syoki_Set(nam, object(), true)) start_routine(serifu_later(nam));
}

engine::Routine GameMangaer::serifu_later(int nam) {
    auto box_free = [this] { return !_charManager || !_charManager->_serihu_Put; };
    co_await engine::until(box_free);
    serifu(nam);
}

void GameMangaer::story_end(int story) {
    if (story >= 0 && static_cast<size_t>(story) < DateManager::Story.size()) {
        DateManager::Story[static_cast<size_t>(story)] = 1;
    }
    // Saved at once, so that leaving during the fade or later never plays this story again.
    DateManager::DateSaveAll();
    if (AudioManager* audio = AudioManager::Instance()) audio->StopBGM();
    _fadeIN_Obj.set_active(true);
    if (_fadeIN) _fadeIN->FadeIn();
}

}  // namespace whisk
