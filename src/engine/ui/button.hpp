#pragma once
// Controls: buttons, toggles with their groups. A control tints its target graphic (the graphic on
// its object unless set) while pressed, and greys it while not interactable; it reacts only when
// interactable, enabled and not inside a canvas group that forbids it.
//
//   auto& start = engine::ui::create(canvas, "BtnStart", {300, 96});
//   start.add<engine::ui::Image>(button_sprite);
//   start.add<engine::ui::Button>().bind(title_manager, "BtnStart");   // sends BtnStart()
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/object.hpp"
#include "engine/ui/events.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/value.hpp"

namespace engine::ui {

class Selectable : public Component,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler {
  public:
    bool interactable = true;
    Ref<Graphic> target_graphic;  // null: the graphic on this object
    Color pressed_color{0.78f, 0.78f, 0.78f, 1};
    Color disabled_color{0.78f, 0.78f, 0.78f, 0.5f};

    // Interactable here and in every canvas group above.
    bool can_interact() const;
    bool pressed() const { return down_ && inside_; }

    void on_pointer_down(const PointerEvent& e) override;
    void on_pointer_up(const PointerEvent& e) override;
    void on_pointer_enter(const PointerEvent& e) override;
    void on_pointer_exit(const PointerEvent& e) override;
    void remap_references(const CloneMap& copies) override;

  protected:
    void late_update() override;
    void on_disable() override;
    Graphic* graphic() const;

  private:
    mutable Ref<Graphic> own_graphic_;  // the graphic on this object, found once
    bool down_ = false;
    bool inside_ = false;
};

class Button : public Selectable, public PointerClickHandler {
  public:
    // On click, sends the operation with the argument to the target (which ignores it when
    // inactive or without it, as with GameObject::send).
    Button& bind(GameObject& target, std::string operation, Value argument = {});
    Button& on_click(std::function<void()> fn);

    // What a tap does: the bindings in order, then the functions; nothing while it cannot
    // interact.
    void click();
    void on_pointer_click(const PointerEvent& e) override;
    std::shared_ptr<Component> clone() const override { return std::make_shared<Button>(*this); }
    void remap_references(const CloneMap& copies) override;
    std::vector<Binding> bindings() const override { return bindings_; }

  private:
    std::vector<Binding> bindings_;
    std::vector<std::function<void()>> on_click_;
};

class ToggleGroup;

// A switch. Its check mark (a graphic) is enabled while it is on. In a group, switching one on
// switches the others off, and a tap on the one that is on keeps it on unless the group allows
// all off.
class Toggle : public Selectable, public PointerClickHandler {
  public:
    Ref<Graphic> check_mark;

    bool is_on() const { return on_; }
    // Reports the change (functions, then bindings) when the value changes.
    void set_is_on(bool on);
    // Sets the value and the check mark without reporting it.
    void set_is_on_without_notify(bool on);
    void set_group(ToggleGroup* group);
    ToggleGroup* group() const { return group_.get(); }

    Toggle& on_value_changed(std::function<void(bool)> fn);
    // Sends the operation with 1 or 0 when the value changes.
    Toggle& bind(GameObject& target, std::string operation);

    void on_pointer_click(const PointerEvent& e) override;
    std::shared_ptr<Component> clone() const override { return std::make_shared<Toggle>(*this); }
    void remap_references(const CloneMap& copies) override;
    // The value (1 or 0) goes with each operation, whatever argument is shown here.
    std::vector<Binding> bindings() const override { return bindings_; }

  protected:
    void awake() override;
    void late_update() override;

  private:
    void change(bool on, bool notify);
    void show();
    void report();

    bool on_ = false;
    Ref<ToggleGroup> group_;
    std::vector<std::function<void(bool)>> on_change_;
    std::vector<Binding> bindings_;
};

class ToggleGroup : public Component {
  public:
    bool allow_switch_off = false;
    // The toggles that name this group, in the order they joined.
    std::vector<Toggle*> toggles() const;
    Toggle* active_toggle() const;

  private:
    friend class Toggle;
    std::vector<Ref<Toggle>> members_;
};

}  // namespace engine::ui
