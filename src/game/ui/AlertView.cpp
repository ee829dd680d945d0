/*
 * Makes a dialog from a named template, fills in its texts and buttons, and closes it after one
 * press. Show instantiates the template and hands over to UpdateContent, which stores the actions,
 * shows or hides the buttons and then places them. A press runs the stored action first and
 * destroys the dialog's object last. The message box differs from the titled alert in its OK,
 * which also notifies the tutorial object.
 */
#include "game/ui/AlertView.hpp"

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/ui/rect_transform.hpp"

namespace whisk {
namespace {

// Gap between the two buttons of a dialog, in canvas pixels.
constexpr float kButtonGap = 40;

// Presence alone decides visibility, so an empty title still shows the button. The button and its
// label may each be missing from a template.
void show_button(engine::ui::Button* button, engine::ui::Text* label,
                 const std::optional<std::string>& title) {
    if (button) button->object().set_active(title.has_value());
    if (label) label->text = title.value_or("");
}

template <typename T>
T* made_from_template(const char* name) {
    engine::GameObject* o = engine::Engine::current().instantiate(name);
    if (!o) return nullptr;
    T* dialog = o->get<T>();
    // Without a dialog component nothing could ever close the new object, so it is destroyed here
    // and the caller gets null.
    if (!dialog) {
        engine::log("template ", name, " has no dialog on it");
        o->destroy();
    }
    return dialog;
}

}  // namespace

DialogViewController::DialogViewController() {
    answer("OnPressCancelButton", &DialogViewController::OnPressCancelButton);
    // OnPressOKButton is virtual, so calling it through this pointer reaches the message box's
    // override as well.
    answer("OnPressOKButton", &DialogViewController::OnPressOKButton);
    answer("Dismiss", &DialogViewController::Dismiss);
}

void DialogViewController::UpdateContent(const std::string& message,
                                         const std::optional<AlertViewOptions>& options) {
    if (engine::ui::Text* m = messageLabel.get()) m->text = message;
    // The delegates are left alone in this case; on a newly made dialog they are empty, so OK
    // merely closes it.
    if (!options) {
        show_button(cancelButton.get(), cancelButtonLabel.get(), std::nullopt);
        show_button(okButton.get(), okButtonLabel.get(), "OK");
    } else {
        // Either button leads to the row, since both are expected to share one parent.
        engine::ui::Button* any = cancelButton ? cancelButton.get() : okButton.get();
        if (any && any->object().parent()) {
            any->object().parent()->set_active(options->cancelButtonTitle.has_value() ||
                                               options->okButtonTitle.has_value());
        }
        show_button(cancelButton.get(), cancelButtonLabel.get(), options->cancelButtonTitle);
        cancelButtonDelegate = options->cancelButtonDelegate;
        show_button(okButton.get(), okButtonLabel.get(), options->okButtonTitle);
        okButtonDelegate = options->okButtonDelegate;
    }
    // Has to follow the show_button calls, because the layout counts only buttons that are active.
    ArrangeButtons();
}

void DialogViewController::ArrangeButtons() {
    engine::ui::RectTransform* shown[2] = {};
    int n = 0;
    for (engine::ui::Button* b : {cancelButton.get(), okButton.get()}) {
        if (b && b->object().active_self()) shown[n++] = &engine::ui::rect_of(b->object());
    }
    // One button sits in the middle of its row, two share it.
    if (n == 1) {
        shown[0]->set_anchored_position({0, shown[0]->anchored_position().y});
    } else if (n == 2) {
        // Centres the pair as a whole. For widths 200 and 100, half is (200 + 100 + 40) / 2 = 170,
        // which puts cancel at -70 and OK at 120; with centred pivots they span -170 to 30 and 70
        // to 170, leaving the gap of 40.
        float half = (shown[0]->size().x + shown[1]->size().x + kButtonGap) / 2;
        shown[0]->set_anchored_position(
            {-half + shown[0]->size().x / 2, shown[0]->anchored_position().y});
        shown[1]->set_anchored_position(
            {half - shown[1]->size().x / 2, shown[1]->anchored_position().y});
    }
}

void DialogViewController::Dismiss() {
    object().destroy();
}

// The flag is never reset, so a dialog answers one press in its lifetime, whichever button it was.
bool DialogViewController::TakePress() {
    if (pressed_) return false;
    pressed_ = true;
    return true;
}

void DialogViewController::OnPressCancelButton() {
    if (!TakePress()) return;
    // The press is taken before the action runs, so a second press arriving during it is ignored.
    // The local copy keeps the function alive even if the action replaces the stored delegate.
    if (auto action = cancelButtonDelegate) action();
    Dismiss();
}

void DialogViewController::OnPressOKButton() {
    if (!TakePress()) return;
    if (auto action = okButtonDelegate) action();
    Dismiss();
}

AlertViewController* AlertViewController::Show(const std::string& title, const std::string& message,
                                               const std::optional<AlertViewOptions>& options) {
    auto* dialog = made_from_template<AlertViewController>(Template);
    if (dialog) dialog->UpdateContent(title, message, options);
    return dialog;
}

void AlertViewController::UpdateContent(const std::string& title, const std::string& message,
                                        const std::optional<AlertViewOptions>& options) {
    if (engine::ui::Text* t = titleLabel.get()) t->text = title;
    // The qualified name is needed because this class's three-argument UpdateContent hides the
    // inherited one.
    DialogViewController::UpdateContent(message, options);
}

MasegeAlertViewController* MasegeAlertViewController::Show(
    const std::string& message, const std::optional<AlertViewOptions>& options) {
    auto* dialog = made_from_template<MasegeAlertViewController>(Template);
    if (dialog) dialog->UpdateContent(message, options);
    return dialog;
}

// Repeats the base steps instead of calling them, because the message has to go out between the
// action and the closing.
void MasegeAlertViewController::OnPressOKButton() {
    if (!TakePress()) return;
    if (auto action = okButtonDelegate) {
        action();
        if (engine::GameObject* help = _helpMangaer.get()) help->send("Btn_Put");
    }
    Dismiss();
}

}  // namespace whisk
