#pragma once
// Clip bytes made on the spot for the audio tests.
#include <initializer_list>
#include <string>

#include "engine/audio/synth.hpp"

namespace audio_test {

inline std::string wav(double seconds) {
    return engine::synth::Sound(seconds, 8000).wav();
}

inline std::string be32(unsigned v) {
    return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
            static_cast<char>(v)};
}

// A format-0 MIDI file at 480 ticks a quarter whose only track holds the given event bytes.
inline std::string midi(const std::string& events) {
    std::string track = events + std::string("\x00\xff\x2f\x00", 4);
    return std::string("MThd") + be32(6) + std::string("\x00\x00\x00\x01\x01\xe0", 6) + "MTrk" +
           be32(static_cast<unsigned>(track.size())) + track;
}

// One note lasting a quarter at the file's default 120 beats a minute: half a second.
inline std::string short_midi() {
    return midi(std::string("\x00\x90\x3c\x40\x83\x60\x80\x3c\x00", 9));
}

}  // namespace audio_test
