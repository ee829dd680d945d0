/*
 * Tests playback on the silent device and the reading of clip lengths from raw bytes. Device time
 * moves only through update, so a test decides exactly when a clip ends, and the device logs what
 * was started, stopped or changed. Most playback tests act on sources first and then compare the
 * whole log as text. The format tests build small MIDI and Ogg files by hand and compare their
 * computed duration.
 */
#include "engine/audio/audio.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

#include "clips.hpp"

namespace {

using audio_test::midi;
using audio_test::short_midi;
using audio_test::wav;

// Taking the events empties the log, so a second call returns just what happened after the first.
std::vector<std::string> described(engine::Audio& audio) {
    std::vector<std::string> out;
    for (const auto& e : audio.take_events()) out.push_back(engine::to_string(e));
    return out;
}

// Holds two short effects and two pieces of music. The bank is declared before the device and is
// therefore destroyed after it, so the clips outlast the device that plays them.
class SilentAudio : public testing::Test {
  protected:
    SilentAudio() {
        bank.add("Ding", wav(0.5));
        bank.add("Pop", wav(0.1));
        bank.add("Theme", short_midi());
        bank.add("Other", short_midi());
    }
    engine::ClipBank bank;
    engine::Audio audio = engine::Audio::silent();
};

TEST_F(SilentAudio, OneShotPlaysForItsLengthAndKeepsItsClip) {
    auto s = audio.source();
    s.play(bank.find("Ding"));
    EXPECT_TRUE(s.playing());
    // The two updates stop on either side of the 0.5 s length: 0.49 s is still playing, 0.51 s is
    // over.
    audio.update(0.49);
    EXPECT_TRUE(s.playing());
    audio.update(0.02);
    EXPECT_FALSE(s.playing());
    ASSERT_NE(s.clip(), nullptr);
    EXPECT_EQ(s.clip()->name(), "Ding");
    // Stopping what has already finished is not a stop anyone hears.
    s.stop();
    EXPECT_EQ(s.clip(), nullptr);
    EXPECT_EQ(described(audio), (std::vector<std::string>{"play Ding"}));
}

TEST_F(SilentAudio, LoopPlaysUntilStoppedThenRestartsFromTheTop) {
    auto s = audio.source();
    s.play(bank.find("Ding"), true);
    // 60 s is 120 times the clip's length, so only looping can keep it playing.
    audio.update(60);
    EXPECT_TRUE(s.playing());
    EXPECT_TRUE(s.looping());
    s.stop();
    EXPECT_FALSE(s.playing());
    EXPECT_FALSE(s.looping());
    EXPECT_EQ(s.clip(), nullptr);
    s.play(bank.find("Ding"));
    audio.update(0.3);
    EXPECT_TRUE(s.playing()) << "a new start counts from its own beginning";
    EXPECT_EQ(described(audio),
              (std::vector<std::string>{"play Ding loop", "stop Ding", "play Ding"}));
}

TEST_F(SilentAudio, ReplacingAClipLogsOnlyTheNewOneAndANullClipStops) {
    auto s = audio.source();
    s.play(bank.find("Ding"));
    s.play(bank.find("Pop"));
    EXPECT_EQ(s.clip()->name(), "Pop");
    // A null clip acts as a stop and is logged as one, whereas replacing Ding with Pop left no
    // "stop Ding".
    s.play(nullptr);
    EXPECT_FALSE(s.playing());
    EXPECT_EQ(described(audio), (std::vector<std::string>{"play Ding", "play Pop", "stop Pop"}));
}

TEST_F(SilentAudio, OneMusicStreamButManyEffects) {
    auto music = audio.source();
    auto second = audio.source();
    auto fx1 = audio.source();
    auto fx2 = audio.source();
    music.play(bank.find("Theme"), true);
    fx1.play(bank.find("Ding"));
    fx2.play(bank.find("Ding"));
    EXPECT_TRUE(music.playing() && fx1.playing() && fx2.playing());
    // Music from a second source silences the first, which still keeps its clip; the wav effects
    // are not touched.
    second.play(bank.find("Other"), true);
    EXPECT_FALSE(music.playing());
    EXPECT_EQ(music.clip()->name(), "Theme");
    EXPECT_TRUE(second.playing() && fx1.playing() && fx2.playing());
}

TEST_F(SilentAudio, MasterVolumeIsClampedAndLogged) {
    audio.set_master_volume(0.5f);
    // The log shows the volume after clamping to 0 to 1, so 3 appears as 1 and -1 as 0.
    audio.set_master_volume(3.0f);
    EXPECT_EQ(audio.master_volume(), 1.0f);
    audio.set_master_volume(-1.0f);
    EXPECT_EQ(audio.master_volume(), 0.0f);
    EXPECT_EQ(described(audio), (std::vector<std::string>{"volume 0.5", "volume 1", "volume 0"}));
}

TEST_F(SilentAudio, EventsCarryTimeAndSource) {
    auto a = audio.source();
    auto b = audio.source();
    // Time advances before the play, so the event must carry the device's 1.5 s and not zero.
    audio.update(1.5);
    b.play(bank.find("Pop"));
    auto events = audio.take_events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].kind, engine::AudioEvent::Kind::Play);
    EXPECT_DOUBLE_EQ(events[0].time, 1.5);
    EXPECT_EQ(events[0].source, b.number());
    EXPECT_NE(a.number(), b.number());
    EXPECT_TRUE(audio.take_events().empty());
}

TEST_F(SilentAudio, SourceLifetime) {
    int number;
    {
        auto s = audio.source();
        number = s.number();
        s.play(bank.find("Ding"), true);
        // The move hands over the running sound. When the scope closes, only the new owner stops
        // it, which is why the log has a single stop.
        engine::AudioSource moved = std::move(s);
        EXPECT_TRUE(moved.playing());
        EXPECT_FALSE(s.playing());  // NOLINT(bugprone-use-after-move): moved-from is inert
    }
    EXPECT_EQ(described(audio), (std::vector<std::string>{"play Ding loop", "stop Ding"}));
    EXPECT_EQ(audio.source().number(), number) << "a closed source's number is used again";
}

TEST_F(SilentAudio, SourcesOutlivingTheDeviceDoNothing) {
    engine::AudioSource s;
    {
        auto device = engine::Audio::silent();
        // The source is declared outside the device's scope so that it survives it; later calls
        // must be harmless and leave it not playing.
        s = device.source();
        s.play(bank.find("Ding"), true);
    }
    EXPECT_FALSE(s.playing());
    s.play(bank.find("Ding"));
    EXPECT_FALSE(s.playing());
    s.stop();
}

TEST(ClipBank, KeepsTheFirstClipOfANameAndListsByPrefix) {
    engine::ClipBank bank;
    EXPECT_TRUE(bank.add("SE2", wav(0.2)));
    EXPECT_TRUE(bank.add("BGM1", short_midi()));
    EXPECT_FALSE(bank.add("SE2", wav(0.4)));
    EXPECT_TRUE(bank.add("SE10", wav(0.1)));
    EXPECT_DOUBLE_EQ(bank.find("SE2")->duration(), 0.2);
    EXPECT_EQ(bank.find("SE3"), nullptr);
    // Names are ordered as text, so SE10 comes before SE2 because "1" sorts before "2".
    EXPECT_EQ(bank.names("SE"), (std::vector<std::string>{"SE10", "SE2"}));
    EXPECT_EQ(bank.size(), 3u);
    EXPECT_THROW(bank.add("Junk", "not a sound"), std::invalid_argument);
    EXPECT_THROW(bank.add("Cut", wav(1).substr(0, 30)), std::invalid_argument);
    // The whole file is 35 bytes: 22 of headers and a 13-byte track. Cutting it at 30 leaves 8
    // track bytes where 13 are announced.
    EXPECT_THROW(bank.add("Cut", short_midi().substr(0, 30)), std::invalid_argument);
}

TEST(ClipFormat, MidiLengthFollowsTempoChangesAndRunningStatus) {
    // A quarter at 120 (0.5 s), then the tempo halves to 60 and a second quarter lasts 1 s; each
    // note ends under running status.
    std::string events = std::string("\x00\x90\x3c\x40\x83\x60\x3c\x00", 8) +
                         std::string("\x00\xff\x51\x03\x0f\x42\x40", 7) +
                         std::string("\x00\x90\x3e\x40\x83\x60\x3e\x00", 8);
    engine::AudioClip clip("Slowing", midi(events));
    EXPECT_EQ(clip.format(), engine::ClipFormat::Midi);
    // The length is added up piece by piece at the tempo then in force; one tempo for both
    // quarters would give 1 or 2 s.
    EXPECT_DOUBLE_EQ(clip.duration(), 1.5);
}

// Builds a page with a single segment, so its one size byte limits how long the body may be. The
// granule is written lowest byte first, and the checksum stays zero.
std::string ogg_page(uint64_t granule, const std::string& body) {
    std::string page = "OggS";
    page += '\0';
    page += '\0';
    for (int i = 0; i < 8; ++i) page += static_cast<char>(granule >> (8 * i));
    // Strings containing zero bytes are given their length, since a plain literal would end at the
    // first zero.
    page += std::string("\x07\x00\x00\x00", 4);  // stream serial
    page += std::string(8, '\0');                // sequence, checksum
    page += '\x01';
    page += static_cast<char>(body.size());
    return page + body;
}

TEST(ClipFormat, OggLengthIsTheLastGranuleOverTheRate) {
    std::string id = std::string("\x01vorbis", 7) + std::string("\x00\x00\x00\x00\x02", 5) +
                     std::string("\x44\xac\x00\x00", 4) + std::string(14, '\0');
    // The last page ends at 110,250 samples, which at 44,100 a second is 2.5 s; stopping at the
    // middle page would give 1 s.
    std::string bytes = ogg_page(0, id) + ogg_page(44100, "a") + ogg_page(88200 + 22050, "b");
    engine::AudioClip clip("Loop", bytes);
    EXPECT_EQ(clip.format(), engine::ClipFormat::Ogg);
    EXPECT_DOUBLE_EQ(clip.duration(), 2.5);
    // The right opening letters are not enough: without a readable header behind them the clip is
    // refused.
    EXPECT_THROW(engine::AudioClip("Opus", "OggS" + std::string(40, '\0')), std::invalid_argument);
}

}  // namespace
