#pragma once
// A small synthesiser for sound effects made in code: tones with envelopes, glides, filters and
// formants, struck-bell partials and an echo, mixed into a mono buffer and written as 16-bit
// WAV bytes that a ClipBank takes as they are. A sound is its recipe until it is first read:
// the mixing happens then, and recipe_hash() names what it would make without making it, so a
// made sound can be kept on disk and found again.
//
//   engine::synth::Sound s(0.3);
//   s.add({.length = 0.05, .pitch = {{0, 880}, {0.05, 660}}, .envelope = {.decay = 0.04}});
//   s.normalize(0.5);
//   bank.add("Click", s.wav());
#include <cstdint>
#include <string>
#include <vector>

namespace engine::synth {

enum class Wave { Sine, Triangle, Square, Saw, Noise };

// A value over a tone's life: straight lines between points (seconds from the tone's start),
// held before the first and after the last.
struct Point {
    double time;
    double value;
};
using Path = std::vector<Point>;
double value_at(const Path& path, double t);

struct Envelope {
    double attack = 0.005;  // seconds from silence to full level
    double decay = 0.1;     // time constant of the fall from full level toward sustain
    double sustain = 0;     // level held until the tone's length
    double release = 0.05;  // seconds from the tone's length to silence
};

struct Tone {
    double at = 0;        // start within the sound, seconds
    double length = 0.1;  // seconds until the release begins
    Wave wave = Wave::Sine;
    Path pitch = {{0, 440}};  // Hz
    double gain = 0.5;
    Envelope envelope;
    double vibrato_rate = 0;     // Hz
    double vibrato_depth = 0;    // semitones
    Path lowpass;                // cutoff in Hz; none when empty
    std::vector<Path> formants;  // centre frequencies of parallel resonances; none when empty
    double formant_q = 6;
};

class Sound {
  public:
    explicit Sound(double seconds, int rate = 44100);

    // Each step applies, in order, to what the steps before it made.
    Sound& add(const Tone& tone);
    // A struck bell or chime: a few inharmonic partials, the higher ones dying sooner.
    Sound& bell(double at, double hz, double gain, double ring);
    // A feedback delay line over the whole buffer, for a little room around dry tones.
    Sound& echo(double delay, double feedback);
    // Fades the last seconds of the buffer to silence, so a ringing tail ends without a click.
    Sound& fade_out(double seconds);
    // Scales the buffer so its largest sample has this magnitude.
    Sound& normalize(double peak);

    double peak() const;
    double seconds() const { return static_cast<double>(length_) / rate_; }
    int rate() const { return rate_; }
    const std::vector<float>& samples() const;
    // Mono 16-bit PCM; samples beyond full scale are clipped.
    std::string wav() const;
    // Equal for sounds of equal recipes made by this synthesiser.
    uint64_t recipe_hash() const;

  private:
    struct Step {
        enum class Kind { Tone, Echo, FadeOut, Normalize } kind;
        Tone tone;
        double a = 0, b = 0;  // echo: delay, feedback; fade: seconds; normalize: peak
    };
    Sound& step(Step s);
    void make() const;

    int rate_;
    size_t length_;
    std::vector<Step> steps_;
    mutable std::vector<float> samples_;
    mutable bool made_ = false;
};

}  // namespace engine::synth
