#pragma once
// The tutorial's pointer. A pointing step (Help_Start) darkens the screen with one hole over a
// target control and points the finger at it; only the control in the hole takes presses. A
// press that reaches the control through the hole then lets the tutorial go on (Btn_Put), by the
// pointer's step _ugoki; the controls that go on by themselves (a dialog's OK, a room cat, a
// dish token) call Btn_Put after their own work instead. The targets are the screens' controls
// marked with HelpTarget, found each frame, so the hole follows a control that moves or is
// built again; while a step's target cannot be found, nothing is darkened or blocked and the
// tutorial waits where it is.
//
// The overlay lies under the dialogue box, so a conversation during a step can be read and
// tapped; the finger lies over the message boxes, since some steps point at a dialog's button.
#include <string>

#include "engine/math.hpp"
#include "engine/object.hpp"
#include "engine/ui/blocker.hpp"
#include "game/state/BuildContext.hpp"

namespace whisk {

class CharManager;
class HelpChkMangaer;
class HelpChkCafeMangaer;
class HelpTarget;

class HelpMangaer : public engine::Component {
  public:
    static constexpr int Step_Cnt = 39;  // pointing steps 0-38
    // The second finger's start: the first dish on the serving tables.
    static constexpr int Yubi2_Target = 30;
    static constexpr float Yubi2_Time = 2;  // seconds the second finger shows (step 6)
    static constexpr float Yubi_Again = 2;  // seconds before step 36's finger shows again
    static constexpr float Margin = 10;     // the hole is this much larger than its control
    // The menu button and the tabs it puts out (the kitchen, the cat room, the map).
    static constexpr int Target_Menu = 0;
    static constexpr int Target_Tab_First = 1;
    static constexpr int Target_Tab_Last = 3;

    engine::ObjectRef _helpManger;   // the overlay
    engine::ObjectRef _menuManager;  // the screen switcher, told to refresh its tabs by name
    engine::ObjectRef _yubi1;        // the finger
    engine::ObjectRef _yubi2;        // the second finger of step 6
    engine::Ref<engine::ui::HoleMask> _toumeiMask;  // the dark mask with its hole
    engine::ObjectRef _toumei;  // the overlay's clear blocker while no mask shows
    int _targetMask = -1;       // the target whose mask shows, -1 for none
    engine::Ref<HelpChkMangaer> _helpChkMangaer;
    engine::Ref<CharManager> _charManager;
    int _ugoki = 0;
    bool _yubiHide = false;  // the finger waits (step 36)

    HelpMangaer();

    void Help_Start(int nam);
    void Btn_Put();
    // Shows mask nam and points the finger at target nam.
    void btn_zahyo(int nam);
    void yubi2_Destroy();
    void next_36_yubi();

    bool Overlay_Active() const;
    // The control the finger points at now, or null (no step points, or its target is missing).
    engine::GameObject* Finger_Target() const;

  protected:
    void update() override;
    void late_update() override;

  private:
    void overlay(bool on);
    void mask_hide();
    void panel(int alt, int ugoki);
    void menu_btn(int i);
    void serifu(int nam, int ugoki, bool bood = false);
    // The step's control; for a tab that the closed menu hides, the menu button, and then
    // menu_first is set.
    HelpTarget* target(bool* menu_first = nullptr) const;
    void follow(HelpTarget* t);

    // A press began on the target through the hole. Not a reference to the target: the press
    // may take the target away (a button that closes its screen) before the tutorial goes on.
    bool pressed_ = false;
    engine::Rect press_hole_;  // the hole where that press began
    engine::Vec2 press_at_;
    int press_mask_ = -1;            // the mask it began in
    bool press_menu_first_ = false;  // it began on the menu button standing in for a tab
    double yubi2_start_ = 0;
};

// The tutorial of the game scene: the pointer's overlay "HelpMangaer" (the mask "Mask" and the
// blocker "Toumei") and its fingers "Yubi1" and "Yubi2" on "HelpYubi", the director
// "HelpChkMangaer" and the first café introduction "HelpChkCafeMangaer". It tells the message
// boxes where the tutorial is.
void Help_Put(engine::Engine& eng, const BuildContext& ctx);

}  // namespace whisk
