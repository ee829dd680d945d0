/*
 * Fades by letting a routine set isFading and fadeAlpha, which late_update copies to the overlay
 * every frame.
 */
#include "game/shell/FadeManager.hpp"

#include <algorithm>

namespace whisk {

void FadeManager::awake() {
    // A duplicate gets no cover, and late_update then skips it.
    if (!Keep_First()) return;
    cover_ = &object().add<engine::ScreenOverlay>();
    // Above the screen fades of the game scene.
    cover_->order = 100;
}

void FadeManager::late_update() {
    if (cover_) cover_->color.a = isFading ? fadeAlpha : 0;
}

void FadeManager::LoadLevel(std::string scene, float interval) {
    // Also keeps fade from dividing by zero.
    if (interval <= 0) {
        engine().load_scene(scene);
        return;
    }
    start_routine(fade(std::move(scene), interval));
}

engine::Routine FadeManager::fade(std::string scene, float interval) {
    isFading = true;
    for (float t = 0; t <= interval; t += engine().time().delta) {
        fadeAlpha = std::clamp(t / interval, 0.f, 1.f);
        co_await engine::next_frame();
    }
    engine().load_scene(scene);
    // The routine carries on after the load, so this object must outlive the old scene.
    for (float t = 0; t <= interval; t += engine().time().delta) {
        fadeAlpha = 1 - std::clamp(t / interval, 0.f, 1.f);
        co_await engine::next_frame();
    }
    isFading = false;
}

}  // namespace whisk
