/*
 * Turns clip names into playing sound: awake indexes both clip lists by name, and the play calls
 * look names up there. Music has a single source, while effects draw on a pool that grows on
 * demand. bgm_ records the wanted track whether or not it is heard, which is what lets Snd_Change
 * resume it.
 */
#include "game/state/AudioManager.hpp"

#include "engine/log.hpp"
#include "game/state/DateManager.hpp"

namespace whisk {
namespace {

bool sound_on() {
    return DateManager::Snd == 1;
}

}  // namespace

AudioManager::AudioManager(engine::Audio& device, std::vector<engine::Clip> bgm,
                           std::vector<engine::Clip> se)
    : BGMList(std::move(bgm)), SEList(std::move(se)), device_(&device) {}

void AudioManager::awake() {
    if (!Keep_First()) return;
    bgmSource = device_->source();
    // The first clip of a name wins.
    for (const auto& clip : BGMList) bgmDict.emplace(clip->name(), clip);
    for (const auto& clip : SEList) seDict.emplace(clip->name(), clip);
}

void AudioManager::PlayBGM(const std::string& bgmName) {
    auto it = bgmDict.find(bgmName);
    if (it == bgmDict.end()) {
        engine::log(bgmName, " not found");
        return;
    }
    // A repeated request leaves the current track running instead of restarting it. StopBGM clears
    // bgm_, so the same name can start again afterwards.
    if (bgm_ == it->second) return;
    bgm_ = it->second;
    bgmSource.stop();
    if (sound_on()) bgmSource.play(bgm_, true);
}

void AudioManager::StopBGM() {
    bgmSource.stop();
    bgm_ = nullptr;
}

void AudioManager::SE(const std::string& seName) {
    if (AudioManager* audio = Instance()) audio->PlaySE(seName);
}

void AudioManager::PlaySE(const std::string& seName) {
    auto it = seDict.find(seName);
    if (it == seDict.end()) {
        engine::log(seName, " not found");
        return;
    }
    if (!sound_on()) return;
    engine::AudioSource* free = nullptr;
    for (auto& s : seSources) {
        if (!s.playing()) {
            free = &s;
            break;
        }
    }
    if (!free) {
        // The pool grows only when no source is idle; at the default MaxSE of 10, an eleventh
        // overlapping effect is logged and dropped.
        if (static_cast<int>(seSources.size()) >= MaxSE) {
            engine::log("SE AudioSource is full");
            return;
        }
        free = &seSources.emplace_back(device_->source());
    }
    free->play(it->second, false);
}

void AudioManager::StopSE() {
    for (auto& s : seSources) s.stop();
}

void AudioManager::Snd_Change() {
    if (!sound_on()) {
        bgmSource.stop();
        StopSE();
    } else if (bgm_ && !bgmSource.playing()) {
        bgmSource.play(bgm_, true);
    }
}

}  // namespace whisk
