#pragma once
// The story scene: the opening (Story_Move 0) or the ending (Story_Move 1), each with its
// background and music, told in the dialogue box one script after another. When the last script
// has been read the story's flag is set and saved, and the fade overlay covers the screen and
// changes the scene.
#include <array>

#include "engine/engine.hpp"
#include "engine/object.hpp"
#include "engine/routine.hpp"
#include "game/guide/CharManager.hpp"
#include "game/state/BuildContext.hpp"
#include "game/ui/FadeScript.hpp"

namespace whisk {

class GameMangaer : public engine::Component {
  public:
    explicit GameMangaer(std::array<engine::ObjectRef, 2> haikei);

    std::array<engine::ObjectRef, 2> _haikei;  // [0] the opening's background, [1] the ending's
    engine::ObjectRef _fadeIN_Obj;
    engine::Ref<FadeIN> _fadeIN;
    engine::Ref<CharManager> _charManager;
    int _ugoki = 0;  // the story step: 1-8 the opening, 12-19 the ending

    void opning_start();
    void ending_start();
    // The dialogue box's report that a script has been read.
    void CharSerifu_End();

  protected:
    void start() override;

  private:
    // Shows the script with the board kept; a box busy with another conversation is asked again
    // once it is free.
    void serifu(int nam);
    engine::Routine serifu_later(int nam);
    void story_end(int story);
};

// The story scene: the two backgrounds, the dialogue box, the cover that ends the story and the
// story's manager.
void Story_Put(engine::Engine& eng, const BuildContext& ctx);

}  // namespace whisk
