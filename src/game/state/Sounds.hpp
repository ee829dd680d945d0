#pragma once
// The game's sound content: the music "BGM0" to "BGM6" (MIDI made from the tunes under
// assets/music/) and the effects "SE0", "SE4" and "SE7" to "SE24", made by the synthesiser at
// start-up. AudioManager's clip lists are filled from the bank this puts them in.
#include "engine/audio/audio.hpp"

namespace whisk {

struct Sounds {
    // Adds every music and effect clip under its name.
    static void Syoki_Set(engine::ClipBank& bank);
};

}  // namespace whisk
