#include "game/state/Settings.hpp"

#include <array>
#include <fstream>
#include <string_view>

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

std::string_view trim(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

const Setting* find(std::string_view key) {
    for (const Setting& s : kSettings) {
        if (s.key == key) return &s;
    }
    return nullptr;
}

}  // namespace

std::string Settings::User_File() {
    return engine::App::data_folder() + "settings.txt";
}

void Settings::Load(const std::string& path, bool required) {
    for (const Setting& s : kSettings) s.value->clear();
    std::ifstream in(path);
    if (!in) {
        if (required) engine::log("settings: cannot read ", path);
        return;
    }
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        std::string_view text = trim(line);
        if (text.empty() || text.front() == '#') continue;
        const auto eq = text.find('=');
        const std::string_view key = trim(text.substr(0, eq));
        const Setting* setting = eq == std::string_view::npos ? nullptr : find(key);
        if (!setting) {
            engine::log("settings: ", path, ":", number, ": unknown setting ", key);
            continue;
        }
        const std::string_view value = trim(text.substr(eq + 1));
        if (setting->web_address && !value.empty() && !value.starts_with("https://")) {
            engine::log("settings: ", key, " is not an https address and is ignored: ", value);
            continue;
        }
        *setting->value = value;
    }
}

}  // namespace whisk
