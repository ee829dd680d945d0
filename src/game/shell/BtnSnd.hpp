#pragma once
// The sound switch: it shows the sound setting when it starts (a speaker, struck through when the
// sound is off, on its first text), and a change flips the setting, writes it to the store at once
// and applies it to the audio player.
#include "engine/object.hpp"
#include "engine/ui/button.hpp"

namespace whisk {

class BtnSnd : public engine::Component {
  public:
    BtnSnd();
    void BtnOn();

  protected:
    void awake() override;
    void start() override;

  private:
    void show();
    engine::Ref<engine::ui::Toggle> _tgl;
};

}  // namespace whisk
