/*
 * Builds the title screen and carries a press of the start button through to the next scene.
 * BtnStart() activates the state holder and arms a wait; update() then checks
 * DateManager::LoadCheck each frame and, once it is set, picks the screen to go to from
 * DateManager::Story. The button, the manager and the state holder are separate objects, joined by
 * the references that Title_Put() hands out.
 */
#include "game/shell/TitleManager.hpp"

#include <string>

#include "engine/engine.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/text.hpp"
#include "game/catalogue/GameText.hpp"
#include "game/catalogue/Language1.hpp"
#include "game/shell/BtnSnd.hpp"
#include "game/shell/Language_Serect_Manager.hpp"
#include "game/state/DateManager.hpp"
#include "game/state/Kihon.hpp"
#include "game/ui/Layout.hpp"
#include "game/ui/Palette.hpp"

namespace whisk {

TitleManager::TitleManager(engine::ObjectRef loadObj, engine::ObjectRef rootManger)
    : _loadObj(std::move(loadObj)), _rootManger(std::move(rootManger)) {
    answer("BtnStart", &TitleManager::BtnStart);
}

void TitleManager::awake() {
    if (_loadObj) _loadObj->set_active(false);
}

void TitleManager::BtnStart() {
    // A second press is ignored: the first one drops the flag and nothing here raises it again.
    if (!_btn_Chk) return;
    if (_loadObj) _loadObj->set_active(true);
    _btn_Chk = false;
    _load_chk = true;
    // The DateManager on this object stays idle until now; the wait is already armed, so update()
    // can pick up the result on a later frame.
    if (_rootManger) _rootManger->set_active(true);
}

void TitleManager::update() {
    if (!_load_chk || !DateManager::LoadCheck) return;
    _load_chk = false;
    // The state holder of the run, which may be an earlier title's rather than this scene's.
    DateManager* root = DateManager::Live();
    if (!root) return;
    // An empty Story counts as a first run, and testing for it first keeps Story[0] in range. {1}
    // leads to screen 2, while {} and {0} set Story_Move to 0, the opening, and lead to screen 3.
    if (!DateManager::Story.empty() && DateManager::Story[0] != 0) {
        root->ScreenChange(2);
    } else {
        DateManager::Story_Move = 0;
        root->ScreenChange(3);
    }
}

void Title_Chk::awake() {
    if (DateManager::Word != 0) object().destroy();
}

void Text_Ver::start() {
    if (auto* text = object().get<engine::ui::Text>())
        text->text = "Ver " + std::string(Kihon::Ver);
}

namespace {

// The tagline on the straight middle of the logo's ribbon, whose centre lies 107 pixels below the
// logo's: cream over a cocoa shadow, as the name above it is outlined in cocoa.
void Tagline_Put(engine::GameObject& logo) {
    const engine::Vec2 ribbon{0, -107};
    const std::string tagline = GameText::Gengo("Title_Tagline");
    auto line = [&](std::string name, engine::Vec2 offset, uint32_t colour) {
        auto& text =
            layout::Label(engine::ui::create(logo, std::move(name), {460, 48}, ribbon + offset),
                          tagline, 30, colour, true);
        text.best_fit = true;
        text.min_size = 20;
    };
    // Created before the light text so that it lies beneath it. The offset moves it 2 right and 2
    // down, to (2, -109) against the text's (0, -107).
    line("Tagline_Shadow", {2, -2}, palette::Cocoa);
    line("Tagline", {0, 0}, palette::CreamLight);
}

}  // namespace

void Title_Put(engine::Engine& eng, const BuildContext& ctx) {
    namespace ui = engine::ui;
    using engine::GameObject;
    GameObject& root = eng.create("RootManager");
    // Must come before DateManager is added, or the state would start loading without a press of
    // the button.
    root.set_active(false);
    root.add<DateManager>();
    // Created bare because the buttons need it as their target, while its component needs the
    // loading paws built further down.
    GameObject& manager = eng.create("TitleManager");

    auto& canvas = ui::create_canvas(eng, "TitleCanvas").object();
    layout::Picture(layout::Stretched(canvas, "Title_Haikei"), "Title", "Title_Haikei");
    GameObject& logo = ui::create(canvas, "Title_Logo", {640, 380}, {0, 390});
    layout::Picture(logo, "Title", "Title_Logo");
    Tagline_Put(logo);

    GameObject& start = ui::create(canvas, "BtnStart", {380, 100}, {0, -440});
    layout::Picture(start, "Bood", "Bood_Name", true);
    layout::Label(ui::create(start, "Label", {340, 80}, {0, -4}), Language1::Gengo(1), 46,
                  palette::Cream, true);
    layout::Button(start, ctx, manager, "BtnStart");

    GameObject& sound = ui::create(canvas, "BtnSnd", {96, 96}, {292, 572});
    // Only the speaker shows; the clear square around it takes the taps.
    sound.add<ui::Image>().color = engine::Color::rgb(palette::CreamLight, 0);
    auto& mark = layout::Picture(ui::create(sound, "Mark", {80, 80}), "UI", "Snd_On");
    sound.add<ui::Toggle>().bind(sound, "BtnOn");
    sound.add<BtnSnd>(&mark);

    // Just above the advert banner, which takes the bottom of every screen.
    GameObject& version = ui::create(canvas, "Text_Ver", {240, 44}, {220, -502});
    // Left empty here; Text_Ver fills it in when it starts.
    layout::Label(version, "", 26, palette::Cocoa).h_align = engine::HAlign::Right;
    version.add<Text_Ver>();

    GameObject& loading = layout::Loading_Paws(canvas, {0, -556});
    manager.add<TitleManager>(loading.ref(), root.ref());

    Language_Serect_Put(eng, canvas, ctx);
}

}  // namespace whisk
