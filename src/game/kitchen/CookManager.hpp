#pragma once
// The kitchen screen of the game scene. The screen switcher opens and closes it by name
// (Main_Open, Main_Close); the cooking screen is built from its template when the kitchen opens
// and destroyed when it closes, so nothing of it runs while the kitchen is away: the cooking
// slots run on the wall clock and are settled when the screen is built again. The recipe
// development screen takes the cooking screen's place while it is open; it is built from the
// template named Kaihatu_Template.
#include <string_view>

#include "engine/engine.hpp"
#include "engine/object.hpp"
#include "game/state/BuildContext.hpp"

namespace whisk {

class HelpChkMangaer;

class CookManager : public engine::Component {
  public:
    static constexpr std::string_view Kaihatu_Template = "KaihatuMain";

    // The game screen's tab bar and score display, hidden while a kitchen panel covers the
    // whole screen; set by whoever builds them (none: nothing to hide).
    engine::ObjectRef _menuCanvas;
    engine::ObjectRef _scoreCanvas;
    engine::ObjectRef _cookMain;                  // the cooking screen while it exists
    engine::ObjectRef _kaihatuMain;               // the development screen while it exists
    engine::Ref<HelpChkMangaer> _helpChkMangaer;  // told when the kitchen opens

    CookManager();

    void Main_Open();
    void Main_Close();
    void Btn_Kaihatu_Open();
    void Btn_kaihatu_Exit();
    // The cooking screen or the development screen exists.
    bool Open_Chk() const;
    // Shows or hides the tab bar and the score display.
    void Canvas_Set(bool on);

  private:
    void cook_main_put();
};

// The kitchen's place in the game scene: the canvas "CookManager" the kitchen's screens are
// built in, over the café, with its manager on it.
void Cook_Put(engine::Engine& eng, const BuildContext& ctx);
// Registers the templates the kitchen builds from: the cooking screen, the cook dialog and the
// development screen.
void install_kitchen(engine::Engine& eng);

}  // namespace whisk
