/*
 * Keeps clips sorted by name and plays them through numbered voices on a backend that the device
 * handle and its sources share. A source forwards each call with its voice number; the backend
 * base updates that voice's record and then calls a virtual hook, where a real or silent device
 * does its part. Shutting the device down marks the backend closed but leaves its voices in place,
 * so sources that outlive the device still index valid records. Time moves only through update(),
 * which is what lets a silent device decide when a clip has run out.
 */
#include "engine/audio/audio.hpp"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "engine/audio/backend.hpp"
#include "engine/audio/clip_format.hpp"

namespace engine {

AudioClip::AudioClip(std::string name, std::string bytes)
    : name_(std::move(name)), bytes_(std::move(bytes)) {
    // Reads the member, since the parameter of the same content has already been moved from.
    auto info = detail::read_clip_info(bytes_);
    if (!info) throw std::invalid_argument(name_ + ": not MIDI, WAV or OGG Vorbis");
    format_ = info->format;
    duration_ = info->duration;
}

bool ClipBank::add(std::string name, std::string bytes) {
    auto at = std::lower_bound(clips_.begin(), clips_.end(), name,
                               [](const Clip& c, const std::string& n) { return c->name() < n; });
    // Checked before the clip is built, so a duplicate is refused without its bytes being parsed,
    // even when they are invalid.
    if (at != clips_.end() && (*at)->name() == name) return false;
    // The constructor may throw; nothing has been inserted yet, so the bank is then unchanged.
    auto clip = std::make_shared<const AudioClip>(std::move(name), std::move(bytes));
    clips_.insert(at, std::move(clip));
    return true;
}

Clip ClipBank::find(std::string_view name) const {
    auto at = std::lower_bound(clips_.begin(), clips_.end(), name,
                               [](const Clip& c, std::string_view n) { return c->name() < n; });
    if (at != clips_.end() && (*at)->name() == name) return *at;
    return nullptr;
}

std::vector<std::string> ClipBank::names(std::string_view prefix) const {
    std::vector<std::string> out;
    for (const auto& c : clips_) {
        if (std::string_view(c->name()).starts_with(prefix)) out.push_back(c->name());
    }
    return out;
}

std::string to_string(const AudioEvent& event) {
    switch (event.kind) {
        case AudioEvent::Kind::Play:
            return "play " + event.clip + (event.loop ? " loop" : "");
        case AudioEvent::Kind::Stop:
            return "stop " + event.clip;
        case AudioEvent::Kind::Volume: {
            char text[32];
            std::snprintf(text, sizeof text, "volume %g", static_cast<double>(event.volume));
            return text;
        }
    }
    // Reached only by a kind outside the enum's values.
    return {};
}

// ---- sources ----

AudioSource::AudioSource(std::shared_ptr<detail::AudioBackend> backend, int voice)
    : backend_(std::move(backend)), voice_(voice) {}

AudioSource::AudioSource(AudioSource&& other) noexcept
    : backend_(std::move(other.backend_)), voice_(other.voice_) {
    // The moved shared_ptr is null already; resetting the number as well makes number() report -1
    // for the emptied source.
    other.voice_ = -1;
}

AudioSource& AudioSource::operator=(AudioSource&& other) noexcept {
    if (this != &other) {
        // The voice held so far is given back before its number is overwritten, otherwise it would
        // stay open and go on sounding. The self-assignment test keeps a source from closing the
        // voice it is about to keep.
        if (backend_) backend_->close_voice(voice_);
        backend_ = std::move(other.backend_);
        voice_ = other.voice_;
        other.voice_ = -1;
    }
    return *this;
}

AudioSource::~AudioSource() {
    if (backend_) backend_->close_voice(voice_);
}

void AudioSource::play(Clip clip, bool loop) {
    if (backend_) backend_->play(voice_, std::move(clip), loop);
}

void AudioSource::stop() {
    if (backend_) backend_->stop(voice_);
}

bool AudioSource::playing() const {
    return backend_ && backend_->playing(voice_);
}

bool AudioSource::looping() const {
    // Reads the record, not the sound: it stays true until stop() or another play(), even once the
    // device has shut down.
    return backend_ && backend_->voice(voice_).loop;
}

Clip AudioSource::clip() const {
    return backend_ ? backend_->voice(voice_).clip : nullptr;
}

// ---- the device ----

Audio::Audio(std::shared_ptr<detail::AudioBackend> backend) : backend_(std::move(backend)) {}
// The moved-from handle has no backend. It may be assigned to, shut down or destroyed, but the
// other calls dereference the pointer without a test.
Audio::Audio(Audio&&) noexcept = default;

Audio& Audio::operator=(Audio&& other) noexcept {
    if (this != &other) {
        // Dropping the pointer would not be enough, because sources may still share the old
        // backend and keep it sounding.
        shutdown();
        backend_ = std::move(other.backend_);
    }
    return *this;
}

Audio::~Audio() {
    shutdown();
}

Audio Audio::open(const Options& options) {
    if (auto mixer = detail::open_mixer(options)) return Audio(std::move(mixer));
    return silent();
}

Audio Audio::silent() {
    return Audio(std::make_shared<detail::SilentBackend>());
}

bool Audio::is_silent() const {
    return backend_->silent();
}

AudioSource Audio::source() {
    // The source holds a share of the backend, so the backend lives until the handle and the last
    // source are gone.
    return AudioSource(backend_, backend_->open_voice());
}

void Audio::set_master_volume(float volume) {
    backend_->set_master_volume(volume);
}
float Audio::master_volume() const {
    return backend_->master_volume();
}
void Audio::update(double seconds) {
    backend_->advance(seconds);
}
std::vector<AudioEvent> Audio::take_events() {
    return backend_->take_events();
}

void Audio::shutdown() {
    if (backend_) backend_->shutdown();
}

// ---- the shared voice bookkeeping ----

namespace detail {

// Reuses the number freed last, or else appends one and tells the device the new count before
// anything can play on it. With voices 0 to 2 open, closing 1 makes the next source 1 again and
// the one after it 3, so a number in the events may name different sources over time.
int AudioBackend::open_voice() {
    int v;
    if (!free_.empty()) {
        v = free_.back();
        free_.pop_back();
    } else {
        v = static_cast<int>(voices_.size());
        voices_.emplace_back();
        on_voices(static_cast<int>(voices_.size()));
    }
    voices_[v] = Voice{.open = true};
    return v;
}

void AudioBackend::close_voice(int voice) {
    // Ignoring a voice that is already closed keeps its number from entering the free list twice,
    // which would hand it to two sources.
    if (voice < 0 || !voices_[voice].open) return;
    stop(voice);
    voices_[voice].open = false;
    free_.push_back(voice);
}

void AudioBackend::play(int voice, Clip clip, bool loop) {
    // Tested before the closed flag, so a null clip empties the voice even after shutdown, while a
    // real clip is then ignored.
    if (!clip) {
        stop(voice);
        return;
    }
    if (closed_) return;
    // The device has one music stream: a MIDI clip ends the MIDI clip of any other voice.
    if (clip->format() == ClipFormat::Midi) {
        for (int i = 0; i < static_cast<int>(voices_.size()); ++i) {
            Voice& other = voices_[i];
            if (i != voice && other.active && other.clip->format() == ClipFormat::Midi) {
                // Only the flag is cleared: no stop hook runs, so a silent device records no Stop
                // event, and the other source's clip() still returns its piece.
                other.active = false;
            }
        }
    }
    voices_[voice] =
        Voice{.open = true, .active = true, .clip = std::move(clip), .loop = loop, .started = now_};
    // Called after the record is written, because the hooks read the clip and loop flag from it.
    on_play(voice);
}

void AudioBackend::stop(int voice) {
    Voice& v = voices_[voice];
    if (v.active) {
        // The hook runs only for a clip still playing: on a silent device, a 2 second clip started
        // at 10 and stopped at 13 leaves no Stop event. It must come before the clip is cleared,
        // since the hooks read it.
        if (playing(voice)) on_stop(voice);
        v.active = false;
    }
    v.clip = nullptr;
    v.loop = false;
}

bool AudioBackend::playing(int voice) const {
    // An active voice always has a clip, as play() sets both and stop() clears both, so testing
    // the flag first lets the hooks use the clip without a null check.
    return !closed_ && voices_[voice].active && on_playing(voice);
}

bool AudioBackend::within_length(const Voice& v) const {
    // The end is exclusive: a 2 second clip started at 10 plays at 11.9 and no longer at 12, and a
    // clip of zero length is over at once unless it loops.
    return v.loop || now_ - v.started < v.clip->duration();
}

void AudioBackend::set_master_volume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (!closed_) on_volume();
}

void AudioBackend::shutdown() {
    // Makes repeated calls harmless, for instance an explicit shutdown followed by the handle's
    // destructor.
    if (closed_) return;
    on_shutdown();
    closed_ = true;
    // Clips and loop flags stay, so a leftover source still answers clip() while playing() is
    // false.
    for (auto& v : voices_) v.active = false;
}

// ---- silent ----

void SilentBackend::record(AudioEvent event) {
    // Nobody may read the events in a long headless run: keep the newest only.
    if (events_.size() >= 4096) events_.erase(events_.begin(), events_.begin() + 2048);
    // A trim leaves 2048 events and this one follows, so the costly erase at the front happens
    // once in 2048 records.
    events_.push_back(std::move(event));
}

void SilentBackend::on_play(int v) {
    const Voice& s = voice(v);
    record({.kind = AudioEvent::Kind::Play,
            .time = now(),
            .source = v,
            .clip = s.clip->name(),
            .loop = s.loop,
            .volume = master_volume()});
}

void SilentBackend::on_stop(int v) {
    record({.kind = AudioEvent::Kind::Stop,
            .time = now(),
            .source = v,
            .clip = voice(v).clip->name(),
            .volume = master_volume()});
}

void SilentBackend::on_volume() {
    // The source keeps its default of -1, which marks the event as the master volume's.
    record({.kind = AudioEvent::Kind::Volume, .time = now(), .volume = master_volume()});
}

std::vector<AudioEvent> SilentBackend::take_events() {
    std::vector<AudioEvent> out;
    // Hands the list over without copying and leaves an empty one, so each event is returned once.
    out.swap(events_);
    return out;
}

}  // namespace detail
}  // namespace engine
