/*
 * Names and parses platforms, opens https links through SDL and finds the user's language.
 * open_url passes a link on only after is_safe_link accepts its form.
 */
#include "engine/device.hpp"

#include <SDL.h>

#include <cstdlib>

#include "engine/log.hpp"

namespace engine {

const char* platform_name(Platform p) {
    switch (p) {
        case Platform::Android:
            return "android";
        case Platform::Ios:
            return "ios";
        case Platform::Desktop:
            // Leaves the switch, so any value not named above also reads as "desktop".
            break;
    }
    return "desktop";
}

bool parse_platform(const std::string& name, Platform& out) {
    // Compares with platform_name, so both directions share one spelling. A new platform must join
    // this list; out stays untouched when nothing matches.
    for (Platform p : {Platform::Desktop, Platform::Android, Platform::Ios}) {
        if (name == platform_name(p)) {
            out = p;
            return true;
        }
    }
    return false;
}

bool is_safe_link(std::string_view url) {
    static constexpr std::string_view kScheme = "https://";
    if (url.size() > 2048 || !url.starts_with(kScheme)) return false;
    for (const char c : url) {
        const auto b = static_cast<unsigned char>(c);
        // Refuses spaces, control characters and non-ASCII bytes, so other characters must arrive
        // encoded.
        if (b <= 0x20 || b >= 0x7f) return false;
    }
    const std::string_view rest = url.substr(kScheme.size());
    const size_t host_end = rest.find_first_of("/?#");
    return !rest.substr(0, host_end).empty();
}

bool Device::open_url(const std::string& url) {
    if (!is_safe_link(url)) {
        // The refused text is not repeated: it may hold anything.
        log("a link that is not a plain https address was not opened");
        return false;
    }
    log("open URL ", url);
    // Kept even when browser_ is off. The result says the link was accepted, not that a browser
    // opened.
    last_url_ = url;
    if (browser_ && SDL_OpenURL(url.c_str()) != 0)
        log("the browser did not open: ", SDL_GetError());
    return true;
}

std::string Device::system_language() {
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        std::string tag;
        if (locales[0].language) {
            tag = locales[0].language;
            if (locales[0].country) tag += std::string("-") + locales[0].country;
        }
        // Freed only after the tag has copied the strings.
        SDL_free(locales);
        if (!tag.empty()) return tag;
    }
    // Without SDL's answer, the POSIX locale ("ja_JP.UTF-8") gives the same.
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(var);
        if (v && *v && std::string_view(v) != "C" && std::string_view(v) != "POSIX") {
            std::string tag(v);
            // Cuts the encoding, so "ja_JP.UTF-8" ends as "ja-JP".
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
