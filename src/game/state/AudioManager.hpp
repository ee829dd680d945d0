#pragma once
// The one audio player of the run: looping music, one track at a time, and up to MaxSE sound
// effects at once, each chosen by its clip's name. Copies in later scenes remove themselves.
// While the sound setting (DateManager::Snd) is off nothing is heard; the chosen track is kept
// and starts again when the setting comes back on.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio.hpp"
#include "game/state/SingletonBehaviour.hpp"

namespace whisk {

class AudioManager : public SingletonBehaviour<AudioManager> {
  public:
    static constexpr std::string_view Type_Name = "AudioManager";

    // The device the players are made on outlives every scene; the lists are the scene's clips.
    AudioManager(engine::Audio& device, std::vector<engine::Clip> bgm,
                 std::vector<engine::Clip> se);

    std::vector<engine::Clip> BGMList;
    std::vector<engine::Clip> SEList;
    int MaxSE = 10;

    // A name that is not in the lists logs the name followed by " not found", and nothing plays.
    void PlayBGM(const std::string& bgmName);
    void StopBGM();
    void PlaySE(const std::string& seName);
    // The run's effect, through its audio manager; nothing where there is none (a screen built
    // on its own in a test).
    static void SE(const std::string& seName);
    void StopSE();
    // Applies a change of the sound setting at once.
    void Snd_Change();

    // The music player and the effect players made so far, for tests and the runner.
    const engine::AudioSource& bgm_source() const { return bgmSource; }
    const std::vector<engine::AudioSource>& se_sources() const { return seSources; }

  protected:
    void awake() override;

  private:
    engine::Audio* device_;
    engine::AudioSource bgmSource;
    engine::Clip bgm_;  // the track asked for, heard while the sound is on
    std::vector<engine::AudioSource> seSources;
    std::map<std::string, engine::Clip, std::less<>> bgmDict;
    std::map<std::string, engine::Clip, std::less<>> seDict;
};

}  // namespace whisk
