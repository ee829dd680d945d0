/*
 * Decides whether the café takes customers, and builds and removes the view that shows it. The
 * open rule writes CafeOpen in the shared state, which the clock reads at each step to admit
 * customers or stop arrivals. Opening the screen creates the view before the clock starts its
 * pop-ups; closing it detaches the clock from them, while the customers go on in the clock without
 * a view. Cafe_Put() wires manager, clock and ending cover together.
 */
#include "game/cafe/CafeManager.hpp"

#include <algorithm>

#include "engine/ui/canvas.hpp"
#include "game/cafe/CafeTimeManger.hpp"
#include "game/cafe/CafeView.hpp"
#include "game/cafe/ScoreManager.hpp"
#include "game/guide/HelpChkMangaer.hpp"
#include "game/screens/MenuRyouri.hpp"
#include "game/state/DateManager.hpp"
#include "game/ui/FadeScript.hpp"
#include "game/ui/Layers.hpp"
#include "game/ui/Layout.hpp"
#include "game/ui/Palette.hpp"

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

// A slot holds a cat's number, or a negative value when it is empty.
bool CafeManager::Cafe_OpenChk_Neko() {
    return std::any_of(D::N_Seki.begin(), D::N_Seki.end(), [](int c) { return c >= 0; });
}

void CafeManager::Cafe_Open_Close() {
    D::CafeOpen = Cafe_OpenChk_Ryouri() && Cafe_OpenChk_Neko() ? 1 : 0;
}

void CafeManager::start() {
    if (!_menuRyouri) _menuRyouri = engine().find_component<MenuRyouri>();
    if (!_scoreManager) _scoreManager = engine().find_component<ScoreManager>();
    // The time away is settled before the café view's first pop-up chain shows it.
    if (CafeTimeManger* clock = _cafeTimeManger.get()) clock->load_date();
}

void CafeManager::cafe_Open() {
    // Building again would overwrite the refs and leave the first view with nothing to destroy it.
    if (_cafeMainManager) return;
    engine::GameObject* view = engine().instantiate(View_Template, &object());
    if (view) {
        view->transform().local_position = {};
        view->transform().local_scale = {1, 1};
        view->set_active(true);
    }
    _cafeMainManager = view;
    _cafeMainCanvas = engine().instantiate(Canvas_Template);
    // The clock's View_Up() reads this flag: from here earnings go straight into the totals
    // instead of a pool.
    _cafeObj_Open = true;
    CafeTimeManger::Get_Move_Chk = false;
    // Gives waiting customers at least half the full wait: of 20 seconds, 4 left become 10, while
    // 14 stay.
    if (CafeTimeManger* clock = _cafeTimeManger.get()) clock->Kyaku_Bar();
    if (HelpChkMangaer* help = _helpChkMangaer.get()) help->Syoki_Set(HelpChkMangaer::Cafe);
}

void CafeManager::Main_Open() {
    cafe_Open();
    if (MenuRyouri* board = _menuRyouri.get()) board->menu_hyouji();
    // Comes after the view is built, since it looks up the GetMangaer and starts the pop-up chain
    // with it.
    if (CafeTimeManger* clock = _cafeTimeManger.get()) clock->Syoki_Set();
}

void CafeManager::Main_Close() {
    _cafeObj_Open = false;
    if (engine::GameObject* view = _cafeMainManager.get()) view->destroy();
    if (engine::GameObject* canvas = _cafeMainCanvas.get()) canvas->destroy();
    // An empty ref lets the next cafe_Open() past its guard.
    _cafeMainManager = nullptr;
    _cafeMainCanvas = nullptr;
    // Also clears the chain's busy flag; a chain cut short would otherwise hold back every later
    // one.
    if (CafeTimeManger* clock = _cafeTimeManger.get()) clock->Get_Close();
    // The coins went with the view; what they carried is in the state already.
    if (ScoreManager* score = _scoreManager.get()) score->Gen_Date();
}

void Cafe_Put(engine::Engine& eng, const BuildContext& /*ctx*/) {
    engine::GameObject& clock_object = eng.create("CafeTimeManger");
    clock_object.set_tag("Cafe1");
    CafeTimeManger& clock = clock_object.add<CafeTimeManger>();
    CafeManager& cafe = eng.create("CafeManager").add<CafeManager>();
    // Each needs the other: the clock asks the manager whether the view is up, and the manager
    // drives the clock on opening and closing.
    clock._cafeManager = &cafe;
    cafe._cafeTimeManger = &clock;

    // The cover that leads from the café to the ending story, over everything.
    namespace ui = engine::ui;
    engine::GameObject& canvas = ui::create_canvas(eng, "EndingFade", layer::Ending).object();
    engine::GameObject& cover = layout::Stretched(canvas, "FadeIN");
    cover.add<ui::Image>().color = engine::Color::rgb(palette::Cocoa, 0);
    FadeIN& fade = cover.add<FadeIN>();
    fade._color = engine::Color::rgb(palette::Cocoa);
    fade._nam = 2;
    engine::GameObject& loading = layout::Loading_Paws(cover, {0, -556});
    loading.set_active(false);
    fade._load = loading.ref();
    // The clock hides the cover in its start() and shows it again in Ending_Start(), which then
    // runs the fade.
    clock._fadeIN_Obj = cover.ref();
    clock._fadeIN = &fade;
}

void install_cafe(engine::Engine& eng, const BuildContext& ctx) {
    cafe_view::install(eng, ctx);
}

}  // namespace whisk
