#include "engine/device.hpp"

#include <SDL.h>

#include <cstdlib>

namespace engine {

const char* platform_name(Platform p) {
    switch (p) {
        case Platform::Android:
            return "android";
        case Platform::Ios:
            return "ios";
        case Platform::Desktop:
            break;
    }
    return "desktop";
}

bool parse_platform(const std::string& name, Platform& out) {
    for (Platform p : {Platform::Desktop, Platform::Android, Platform::Ios}) {
        if (name == platform_name(p)) {
            out = p;
            return true;
        }
    }
    return false;
}

std::string Device::system_language() {
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        std::string tag;
        if (locales[0].language) {
            tag = locales[0].language;
            if (locales[0].country) tag += std::string("-") + locales[0].country;
        }
        SDL_free(locales);
        if (!tag.empty()) return tag;
    }
    // Without SDL's answer, the POSIX locale ("ja_JP.UTF-8") gives the same.
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(var);
        if (v && *v && std::string_view(v) != "C" && std::string_view(v) != "POSIX") {
            std::string tag(v);
            tag = tag.substr(0, tag.find('.'));
            for (char& c : tag) {
                if (c == '_') c = '-';
            }
            return tag;
        }
    }
    return "en-US";
}

}  // namespace engine
