// The sounding device: SDL_mixer, one mixer channel per source, MIDI through its music stream.
#include <SDL.h>
#include <SDL_mixer.h>
#include <alsa/asoundlib.h>

#include <filesystem>
#include <map>

#include "engine/audio/backend.hpp"
#include "engine/log.hpp"

namespace engine::detail {
namespace {

class MixerBackend final : public AudioBackend {
  public:
    explicit MixerBackend(bool has_soundfont) : has_soundfont_(has_soundfont) {}
    ~MixerBackend() override { shutdown(); }

    bool silent() const override { return false; }

  protected:
    void on_voices(int count) override {
        Mix_AllocateChannels(count);
        muted_.resize(count);
    }

    void on_play(int v) override {
        const Voice& s = voice(v);
        Mix_HaltChannel(v);
        if (music_owner_ == v) {
            Mix_HaltMusic();
            music_owner_ = -1;
        }
        muted_[v] = true;
        if (s.clip->format() == ClipFormat::Midi) {
            music_owner_ = v;
            Mix_HaltMusic();
            if (Mix_Music* m = music(s.clip)) {
                muted_[v] = Mix_PlayMusic(m, s.loop ? -1 : 1) != 0;
            }
        } else if (Mix_Chunk* c = chunk(s.clip)) {
            muted_[v] = Mix_PlayChannel(v, c, s.loop ? -1 : 0) < 0;
            if (muted_[v]) engine::log("Sound ", s.clip->name(), " cannot play: ", Mix_GetError());
        }
    }

    void on_stop(int v) override {
        if (voice(v).clip->format() == ClipFormat::Midi) {
            if (music_owner_ == v) {
                Mix_HaltMusic();
                music_owner_ = -1;
            }
        } else {
            Mix_HaltChannel(v);
        }
    }

    bool on_playing(int v) const override {
        if (muted_[v]) return within_length(voice(v));
        if (voice(v).clip->format() == ClipFormat::Midi) {
            return music_owner_ == v && Mix_PlayingMusic();
        }
        return Mix_Playing(v) != 0;
    }

    void on_volume() override {
        int level = static_cast<int>(master_volume() * MIX_MAX_VOLUME + 0.5f);
        Mix_MasterVolume(level);
        Mix_VolumeMusic(level);
    }

    void on_shutdown() override {
        Mix_HaltMusic();
        Mix_HaltChannel(-1);
        if (music_) Mix_FreeMusic(music_);
        music_ = nullptr;
        music_clip_ = nullptr;
        for (auto& [clip, loaded] : chunks_) {
            if (loaded.second) Mix_FreeChunk(loaded.second);
        }
        chunks_.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

  private:
    // The last MIDI clip stays loaded: loading one reads the whole soundfont, and the game
    // often stops a piece and starts the same one again. The next piece is loaded before the
    // last is freed, so FluidSynth finds the soundfont's samples still in its cache.
    Mix_Music* music(const Clip& clip) {
        if (clip == music_clip_) return music_;
        Mix_Music* loaded = nullptr;
        if (has_soundfont_) {
            auto bytes = clip->bytes();
            loaded =
                Mix_LoadMUS_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
        }
        if (music_) Mix_FreeMusic(music_);
        music_ = loaded;
        music_clip_ = clip;
        if (has_soundfont_ && !music_ && !said_no_music_) {
            said_no_music_ = true;
            engine::log("Music cannot be played (", Mix_GetError(), "): it stays silent");
        }
        return music_;
    }

    // Decoded once per clip; a clip that fails to decode is said once and stays silent.
    Mix_Chunk* chunk(const Clip& clip) {
        auto at = chunks_.find(clip.get());
        if (at != chunks_.end()) return at->second.second;
        auto bytes = clip->bytes();
        Mix_Chunk* c =
            Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
        if (!c) engine::log("Sound ", clip->name(), " cannot be decoded: ", Mix_GetError());
        chunks_.emplace(clip.get(), std::make_pair(clip, c));
        return c;
    }

    bool has_soundfont_;
    bool said_no_music_ = false;
    std::vector<bool> muted_;  // nothing is heard: the voice keeps time on the clock instead
    int music_owner_ = -1;
    Clip music_clip_;
    Mix_Music* music_ = nullptr;
    std::map<const AudioClip*, std::pair<Clip, Mix_Chunk*>> chunks_;
};

std::string find_soundfont(const std::vector<std::string>& candidates) {
    for (const auto& path : candidates) {
        std::error_code error;
        if (std::filesystem::is_regular_file(path, error)) return path;
    }
    return {};
}

void quiet_alsa(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

std::shared_ptr<AudioBackend> open_mixer(const Audio::Options& options) {
    // ALSA prints every failed look for a sound card to standard error through a hook of its
    // own, a screen of it on a machine without one; what matters is the one line below. SDL opens
    // the same libasound, so the hook set here is the one it calls.
    snd_lib_error_set_handler(quiet_alsa);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        engine::log("No audio device (", SDL_GetError(), "): the game plays silently");
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MID);
    std::string soundfont = find_soundfont(options.soundfonts);
    if (soundfont.empty()) {
        engine::log("No General MIDI soundfont found: music stays silent");
    } else {
        Mix_SetSoundFonts(soundfont.c_str());
    }
    if (Mix_OpenAudio(options.frequency, AUDIO_S16SYS, 2, 1024) != 0) {
        engine::log("No audio device (", Mix_GetError(), "): the game plays silently");
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(0);
    return std::make_shared<MixerBackend>(!soundfont.empty());
}

}  // namespace engine::detail
