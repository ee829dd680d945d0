/*
 * Makes timed copies of a template under one object and clears them by message. Syoki_Set starts
 * the routine from make, and Out_Set broadcasts the name that Partcle_destroy's constructor binds
 * to its own method. SpriteRandom works apart from both, choosing one picture at start.
 */
#include "game/ui/Particle_Fall_Up.hpp"

#include "engine/engine.hpp"

namespace whisk {

void Particle_Fall_Up::Syoki_Set() {
    start_routine(make());
}

engine::Routine Particle_Fall_Up::make() {
    for (int i = 0; i < _syutugenSuu; ++i) {
        if (engine::GameObject* p = engine().instantiate(_obj, &object())) {
            const int x = engine().random().range(-_sayuuHaba, _sayuuHaba);
            const float s = engine().random().range(mySclaeSmall, mySclaeBig);
            p->transform().local_position = {static_cast<float>(x), 0, 0};
            p->transform().local_scale = {s, s};
            p->set_active(true);
        }
        // The wait follows a failed instantiate too, so the defaults take 100 x 0.2 = 20 seconds.
        co_await engine::seconds(_syutugenKankaku);
    }
}

void Particle_Fall_Up::Out_Set() {
    object().broadcast("Self_destroy");
}

Partcle_destroy::Partcle_destroy() {
    answer("Self_destroy", &Partcle_destroy::Self_destroy);
}

void Partcle_destroy::Self_destroy() {
    object().destroy();
}

void SpriteRandom::start() {
    if (_objSprite.empty()) return;
    // The upper bound is excluded, so three sprites give 0, 1 or 2.
    const int pick = engine().random().range(0, static_cast<int>(_objSprite.size()));
    for (const auto& c : object().components()) {
        if (auto* target = dynamic_cast<engine::SpriteTarget*>(c.get())) {
            target->set_sprite(_objSprite[static_cast<size_t>(pick)]);
            return;
        }
    }
}

}  // namespace whisk
