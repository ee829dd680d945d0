/*
 * Checks the synthesizer by its results: tones and bells are added to a Sound of fixed length,
 * shaped by effects, then examined as float samples or as the 16-bit PCM of its WAV. The last test
 * compares hashes of the steps with the rendered bytes.
 */
#include "engine/audio/synth.hpp"

#include <gtest/gtest.h>

#include <cstring>

#include "engine/audio/audio.hpp"

namespace {

using engine::synth::Sound;
using engine::synth::Wave;

std::vector<int16_t> pcm(const std::string& wav) {
    std::vector<int16_t> out((wav.size() - 44) / 2);
    std::memcpy(out.data(), wav.data() + 44, out.size() * 2);
    return out;
}

TEST(Synth, LengthIsTheBuffersAndTonesPastItsEndAreCut) {
    // 0.25 s at 8000 Hz is 2000 samples. The tone starts at sample 1600 and would run to 1.2 s, so
    // 1599 is the last sample before it.
    Sound s(0.25, 8000);
    s.add({.at = 0.2, .length = 1.0, .gain = 0.5});
    EXPECT_EQ(s.samples().size(), 2000u);
    EXPECT_DOUBLE_EQ(engine::AudioClip("Tone", s.wav()).duration(), 0.25);
    EXPECT_EQ(s.samples()[1599], 0.0f) << "nothing before the tone's start";
    EXPECT_NE(s.samples()[1700], 0.0f);
}

TEST(Synth, LoudMixesClipInsteadOfWrappingAround) {
    Sound s(0.1, 8000);
    // Four square waves in phase at 0.9 add up to about 3.6. The flat envelope holds them there
    // throughout, so every PCM sample must sit at a limit.
    for (int i = 0; i < 4; ++i) {
        s.add({.length = 0.1,
               .wave = Wave::Square,
               .pitch = {{0, 200}},
               .gain = 0.9,
               .envelope = {.attack = 0, .decay = 0, .sustain = 1, .release = 0}});
    }
    ASSERT_GT(s.peak(), 3.0);
    for (int16_t v : pcm(s.wav())) EXPECT_TRUE(v == 32767 || v == -32767) << v;
}

TEST(Synth, NormalizeSetsThePeakAndFadeOutEndsInSilence) {
    Sound s(0.5, 8000);
    s.bell(0, 880, 2.0, 1.0);
    // Normalizing comes last because a fade can lower the peak; scaling leaves the faded end at
    // zero.
    s.fade_out(0.1).normalize(0.5);
    EXPECT_NEAR(s.peak(), 0.5, 1e-6);
    EXPECT_EQ(s.samples().back(), 0.0f);
    auto samples = pcm(s.wav());
    int16_t loudest = 0;
    for (int16_t v : samples)
        loudest = std::max<int16_t>(loudest, static_cast<int16_t>(std::abs(v)));
    // Half of 32767 is 16383.5, and the tolerance covers rounding.
    EXPECT_NEAR(loudest, 16384, 2);
}

TEST(Synth, GlidesFollowTheirPath) {
    // Zero crossings of a 0.5 s sweep from 100 to 300 Hz: on average 200 Hz, so about 100 cycles.
    Sound s(0.5, 8000);
    s.add({.length = 0.5,
           .pitch = {{0, 100}, {0.5, 300}},
           .gain = 0.5,
           .envelope = {.attack = 0, .decay = 0, .sustain = 1, .release = 0}});
    int rising = 0;
    // A step from negative to non-negative happens once per cycle, so this counts cycles.
    for (size_t i = 1; i < s.samples().size(); ++i) {
        if (s.samples()[i - 1] < 0 && s.samples()[i] >= 0) ++rising;
    }
    EXPECT_NEAR(rising, 100, 2);
    // A quarter of the way from 1 to 3 is 1.5; past the last point its value holds.
    EXPECT_DOUBLE_EQ(engine::synth::value_at({{0, 1}, {1, 3}}, 0.25), 1.5);
    EXPECT_DOUBLE_EQ(engine::synth::value_at({{0, 1}, {1, 3}}, 7), 3);
}

// The recipe names the sound without making it: equal recipes, equal names; any change of a
// step, of its order or of the length makes another.
TEST(Synth, TheRecipeHashNamesTheSound) {
    auto recipe = [](double hz, bool echo_first, double seconds = 0.3) {
        Sound s(seconds, 8000);
        s.add({.length = 0.1, .pitch = {{0, hz}}});
        // The same two steps in either order: an echo added first has no bell to repeat, so the
        // samples differ as well as the hash.
        if (echo_first) s.echo(0.05, 0.3).bell(0.1, 660, 0.5, 0.1);
        if (!echo_first) s.bell(0.1, 660, 0.5, 0.1).echo(0.05, 0.3);
        return s.normalize(0.4);
    };
    const Sound base = recipe(440, false);
    EXPECT_EQ(base.recipe_hash(), recipe(440, false).recipe_hash());
    EXPECT_NE(base.recipe_hash(), recipe(440.001, false).recipe_hash());
    EXPECT_NE(base.recipe_hash(), recipe(440, true).recipe_hash());
    EXPECT_NE(base.recipe_hash(), recipe(440, false, 0.31).recipe_hash());
    // Equal recipes must also render equal bytes, or a hash could not stand for the sound.
    EXPECT_EQ(base.wav(), recipe(440, false).wav());
    EXPECT_NE(base.wav(), recipe(440, true).wav());
}

}  // namespace
