#pragma once
// The platform's debug log. Writing to standard error can be switched off (the logo scene does);
// lines are always kept for the script runner's `log` command, as a debugger would see them.
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

void log_line(std::string_view line);
void set_log_output(bool enabled);
bool log_output();
// The lines written since the last call.
std::vector<std::string> take_log_lines();

template <typename... Parts>
void log(const Parts&... parts) {
    std::ostringstream out;
    (out << ... << parts);
    log_line(out.str());
}

}  // namespace engine
