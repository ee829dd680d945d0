/*
 * Plays one fixed clip through its own source when "PlaySE_touch" arrives, reading the sound
 * setting at each press.
 */
#include "game/state/AudioPlayer.hpp"

#include "game/state/DateManager.hpp"

namespace whisk {

AudioPlayer::AudioPlayer(engine::Audio& device, engine::Clip clip)
    : clip_(std::move(clip)), audioSource_(device.source()) {
    answer("PlaySE_touch", &AudioPlayer::PlaySE_touch);
}

void AudioPlayer::PlaySE_touch() {
    if (DateManager::Snd == 1) audioSource_.play(clip_);
}

}  // namespace whisk
