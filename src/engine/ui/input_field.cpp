/*
 * Edits one line of UTF-8 text while the field has focus. A click focuses the field and ends the
 * edit of the others; update() then applies the frame's typed characters to a copy of the text and
 * hands it to set_text(), which trims it and reports a change. late_update() rewrites the visible
 * label from the stored text, so the label is output only. Enter, a press outside or disabling the
 * field goes through end_edit(), which reports the final text.
 */
#include "engine/ui/input_field.hpp"

#include <cmath>

#include "engine/engine.hpp"

namespace engine::ui {
namespace {

bool continuation(char c) {
    return (static_cast<unsigned char>(c) & 0xc0) == 0x80;
}

// A character may span several bytes: for the two bytes C3 A9 the loop drops A9, then the last
// line drops the lead byte C3. An empty string stays empty.
void pop_code_point(std::string& s) {
    while (!s.empty() && continuation(s.back())) s.pop_back();
    if (!s.empty()) s.pop_back();
}

}  // namespace

std::string InputField::limited(std::string text) const {
    if (character_limit <= 0) return text;
    int count = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (continuation(text[i])) continue;
        if (++count > character_limit) {
            // Here i is the lead byte of the first character too many, so the cut can't split a
            // character. With a limit of 2, "aéb" is cut at byte 3 and leaves "aé".
            text.resize(i);
            break;
        }
    }
    return text;
}

void InputField::set_text(std::string text) {
    // Trimmed before the comparison, so typing into a full field counts as no change and calls
    // nobody.
    text = limited(std::move(text));
    if (text == text_) return;
    text_ = std::move(text);
    // Iterates a copy, because a callback may register another one and reallocate the vector.
    auto fns = on_change_;
    for (const auto& fn : fns) fn(text_);
}

void InputField::set_text_without_notify(std::string text) {
    text_ = limited(std::move(text));
}

void InputField::focus() {
    if (focused_ || !can_interact()) return;
    // The others must end first: end_edit() switches text input off, which would undo the request
    // made below.
    for (InputField* other : engine().find_components<InputField>()) {
        if (other != this) other->end_edit();
    }
    focused_ = true;
    caret_clock_ = 0;
    engine().input().set_text_input_wanted(true);
}

void InputField::end_edit() {
    if (!focused_) return;
    // Cleared before the callbacks run, so one that calls end_edit() again returns at once, and
    // one that calls focus() isn't undone afterwards.
    focused_ = false;
    engine().input().set_text_input_wanted(false);
    auto fns = on_end_;
    for (const auto& fn : fns) fn(text_);
}

InputField& InputField::on_value_changed(std::function<void(const std::string&)> fn) {
    on_change_.push_back(std::move(fn));
    return *this;
}

InputField& InputField::on_end_edit(std::function<void(const std::string&)> fn) {
    on_end_.push_back(std::move(fn));
    return *this;
}

void InputField::on_pointer_click(const PointerEvent&) {
    focus();
}

void InputField::update() {
    if (!focused_) return;
    Input& input = engine().input();
    caret_clock_ += engine().time().unscaled_delta;
    if (input.pointer_pressed_this_frame()) {
        auto* rt = object().get<RectTransform>();
        if (!rt || !rt->contains(input.pointer_position())) {
            end_edit();
            return;
        }
    }
    const std::string& typed = input.typed_text();
    if (typed.empty()) return;
    // The whole frame's typing is gathered here and reported as one change: "ab" with "c",
    // Backspace, "d" typed becomes "abd" in a single call.
    std::string t = text_;
    for (char c : typed) {
        if (c == '\b') {
            pop_code_point(t);
        } else if (c == '\n') {
            // The text is stored before the edit ends so that the end callbacks get it complete.
            // Characters typed after Enter in the same frame are dropped.
            set_text(std::move(t));
            end_edit();
            return;
        } else {
            t += c;
        }
    }
    // Restarts the blink in its visible half, so the caret shows right after typing.
    caret_clock_ = 0;
    set_text(std::move(t));
}

void InputField::late_update() {
    Selectable::late_update();
    if (Text* shown = text_component.get()) {
        // The caret blinks at the end while editing.
        bool caret = focused_ && std::fmod(caret_clock_, 1.f) < 0.5f;
        shown->text = caret ? text_ + "|" : text_;
    }
    if (Text* p = placeholder.get()) p->set_enabled(text_.empty() && !focused_);
}

void InputField::on_disable() {
    Selectable::on_disable();
    end_edit();
}

std::shared_ptr<Component> InputField::clone() const {
    auto c = std::make_shared<InputField>(*this);
    // The copy takes the text and the callbacks but not the focus, since only the original asked
    // for text input.
    c->focused_ = false;
    return c;
}

void InputField::remap_references(const CloneMap& copies) {
    copies.remap(text_component);
    copies.remap(placeholder);
}

}  // namespace engine::ui
