// The dialogs: which buttons their options show, what a press runs and in which order, and that
// a dialog takes input alone and answers only one press.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "game/ui/AlertView.hpp"
#include "game/ui/UiDialogs.hpp"
#include "support/finger.hpp"

namespace {

using engine::GameObject;
using engine::Vec2;
using whisk::AlertViewController;
using whisk::AlertViewOptions;
using whisk::MasegeAlertViewController;
namespace ui = engine::ui;

// Stands for the tutorial's pointer, which hears "Btn_Put" by name.
class Tutorial : public engine::Component {
  public:
    Tutorial() { answer("Btn_Put", &Tutorial::Btn_Put); }
    void Btn_Put() { heard(); }
    // The fixture sets this right after adding the component. Calling it while empty would throw
    // std::bad_function_call.
    std::function<void()> heard;
};

class Dialogs : public testing::Test {
  protected:
    Dialogs() {
        whisk::install_dialogs(eng);
        GameObject& tutorial = eng.create("HelpMangaer");
        tutorial.add<Tutorial>().heard = [this] {
            log.push_back(std::string("tutorial") + alive());
        };
        // The reference is static while every test has its own engine, so it must be pointed at
        // this test's tutorial object each time.
        MasegeAlertViewController::_helpMangaer = tutorial.ref();
    }

    void frame() {
        eng.step(1.f / 60);
        eng.input().end_frame();
    }
    static Vec2 centre(GameObject& o) { return test_support::Finger::centre(o); }
    void tap(GameObject& o) { finger.tap(o); }
    test_support::Finger finger{eng};
    // Whether the dialog under test is still open, as seen from an action.
    std::string alive() const { return shown.get() ? " open" : " closed"; }
    // Builds an action that logs its name. The open or closed part is worked out when the action
    // runs, not here, so a test may build its options first and set the shown dialog after Show
    // returns.
    std::function<void()> note(std::string what) {
        return [this, what] { log.push_back(what + alive()); };
    }
    // The path is looked up inside the given dialog, so a second open dialog can't be picked by
    // mistake. The result is dereferenced unchecked, so the path must exist.
    static GameObject& part(whisk::DialogViewController& d, const char* path) {
        return *d.object().find(path);
    }

    engine::Engine eng;
    // Reads as null once the dialog's object is gone, which is how the tests see that it closed.
    // Set it before any press, since the log entries depend on it.
    engine::ObjectRef shown;
    std::vector<std::string> log;
};

// One set of options and what must be visible for it. A caption without a value means the button
// is hidden, while an empty string means it is shown with an empty label.
struct OptionsCase {
    const char* name;
    // Having no options differs from having options without titles: the first still gives an OK
    // button, the second hides the whole row.
    std::optional<AlertViewOptions> options;
    bool row;                           // the buttons' row
    std::optional<std::string> cancel;  // its label when shown
    std::optional<std::string> ok;
};

std::vector<OptionsCase> options_cases() {
    auto titles = [](std::optional<std::string> cancel, std::optional<std::string> ok) {
        AlertViewOptions o;
        o.cancelButtonTitle = std::move(cancel);
        o.okButtonTitle = std::move(ok);
        return o;
    };
    return {
        {"no options", std::nullopt, true, std::nullopt, "OK"},
        {"OK only", titles(std::nullopt, "はい"), true, std::nullopt, "はい"},
        {"cancel only", titles("いいえ", std::nullopt), true, "いいえ", std::nullopt},
        {"both", titles("No", "Yes"), true, "No", "Yes"},
        {"empty cancel", titles("", "Yes"), true, "", "Yes"},
        {"no titles", titles(std::nullopt, std::nullopt), false, std::nullopt, std::nullopt},
    };
}

TEST_F(Dialogs, OptionsChooseTheButtonsAndTheirCaptions) {
    for (const OptionsCase& c : options_cases()) {
        // Both kinds of dialog must treat the options alike, so each case runs through both and is
        // checked through their common base type.
        for (bool titled : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (titled ? ", titled alert" : ", message box"));
            whisk::DialogViewController* d = nullptr;
            if (titled) {
                d = AlertViewController::Show("COCKTAIL", "1000", c.options);
            } else {
                d = MasegeAlertViewController::Show("message", c.options);
            }
            ASSERT_NE(d, nullptr);
            EXPECT_EQ(d->messageLabel->text, titled ? "1000" : "message");
            if (titled) {
                EXPECT_EQ(d->titleLabel->text, "COCKTAIL");
            }
            EXPECT_EQ(part(*d, "Panel/Buttons").active_self(), c.row);
            EXPECT_EQ(d->cancelButton->object().active_self(), c.cancel.has_value());
            EXPECT_EQ(d->okButton->object().active_self(), c.ok.has_value());
            if (c.cancel) {
                EXPECT_EQ(d->cancelButtonLabel->text, *c.cancel);
            }
            if (c.ok) {
                EXPECT_EQ(d->okButtonLabel->text, *c.ok);
            }
            // A lone button sits in the middle of its row.
            if (c.cancel.has_value() != c.ok.has_value()) {
                // The condition above holds only when exactly one button shows, so whichever has a
                // caption is the one to measure. An anchored x of 0 is the middle.
                auto* b = c.ok ? d->okButton.get() : d->cancelButton.get();
                EXPECT_FLOAT_EQ(ui::rect_of(b->object()).anchored_position().x, 0);
            }
            // Closes this dialog and runs a frame before the next case opens its own.
            d->Dismiss();
            frame();
        }
    }
}

// The order matters: the action and the tutorial must both find the dialog open, and it must be
// gone once the tap is over.
TEST_F(Dialogs, OkRunsItsActionThenLetsTheTutorialGoOnThenCloses) {
    AlertViewOptions o;
    o.cancelButtonTitle = "No";
    o.okButtonTitle = "Yes";
    o.okButtonDelegate = note("ok");
    o.cancelButtonDelegate = note("cancel");
    auto* d = MasegeAlertViewController::Show("Complete the dish?", o);
    shown = &d->object();
    frame();
    tap(d->okButton->object());
    EXPECT_EQ(log, (std::vector<std::string>{"ok open", "tutorial open"}));
    EXPECT_EQ(shown.get(), nullptr);
    EXPECT_EQ(eng.find(MasegeAlertViewController::Template), nullptr);
}

// The counterpart of the test above. The tutorial hears nothing from a titled alert, from a
// cancel, or from a message box whose OK has no action, yet the dialog closes in each case.
TEST_F(Dialogs, OtherPressesCloseWithoutTheTutorial) {
    struct Case {
        const char* name;
        bool titled;
        bool ok_action;
        bool press_ok;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"message box, OK without an action", false, false, true, {}},
        {"message box, cancel", false, true, false, {"cancel open"}},
        {"titled alert, OK", true, true, true, {"ok open"}},
        {"titled alert, cancel", true, true, false, {"cancel open"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        AlertViewOptions o;
        o.cancelButtonTitle = "No";
        o.okButtonTitle = "Yes";
        o.cancelButtonDelegate = note("cancel");
        if (c.ok_action) o.okButtonDelegate = note("ok");
        // The two Show calls return different pointer types, so one branch is cast to the base
        // class to give the conditional a common type.
        whisk::DialogViewController* d = c.titled
                                             ? static_cast<whisk::DialogViewController*>(
                                                   AlertViewController::Show("Title", "Message", o))
                                             : MasegeAlertViewController::Show("Message", o);
        shown = &d->object();
        frame();
        tap(c.press_ok ? d->okButton->object() : d->cancelButton->object());
        EXPECT_EQ(log, c.expected);
        EXPECT_EQ(shown.get(), nullptr);
    }
}

TEST_F(Dialogs, TwoQuickPressesConfirmOnce) {
    AlertViewOptions o;
    o.cancelButtonTitle = "No";
    o.okButtonTitle = "Yes";
    o.okButtonDelegate = note("ok");
    o.cancelButtonDelegate = note("cancel");
    auto* d = MasegeAlertViewController::Show("Buy it?", o);
    shown = &d->object();
    frame();
    // Both taps arrive within one frame, before the dialog is gone.
    Vec2 ok = centre(d->okButton->object());
    // Both positions are taken before any press, while the buttons are sure to exist.
    Vec2 cancel = centre(d->cancelButton->object());
    // Presses go straight to the input because the finger's tap lets the dialog close before the
    // next one. The first OK must win, and the second OK and the cancel must add nothing to the
    // log.
    for (Vec2 p : {ok, ok, cancel}) {
        eng.input().pointer_down(p);
        eng.input().pointer_up(p);
    }
    frame();
    EXPECT_EQ(log, (std::vector<std::string>{"ok open", "tutorial open"}));
    EXPECT_EQ(shown.get(), nullptr);

    // Called straight, as code wired to the buttons would, before the frame ends.
    log.clear();
    // Direct calls bypass the input, so this shows that the dialog itself remembers it has been
    // answered. No frame runs between the calls, so the pointer stays usable for all three.
    d = MasegeAlertViewController::Show("Buy it?", o);
    shown = &d->object();
    d->OnPressOKButton();
    d->OnPressOKButton();
    d->OnPressCancelButton();
    EXPECT_EQ(log, (std::vector<std::string>{"ok open", "tutorial open"}));
}

// Stacks two dialogs over an ordinary button, then closes them from the top down, checking at each
// stage that only the uppermost layer responds.
TEST_F(Dialogs, OnlyTheTopDialogTakesInput) {
    GameObject& canvas = ui::create_canvas(eng, "Canvas").object();
    GameObject& behind = ui::create(canvas, "Behind", {200, 200});
    behind.add<ui::Image>();
    int behind_presses = 0;
    behind.add<ui::Button>().on_click([&] { ++behind_presses; });

    AlertViewOptions first;
    first.okButtonTitle = "Yes";
    first.okButtonDelegate = note("first");
    auto* lower = MasegeAlertViewController::Show("First", first);
    // The copy keeps the caption, and only the action is replaced, so the log tells which dialog
    // was answered.
    AlertViewOptions second = first;
    second.okButtonDelegate = note("second");
    // The upper one's OK stands elsewhere, so a press on the lower OK lands on its blocker.
    auto* upper = MasegeAlertViewController::Show("Second", second);
    // Left where it opens, the upper panel would cover the lower one, and a tap meant for the
    // lower OK would press the upper OK instead.
    ui::rect_of(part(*upper, "Panel")).set_anchored_position({0, 400});
    frame();

    // Neither this tap nor the next may run an action or reach the button behind.
    tap(lower->okButton->object());
    finger.tap({360, 100});
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(behind_presses, 0);

    // Points the log at the dialog about to be pressed. It is switched again for the lower one,
    // otherwise that entry would describe the dialog already closed.
    shown = &upper->object();
    tap(upper->okButton->object());
    EXPECT_EQ(log, (std::vector<std::string>{"second open", "tutorial open"}));
    shown = &lower->object();
    tap(lower->okButton->object());
    EXPECT_EQ(log, (std::vector<std::string>{"second open", "tutorial open", "first open",
                                             "tutorial open"}));
    // With both dialogs gone the button gets its first press, so the blocking ends with them.
    tap(behind);
    EXPECT_EQ(behind_presses, 1);
}

}  // namespace
