#pragma once
// The scene fader: LoadLevel darkens the whole screen, loads the scene and lightens it again.
// One instance lives for the whole run; a second copy removes itself.
#include <string>
#include <string_view>

#include "engine/gfx/overlay.hpp"
#include "game/state/SingletonBehaviour.hpp"

namespace whisk {

class FadeManager : public SingletonBehaviour<FadeManager> {
  public:
    static constexpr std::string_view Type_Name = "FadeManager";

    bool isFading = false;
    float fadeAlpha = 0;  // opacity of the black cover, 0-1

    // Fades to black over `interval` seconds, loads the scene, fades back over as long. With an
    // interval of 0 or less the scene loads at once, without a cover.
    void LoadLevel(std::string scene, float interval);

  protected:
    void awake() override;
    // The black cover is drawn over everything while fading.
    void late_update() override;

  private:
    engine::Routine fade(std::string scene, float interval);
    engine::Ref<engine::ScreenOverlay> cover_;
};

}  // namespace whisk
