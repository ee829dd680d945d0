/*
 * Records a sound as a list of steps and renders it on the first read. The builder methods append
 * a Step and clear made_; samples() then runs make(), which replays the steps in order over a
 * zeroed buffer and keeps the result until another step arrives. Each tone runs one oscillator
 * through optional formants and a low-pass, then through its envelope. wav() packs the rendered
 * samples, while recipe_hash() reads the steps alone. The const readers fill mutable members
 * without a lock, so a first read must not run on two threads at once.
 */
#include "engine/audio/synth.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <numbers>

#include "engine/cache_file.hpp"

namespace engine::synth {
namespace {

constexpr double kTau = 2 * std::numbers::pi;

// The envelope sample by sample: the exponential fall is a running product, which keeps the
// cost of a tone to a few multiplications a sample.
class EnvelopeRun {
  public:
    // A decay of 0.1 s at 44100 Hz gives exp(-1/4410), about 0.99977 a sample, so fall_ reaches
    // 1/e after 4410 samples. A decay of 0 gives a step of 0: one sample at full level, then
    // sustain.
    EnvelopeRun(const Envelope& e, double length, int rate)
        : e_(e),
          length_(length),
          dt_(1.0 / rate),
          fall_step_(e.decay > 0 ? std::exp(-1.0 / (e.decay * rate)) : 0) {}
    // Time moves on by one sample with each call, so the caller must call it exactly once a
    // sample, in order.
    double next() {
        double t = t_;
        t_ += dt_;
        // With an attack of 0 this is never taken, as t starts at 0, so nothing divides by zero.
        if (t < e_.attack) return held_ = t / e_.attack;
        if (t < length_) {
            held_ = e_.sustain + (1 - e_.sustain) * fall_;
            fall_ *= fall_step_;
            return held_;
        }
        if (e_.release <= 0) return 0;
        // The release starts from held_, the last level reached, so it joins without a jump
        // wherever the decay had got to. Halfway through, x is 0.5 and the level a quarter of
        // held_.
        double x = 1 - (t - length_) / e_.release;
        return x <= 0 ? 0.0 : held_ * x * x;
    }

  private:
    Envelope e_;
    double length_, dt_, fall_step_;
    double t_ = 0, fall_ = 1, held_ = 0;
};

// sin(2 pi p) by a Taylor series on the folded quarter wave: within 4e-6 of the library's sine
// (far below what 16 bits resolve) at a fraction of its cost, which dominates making the sounds.
double sine(double p) {
    double t = kTau * (p - std::floor(p)) - std::numbers::pi;  // -pi..pi, sin(2 pi p) = -sin(t)
    // Both folds keep the sine, since sin(pi - t) = sin(t), and bring t within a quarter turn of
    // 0, where the short series is accurate. For p = 0.25, t is -pi/2 and the result is about 1.
    if (t > std::numbers::pi / 2) t = std::numbers::pi - t;
    if (t < -std::numbers::pi / 2) t = -std::numbers::pi - t;
    double t2 = t * t;
    return -t * (1 + t2 * (-1.0 / 6 + t2 * (1.0 / 120 + t2 * (-1.0 / 5040 + t2 / 362880))));
}

// Only Noise uses and changes the noise state; it draws a new value on each call whatever the
// phase, so pitch does not affect it.
double wave_at(Wave w, double phase, uint32_t& noise) {
    double p = phase - std::floor(phase);
    switch (w) {
        case Wave::Sine:
            return sine(p);
        case Wave::Triangle:
            return 4 * std::abs(p - 0.5) - 1;
        case Wave::Square:
            return p < 0.5 ? 1.0 : -1.0;
        case Wave::Saw:
            return 2 * p - 1;
        case Wave::Noise:
            // A xorshift generator: a state of 0 would stay 0 for good, which is why mix_tone
            // never seeds it with that.
            noise ^= noise << 13;
            noise ^= noise >> 17;
            noise ^= noise << 5;
            return static_cast<double>(noise) / 2147483648.0 - 1;
    }
    return 0;
}

// A state-variable filter in its trapezoidal form, which stays stable while its cutoff moves.
class Filter {
  public:
    struct Out {
        double low, band;
    };
    Out step(double in, double hz, double q, int rate) {
        // The tangent is costly, so the coefficients are worked out only when the cutoff or q
        // changes. The initial -1 values force it on the first call. s1_ and s2_ carry over, so a
        // moving cutoff does not restart the filter.
        if (hz != hz_ || q != q_) {
            hz_ = hz;
            q_ = q;
            // The tangent grows without bound towards half the sample rate, so the cutoff stops at
            // 0.45 of it: 19845 Hz at 44100.
            double g = std::tan(std::numbers::pi * std::clamp(hz, 10.0, 0.45 * rate) / rate);
            k_ = 1 / q;
            a1_ = 1 / (1 + g * (g + k_));
            a2_ = g * a1_;
            a3_ = g * a2_;
        }
        double v3 = in - s2_;
        double v1 = a1_ * s1_ + a2_ * v3;
        double v2 = s2_ + a2_ * s1_ + a3_ * v3;
        s1_ = 2 * v1 - s1_;
        s2_ = 2 * v2 - s2_;
        return {v2, v1 * k_};  // the band output scaled to unity gain at its centre
    }

  private:
    double s1_ = 0, s2_ = 0;
    double hz_ = -1, q_ = -1, k_ = 0, a1_ = 0, a2_ = 0, a3_ = 0;
};

}  // namespace

double value_at(const Path& path, double t) {
    if (path.empty()) return 0;
    if (t <= path.front().time) return path.front().value;
    for (size_t i = 1; i < path.size(); ++i) {
        const Point& a = path[i - 1];
        const Point& b = path[i];
        // Points must be in time order. Two points at one time make a jump: the segment between
        // them is never chosen, so its zero width never divides. With {0, 880} and {0.05, 660}, t
        // = 0.025 gives 770.
        if (t < b.time) return a.value + (b.value - a.value) * (t - a.time) / (b.time - a.time);
    }
    return path.back().value;
}

// Adding 0.5 rounds to the nearest sample, so 0.3 s at 44100 Hz is 13230 samples; a negative
// duration gives an empty buffer.
Sound::Sound(double seconds, int rate)
    : rate_(rate), length_(static_cast<size_t>(std::max(0.0, seconds) * rate + 0.5)) {}

// Every builder method ends here, so clearing made_ in this one place is enough to have the next
// read render again.
Sound& Sound::step(Step s) {
    steps_.push_back(std::move(s));
    made_ = false;
    return *this;
}

Sound& Sound::add(const Tone& tone) {
    return step({.kind = Step::Kind::Tone, .tone = tone});
}

// Leaves no step of its own kind: it adds up to five plain tones, and those are what recipe_hash()
// sees.
Sound& Sound::bell(double at, double hz, double gain, double ring) {
    struct Partial {
        double ratio, gain, ring;
    };
    // Close to the partials of a small struck bar or bell: a bright, gently beating strike.
    static constexpr Partial kPartials[] = {{1.0, 1.0, 1.0},
                                            {2.01, 0.35, 0.6},
                                            {2.76, 0.3, 0.45},
                                            {5.40, 0.12, 0.25},
                                            {8.93, 0.05, 0.15}};
    for (const auto& p : kPartials) {
        // Partials too near half the sample rate would alias to false pitches. At 44100 Hz a 3000
        // Hz bell keeps the 5.40 partial (16200 Hz) and drops the 8.93 one (26790 Hz).
        if (hz * p.ratio > 0.45 * rate_) continue;
        double decay = ring * p.ring;
        // Five decay times bring a partial down to e^-5, under 1% of its level, before the short
        // release ends it.
        add({.at = at,
             .length = decay * 5,
             .pitch = {{0, hz * p.ratio}},
             .gain = gain * p.gain,
             .envelope = {.attack = 0.002, .decay = decay, .sustain = 0, .release = 0.01}});
    }
    return *this;
}

Sound& Sound::echo(double delay, double feedback) {
    return step({.kind = Step::Kind::Echo, .a = delay, .b = feedback});
}

Sound& Sound::fade_out(double seconds) {
    return step({.kind = Step::Kind::FadeOut, .a = seconds});
}

Sound& Sound::normalize(double peak_level) {
    return step({.kind = Step::Kind::Normalize, .a = peak_level});
}

const std::vector<float>& Sound::samples() const {
    if (!made_) make();
    return samples_;
}

double Sound::peak() const {
    float p = 0;
    for (float s : samples()) p = std::max(p, std::abs(s));
    return p;
}

namespace {

// Adds to what the buffer holds, so tones may overlap. Whatever runs past the end of the buffer is
// cut off.
void mix_tone(std::vector<float>& samples, const Tone& tone, int rate) {
    auto first = static_cast<size_t>(std::max(0.0, tone.at) * rate);
    double life = tone.length + std::max(0.0, tone.envelope.release);
    auto count = static_cast<size_t>(life * rate);
    // Seeded from the start sample, so the same recipe gives the same noise on each run, while
    // tones starting at different samples normally differ.
    uint32_t noise = 0x9e3779b9u ^ static_cast<uint32_t>(first * 2654435761u);
    if (noise == 0) noise = 1;
    double phase = 0;
    Filter lowpass;
    // Each resonance needs a Filter of its own, because the filter's state is the history of one
    // signal.
    std::vector<Filter> formants(tone.formants.size());
    EnvelopeRun envelope(tone.envelope, tone.length, rate);
    for (size_t i = 0; i < count && first + i < samples.size(); ++i) {
        double t = static_cast<double>(i) / rate;
        double hz = value_at(tone.pitch, t);
        if (tone.vibrato_depth != 0) {
            // Depth is in semitones, and a twelfth of it in octaves: a depth of 1 swings 440 Hz up
            // to about 466 Hz.
            hz *= std::exp2(tone.vibrato_depth / 12 * sine(tone.vibrato_rate * t));
        }
        double v = wave_at(tone.wave, phase, noise);
        // Summing the phase, rather than multiplying hz by t, keeps the wave unbroken while the
        // pitch glides.
        phase += hz / rate;
        if (!tone.formants.empty()) {
            double sum = 0;
            for (size_t f = 0; f < formants.size(); ++f) {
                sum +=
                    formants[f].step(v, value_at(tone.formants[f], t), tone.formant_q, rate).band;
            }
            v = sum;
        }
        if (!tone.lowpass.empty()) {
            // A q of 0.707 gives the flattest pass band, with no peak at the cutoff.
            v = lowpass.step(v, value_at(tone.lowpass, t), std::numbers::sqrt2 / 2, rate).low;
        }
        // The envelope comes after the filters, so it also shapes their ringing.
        samples[first + i] += static_cast<float>(v * tone.gain * envelope.next());
    }
}

}  // namespace

void Sound::make() const {
    samples_.assign(length_, 0.f);
    for (const Step& s : steps_) {
        switch (s.kind) {
            case Step::Kind::Tone:
                mix_tone(samples_, s.tone, rate_);
                break;
            case Step::Kind::Echo: {
                auto d = static_cast<size_t>(s.a * rate_);
                // With no delay each sample would be added to itself.
                if (d == 0) break;
                for (size_t i = d; i < samples_.size(); ++i) {
                    // Runs forwards in place, so it reads samples that already hold echoes, which
                    // makes the repeats: with b = 0.5 a lone 1 returns as 0.5 after d samples and
                    // 0.25 after 2d.
                    samples_[i] += static_cast<float>(s.b) * samples_[i - d];
                }
                break;
            }
            case Step::Kind::FadeOut: {
                auto n = std::min(samples_.size(), static_cast<size_t>(std::max(0.0, s.a) * rate_));
                for (size_t i = 0; i < n; ++i) {
                    double x = static_cast<double>(i) / static_cast<double>(n);  // 0 at the end
                    // Counts back from the last sample: with n = 4 the factors from the end are 0,
                    // 1/16, 1/4 and 9/16.
                    samples_[samples_.size() - 1 - i] *= static_cast<float>(x * x);
                }
                break;
            }
            case Step::Kind::Normalize: {
                float p = 0;
                for (float v : samples_) p = std::max(p, std::abs(v));
                // A silent buffer has no peak to scale by and stays silent.
                if (p > 0) {
                    auto scale = static_cast<float>(s.a / p);
                    for (auto& v : samples_) v *= scale;
                }
                break;
            }
        }
    }
    made_ = true;
}

uint64_t Sound::recipe_hash() const {
    std::string r;
    auto num = [&r](double v) {
        char buf[32];
        // %a writes the double exactly, so values that differ only in their last bit still give
        // different text.
        std::snprintf(buf, sizeof buf, "%a;", v);
        r += buf;
    };
    // The brackets mark where a path ends, so a point cannot pass from the pitch to the low-pass
    // without changing the text.
    auto path = [&](const Path& p) {
        r += '[';
        for (const Point& pt : p) num(pt.time), num(pt.value);
        r += ']';
    };
    // Raise when the way sounds are made changes, so sounds made before are not taken for new.
    r += "synth 1;";
    num(rate_);
    num(static_cast<double>(length_));
    for (const Step& s : steps_) {
        num(static_cast<int>(s.kind));
        num(s.a);
        num(s.b);
        if (s.kind != Step::Kind::Tone) continue;
        const Tone& t = s.tone;
        // A new Tone field must be written here too, or tones that differ only in it would share a
        // hash.
        for (double v : {t.at, t.length, static_cast<double>(t.wave), t.gain, t.envelope.attack,
                         t.envelope.decay, t.envelope.sustain, t.envelope.release, t.vibrato_rate,
                         t.vibrato_depth, t.formant_q}) {
            num(v);
        }
        path(t.pitch);
        path(t.lowpass);
        for (const Path& f : t.formants) path(f);
    }
    return content_hash(r);
}

std::string Sound::wav() const {
    auto data_size = static_cast<uint32_t>(samples().size() * 2);
    std::string out;
    out.reserve(44 + data_size);
    auto u32 = [&](uint32_t v) {
        // Low byte first, as WAV requires, whatever the host's own order.
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>(v >> (8 * i) & 0xff));
    };
    auto u16 = [&](uint32_t v) {
        out.push_back(static_cast<char>(v & 0xff));
        out.push_back(static_cast<char>(v >> 8 & 0xff));
    };
    out += "RIFF";
    // The RIFF size leaves out its own first 8 bytes: the 44-byte header counts as 36.
    u32(36 + data_size);
    out += "WAVEfmt ";
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(static_cast<uint32_t>(rate_));
    // Bytes a second, followed by bytes a frame and bits a sample; all three must change together
    // with the sample format.
    u32(static_cast<uint32_t>(rate_) * 2);
    u16(2);
    u16(16);
    out += "data";
    u32(data_size);
    for (float s : samples()) {
        // Clamping first keeps the product within int16: 1 becomes 32767, -1 becomes -32767 and
        // 0.5 becomes 16384.
        auto v = static_cast<int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767));
        u16(static_cast<uint16_t>(v));
    }
    return out;
}

}  // namespace engine::synth
