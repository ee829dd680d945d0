#include "game/shell/BtnSnd.hpp"

#include "engine/engine.hpp"
#include "game/state/AudioManager.hpp"
#include "game/state/DateManager.hpp"
#include "game/ui/MySpriteManager.hpp"

namespace whisk {

BtnSnd::BtnSnd(engine::Ref<engine::ui::Image> mark) : _mark(std::move(mark)) {
    answer("BtnOn", &BtnSnd::BtnOn);
}

void BtnSnd::awake() {
    _tgl = object().get<engine::ui::Toggle>();
}

void BtnSnd::start() {
    if (_tgl) _tgl->set_is_on_without_notify(DateManager::Snd == 1);
    show();
}

void BtnSnd::show() {
    if (_mark) {
        _mark->set_sprite(
            MySpriteSheetManager::Picture("UI", DateManager::Snd == 1 ? "Snd_On" : "Snd_Off"));
    }
}

void BtnSnd::BtnOn() {
    DateManager::Snd = DateManager::Snd == 1 ? 0 : 1;
    // Written at once: a setting the player changed outside the game scene, whose pauses save
    // the rest, must not be lost.
    DateManager::SaveSnd();
    engine().store().flush();
    if (AudioManager* audio = AudioManager::Instance()) audio->Snd_Change();
    show();
}

}  // namespace whisk
