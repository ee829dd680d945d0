#include "game/ui/FadeScript.hpp"

#include <functional>
#include <utility>

#include "engine/engine.hpp"
#include "engine/gfx/overlay.hpp"
#include "engine/ui/graphic.hpp"
#include "game/state/DateManager.hpp"

namespace whisk {
namespace {

void paint(engine::GameObject& o, engine::Color c, float alpha) {
    c.a = alpha;
    for (auto* g : o.get_all<engine::ui::Graphic>()) g->color = c;
    for (auto* s : o.get_all<engine::ScreenOverlay>()) s->color = c;
}

// Paints the object from one alpha to the other, starting at once (no frame shows the old
// colour), and calls done at the end.
engine::Tween fade(engine::Component& owner, engine::Color color, float from, float to,
                   float seconds, std::function<void()> done) {
    engine::GameObject& o = owner.object();
    paint(o, color, from);
    // The tween lives no longer than the object it paints.
    return engine::tweens(owner.engine())
        .value(o, from, to, [&o, color](float a) { paint(o, color, a); },
               {.duration = seconds, .on_complete = std::move(done)});
}

}  // namespace

// ---- FadeScript ----

void FadeScript::FadeIn() {
    fade_.kill();
    fade_ = fade(*this, _color, 0, 1, _speed, engine::weak_call(*this, [](FadeScript& s) {
        if (s._obj) s._obj->send("FadeScript_In_end");
        // The receiver may have destroyed this fade.
        if (!s.destroyed()) s.FadeOut();
    }));
}

void FadeScript::FadeOut() {
    fade_.kill();
    fade_ = fade(*this, _color, 1, 0, _speed, engine::weak_call(*this, [](FadeScript& s) {
        if (s._obj) s._obj->send("FadeScript_Out_end");
    }));
}

void FadeScript::SetValue(float alpha) {
    paint(object(), _color, alpha);
}

// ---- FadeIN ----

void FadeIN::start() {
    if (_load) _load->set_active(false);
}

void FadeIN::FadeIn() {
    fade(*this, _color, 0, 1, DateManager::Gamen_Speed, engine::weak_call(*this, &FadeIN::covered));
}

void FadeIN::covered() {
    if (_load) _load->set_active(true);
    DateManager* root = DateManager::Live();
    switch (_nam) {
        case 1:
            if (root) root->ScreenChange(2);
            break;
        case 2:
            DateManager::Story_Move = 1;
            if (root) root->ScreenChange(3);
            break;
        case 3:
            engine().load_scene("Game");
            break;
        default:
            break;
    }
}

// ---- FadeOUT ----

void FadeOUT::start() {
    FadeOut();
}

void FadeOUT::FadeOut() {
    fade(*this, _color, 1, 0, DateManager::Gamen_Speed,
         engine::weak_call(*this, [](FadeOUT& s) { s.object().set_active(false); }));
}

}  // namespace whisk
