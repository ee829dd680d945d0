/*
 * Leaves the two loading scenes, either by loading the title directly or by asking the live
 * DateManager for a screen change. In the first scene a timer and a per-frame check of the state
 * run side by side on one object.
 */
#include "game/shell/LodingManager.hpp"

#include "engine/engine.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "game/state/DateManager.hpp"
#include "game/ui/Layout.hpp"
#include "game/ui/Palette.hpp"

namespace whisk {
namespace {

void screen_change(int stg) {
    if (DateManager* root = DateManager::Live()) root->ScreenChange(stg);
}

}  // namespace

void Loding_Manager::start() {
    // Does not wait on LoadCheck, so the title is reached even if the state never reports ready.
    invoke(0.5f, [this] { engine().load_scene("Title"); });
}

void LodingManger::update() {
    if (!chk || !DateManager::LoadCheck) return;
    // Cleared first so that the change is asked for once, not on every later frame.
    chk = false;
    screen_change(1);
}

void Loding2Manger::start() {
    screen_change(2);
}

void Loding_Put(engine::Engine& eng, const BuildContext& /*ctx*/) {
    auto& canvas = engine::ui::create_canvas(eng, "LodingCanvas").object();
    layout::Stretched(canvas, "Haikei").add<engine::ui::Image>().color =
        engine::Color::rgb(palette::Cream);
    layout::Loading_Paws(canvas, {0, 0});
    auto& manager = eng.create("LodingManager");
    manager.add<Loding_Manager>();
    manager.add<LodingManger>();
}

void Loding2_Put(engine::Engine& eng, const BuildContext& /*ctx*/) {
    eng.create("Loding2Manger").add<Loding2Manger>();
}

}  // namespace whisk
