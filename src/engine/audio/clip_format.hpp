#pragma once
// Tells MIDI, WAV and OGG Vorbis bytes apart and reads how long one pass lasts, so a silent
// device can tell when a clip has finished without decoding it.
#include <optional>
#include <string_view>

#include "engine/audio/audio.hpp"

namespace engine::detail {

struct ClipInfo {
    ClipFormat format;
    double duration;  // seconds
};

std::optional<ClipInfo> read_clip_info(std::string_view bytes);

}  // namespace engine::detail
