#pragma once
// A one-line text input. A tap focuses it; typed text goes in, Backspace takes out the last
// character, Enter or a press elsewhere ends the edit. Its text shows in `text_component`, the
// placeholder while it is empty.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"

namespace engine::ui {

class InputField : public Selectable, public PointerClickHandler {
  public:
    Ref<Text> text_component;
    Ref<Text> placeholder;
    int character_limit = 0;  // code points; 0 for no limit

    const std::string& text() const { return text_; }
    // Reports the change when the text differs.
    void set_text(std::string text);
    void set_text_without_notify(std::string text);

    bool focused() const { return focused_; }
    void focus();
    // Ends the edit and reports it (when focused).
    void end_edit();

    InputField& on_value_changed(std::function<void(const std::string&)> fn);
    InputField& on_end_edit(std::function<void(const std::string&)> fn);

    void on_pointer_click(const PointerEvent& e) override;
    std::shared_ptr<Component> clone() const override;
    void remap_references(const CloneMap& copies) override;

  protected:
    void update() override;
    void late_update() override;
    void on_disable() override;

  private:
    std::string limited(std::string text) const;

    std::string text_;
    bool focused_ = false;
    float caret_clock_ = 0;
    std::vector<std::function<void(const std::string&)>> on_change_;
    std::vector<std::function<void(const std::string&)>> on_end_;
};

}  // namespace engine::ui
