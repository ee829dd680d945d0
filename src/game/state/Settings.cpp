#include "game/state/Settings.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <string_view>
#include <vector>

#include "engine/app.hpp"
#include "engine/log.hpp"
#include "game/state/DateManager.hpp"

namespace whisk {
namespace {

struct Setting {
    std::string_view key;
    std::string* value;
    bool web_address;
};

const std::array<Setting, 6> kSettings{{
    {"ReviewAndroid", &DateManager::ReviewAndroid, true},
    {"VorlindeHP", &DateManager::VorlindeHP, true},
    {"VorlindeSupport", &DateManager::VorlindeSupport, true},
    {"VorlindePrivacy", &DateManager::VorlindePrivacy, true},
    {"BannerAddress", &Settings::BannerAddress, true},
    {"TrustedCAFile", &Settings::TrustedCAFile, false},
}};

constexpr size_t kMostFileBytes = 64 * 1024;
constexpr size_t kMostAddressBytes = 2 * 1024;

std::string_view trim(std::string_view s) {
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(" \t");
    return s.substr(first, last - first + 1);
}

const Setting* find(std::string_view key) {
    for (const Setting& s : kSettings) {
        if (s.key == key) return &s;
    }
    return nullptr;
}

bool is_alnum(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// A key as the log may show it: a plain name, nothing a terminal could act on.
bool plain_name(std::string_view key) {
    return !key.empty() && key.size() <= 64 &&
           std::all_of(key.begin(), key.end(), [](char c) { return is_alnum(c) || c == '_'; });
}

// An https address with a host (letters, digits, dots and hyphens, a port if any), of printable
// ASCII only: no spaces, no control characters, no user name before the host.
bool web_address(std::string_view v) {
    if (v.size() > kMostAddressBytes) return false;
    if (!std::all_of(v.begin(), v.end(), [](char c) { return c > 0x20 && c < 0x7f; })) {
        return false;
    }
    constexpr std::string_view kScheme = "https://";
    if (v.size() < kScheme.size()) return false;
    for (size_t i = 0; i < kScheme.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(v[i])) != kScheme[i]) return false;
    }
    std::string_view authority = v.substr(kScheme.size());
    authority = authority.substr(0, authority.find_first_of("/?#"));
    std::string_view host = authority.substr(0, authority.find(':'));
    if (host.size() < authority.size()) {
        const std::string_view port = authority.substr(host.size() + 1);
        if (port.empty() || port.size() > 5 ||
            !std::all_of(port.begin(), port.end(), [](char c) { return c >= '0' && c <= '9'; })) {
            return false;
        }
    }
    return std::any_of(host.begin(), host.end(), is_alnum) &&
           std::all_of(host.begin(), host.end(),
                       [](char c) { return is_alnum(c) || c == '.' || c == '-'; });
}

// The file's lines, whichever of LF, CR LF or CR ends them.
std::vector<std::string_view> lines_of(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const size_t end = text.find_first_of("\r\n");
        lines.push_back(text.substr(0, end));
        if (end == std::string_view::npos) break;
        const size_t next = text.compare(end, 2, "\r\n") == 0 ? end + 2 : end + 1;
        text.remove_prefix(next);
    }
    return lines;
}

}  // namespace

std::string Settings::User_File() {
    return engine::App::data_folder() + "settings.txt";
}

void Settings::Load(const std::string& path, bool required) {
    for (const Setting& s : kSettings) s.value->clear();
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (required) engine::log("settings: cannot read ", path);
        return;
    }
    std::string text(kMostFileBytes + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<size_t>(in.gcount()));
    if (text.size() > kMostFileBytes) {
        engine::log("settings: ", path, " is larger than 64 KiB and is ignored");
        return;
    }
    std::string_view rest = text;
    if (rest.starts_with("\xEF\xBB\xBF")) rest.remove_prefix(3);  // a byte-order mark
    const auto lines = lines_of(rest);
    // A rejected line is told by its number and key only: its text may hold anything.
    for (size_t n = 0; n < lines.size(); ++n) {
        const std::string where = "settings: line " + std::to_string(n + 1);
        std::string_view line = trim(lines[n]);
        if (line.empty() || line.front() == '#') continue;
        // A # after a space starts a comment; an address holds no spaces, only #fragments.
        for (size_t at = line.find('#'); at != std::string_view::npos;
             at = line.find('#', at + 1)) {
            if (line[at - 1] == ' ' || line[at - 1] == '\t') {
                line = trim(line.substr(0, at));
                break;
            }
        }
        const auto eq = line.find('=');
        if (eq == std::string_view::npos) {
            engine::log(where, " is not KEY = VALUE and is ignored");
            continue;
        }
        const std::string_view key = trim(line.substr(0, eq));
        const Setting* setting = find(key);
        if (!setting) {
            engine::log(where, ": unknown setting", plain_name(key) ? " " : "",
                        plain_name(key) ? key : "");
            continue;
        }
        const std::string_view value = trim(line.substr(eq + 1));
        if (setting->web_address && !value.empty() && !web_address(value)) {
            engine::log(where, ": ", key, " is not an https address with a host and is ignored");
            continue;
        }
        *setting->value = value;
    }
}

}  // namespace whisk
