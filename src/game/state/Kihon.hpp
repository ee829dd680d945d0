#pragma once
#include <string_view>

namespace whisk {

struct Kihon {
    // The version shown to the player.
    static const std::string_view Ver;
};

}  // namespace whisk
