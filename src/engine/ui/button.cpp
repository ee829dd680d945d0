/*
 * Turns pointer events into control state, tints and calls to listeners. The pointer handlers of a
 * control mostly set two flags, which late_update reads to choose the tint. A toggle's value is
 * altered in change() alone, which keeps the group's rule, updates the check mark and then
 * reports. Groups hold references that may come back null, so their members are read through
 * toggles().
 */
#include "engine/ui/button.hpp"

#include "engine/ui/canvas.hpp"

namespace engine::ui {

// ---- Selectable ----

bool Selectable::can_interact() const {
    return interactable && active_and_enabled() && interactable_in_groups(object());
}

Graphic* Selectable::graphic() const {
    if (Graphic* g = target_graphic.get()) return g;
    // A copy of this control (GameObject::clone) starts with the original's: it finds its own.
    if (Graphic* g = own_graphic_.get(); g && &g->object() == &object()) return g;
    // A null result is looked up again on the next call, so a graphic added later is still found.
    Graphic* g = object().get<Graphic>();
    own_graphic_ = g;
    return g;
}

void Selectable::on_pointer_down(const PointerEvent&) {
    // A press begun while the control cannot interact leaves down_ false, so it does not look
    // pressed if it becomes interactable before the release.
    if (!can_interact()) return;
    down_ = true;
    inside_ = true;
}

void Selectable::on_pointer_up(const PointerEvent&) {
    // Not guarded by can_interact(): the flag must clear even when the control was made
    // non-interactable during the press.
    down_ = false;
}

void Selectable::on_pointer_enter(const PointerEvent&) {
    inside_ = true;
}

void Selectable::on_pointer_exit(const PointerEvent&) {
    // down_ stays set, so sliding off the control and back while holding shows it pressed again.
    inside_ = false;
}

void Selectable::late_update() {
    Graphic* g = graphic();
    if (!g) return;
    if (!can_interact())
        g->tint = disabled_color;
    else if (pressed())
        g->tint = pressed_color;
    else
        g->tint = Color{};
}

void Selectable::on_disable() {
    // Pointer events skip disabled components, so a release could be missed; without this the
    // control could look pressed once enabled again.
    down_ = false;
    inside_ = false;
    if (Graphic* g = graphic()) g->tint = Color{};
}

// ---- Button ----

Button& Button::bind(GameObject& target, std::string operation, Value argument) {
    bindings_.push_back({target.ref(), std::move(operation), std::move(argument)});
    return *this;
}

Button& Button::on_click(std::function<void()> fn) {
    on_click_.push_back(std::move(fn));
    return *this;
}

void Button::click() {
    if (!can_interact()) return;
    // Copies: a click may destroy or rebind this button.
    auto bindings = bindings_;
    auto fns = on_click_;
    for (const Binding& b : bindings) {
        if (GameObject* t = b.target.get()) t->send(b.operation, b.argument);
    }
    for (const auto& fn : fns) fn();
}

void Button::on_pointer_click(const PointerEvent&) {
    click();
}

// ---- Toggle ----

void Toggle::awake() {
    // A copy carries group_ over without being listed among the members; joining again lists it.
    set_group(group_.get());
    show();
}

void Toggle::late_update() {
    Selectable::late_update();
    // Keeps the check mark right when it was given after the value.
    show();
}

void Toggle::show() {
    if (Graphic* g = check_mark.get()) g->set_enabled(on_);
}

void Toggle::report() {
    auto fns = on_change_;
    auto bindings = bindings_;
    // The value is fixed here, so every listener hears the same one even if a callback switches
    // the toggle again.
    bool on = on_;
    for (const auto& fn : fns) fn(on);
    for (const Binding& b : bindings) {
        if (GameObject* t = b.target.get()) t->send(b.operation, on ? 1 : 0);
    }
}

void Toggle::set_is_on(bool on) {
    change(on, true);
}

void Toggle::set_is_on_without_notify(bool on) {
    change(on, false);
}

void Toggle::change(bool on, bool notify) {
    ToggleGroup* g = group_.get();
    if (!on && on_ && g && !g->allow_switch_off) {
        // The last toggle that is on may not go off. When B is switched on while A is on, B has
        // already set on_ before it calls A.change(false), so A finds another one on and gives
        // way.
        bool other = false;
        for (Toggle* t : g->toggles()) other = other || (t != this && t->on_);
        if (!other) return;
    }
    if (on == on_) return;
    on_ = on;
    show();
    if (on && g) {
        for (Toggle* t : g->toggles()) {
            // The others report first: listeners hear A go off before B goes on.
            if (t != this && t->on_) t->change(false, notify);
        }
    }
    if (notify) report();
}

void Toggle::set_group(ToggleGroup* group) {
    if (ToggleGroup* old = group_.get(); old && old != group) {
        std::erase_if(old->members_, [this](const Ref<Toggle>& r) { return r.get() == this; });
    }
    group_ = group;
    if (!group) return;
    bool member = false;
    for (const auto& r : group->members_) member = member || r.get() == this;
    if (!member) group->members_.emplace_back(this);
    // A toggle that joins while on wins over those already on, without reports. It must be a
    // member by now, or the last-on check would refuse to switch the others off.
    if (on_) {
        for (Toggle* t : group->toggles()) {
            if (t != this && t->on_) t->change(false, false);
        }
    }
}

Toggle& Toggle::on_value_changed(std::function<void(bool)> fn) {
    on_change_.push_back(std::move(fn));
    return *this;
}

Toggle& Toggle::bind(GameObject& target, std::string operation) {
    bindings_.push_back({target.ref(), std::move(operation), {}});
    return *this;
}

void Toggle::on_pointer_click(const PointerEvent&) {
    if (can_interact()) set_is_on(!on_);
}

// ---- ToggleGroup ----

std::vector<Toggle*> ToggleGroup::toggles() const {
    // A fresh list, so callbacks that make a toggle join or leave do not disturb a loop over it.
    std::vector<Toggle*> out;
    for (const auto& r : members_) {
        if (Toggle* t = r.get()) out.push_back(t);
    }
    return out;
}

Toggle* ToggleGroup::active_toggle() const {
    for (Toggle* t : toggles()) {
        if (t->is_on()) return t;
    }
    return nullptr;
}

void Selectable::remap_references(const CloneMap& copies) {
    // own_graphic_ needs no remapping, as graphic() rejects one that sits on another object.
    copies.remap(target_graphic);
}

void Button::remap_references(const CloneMap& copies) {
    Selectable::remap_references(copies);
    for (Binding& b : bindings_) copies.remap(b.target);
}

void Toggle::remap_references(const CloneMap& copies) {
    Selectable::remap_references(copies);
    copies.remap(check_mark);
    copies.remap(group_);
    for (Binding& b : bindings_) copies.remap(b.target);
}

}  // namespace engine::ui
