#pragma once
// What sources and the Audio handle share. The base keeps every voice's clip, loop flag and
// start time on its own clock, which is all a silent device needs; a sounding device adds the
// output and reports from it whether a voice still plays.
#include <memory>
#include <vector>

#include "engine/audio/audio.hpp"

namespace engine::detail {

struct Voice {
    bool open = false;
    bool active = false;  // started and neither stopped nor replaced
    Clip clip;
    bool loop = false;
    double started = 0;
};

class AudioBackend {
  public:
    virtual ~AudioBackend() = default;

    int open_voice();
    void close_voice(int voice);
    void play(int voice, Clip clip, bool loop);
    void stop(int voice);
    bool playing(int voice) const;
    const Voice& voice(int voice) const { return voices_[voice]; }

    void set_master_volume(float volume);
    float master_volume() const { return volume_; }
    void advance(double seconds) {
        now_ += seconds;
        if (!closed_) on_advance();
    }
    void shutdown();

    virtual bool silent() const { return true; }
    virtual std::vector<AudioEvent> take_events() { return {}; }

  protected:
    // Whether the voice's clip is still within its length on the backend's clock.
    bool within_length(const Voice& v) const;
    double now() const { return now_; }

    virtual void on_voices(int /*count*/) {}
    virtual void on_play(int /*voice*/) {}
    virtual void on_stop(int /*voice*/) {}
    virtual bool on_playing(int voice) const { return within_length(voices_[voice]); }
    virtual void on_volume() {}
    virtual void on_advance() {}  // once a frame
    virtual void on_shutdown() {}

  private:
    std::vector<Voice> voices_;
    std::vector<int> free_;
    float volume_ = 1;
    double now_ = 0;
    bool closed_ = false;
};

// Makes no sound and records what it was asked to do.
class SilentBackend final : public AudioBackend {
  public:
    std::vector<AudioEvent> take_events() override;

  protected:
    void on_play(int voice) override;
    void on_stop(int voice) override;
    void on_volume() override;

  private:
    void record(AudioEvent event);
    std::vector<AudioEvent> events_;
};

std::shared_ptr<AudioBackend> open_mixer(const Audio::Options& options);

}  // namespace engine::detail
