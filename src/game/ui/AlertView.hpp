#pragma once
// Modal dialogs, made on demand from a template and gone once a button is pressed: the titled
// alert (AlertViewController, template "Alert View") and the message box the whole game uses
// (MasegeAlertViewController, template "MasegeAlert View"). The templates are registered by
// install_dialogs (UiDialogs.hpp).
//
// A dialog covers the screen with an input blocker, so only the topmost dialog takes input, and
// it answers its first button press only, so two quick presses can never confirm twice.
//
//   AlertViewOptions o;
//   o.cancelButtonTitle = Language1::Gengo(8);                     // "いいえ" / "No"
//   o.okButtonTitle = Language1::Gengo(9);                         // "はい" / "Yes"
//   o.okButtonDelegate = [this] { Koukoku_Start(); };
//   MasegeAlertViewController::Show(Language1::Gengo(93), o);
#include <functional>
#include <optional>
#include <string>

#include "engine/object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "game/ui/TableView.hpp"

namespace whisk {

struct AlertViewOptions {
    // An absent title hides its button; an empty one shows the button without a caption.
    std::optional<std::string> cancelButtonTitle;
    std::function<void()> cancelButtonDelegate;  // may be absent
    std::optional<std::string> okButtonTitle;
    std::function<void()> okButtonDelegate;  // may be absent
};

// What the two dialogs share: the labels and buttons of their template, the stored actions and
// the one press they answer.
class DialogViewController : public ViewController {
  public:
    engine::Ref<engine::ui::Text> titleLabel;  // the titled alert's only
    engine::Ref<engine::ui::Text> messageLabel;
    engine::Ref<engine::ui::Button> cancelButton;
    engine::Ref<engine::ui::Text> cancelButtonLabel;
    engine::Ref<engine::ui::Button> okButton;
    engine::Ref<engine::ui::Text> okButtonLabel;
    std::function<void()> cancelButtonDelegate;
    std::function<void()> okButtonDelegate;

    DialogViewController();

    // Without options: only OK, labelled "OK". With options: each button shown when its title
    // is present and labelled with it, and the buttons' row hidden when neither is.
    void UpdateContent(const std::string& message, const std::optional<AlertViewOptions>& options);
    void Dismiss();
    // Wired to the buttons: the action, if there is one, then the dialog closes.
    void OnPressCancelButton();
    virtual void OnPressOKButton();

  protected:
    // False once a button has been pressed: the dialog is closing and answers nothing more.
    bool TakePress();

  private:
    void ArrangeButtons();

    bool pressed_ = false;
};

class AlertViewController : public DialogViewController {
  public:
    static constexpr const char* Template = "Alert View";

    // A dialog made from the template and filled; null when the template is not registered.
    static AlertViewController* Show(const std::string& title, const std::string& message,
                                     const std::optional<AlertViewOptions>& options = {});
    void UpdateContent(const std::string& title, const std::string& message,
                       const std::optional<AlertViewOptions>& options);
};

class MasegeAlertViewController : public DialogViewController {
  public:
    static constexpr const char* Template = "MasegeAlert View";

    // The tutorial's pointer (guide/HelpMangaer), which stands above this toolkit: a confirmed
    // OK tells it "Btn_Put" by name. The game scene's tutorial sets it when it is built; in a
    // scene without one nobody hears.
    static inline engine::ObjectRef _helpMangaer;

    static MasegeAlertViewController* Show(const std::string& message,
                                           const std::optional<AlertViewOptions>& options = {});
    // An OK with an action also lets the tutorial go on, right after the action.
    void OnPressOKButton() override;
};

}  // namespace whisk
