#include "game/state/Sounds.hpp"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <future>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/synth.hpp"
#include "engine/cache_file.hpp"
#include "engine/embed.hpp"
#include "engine/log.hpp"

namespace fs = std::filesystem;

namespace whisk {
namespace {

using engine::synth::Sound;
using engine::synth::Tone;
using engine::synth::Wave;

// Peak levels. Effects stay well below full scale because they repeat a lot; sustained buzzy
// tones carry more energy for their peak, so they get the lowest.
constexpr double kHushed = 0.2;
constexpr double kSoft = 0.3;
constexpr double kMedium = 0.4;
constexpr double kBright = 0.5;

// Every effect ends here: its tail faded so nothing clicks, then set to its level.
Sound finish(Sound& s, double peak) {
    return s.fade_out(0.06).normalize(peak);
}

double hz(int midi_note) {
    return 440.0 * std::exp2((midi_note - 69) / 12.0);
}

// A mallet on a wooden bar: a sine with a quick fourth partial for the knock.
void pluck(Sound& s, double at, int note, double gain, double ring = 0.15) {
    s.add({.at = at,
           .length = ring * 4,
           .pitch = {{0, hz(note)}},
           .gain = gain,
           .envelope = {.attack = 0.002, .decay = ring, .release = 0.05}});
    s.add({.at = at,
           .length = ring,
           .pitch = {{0, hz(note) * 4}},
           .gain = gain * 0.15,
           .envelope = {.attack = 0.001, .decay = ring / 5, .release = 0.02}});
}

// A cat's voice: a buzzy source shaped by two resonances that move from "i" through "a" to "u",
// which is most of what makes a glide sound like a miaow.
void meow(Sound& s, double at, double length, std::vector<engine::synth::Point> pitch,
          double gain) {
    const double t = length;
    s.add({.at = at,
           .length = t,
           .wave = Wave::Saw,
           .pitch = std::move(pitch),
           .gain = gain,
           .envelope = {.attack = 0.03, .decay = t, .sustain = 0.7, .release = 0.08},
           .vibrato_rate = 6,
           .vibrato_depth = 0.25,
           .lowpass = {{0, 3200}},
           .formants = {{{0, 450}, {t * 0.35, 950}, {t, 550}},
                        {{0, 2300}, {t * 0.35, 1500}, {t, 950}}},
           .formant_q = 5});
}

// A small coin: two bright partials that ring a moment, the second a fourth above.
void clink(Sound& s, double at, double gain) {
    s.add({.at = at,
           .length = 0.05,
           .wave = Wave::Triangle,
           .pitch = {{0, hz(83)}},
           .gain = gain * 0.6,
           .envelope = {.attack = 0.001, .decay = 0.03, .release = 0.01}});
    s.bell(at + 0.05, hz(88), gain, 0.12);
}

Sound se0() {  // the button: a soft round "pok"
    Sound s(0.14);
    s.add({.length = 0.05,
           .pitch = {{0, 1100}, {0.04, 520}},
           .gain = 1,
           .envelope = {.attack = 0.001, .decay = 0.025, .release = 0.04}});
    s.add({.length = 0.01,
           .wave = Wave::Noise,
           .gain = 0.15,
           .envelope = {.attack = 0.0005, .decay = 0.004, .release = 0.005},
           .lowpass = {{0, 3000}}});
    return finish(s, kSoft);
}

Sound se4() {  // a customer comes in: the little bell over the door
    Sound s(1.3);
    s.bell(0, hz(91), 1, 0.35);
    s.bell(0.13, hz(88), 0.8, 0.4);
    s.bell(0.3, hz(91), 0.35, 0.3);
    return finish(s.echo(0.09, 0.2), kMedium);
}

Sound se7() {  // play: a short high mew
    Sound s(0.45);
    meow(s, 0, 0.28, {{0, 720}, {0.08, 900}, {0.28, 640}}, 1);
    return finish(s, kSoft);
}

Sound se8() {  // play: a rolling "mrrp?" that rises
    Sound s(0.5);
    s.add({.length = 0.32,
           .wave = Wave::Saw,
           .pitch = {{0, 380}, {0.2, 430}, {0.32, 640}},
           .gain = 1,
           .envelope = {.attack = 0.02, .decay = 0.3, .sustain = 0.8, .release = 0.08},
           .vibrato_rate = 24,
           .vibrato_depth = 0.7,
           .lowpass = {{0, 2600}},
           .formants = {{{0, 500}, {0.32, 800}}, {{0, 1200}, {0.32, 1900}}},
           .formant_q = 5});
    return finish(s, kSoft);
}

Sound se9() {  // play: mew-mew
    Sound s(0.6);
    meow(s, 0, 0.16, {{0, 760}, {0.05, 880}, {0.16, 700}}, 1);
    meow(s, 0.22, 0.2, {{0, 800}, {0.06, 960}, {0.2, 720}}, 1);
    return finish(s, kSoft);
}

Sound se10() {  // play: a long, contented miaow
    Sound s(0.8);
    meow(s, 0, 0.6, {{0, 520}, {0.18, 760}, {0.6, 420}}, 1);
    return finish(s, kSoft);
}

Sound se11() {  // a cat speaks up or stops to look: "nyaan"
    Sound s(0.95);
    meow(s, 0, 0.72, {{0, 600}, {0.22, 850}, {0.5, 700}, {0.72, 480}}, 1);
    return finish(s, kSoft);
}

Sound se12() {  // money picked up
    Sound s(0.55);
    clink(s, 0, 1);
    return finish(s, kMedium);
}

Sound se13() {  // the cafe's level goes up: a rising arpeggio onto a held chord
    Sound s(1.6);
    const int arpeggio[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i) s.bell(i * 0.08, hz(arpeggio[i]), 0.8, 0.3);
    for (int n : {72, 76, 79}) {
        s.add({.at = 0.32,
               .length = 0.6,
               .wave = Wave::Triangle,
               .pitch = {{0, hz(n)}},
               .gain = 0.25,
               .envelope = {.attack = 0.02, .decay = 0.4, .sustain = 0.5, .release = 0.5},
               .lowpass = {{0, 2500}}});
    }
    s.bell(0.36, hz(88), 0.5, 0.4);
    s.bell(0.44, hz(91), 0.4, 0.4);
    return finish(s.echo(0.11, 0.25), kBright);
}

Sound se14() {  // cafe points picked up, a dish flies off: a quick upward whoop
    Sound s(0.5);
    s.add({.length = 0.14,
           .pitch = {{0, 500}, {0.14, 1500}},
           .gain = 0.8,
           .envelope = {.attack = 0.005, .decay = 0.2, .sustain = 0.6, .release = 0.05}});
    s.bell(0.1, hz(93), 0.5, 0.15);
    return finish(s, kSoft);
}

Sound se15() {  // the right dish: two happy notes up
    Sound s(0.55);
    pluck(s, 0, 79, 1);
    pluck(s, 0.1, 84, 1);
    return finish(s, kMedium);
}

Sound se16() {  // the wrong dish: a soft "bu-bu" down
    Sound s(0.5);
    for (auto [at, note] : {std::pair{0.0, 64}, std::pair{0.16, 60}}) {
        s.add({.at = at,
               .length = 0.11,
               .wave = Wave::Square,
               .pitch = {{0, hz(note)}},
               .gain = 1,
               .envelope = {.attack = 0.01, .decay = 0.2, .sustain = 0.6, .release = 0.06},
               .lowpass = {{0, 900}}});
    }
    return finish(s, kHushed);
}

Sound se17() {  // a pair of cards matched: a sparkle of three bells
    Sound s(0.9);
    s.bell(0, hz(88), 1, 0.3);
    s.bell(0.07, hz(95), 0.8, 0.3);
    s.bell(0.14, hz(100), 0.6, 0.3);
    return finish(s.echo(0.08, 0.2), kMedium);
}

Sound se18() {  // a miss: a soft low bonk
    Sound s(0.4);
    s.add({.length = 0.12,
           .pitch = {{0, 320}, {0.12, 190}},
           .gain = 1,
           .envelope = {.attack = 0.002, .decay = 0.09, .release = 0.08}});
    s.add({.length = 0.06,
           .wave = Wave::Triangle,
           .pitch = {{0, 640}, {0.06, 380}},
           .gain = 0.25,
           .envelope = {.attack = 0.002, .decay = 0.03, .release = 0.03}});
    return finish(s, kSoft);
}

Sound se19() {  // a card turns over: a flick of card
    Sound s(0.16);
    s.add({.length = 0.05,
           .wave = Wave::Noise,
           .gain = 1,
           .envelope = {.attack = 0.004, .decay = 0.03, .release = 0.04},
           .formants = {{{0, 1800}, {0.08, 4800}}},
           .formant_q = 2});
    return finish(s, kSoft);
}

Sound se20() {  // a cat befriended: a little jingle
    Sound s(1.8);
    const int run[] = {79, 84, 88, 91};
    for (int i = 0; i < 4; ++i) pluck(s, i * 0.1, run[i], 0.8, 0.18);
    for (int n : {84, 88, 91}) s.bell(0.45, hz(n), 0.5, 0.5);
    return finish(s.echo(0.12, 0.25), kBright);
}

Sound se21() {  // a purchase, money added: a brushed "cha" and coins
    Sound s(0.9);
    s.add({.length = 0.05,
           .wave = Wave::Noise,
           .gain = 0.5,
           .envelope = {.attack = 0.002, .decay = 0.04, .release = 0.05},
           .formants = {{{0, 4000}}},
           .formant_q = 1.5});
    clink(s, 0.06, 1);
    clink(s, 0.16, 0.8);
    s.bell(0.3, hz(96), 0.35, 0.3);
    return finish(s, kMedium);
}

Sound se22() {  // cafe points added: a soft twinkle
    Sound s(0.7);
    const int notes[] = {81, 85, 88};
    for (int i = 0; i < 3; ++i) s.bell(i * 0.05, hz(notes[i]), 0.7, 0.2);
    return finish(s.echo(0.07, 0.2), kSoft);
}

Sound se23() {  // a recipe works out: a bright fanfare
    Sound s(2.0);
    const int run[] = {72, 76, 79};
    for (int i = 0; i < 3; ++i) pluck(s, i * 0.1, run[i], 0.9, 0.2);
    for (int n : {72, 76, 79, 84}) {
        s.add({.at = 0.3,
               .length = 0.8,
               .wave = Wave::Triangle,
               .pitch = {{0, hz(n)}},
               .gain = 0.22,
               .envelope = {.attack = 0.02, .decay = 0.5, .sustain = 0.5, .release = 0.6},
               .vibrato_rate = 5,
               .vibrato_depth = 0.08,
               .lowpass = {{0, 2800}}});
    }
    s.bell(0.3, hz(84), 0.8, 0.5);
    s.bell(0.42, hz(91), 0.5, 0.4);
    s.bell(0.54, hz(96), 0.35, 0.4);
    return finish(s.echo(0.12, 0.25), kBright);
}

Sound se24() {  // a recipe fails: a gentle, comic "wah-wah-waah"
    Sound s(1.7);
    const std::pair<double, int> notes[] = {{0, 67}, {0.28, 66}, {0.56, 65}};
    for (auto [at, note] : notes) {
        s.add({.at = at,
               .length = 0.2,
               .wave = Wave::Saw,
               .pitch = {{0, hz(note)}},
               .gain = 0.8,
               .envelope = {.attack = 0.02, .decay = 0.3, .sustain = 0.8, .release = 0.06},
               .lowpass = {{0, 400}, {0.1, 1400}, {0.2, 600}}});
    }
    s.add({.at = 0.84,
           .length = 0.55,
           .wave = Wave::Saw,
           .pitch = {{0, hz(64)}, {0.55, hz(62)}},
           .gain = 0.8,
           .envelope = {.attack = 0.02, .decay = 0.6, .sustain = 0.7, .release = 0.2},
           .vibrato_rate = 5,
           .vibrato_depth = 0.3,
           .lowpass = {{0, 400}, {0.15, 1400}, {0.55, 350}}});
    return finish(s, kHushed);
}

std::string hex(uint64_t v) {
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(v));
    return buf;
}

// A kept effect is a WAV of the length its recipe makes.
bool kept_whole(const std::string& wav, const Sound& sound) {
    return wav.size() == 44 + 2 * size_t(std::lround(sound.seconds() * sound.rate())) &&
           wav.compare(0, 4, "RIFF") == 0;
}

// Effects kept from earlier recipes of the same name are of no more use.
void forget_older(const std::string& dir, std::string_view name, const std::string& keep) {
    const std::string prefix = std::string(name) + "-";
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
        const std::string file = entry.path().filename().string();
        if (file.starts_with(prefix) && file.size() == prefix.size() + 20 &&
            file.ends_with(".wav") && entry.path() != fs::path(keep)) {
            fs::remove(entry.path(), ec);
        }
    }
}

}  // namespace

void Sounds::Syoki_Set(engine::ClipBank& bank, const std::string& cache_dir) {
    constexpr std::string_view kMusic = "assets/music/";
    for (std::string_view path : engine::embedded_files(kMusic)) {
        if (!path.ends_with(".mid")) continue;
        std::string name(path.substr(kMusic.size(), path.size() - kMusic.size() - 4));
        bank.add(std::move(name), std::string(*engine::embedded_file(path)));
    }
    const std::pair<const char*, Sound (*)()> effects[] = {
        {"SE0", se0},   {"SE4", se4},   {"SE7", se7},   {"SE8", se8},   {"SE9", se9},
        {"SE10", se10}, {"SE11", se11}, {"SE12", se12}, {"SE13", se13}, {"SE14", se14},
        {"SE15", se15}, {"SE16", se16}, {"SE17", se17}, {"SE18", se18}, {"SE19", se19},
        {"SE20", se20}, {"SE21", se21}, {"SE22", se22}, {"SE23", se23}, {"SE24", se24}};
    // An effect is made once and kept under the hash of its recipe, so a change to it makes it
    // again; those not kept yet are made side by side.
    struct Effect {
        const char* name;
        std::string file;
        std::future<std::string> made;
    };
    std::vector<Effect> missing;
    for (const auto& [name, recipe] : effects) {
        Sound sound = recipe();
        std::string file;
        if (!cache_dir.empty()) {
            file = cache_dir + "/" + name + "-" + hex(sound.recipe_hash()) + ".wav";
            if (std::optional<std::string> kept = engine::read_sealed(file);
                kept && kept_whole(*kept, sound)) {
                bank.add(name, std::move(*kept));
                continue;
            }
        }
        missing.push_back({name, std::move(file),
                           std::async(std::launch::async, [sound] { return sound.wav(); })});
    }
    if (missing.empty()) return;
    std::error_code ec;
    if (!cache_dir.empty()) fs::create_directories(cache_dir, ec);
    for (Effect& e : missing) {
        std::string wav = e.made.get();
        if (!e.file.empty()) {
            forget_older(cache_dir, e.name, e.file);
            if (!engine::write_sealed(e.file, wav)) {
                engine::log("sounds: cannot keep ", e.name, " in ", cache_dir);
            }
        }
        bank.add(e.name, std::move(wav));
    }
}

}  // namespace whisk
