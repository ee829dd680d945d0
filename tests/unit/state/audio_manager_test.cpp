/*
 * Checks the music and effect players against a silent sound device, by comparing the events the
 * device received and the lines logged. The fixture puts one AudioManager on a bare engine, and
 * its tests ask for sounds, step time and read the results. Reading events or log lines also
 * empties them, so each check sees only what happened since the last one. The sound setting is
 * static in DateManager and outlives a test, so the fixture resets it before building the manager.
 */
#include <gtest/gtest.h>

#include "engine/audio/synth.hpp"
#include "game/state/AudioManager.hpp"
#include "game/state/AudioPlayer.hpp"
#include "game/state/DateManager.hpp"
#include "support/shell_game.hpp"

namespace {

using whisk::AudioManager;
using whisk::DateManager;

engine::Clip clip(const std::string& name, double seconds) {
    return std::make_shared<const engine::AudioClip>(name,
                                                     engine::synth::Sound(seconds, 8000).wav());
}

// An audio player of its own on a bare engine, with short clips.
class Audio : public testing::Test {
  protected:
    Audio() {
        // Undoes what an earlier test left behind, such as Snd at 0, which would silence this one.
        DateManager::Start_Values();
        auto o = engine::GameObject::make("AudioManager");
        // SE0 is given twice with different lengths, so that a clip's duration tells which of the
        // two was chosen.
        audio_ = &o->add<AudioManager>(
            device_, std::vector<engine::Clip>{clip("BGM1", 2), clip("BGM2", 2)},
            std::vector<engine::Clip>{clip("SE0", 0.5), clip("SE11", 0.1), clip("SE0", 0.05)});
        eng_.add(o);
        device_.take_events();
        engine::take_log_lines();
    }
    // Frames of 1/60 s; the sound device keeps time with them, as the game's does.
    void frames(int n) {
        for (int i = 0; i < n; ++i) step();
    }
    void step() {
        // Engine and device advance by the same amount; if the device stood still, no effect would
        // finish and no player would become free.
        eng_.step(1.f / 60);
        device_.update(1.0 / 60);
    }
    std::vector<std::string> sounds() {
        std::vector<std::string> out;
        for (const auto& e : device_.take_events()) out.push_back(engine::to_string(e));
        return out;
    }

    engine::Engine eng_;
    engine::Audio device_ = engine::Audio::silent();
    // Not owned here: the component belongs to the object added to the engine.
    AudioManager* audio_;
};

TEST_F(Audio, MusicKeepsPlayingWhenAskedAgainAndRestartsAfterAStop) {
    audio_->PlayBGM("BGM1");
    frames(30);
    // Half a second into a 2 s clip the music is still playing, so asking again adds no event.
    audio_->PlayBGM("BGM1");
    EXPECT_EQ(sounds(), (std::vector<std::string>{"play BGM1 loop"}));
    audio_->StopBGM();
    audio_->PlayBGM("BGM1");
    EXPECT_EQ(sounds(), (std::vector<std::string>{"stop BGM1", "play BGM1 loop"}));
    audio_->PlayBGM("BGM2");
    EXPECT_EQ(sounds(), (std::vector<std::string>{"stop BGM1", "play BGM2 loop"}));
    EXPECT_TRUE(audio_->bgm_source().looping());
}

TEST_F(Audio, TenEffectsAtOnceAndTheEleventhIsDroppedWithOneLogLine) {
    // No time passes between the calls, so none of the 0.5 s effects can end and free its player.
    for (int i = 0; i < 11; ++i) audio_->PlaySE("SE0");
    EXPECT_EQ(audio_->se_sources().size(), 10u);
    EXPECT_EQ(sounds().size(), 10u);
    EXPECT_EQ(engine::take_log_lines(), (std::vector<std::string>{"SE AudioSource is full"}));
    // Once they have finished, the same players are used again.
    frames(40);
    // The 40 frames last about 0.67 s, longer than SE0, so all ten players are free.
    audio_->PlaySE("SE11");
    audio_->PlaySE("SE11");
    EXPECT_EQ(audio_->se_sources().size(), 10u);
    EXPECT_TRUE(engine::take_log_lines().empty());
}

TEST_F(Audio, AFinishedEffectsPlayerIsReusedBeforeANewOneIsMade) {
    audio_->PlaySE("SE11");
    frames(12);  // 0.2 s: SE11 has ended
    audio_->PlaySE("SE0");
    ASSERT_EQ(audio_->se_sources().size(), 1u);
    // SE0 has only just begun on the first player, so this effect needs a second one.
    audio_->PlaySE("SE11");
    EXPECT_EQ(audio_->se_sources().size(), 2u);
    // The first clip of a name is the one played: half a second, not the later 0.05 s one.
    EXPECT_DOUBLE_EQ(audio_->se_sources()[0].clip()->duration(), 0.5);
}

TEST_F(Audio, AMissingNameIsLoggedAndTheGameGoesOn) {
    audio_->PlayBGM("BGM9");
    audio_->PlaySE("SE99");
    EXPECT_EQ(engine::take_log_lines(),
              (std::vector<std::string>{"BGM9 not found", "SE99 not found"}));
    EXPECT_TRUE(sounds().empty());
}

TEST_F(Audio, WithTheSoundOffNothingIsHeardAndTheMusicComesBackWhenItIsOn) {
    audio_->PlayBGM("BGM1");
    sounds();
    DateManager::Snd = 0;
    // Setting Snd alone does not touch music that is already playing; this call applies the
    // change.
    audio_->Snd_Change();
    EXPECT_EQ(sounds(), (std::vector<std::string>{"stop BGM1"}));
    audio_->PlaySE("SE0");
    // Makes no sound now but is remembered: when the sound returns, BGM2 plays and not BGM1.
    audio_->PlayBGM("BGM2");
    EXPECT_TRUE(sounds().empty());
    DateManager::Snd = 1;
    audio_->Snd_Change();
    EXPECT_EQ(sounds(), (std::vector<std::string>{"play BGM2 loop"}));
}

TEST_F(Audio, ALaterCopyRemovesItselfAndTheFirstLivesOn) {
    auto o = engine::GameObject::make("AudioManager");
    o->add<AudioManager>(device_, std::vector<engine::Clip>{}, std::vector<engine::Clip>{});
    eng_.add(o);
    // The copy is gone after one frame, leaving the first as the only instance.
    frames(1);
    EXPECT_EQ(AudioManager::Instance(), audio_);
    EXPECT_EQ(eng_.find_components<AudioManager>().size(), 1u);
    EXPECT_TRUE(audio_->object().persistent());
}

TEST_F(Audio, AButtonPlaysItsOwnClipOnlyWithTheSoundOn) {
    auto& button = eng_.create("BtnStart");
    button.add<whisk::AudioPlayer>(device_, clip("SE0", 0.2));
    button.send("PlaySE_touch");
    EXPECT_EQ(sounds(), (std::vector<std::string>{"play SE0"}));
    // No Snd_Change is needed here, since the button's player checks the setting when touched.
    DateManager::Snd = 0;
    button.send("PlaySE_touch");
    EXPECT_TRUE(sounds().empty());
}

// Uses no fixture, because the fixture would create the very instance that has to be absent.
TEST(Singleton, ALookUpWithoutAnInstanceLogsTheTypeName) {
    engine::Engine eng;
    engine::take_log_lines();
    EXPECT_EQ(AudioManager::Instance(), nullptr);
    EXPECT_EQ(engine::take_log_lines(), (std::vector<std::string>{"AudioManageris nothing"}));
}

}  // namespace
