/*
 * Sets the version text; changing it here leaves the header untouched.
 */
#include "game/state/Kihon.hpp"

namespace whisk {

const std::string_view Kihon::Ver = "1.3.5";

}  // namespace whisk
