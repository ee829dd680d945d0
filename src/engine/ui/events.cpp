/*
 * Turns queued pointer input into handler calls. Each change is raycast against the canvases,
 * taker() climbs from the graphic hit to an object with a fitting handler, and send() calls the
 * handlers there. One PointerEvent is shared by all calls, so its fields are set before the
 * handlers that read them run and cleared after the release is done. A press lives from Down to Up
 * and may become a drag in between.
 */
#include "engine/ui/events.hpp"

#include <memory>
#include <vector>

#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"

namespace engine::ui {
namespace {

template <typename H>
bool takes(const GameObject& o) {
    for (const auto& c : o.components()) {
        if (!c->destroyed() && c->enabled() && dynamic_cast<H*>(c.get())) return true;
    }
    return false;
}

// The first object from o upwards with a component taking H.
template <typename H>
GameObject* taker(GameObject* o) {
    // Stops before an object without a parent, so a root never takes events.
    for (; o && o->parent(); o = o->parent()) {
        if (takes<H>(*o)) return o;
    }
    return nullptr;
}

template <typename H, typename Fn>
void send(GameObject* o, Fn fn) {
    // Accepting null lets callers pass on a lost reference or a failed search unchecked.
    if (!o) return;
    // A handler may add or remove components; the copy keeps this pass safe.
    std::vector<std::shared_ptr<Component>> components = o->components();
    for (const auto& c : components) {
        // Tested just before each call, since an earlier handler in this pass may have disabled or
        // destroyed a later component.
        if (c->destroyed() || !c->active_and_enabled()) continue;
        if (auto* h = dynamic_cast<H*>(c.get())) fn(*h);
    }
}

std::vector<GameObject*> chain(GameObject* o) {
    std::vector<GameObject*> out;
    for (; o && o->parent(); o = o->parent()) out.push_back(o);
    return out;
}

}  // namespace

EventSystem& EventSystem::of(Engine& engine) {
    if (auto* s = engine.system<EventSystem>()) return *s;
    return engine.add_system<EventSystem>(engine);
}

std::vector<Graphic*> EventSystem::raycast_all(Vec2 screen) const {
    std::vector<Graphic*> out;
    std::vector<CanvasEntry> canvases = collect_canvases(engine_);
    // Both lists are in drawing order, so walking them backwards yields the topmost first.
    for (auto c = canvases.rbegin(); c != canvases.rend(); ++c) {
        for (auto g = c->graphics.rbegin(); g != c->graphics.rend(); ++g) {
            if (!g->blocks || !g->graphic->raycast_target) continue;
            // The clip is in canvas space and is tested with the screen point; hit() needs the
            // point in the graphic's own space.
            if (g->clip && !g->clip->contains(screen)) continue;
            if (g->graphic->hit(g->matrix.inverse().apply(screen))) out.push_back(g->graphic);
        }
    }
    return out;
}

Graphic* EventSystem::raycast(Vec2 screen) const {
    std::vector<Graphic*> all = raycast_all(screen);
    return all.empty() ? nullptr : all.front();
}

void EventSystem::hover(GameObject* now) {
    GameObject* old = event_.hovered.get();
    if (old == now) return;
    std::vector<GameObject*> from = chain(old), to = chain(now);
    auto in = [](const std::vector<GameObject*>& v, GameObject* o) {
        for (GameObject* x : v) {
            if (x == o) return true;
        }
        return false;
    };
    // Chains run from the innermost object outwards, so the first shared ancestor ends the loop.
    // Moving from child A to child B of one panel sends exit to A and enter to B, and nothing to
    // the panel.
    for (GameObject* o : from) {
        if (in(to, o)) break;
        send<PointerExitHandler>(o, [&](PointerExitHandler& h) { h.on_pointer_exit(event_); });
    }
    // Changed between the two loops: exit handlers still see the old object, enter handlers the
    // new one.
    event_.hovered = now;
    for (GameObject* o : to) {
        if (in(from, o)) break;
        send<PointerEnterHandler>(o, [&](PointerEnterHandler& h) { h.on_pointer_enter(event_); });
    }
}

void EventSystem::dispatch(const PointerInput& input) {
    Vec2 p = input.position;
    event_.delta = p - event_.position;
    event_.position = p;
    Graphic* hit = raycast(p);
    GameObject* over = hit ? &hit->object() : nullptr;

    switch (input.kind) {
        case PointerInput::Kind::Down: {
            // The jump from the previous pointer position to a new press is not movement.
            event_.delta = {};
            event_.press_position = p;
            event_.dragging = false;
            event_.dragged = nullptr;
            hover(over);
            GameObject* pressed = taker<PointerDownHandler>(over);
            // An object that takes only clicks is still recorded as pressed, so the release can be
            // matched to it.
            if (!pressed) pressed = taker<PointerClickHandler>(over);
            event_.pressed = pressed;
            GameObject* drag = taker<DragHandler>(over);
            if (!drag) drag = taker<BeginDragHandler>(over);
            // Only a candidate: the drag begins in Move, once the pointer has gone far enough.
            drag_candidate_ = drag;
            held_ = true;
            send<PointerDownHandler>(pressed,
                                     [&](PointerDownHandler& h) { h.on_pointer_down(event_); });
            break;
        }
        case PointerInput::Kind::Move: {
            hover(over);
            if (!held_) break;
            GameObject* drag = drag_candidate_.get();
            // Measured from the press, not from the last event, so slow movement adds up: at a
            // threshold of 10, steps of 4 in one direction start the drag on the third, at 12.
            if (!event_.dragging && drag &&
                (p - event_.press_position).length() >= drag_threshold) {
                event_.dragging = true;
                event_.dragged = drag;
                send<BeginDragHandler>(drag, [&](BeginDragHandler& h) { h.on_begin_drag(event_); });
                // The drag takes the press from a control that does not drag itself, such
                // as a button inside a scroll list.
                GameObject* pressed = event_.pressed.get();
                if (pressed && pressed != drag) {
                    send<PointerUpHandler>(pressed,
                                           [&](PointerUpHandler& h) { h.on_pointer_up(event_); });
                    event_.pressed = nullptr;
                }
            }
            // The move that begins a drag also sends its first on_drag.
            if (event_.dragging) {
                send<DragHandler>(event_.dragged.get(), [&](DragHandler& h) { h.on_drag(event_); });
            }
            break;
        }
        case PointerInput::Kind::Up: {
            // A release without a press before it is ignored.
            if (!held_) break;
            held_ = false;
            GameObject* pressed = event_.pressed.get();
            send<PointerUpHandler>(pressed, [&](PointerUpHandler& h) { h.on_pointer_up(event_); });
            if (!event_.dragging) {
                // The release must lead to the pressed object too; sliding off a button before
                // letting go gives no click.
                if (pressed && taker<PointerClickHandler>(over) == pressed) {
                    send<PointerClickHandler>(
                        pressed, [&](PointerClickHandler& h) { h.on_pointer_click(event_); });
                }
            } else {
                // The drop goes to what lies under the pointer now, while `dragged` is still set
                // for its handler to read.
                send<DropHandler>(taker<DropHandler>(over),
                                  [&](DropHandler& h) { h.on_drop(event_); });
                send<EndDragHandler>(event_.dragged.get(),
                                     [&](EndDragHandler& h) { h.on_end_drag(event_); });
            }
            event_.pressed = nullptr;
            event_.dragged = nullptr;
            event_.dragging = false;
            drag_candidate_ = nullptr;
            // A finger lifted is no longer over anything.
            hover(nullptr);
            break;
        }
    }
}

void EventSystem::step(Engine& engine) {
    for (const PointerInput& in : engine.input().take_pointer_events()) dispatch(in);
}

}  // namespace engine::ui
