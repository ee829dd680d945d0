#pragma once
// Marks a control as one of the tutorial's targets: the pointer shows its finger and the hole of
// its dark mask over the control that carries the target's number, and lets a press through the
// hole reach it. The screens mark their own controls when they build them (a list cell marks
// itself when it shows the row the tutorial means), so the tutorial, on a floor below them,
// never needs to know their types:
//
//   Help_Target(button, 5);                      // the cook button is target 5
//   Help_Target(ok, 10, HelpTarget::Itself);     // the dialog's OK lets the tutorial go on itself
//
// A control may be several targets at once, or none for now (an empty list).
#include <vector>

#include "engine/engine.hpp"
#include "engine/object.hpp"

namespace whisk {

class HelpTarget : public engine::Component {
  public:
    // Who lets the tutorial go on when the control is pressed through the hole: the pointer
    // (most controls), or the control itself (a dialog's OK, a room cat, a dish token), which
    // then must not be counted twice.
    enum Advance { Pointer, Itself };

    std::vector<int> _nam;  // the target numbers this control is now
    Advance _advance = Pointer;

    bool Is(int nam) const;
    // The control could take a finger's press now: shown, and its picture takes hits.
    bool Pressable() const;

    // Nothing drawn over the middle of the control takes the press there in its place.
    bool Uncovered() const;

    // The first pressable control of the engine that is target nam and that nothing covers,
    // else the first covered one, or null. Controls count in the order they were marked, so
    // the first row of a list comes before the next.
    static HelpTarget* Find(const engine::Engine& eng, int nam);

    std::shared_ptr<engine::Component> clone() const override {
        return std::make_shared<HelpTarget>(*this);
    }

  protected:
    void awake() override;
};

// Marks o as the targets nam (none: an empty list), adding the mark when it has none.
HelpTarget& Help_Target(engine::GameObject& o, std::vector<int> nam,
                        HelpTarget::Advance advance = HelpTarget::Pointer);
HelpTarget& Help_Target(engine::GameObject& o, int nam,
                        HelpTarget::Advance advance = HelpTarget::Pointer);

}  // namespace whisk
