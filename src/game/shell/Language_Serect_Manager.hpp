#pragma once
// The language panel of the title screen. Choosing a language stores it at once; closing the
// panel after a change goes through the "Loding" scene back to a title built again in the new
// language, since texts already shown keep the language they were made in.
#include <array>
#include <string_view>
#include <vector>

#include "engine/engine.hpp"
#include "engine/object.hpp"
#include "game/state/BuildContext.hpp"

namespace whisk {

class Language_Serect_Manager : public engine::Component {
  public:
    Language_Serect_Manager(engine::ObjectRef canvas, std::vector<engine::ObjectRef> chk_mark);

    engine::ObjectRef _canvas;                 // the panel
    std::vector<engine::ObjectRef> _chk_mark;  // one check mark per language, by index
    int _serect_language = 0;                  // the stored language when the scene started

    // Shows the check mark of the stored language only.
    void serect_language();
    void Btn_Open();
    void Btn_Exit();
    void Btn_Serect(int nam);

  protected:
    void start() override;
};

// Each language under its own name, the same whichever language is chosen, so that a player
// can find theirs.
inline constexpr std::array<std::string_view, 5> kLanguageNames = {"日本語", "English", "简体中文",
                                                                   "繁體中文", "한국어"};

// Builds the button that opens the panel on the title's canvas, the panel (a canvas of its own
// over the title, hidden) and its manager. The controls are named after the operation they send:
// "Btn_Open", "Btn_Serect_0" to "Btn_Serect_4" (by language index) and "Btn_Exit". Every button
// plays the touch sound when pressed.
Language_Serect_Manager& Language_Serect_Put(engine::Engine& eng, engine::GameObject& title_canvas,
                                             const BuildContext& ctx);

}  // namespace whisk
