#pragma once
// The game's sound content: the music "BGM0" to "BGM6" (MIDI made from the tunes under
// assets/music/) and the effects "SE0", "SE4" and "SE7" to "SE24", made by the synthesiser.
// AudioManager's clip lists are filled from the bank this puts them in.
#include <string>

#include "engine/audio/audio.hpp"

namespace whisk {

struct Sounds {
    // Adds every music and effect clip under its name. With a cache folder, each effect is made
    // once and kept there (a damaged file is made again); without one, all are made now.
    static void Syoki_Set(engine::ClipBank& bank, const std::string& cache_dir = "");
};

}  // namespace whisk
