#pragma once
// Pointer events for the UI. A component takes an event by deriving from its handler interface;
// an event goes to the first object, from the one hit upwards through its parents, that has a
// component taking it. The rules and the order of dispatch are in docs/architecture.md
// ("Pointer events"); in short, a release sends up, then click (when the pointer did not drag)
// or drop (when it did), then end drag, then exit.
//
//   class Draggable : public engine::Component, public engine::ui::BeginDragHandler,
//                     public engine::ui::DragHandler, public engine::ui::EndDragHandler {
//       void on_begin_drag(const engine::ui::PointerEvent& e) override { ... }
//       void on_drag(const engine::ui::PointerEvent& e) override { follow(e.position); }
//       void on_end_drag(const engine::ui::PointerEvent& e) override { fly_back(); }
//   };
#include <vector>

#include "engine/engine.hpp"
#include "engine/input.hpp"
#include "engine/math.hpp"
#include "engine/object.hpp"

namespace engine::ui {

class Graphic;

struct PointerEvent {
    Vec2 position;        // screen point now
    Vec2 delta;           // since the previous pointer event
    Vec2 press_position;  // where the press began
    ObjectRef pressed;    // the object that took the press (down or click), while it holds it
    ObjectRef dragged;    // the object that takes the drag, once a drag began
    ObjectRef hovered;    // the object under the pointer
    bool dragging = false;
};

class PointerDownHandler {
  public:
    virtual ~PointerDownHandler() = default;
    virtual void on_pointer_down(const PointerEvent& e) = 0;
};
class PointerUpHandler {
  public:
    virtual ~PointerUpHandler() = default;
    virtual void on_pointer_up(const PointerEvent& e) = 0;
};
class PointerClickHandler {
  public:
    virtual ~PointerClickHandler() = default;
    virtual void on_pointer_click(const PointerEvent& e) = 0;
};
class BeginDragHandler {
  public:
    virtual ~BeginDragHandler() = default;
    virtual void on_begin_drag(const PointerEvent& e) = 0;
};
class DragHandler {
  public:
    virtual ~DragHandler() = default;
    virtual void on_drag(const PointerEvent& e) = 0;
};
class EndDragHandler {
  public:
    virtual ~EndDragHandler() = default;
    virtual void on_end_drag(const PointerEvent& e) = 0;
};
class DropHandler {
  public:
    virtual ~DropHandler() = default;
    virtual void on_drop(const PointerEvent& e) = 0;
};
class PointerEnterHandler {
  public:
    virtual ~PointerEnterHandler() = default;
    virtual void on_pointer_enter(const PointerEvent& e) = 0;
};
class PointerExitHandler {
  public:
    virtual ~PointerExitHandler() = default;
    virtual void on_pointer_exit(const PointerEvent& e) = 0;
};

// Takes the input's pointer events each frame, in the systems' step, and dispatches them.
class EventSystem : public System {
  public:
    explicit EventSystem(Engine& engine) : engine_(engine) {}

    // The engine's event system, added to it on first use.
    static EventSystem& of(Engine& engine);

    // Screen pixels the pointer must move from the press before a drag begins.
    float drag_threshold = 10;

    // The topmost graphic that takes pointer hits at a screen point, or null.
    Graphic* raycast(Vec2 screen) const;
    // Every graphic that takes pointer hits there, topmost first.
    std::vector<Graphic*> raycast_all(Vec2 screen) const;
    // The pointer's state as of the last event.
    const PointerEvent& pointer() const { return event_; }

    // Dispatches one pointer change now.
    void dispatch(const PointerInput& input);
    void step(Engine& engine) override;

  private:
    void hover(GameObject* now);

    Engine& engine_;
    PointerEvent event_;
    ObjectRef drag_candidate_;
    bool held_ = false;
};

}  // namespace engine::ui
