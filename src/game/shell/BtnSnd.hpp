#pragma once
// The sound switch: it shows the sound setting when it starts (on its mark, the speaker with its
// sound waves, or struck out when the sound is off), and a change flips the setting, writes it to
// the store at once and applies it to the audio player.
#include "engine/object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/graphic.hpp"

namespace whisk {

class BtnSnd : public engine::Component {
  public:
    explicit BtnSnd(engine::Ref<engine::ui::Image> mark = {});
    void BtnOn();

  protected:
    void awake() override;
    void start() override;

  private:
    void show();
    engine::Ref<engine::ui::Toggle> _tgl;
    engine::Ref<engine::ui::Image> _mark;
};

}  // namespace whisk
