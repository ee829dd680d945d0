#pragma once
// Sound: clips kept by name in a bank, sources that play them, and the device behind them.
//
//   engine::ClipBank bank;
//   bank.add("Theme", std::string(*engine::embedded_file("assets/music/Theme.mid")));
//   engine::synth::Sound click(0.1);                // engine/audio/synth.hpp
//   click.add({.length = 0.04, .pitch = {{0, 900}, {0.04, 500}}});
//   bank.add("Click", click.wav());
//
//   engine::Audio audio = engine::Audio::open();   // SDL_mixer; silent if the device fails
//   engine::AudioSource music = audio.source();
//   music.play(bank.find("Theme"), /*loop=*/true);
//   audio.set_master_volume(0);                    // e.g. while an advert plays
//   audio.update(frame_seconds);                   // once a frame
//
// A clip is MIDI, WAV or OGG Vorbis bytes, told apart by their header. MIDI is streamed
// through the device's single music stream (FluidSynth with a General MIDI soundfont): starting
// a MIDI clip on one source ends the MIDI clip of any other. WAV and OGG clips are decoded once
// and any number of sources play them together.
//
// Audio::silent() makes no sound and needs no device: tests and the headless runner use it and
// read what was played, stopped and at what volume with take_events(). It keeps time by
// update(), so a clip that does not loop stops playing once its length has passed.
//
// Without a soundfont, or where the device has no MIDI support, music plays as silence (said
// once in the log) and its source behaves as if it were heard.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class ClipFormat { Midi, Wav, Ogg };

class AudioClip {
  public:
    // Throws std::invalid_argument when the bytes are not MIDI, WAV or OGG Vorbis.
    AudioClip(std::string name, std::string bytes);

    const std::string& name() const { return name_; }
    ClipFormat format() const { return format_; }
    std::string_view bytes() const { return bytes_; }
    // One pass through the clip, in seconds.
    double duration() const { return duration_; }

  private:
    std::string name_;
    std::string bytes_;
    ClipFormat format_;
    double duration_;
};

using Clip = std::shared_ptr<const AudioClip>;

class ClipBank {
  public:
    // A name already in the bank keeps its first clip; the call then returns false.
    // Throws std::invalid_argument as AudioClip does.
    bool add(std::string name, std::string bytes);
    // Null when there is no such name.
    Clip find(std::string_view name) const;
    // Every name that starts with the prefix, sorted.
    std::vector<std::string> names(std::string_view prefix = {}) const;
    size_t size() const { return clips_.size(); }

  private:
    std::vector<Clip> clips_;  // sorted by name
};

struct AudioEvent {
    enum class Kind { Play, Stop, Volume };
    Kind kind = Kind::Play;
    double time = 0;  // seconds of update() since the device opened
    int source = -1;  // the source's number; -1 for the master volume
    std::string clip;
    bool loop = false;
    float volume = 1;  // the master volume, for Volume
};

// "play BGM1 loop", "play SE0", "stop BGM1", "volume 0.5".
std::string to_string(const AudioEvent& event);

namespace detail {
class AudioBackend;
}

// Plays one clip at a time. A source that is destroyed stops its sound; one that outlives its
// device does nothing.
class AudioSource {
  public:
    AudioSource() = default;
    AudioSource(AudioSource&& other) noexcept;
    AudioSource& operator=(AudioSource&& other) noexcept;
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;
    ~AudioSource();

    // Starts the clip from its beginning, replacing what the source played. A null clip stops.
    void play(Clip clip, bool loop = false);
    // Ends the sound and empties the source: clip() is null afterwards.
    void stop();
    bool playing() const;
    bool looping() const;
    // The clip last started, kept after it has finished by itself; null after stop().
    Clip clip() const;
    // The number that the device's events name this source by.
    int number() const { return voice_; }

  private:
    friend class Audio;
    AudioSource(std::shared_ptr<detail::AudioBackend> backend, int voice);

    std::shared_ptr<detail::AudioBackend> backend_;
    int voice_ = -1;
};

class Audio {
  public:
    struct Options {
        // The first of these that exists is the General MIDI soundfont.
        std::vector<std::string> soundfonts = {"/usr/share/sounds/sf2/default-GM.sf2",
                                               "/usr/share/sounds/sf2/FluidR3_GM.sf2"};
        int frequency = 44100;
    };

    // SDL_mixer on the system's audio device (SDL_AUDIODRIVER chooses it). Where the device
    // cannot be opened this logs why and returns a silent device, so the game runs on.
    static Audio open(const Options& options);
    static Audio open() { return open(Options{}); }
    static Audio silent();

    Audio(Audio&&) noexcept;
    Audio& operator=(Audio&&) noexcept;
    ~Audio();

    bool is_silent() const;
    AudioSource source();
    // 0 to 1 for every source, music included.
    void set_master_volume(float volume);
    float master_volume() const;
    // Real time since the last call.
    void update(double seconds);
    // Silent devices only: what happened since the last call. Sounding devices return nothing.
    std::vector<AudioEvent> take_events();
    // Stops every sound and releases the device; sources left over do nothing from then on.
    void shutdown();

  private:
    explicit Audio(std::shared_ptr<detail::AudioBackend> backend);
    std::shared_ptr<detail::AudioBackend> backend_;
};

}  // namespace engine
