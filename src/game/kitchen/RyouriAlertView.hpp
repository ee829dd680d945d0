#pragma once
// The cook dialog: the dish about to be cooked, its picture and the pictures of its
// ingredients, with a cancel and an OK button that carry marks, not words. Made on demand from
// the template "RyouriAlert View" and gone once a button is pressed; it covers the screen as
// every dialog does and answers its first press only (game/ui/AlertView.hpp).
#include <array>
#include <optional>

#include "engine/engine.hpp"
#include "engine/object.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/text.hpp"
#include "game/ui/AlertView.hpp"

namespace whisk {

class HelpMangaer;

// Captions and actions of the two buttons; an absent caption hides its button.
using RyouriAlertViewOptions = AlertViewOptions;

class RyouriAlertViewController : public DialogViewController {
  public:
    static constexpr const char* Template = "RyouriAlert View";

    engine::Ref<engine::ui::Text> ryouriLabel;
    engine::Ref<engine::ui::Image> ryouriSprite;
    std::array<engine::Ref<engine::ui::Image>, 4> syokuzaiAll;  // syokuzai0 to syokuzai3
    std::array<engine::ObjectRef, 4> sozai_ogj;                 // their frames
    engine::Ref<HelpMangaer> _helpMangaer;  // the tutorial, told of a confirmed OK
    // The tutorial's target number of the OK button.
    static constexpr int Help_OK = 10;

    // A dialog for the dish, made from the template and filled; null when the template is not
    // registered. Without options only OK shows.
    static RyouriAlertViewController* Show(
        int ryouri_nam, const std::optional<RyouriAlertViewOptions>& options = {});
    void UpdateContent(int ryouri_nam, const std::optional<RyouriAlertViewOptions>& options);
    // An OK with an action lets the tutorial go on, right after the action.
    void OnPressOKButton() override;
};

// Registers the template "RyouriAlert View".
void install_ryouri_alert(engine::Engine& eng);

}  // namespace whisk
