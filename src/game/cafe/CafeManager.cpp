#include "game/cafe/CafeManager.hpp"

#include <algorithm>

#include "game/cafe/CafeTimeManger.hpp"
#include "game/cafe/CafeView.hpp"
#include "game/screens/MenuRyouri.hpp"
#include "game/state/DateManager.hpp"

namespace whisk {

using D = DateManager;

CafeManager::CafeManager() {
    expose("_cafeObj_Open", &CafeManager::_cafeObj_Open);
    answer("Main_Open", &CafeManager::Main_Open);
    answer("Main_Close", &CafeManager::Main_Close);
}

bool CafeManager::Cafe_OpenChk_Ryouri() {
    return !D::Desk_Food.empty() || !D::Desk_Drink.empty();
}

bool CafeManager::Cafe_OpenChk_Neko() {
    return std::any_of(D::N_Seki.begin(), D::N_Seki.end(), [](int c) { return c >= 0; });
}

void CafeManager::Cafe_Open_Close() {
    D::CafeOpen = Cafe_OpenChk_Ryouri() && Cafe_OpenChk_Neko() ? 1 : 0;
}

void CafeManager::start() {
    if (!_menuRyouri) _menuRyouri = engine().find_component<MenuRyouri>();
    if (CafeTimeManger* clock = _cafeTimeManger.get()) clock->load_date();
    Main_Open();
}

void CafeManager::cafe_Open() {
    if (_cafeMainManager) return;
    engine::GameObject* view = engine().instantiate(View_Template, &object());
    if (view) {
        view->transform().local_position = {};
        view->transform().local_scale = {1, 1};
        view->set_active(true);
    }
    _cafeMainManager = view;
    _cafeMainCanvas = engine().instantiate(Canvas_Template);
    _cafeObj_Open = true;
    CafeTimeManger::Get_Move_Chk = false;
    if (CafeTimeManger* clock = _cafeTimeManger.get()) clock->Kyaku_Bar();
}

void CafeManager::Main_Open() {
    cafe_Open();
    if (MenuRyouri* board = _menuRyouri.get()) board->menu_hyouji();
}

void CafeManager::Main_Close() {
    _cafeObj_Open = false;
    if (engine::GameObject* view = _cafeMainManager.get()) view->destroy();
    if (engine::GameObject* canvas = _cafeMainCanvas.get()) canvas->destroy();
    _cafeMainManager = nullptr;
    _cafeMainCanvas = nullptr;
}

void Cafe_Put(engine::Engine& eng, const BuildContext& /*ctx*/) {
    engine::GameObject& clock_object = eng.create("CafeTimeManger");
    clock_object.set_tag("Cafe1");
    CafeTimeManger& clock = clock_object.add<CafeTimeManger>();
    CafeManager& cafe = eng.create("CafeManager").add<CafeManager>();
    clock._cafeManager = &cafe;
    cafe._cafeTimeManger = &clock;
}

void install_cafe(engine::Engine& eng, const BuildContext& ctx) {
    cafe_view::install(eng, ctx);
}

}  // namespace whisk
