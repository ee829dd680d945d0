// The SDL_mixer device on SDL's dummy driver: real decoding and mixing, nothing heard.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "clips.hpp"
#include "engine/audio/audio.hpp"
#include "engine/log.hpp"

namespace {

int lines_with(const std::vector<std::string>& lines, std::string_view text) {
    int n = 0;
    for (const auto& l : lines) n += l.find(text) != std::string::npos;
    return n;
}

class Mixer : public testing::Test {
  protected:
    Mixer() {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        engine::take_log_lines();
        bank.add("Ding", audio_test::wav(5));
        bank.add("Theme", audio_test::short_midi());
        bank.add("Other", audio_test::short_midi());
    }
    engine::ClipBank bank;
};

TEST_F(Mixer, WithoutASoundfontMusicIsSilentAndSaidOnce) {
    auto audio = engine::Audio::open({.soundfonts = {"/nonexistent/none.sf2"}});
    ASSERT_FALSE(audio.is_silent());
    auto music = audio.source();
    auto effect = audio.source();
    music.play(bank.find("Theme"), true);
    effect.play(bank.find("Ding"));
    EXPECT_TRUE(music.playing());
    EXPECT_TRUE(effect.playing());
    music.play(bank.find("Other"), true);
    music.stop();
    music.play(bank.find("Theme"));
    audio.update(0.6);
    EXPECT_FALSE(music.playing()) << "silent music still keeps its length";
    EXPECT_EQ(lines_with(engine::take_log_lines(), "soundfont"), 1);
    effect.stop();
    EXPECT_FALSE(effect.playing());
    EXPECT_TRUE(audio.take_events().empty()) << "a sounding device keeps no record";
}

TEST_F(Mixer, PlaysMidiThroughTheSoundfont) {
    auto audio = engine::Audio::open();
    ASSERT_FALSE(audio.is_silent());
    auto music = audio.source();
    music.play(bank.find("Theme"), true);
    EXPECT_TRUE(music.playing());
    EXPECT_EQ(lines_with(engine::take_log_lines(), ""), 0);
    auto other = audio.source();
    other.play(bank.find("Other"), true);
    EXPECT_FALSE(music.playing());
    EXPECT_TRUE(other.playing());
    audio.set_master_volume(0);
    audio.shutdown();
    EXPECT_FALSE(other.playing());
    other.play(bank.find("Theme"));
    EXPECT_FALSE(other.playing());
}

// Loading a piece reads the whole soundfont: it happens beside the frames, and the piece starts
// at the first update after it is loaded; one stopped while it loads never starts.
TEST_F(Mixer, MusicLoadsBesideTheFramesAndStartsOnceLoaded) {
    auto audio = engine::Audio::open();
    ASSERT_FALSE(audio.is_silent());
    auto music = audio.source();
    auto until_loaded = [&](int tries = 500) {
        for (int i = 0; i < tries && !Mix_PlayingMusic(); ++i) {
            SDL_Delay(10);
            audio.update(0.01);
        }
        return Mix_PlayingMusic() != 0;
    };
    music.play(bank.find("Theme"), true);
    EXPECT_TRUE(music.playing());  // a piece still loading counts as playing
    EXPECT_TRUE(until_loaded());
    music.play(bank.find("Other"), true);
    music.stop();
    EXPECT_FALSE(until_loaded(100));
    EXPECT_FALSE(music.playing());
    music.play(bank.find("Other"), true);
    EXPECT_TRUE(until_loaded());
    EXPECT_EQ(lines_with(engine::take_log_lines(), ""), 0);
}

TEST_F(Mixer, AMissingDeviceFallsBackToSilence) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    auto audio = engine::Audio::open();
    EXPECT_TRUE(audio.is_silent());
    EXPECT_EQ(lines_with(engine::take_log_lines(), "No audio device"), 1);
    auto s = audio.source();
    s.play(bank.find("Ding"));
    EXPECT_TRUE(s.playing());
}

// Standard error as written while it is held, down to the file descriptor (ALSA writes there
// itself, not through the game's log).
class StderrCapture {
  public:
    StderrCapture() : file_(std::tmpfile()), saved_(::dup(2)) {
        std::fflush(stderr);
        ::dup2(::fileno(file_), 2);
    }
    ~StderrCapture() {
        restore();
        std::fclose(file_);
    }
    std::string text() {
        restore();
        std::string out;
        std::rewind(file_);
        for (int c; (c = std::fgetc(file_)) != EOF;) out += static_cast<char>(c);
        return out;
    }

  private:
    void restore() {
        if (saved_ < 0) return;
        std::fflush(stderr);
        ::dup2(saved_, 2);
        ::close(saved_);
        saved_ = -1;
    }
    std::FILE* file_;
    int saved_;
};

// A machine without a sound card (here: a card that does not exist) plays silently with one line
// in the game's log, and ALSA's own lookup errors stay off the terminal.
TEST_F(Mixer, NoSoundCardIsOneQuietLogLine) {
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    setenv("AUDIODEV", "hw:99", 1);
    const bool was_on = engine::log_output();
    engine::set_log_output(false);
    StderrCapture printed;
    auto audio = engine::Audio::open();
    const std::string text = printed.text();
    unsetenv("AUDIODEV");
    engine::set_log_output(was_on);
    EXPECT_TRUE(audio.is_silent());
    EXPECT_EQ(text, "");
    EXPECT_EQ(lines_with(engine::take_log_lines(), "No audio device"), 1);
}

}  // namespace
