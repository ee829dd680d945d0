// The sounding device: SDL_mixer, one mixer channel per source, MIDI through its music stream.
#include <SDL.h>
#include <SDL_mixer.h>
#include <alsa/asoundlib.h>

#include <chrono>
#include <filesystem>
#include <future>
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
            if (!has_soundfont_) return;
            muted_[v] = false;
            wanted_ = s.clip;
            start_music();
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
                wanted_ = nullptr;
            }
        } else {
            Mix_HaltChannel(v);
        }
    }

    bool on_playing(int v) const override {
        if (muted_[v]) return within_length(voice(v));
        if (voice(v).clip->format() == ClipFormat::Midi) {
            // A piece still loading counts as playing: it starts as soon as it is loaded.
            return music_owner_ == v && (wanted_ || Mix_PlayingMusic());
        }
        return Mix_Playing(v) != 0;
    }

    void on_volume() override {
        int level = static_cast<int>(master_volume() * MIX_MAX_VOLUME + 0.5f);
        Mix_MasterVolume(level);
        Mix_VolumeMusic(level);
    }

    void on_advance() override {
        using namespace std::chrono_literals;
        if (!loading_.valid() || loading_.wait_for(0s) != std::future_status::ready) return;
        loaded(loading_.get());
        start_music();
    }

    void on_shutdown() override {
        Mix_HaltMusic();
        Mix_HaltChannel(-1);
        if (loading_.valid()) {
            if (Mix_Music* m = loading_.get().music) Mix_FreeMusic(m);
        }
        wanted_ = nullptr;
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
    // Loading a MIDI clip reads and sets up the whole soundfont, a tenth of a second or more:
    // it is done on a thread of its own, and the piece starts at the first frame after it is
    // loaded rather than holding up the frame that asked for it. The last clip stays loaded,
    // since the game often stops a piece and starts the same one again; the next is loaded
    // before the last is freed, so FluidSynth finds the soundfont's samples still in its cache.
    void start_music() {
        if (!wanted_ || music_owner_ < 0) return;
        if (wanted_ == music_clip_) {
            const bool loop = voice(music_owner_).loop;
            muted_[music_owner_] = !music_ || Mix_PlayMusic(music_, loop ? -1 : 1) != 0;
            wanted_ = nullptr;
            return;
        }
        if (loading_.valid()) return;  // what is wanted is loaded next
        loading_clip_ = wanted_;
        loading_ = std::async(std::launch::async, [clip = wanted_] {
            auto bytes = clip->bytes();
            Loaded out{Mix_LoadMUS_RW(
                SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1)};
            if (!out.music) out.error = Mix_GetError();  // the error is this thread's
            SDL_TLSCleanup();                            // SDL's, for a thread it did not start
            return out;
        });
    }

    struct Loaded {
        Mix_Music* music = nullptr;
        std::string error;
    };
    void loaded(Loaded l) {
        if (music_) Mix_FreeMusic(music_);
        music_ = l.music;
        music_clip_ = std::move(loading_clip_);
        if (!music_ && !said_no_music_) {
            said_no_music_ = true;
            engine::log("Music cannot be played (", l.error, "): it stays silent");
        }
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
    Clip wanted_;  // asked for by the music's voice and not started yet
    Clip loading_clip_;
    std::future<Loaded> loading_;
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
