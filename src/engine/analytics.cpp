/*
 * Writes usage events as JSON lines. event() builds a line, keeps it among the most recent ones in
 * memory and, when a file is set, appends it there; take_lines() hands over and empties the copy
 * in memory and leaves the file alone.
 */
#include "engine/analytics.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

#include "engine/clock.hpp"
#include "engine/log.hpp"

namespace engine {
namespace {

std::string quoted(std::string_view s) {
    std::string out = "\"";
    for (const char c : s) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned>(c));
            out += buf;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

}  // namespace

Analytics& Analytics::of(Engine& engine) {
    if (auto* a = engine.system<Analytics>()) return *a;
    return engine.add_system<Analytics>(engine);
}

std::string Analytics::json_line(std::string_view name, int64_t ticks, const Params& params) {
    std::string line =
        "{\"event\":" + quoted(name) + ",\"at\":" + quoted(format_iso(ticks)) + ",\"params\":{";
    for (size_t i = 0; i < params.size(); ++i) {
        if (i) line += ',';
        line += quoted(params[i].first) + ":" + std::to_string(params[i].second);
    }
    return line + "}}";
}

void Analytics::event(std::string_view name, const Params& params) {
    const std::string line = json_line(name, engine_.now_ticks(), params);
    recent_.push_back(line);
    if (recent_.size() > 100) recent_.pop_front();
    if (file_.empty()) return;
    // O_NOFOLLOW refuses a symbolic link in the file's place; the mode 0600 counts only when this
    // open creates the file.
    const int fd =
        ::open(file_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    // The newline goes out in the same write as the event, so O_APPEND puts both at the end
    // together.
    const std::string text = line + "\n";
    if (fd < 0 || ::write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size())) {
        log("usage event not written to ", file_);
    }
    if (fd >= 0) ::close(fd);
}

std::vector<std::string> Analytics::take_lines() {
    std::vector<std::string> out(recent_.begin(), recent_.end());
    recent_.clear();
    return out;
}

}  // namespace engine
