#pragma once
// The same element as Word1, under the second name the screens use for it.
#include "game/catalogue/Word1.hpp"

namespace whisk {

class Word2 : public Word1 {};

}  // namespace whisk
