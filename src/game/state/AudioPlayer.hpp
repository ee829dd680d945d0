#pragma once
// A control that plays its own sound when pressed (PlaySE_touch), unless the sound is off.
#include "engine/audio/audio.hpp"
#include "engine/object.hpp"

namespace whisk {

class AudioPlayer : public engine::Component {
  public:
    AudioPlayer(engine::Audio& device, engine::Clip clip);

    void PlaySE_touch();
    const engine::AudioSource& audioSource() const { return audioSource_; }

  private:
    engine::Clip clip_;
    engine::AudioSource audioSource_;
};

}  // namespace whisk
