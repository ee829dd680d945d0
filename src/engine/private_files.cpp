#include "engine/private_files.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <random>

namespace engine {

bool private_folder(const std::string& path) {
    if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) return false;
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid()) {
        return false;
    }
    // A folder made before, by hand or by an older build, is made private too.
    return (st.st_mode & 0077) == 0 || ::chmod(path.c_str(), 0700) == 0;
}

std::string unguessable_name(std::string_view prefix, std::string_view suffix) {
    std::random_device source;
    char digits[17];
    std::snprintf(digits, sizeof digits, "%08x%08x", source(), source());
    return std::string(prefix) + digits + std::string(suffix);
}

}  // namespace engine
