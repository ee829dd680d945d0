/*
 * Swaps the kitchen's screens on one canvas. The cooking screen and the development screen are
 * each built from a template when needed and destroyed when left, and at most one of them exists
 * at a time. The two references are the whole state of this: Open_Chk reads them, and each method
 * that destroys a screen also clears its reference.
 */
#include "game/kitchen/CookManager.hpp"

#include "engine/ui/canvas.hpp"
#include "game/guide/HelpChkMangaer.hpp"
#include "game/kitchen/CookMainManagaer.hpp"
#include "game/kitchen/KaihatuMainManager.hpp"
#include "game/kitchen/RyouriAlertView.hpp"
#include "game/state/AudioManager.hpp"
#include "game/ui/Layers.hpp"

namespace whisk {
namespace {

// A screen built from its template over the whole kitchen canvas, at scale 1 and position 0.
engine::GameObject* screen_put(engine::Engine& eng, std::string_view name,
                               engine::GameObject& canvas) {
    engine::GameObject* screen = eng.instantiate(name, &canvas);
    if (!screen) return nullptr;
    screen->transform().local_scale = {1, 1};
    // A template is built on its own, where the whole screen is its parent's rectangle.
    engine::ui::rect_of(*screen).set_anchored_position({0, 0});
    return screen;
}

}  // namespace

CookManager::CookManager() {
    answer("Main_Open", &CookManager::Main_Open);
    answer("Main_Close", &CookManager::Main_Close);
    answer("Btn_Kaihatu_Open", &CookManager::Btn_Kaihatu_Open);
    answer("Btn_kaihatu_Exit", &CookManager::Btn_kaihatu_Exit);
}

void CookManager::cook_main_put() {
    _cookMain = screen_put(engine(), CookMainManagaer::Template, object());
}

void CookManager::Main_Open() {
    // A second opening while either screen exists would build another one over it.
    if (Open_Chk()) return;
    cook_main_put();
    // The guide is told only now, since its targets on the cooking screen are built with that
    // screen.
    if (HelpChkMangaer* help = _helpChkMangaer.get()) help->Syoki_Set(HelpChkMangaer::Kitchen);
}

void CookManager::Main_Close() {
    if (engine::GameObject* main = _cookMain.get()) main->destroy();
    if (engine::GameObject* kaihatu = _kaihatuMain.get()) kaihatu->destroy();
    _cookMain = nullptr;
    _kaihatuMain = nullptr;
}

void CookManager::Btn_Kaihatu_Open() {
    // The template is checked before anything is destroyed, so a missing one leaves the cooking
    // screen in place.
    if (!_cookMain || !engine().has_template(Kaihatu_Template)) return;
    Canvas_Set(false);
    _cookMain->destroy();
    _cookMain = nullptr;
    _kaihatuMain = screen_put(engine(), Kaihatu_Template, object());
    AudioManager::SE("SE0");
}

void CookManager::Btn_kaihatu_Exit() {
    if (!_kaihatuMain) return;
    Canvas_Set(true);
    _kaihatuMain->destroy();
    _kaihatuMain = nullptr;
    // The cooking screen was destroyed on the way into development, so it is built anew here.
    cook_main_put();
    AudioManager::SE("SE0");
}

bool CookManager::Open_Chk() const {
    return static_cast<bool>(_cookMain) || static_cast<bool>(_kaihatuMain);
}

void CookManager::Canvas_Set(bool on) {
    _menuCanvas.set_active(on);
    _scoreCanvas.set_active(on);
}

void Cook_Put(engine::Engine& eng, const BuildContext& /*ctx*/) {
    engine::ui::create_canvas(eng, "CookManager", layer::Screen).object().add<CookManager>();
}

void install_kitchen(engine::Engine& eng) {
    // These must run before Main_Open, which builds its screen by template name.
    install_cook_main(eng);
    install_ryouri_alert(eng);
    install_kaihatu(eng);
}

}  // namespace whisk
