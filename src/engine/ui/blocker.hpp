#pragma once
// Graphics that stand between the player and the UI: an input blocker that covers its parent
// and takes every press (drawn in its colour, clear by default), and a hole mask that covers its
// parent too, except for one hole where presses go through to the control beneath, as a
// tutorial's pointer needs.
#include <memory>

#include "engine/ui/graphic.hpp"

namespace engine::ui {

class InputBlocker : public Graphic {
  public:
    InputBlocker() { color = {0, 0, 0, 0}; }
    void paint(PaintContext& ctx) override;
    std::shared_ptr<Component> clone() const override {
        return std::make_shared<InputBlocker>(*this);
    }

  protected:
    void awake() override;
};

class HoleMask : public Graphic {
  public:
    HoleMask() { color = {0, 0, 0, 0.6f}; }

    // The hole in screen points; it follows `around` (plus `margin` on each side) when that is
    // set.
    Rect hole;
    Ref<RectTransform> around;
    float margin = 0;

    // The hole as it stands now.
    Rect current_hole() const;
    bool hit(Vec2 local) const override;
    void paint(PaintContext& ctx) override;
    std::shared_ptr<Component> clone() const override { return std::make_shared<HoleMask>(*this); }
    void remap_references(const CloneMap& copies) override { copies.remap(around); }

  protected:
    void awake() override;
};

}  // namespace engine::ui
