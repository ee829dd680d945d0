#include "engine/log.hpp"

#include <cstdio>
#include <mutex>

namespace engine {
namespace {
// Worker threads (sheet building, sound making) may log too.
std::mutex g_mutex;
bool g_output = true;
std::vector<std::string> g_lines;
}  // namespace

void log_line(std::string_view line) {
    std::lock_guard lock(g_mutex);
    if (g_output) std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    // Nobody may read the lines in a long session: keep the newest ones only.
    if (g_lines.size() >= 4096) g_lines.erase(g_lines.begin(), g_lines.begin() + 2048);
    g_lines.emplace_back(line);
}

void set_log_output(bool enabled) {
    std::lock_guard lock(g_mutex);
    g_output = enabled;
}

bool log_output() {
    std::lock_guard lock(g_mutex);
    return g_output;
}

std::vector<std::string> take_log_lines() {
    std::lock_guard lock(g_mutex);
    std::vector<std::string> out;
    out.swap(g_lines);
    return out;
}

}  // namespace engine
