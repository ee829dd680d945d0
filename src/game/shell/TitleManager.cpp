#include "game/shell/TitleManager.hpp"

#include "engine/engine.hpp"
#include "engine/ui/text.hpp"
#include "game/shell/DateManager.hpp"
#include "game/shell/Kihon.hpp"

namespace whisk {

TitleManager::TitleManager(engine::ObjectRef loadObj, engine::ObjectRef rootManger)
    : _loadObj(std::move(loadObj)), _rootManger(std::move(rootManger)) {
    answer("BtnStart", &TitleManager::BtnStart);
}

void TitleManager::awake() {
    if (_loadObj) _loadObj->set_active(false);
}

void TitleManager::BtnStart() {
    if (!_btn_Chk) return;
    if (_loadObj) _loadObj->set_active(true);
    _btn_Chk = false;
    _load_chk = true;
    if (_rootManger) _rootManger->set_active(true);
}

void TitleManager::update() {
    if (!_load_chk || !DateManager::LoadCheck) return;
    _load_chk = false;
    // The state holder of the run, which may be an earlier title's rather than this scene's.
    engine::GameObject* root = engine().find("RootManager");
    if (!root) return;
    if (!DateManager::Story.empty() && DateManager::Story[0] != 0) {
        root->send("ScreenChange", 2);
    } else {
        DateManager::Story_Move = 0;
        root->send("ScreenChange", 3);
    }
}

void Title_Chk::awake() {
    if (DateManager::Word != 0) object().destroy();
}

void Text_Ver::start() {
    if (auto* text = object().get<engine::ui::Text>())
        text->text = "Ver " + std::string(Kihon::Ver);
}

}  // namespace whisk
