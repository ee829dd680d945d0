/*
 * Fills static fields of Settings and DateManager from a text file of KEY = VALUE lines, steered
 * by one table that gives each key its kind, its target and its range. Load first resets every
 * target, then takes the lines in order: it trims, cuts off comments, looks the key up with find,
 * asks refusal whether the value fits, and only then calls set. A refused line leaves its field as
 * it was, and when a key occurs twice the later accepted line wins.
 */
#include "game/state/Settings.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <fstream>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/app.hpp"
#include "engine/log.hpp"
#include "engine/value.hpp"
#include "game/state/DateManager.hpp"

namespace whisk {
namespace {

// The kind selects the check in refusal, while the pointer type in Setting::value selects how set
// and reset write. The two have to match: Whole goes with int*, Number with double*, and the other
// kinds with std::string*.
enum class Kind { Text, WebAddress, AdIdentifier, DeviceId, Whole, Number };

struct Setting {
    std::string_view key;
    Kind kind;
    std::variant<std::string*, int*, double*> value;
    double min = 0, max = 0, first = 0;  // of a whole number or a number
};

// The three trailing numbers are the lowest value, the highest and the one reset puts in:
// AdLatencySeconds accepts 0 to 30 and starts at 1. Texts leave them out, as they start empty. The
// array size has to equal the number of entries, because a spare one would hold a null pointer
// that reset writes through.
const std::array<Setting, 17> kSettings{{
    {"ReviewAndroid", Kind::WebAddress, &DateManager::ReviewAndroid},
    {"VorlindeHP", Kind::WebAddress, &DateManager::VorlindeHP},
    {"VorlindeSupport", Kind::WebAddress, &DateManager::VorlindeSupport},
    {"VorlindePrivacy", Kind::WebAddress, &DateManager::VorlindePrivacy},
    {"BannerAddress", Kind::WebAddress, &Settings::BannerAddress},
    {"TrustedCAFile", Kind::Text, &Settings::TrustedCAFile},
    {"Ad_test_Chk", Kind::Whole, &Settings::Ad_test_Chk, 0, 1, 1},
    {"Android_appID", Kind::AdIdentifier, &Settings::Android_appID},
    {"Android_Banner", Kind::AdIdentifier, &Settings::Android_Banner},
    {"Android_Interstitial", Kind::AdIdentifier, &Settings::Android_Interstitial},
    {"Android_Reward", Kind::AdIdentifier, &Settings::Android_Reward},
    {"AdTestDevice", Kind::DeviceId, &Settings::AdTestDevice},
    {"AdFillPercent", Kind::Whole, &Settings::AdFillPercent, 0, 100, 100},
    {"AdLatencySeconds", Kind::Number, &Settings::AdLatencySeconds, 0, 30, 1},
    {"AdFailPercent", Kind::Whole, &Settings::AdFailPercent, 0, 100, 0},
    {"AdClosePercent", Kind::Whole, &Settings::AdClosePercent, 0, 100, 0},
    {"AdRewardedSeconds", Kind::Number, &Settings::AdRewardedSeconds, 1, 30, 15},
}};

constexpr size_t kMostFileBytes = 64 * 1024;
constexpr size_t kMostAddressBytes = 2 * 1024;
constexpr size_t kMostIdentifierBytes = 128;
constexpr size_t kDeviceIdDigits = 32;

// Removes spaces and tabs only; lines_of has already taken the line ends away. The result is a
// view into the argument and lives no longer than its text.
std::string_view trim(std::string_view s) {
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(" \t");
    return s.substr(first, last - first + 1);
}

// The match is exact, including upper and lower case; null means the key is unknown.
const Setting* find(std::string_view key) {
    for (const Setting& s : kSettings) {
        if (s.key == key) return &s;
    }
    return nullptr;
}

// Plain ASCII ranges, so the answer does not depend on the process locale and a negative char is
// simply refused.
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
    // Bytes from 0x80 up fail on either kind of char: as negative values they miss the lower
    // bound, as positive ones the upper.
    if (!std::all_of(v.begin(), v.end(), [](char c) { return c > 0x20 && c < 0x7f; })) {
        return false;
    }
    constexpr std::string_view kScheme = "https://";
    if (v.size() < kScheme.size()) return false;
    for (size_t i = 0; i < kScheme.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(v[i])) != kScheme[i]) return false;
    }
    std::string_view authority = v.substr(kScheme.size());
    // Only the part before the first "/", "?" or "#" is checked as host and port; what follows has
    // to be printable ASCII and no more.
    authority = authority.substr(0, authority.find_first_of("/?#"));
    std::string_view host = authority.substr(0, authority.find(':'));
    // A shorter host means there was a colon. From "host:8443/x" the authority is "host:8443", the
    // host "host" and the port "8443"; a colon with nothing after it is refused.
    if (host.size() < authority.size()) {
        const std::string_view port = authority.substr(host.size() + 1);
        if (port.empty() || port.size() > 5 ||
            !std::all_of(port.begin(), port.end(), [](char c) { return c >= '0' && c <= '9'; })) {
            return false;
        }
    }
    // One letter or digit is required, so an empty host or one of dots alone fails. An "@" is not
    // in the allowed set, which is what keeps a user name out.
    return std::any_of(host.begin(), host.end(), is_alnum) &&
           std::all_of(host.begin(), host.end(),
                       [](char c) { return is_alnum(c) || c == '.' || c == '-'; });
}

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// An advert identifier: handed to the advert service as it is, so it holds nothing a path, a
// command or an address could read as one of theirs.
bool ad_identifier(std::string_view v) {
    // An empty value passes, so a line with nothing after the "=" clears the identifier.
    return v.size() <= kMostIdentifierBytes && std::all_of(v.begin(), v.end(), [](char c) {
               return is_alnum(c) || c == '.' || c == '_' || c == '~' || c == '-';
           });
}

bool device_id(std::string_view v) {
    // The exact length refuses an empty value here; refusal lets that case through before it asks.
    return v.size() == kDeviceIdDigits && std::all_of(v.begin(), v.end(), [](char c) {
               return is_digit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
           });
}

// Plain digits, with one decimal point between digits when `fraction` allows it; at most 12
// characters, so that no number is too long to read exactly.
std::optional<double> plain_number(std::string_view v, bool fraction) {
    if (v.empty() || v.size() > 12) return std::nullopt;
    const size_t point = v.find('.');
    // A point needs a digit on both sides, so ".5" and "5." are refused. Without a point, `point`
    // is npos, which no index equals, and the loop below then demands digits throughout.
    if (point != std::string_view::npos) {
        if (!fraction || point == 0 || point + 1 == v.size()) return std::nullopt;
    }
    for (size_t i = 0; i < v.size(); ++i) {
        if (i != point && !is_digit(v[i])) return std::nullopt;
    }
    // The checks above leave no sign, space or exponent, so the conversion has nothing to stumble
    // over and its result code is not looked at.
    double out = 0;
    std::from_chars(v.data(), v.data() + v.size(), out);
    return out;
}

// Why the value cannot be the setting's, for the log; "" when it can.
std::string refusal(const Setting& s, std::string_view value) {
    // The limits in the message come from the same table entry as the check, so the two cannot
    // drift apart.
    auto range = [&](const char* what) {
        return std::string(" is not ") + what + " from " + engine::Value::format_number(s.min) +
               " to " + engine::Value::format_number(s.max) + " and is ignored";
    };
    // An empty address or device number is accepted and clears the field, whereas an empty number
    // is refused, because plain_number returns nothing for it.
    switch (s.kind) {
        case Kind::Text:
            return "";
        case Kind::WebAddress:
            return value.empty() || web_address(value)
                       ? ""
                       : " is not an https address with a host and is ignored";
        case Kind::AdIdentifier:
            return ad_identifier(value) ? ""
                                        : " is not an advert identifier (letters, digits, \".\", "
                                          "\"_\", \"~\", \"-\") and is ignored";
        case Kind::DeviceId:
            return value.empty() || device_id(value)
                       ? ""
                       : " is not 32 hexadecimal digits and is ignored";
        case Kind::Whole:
        case Kind::Number: {
            const bool whole = s.kind == Kind::Whole;
            const std::optional<double> n = plain_number(value, !whole);
            // The range check also protects the cast in set: twelve digits can exceed an int, but
            // no value above s.max gets that far.
            if (n && *n >= s.min && *n <= s.max) return "";
            return range(whole ? "a whole number" : "a number");
        }
    }
    return "";
}

// Call it only after refusal has returned "" for the same value. The optional from plain_number is
// dereferenced without a test, and the cast to int relies on the range having been checked.
void set(const Setting& s, std::string_view value) {
    if (auto* text = std::get_if<std::string*>(&s.value)) {
        **text = value;
    } else if (auto* whole = std::get_if<int*>(&s.value)) {
        **whole = static_cast<int>(*plain_number(value, false));
    } else {
        **std::get_if<double*>(&s.value) = *plain_number(value, true);
    }
}

void reset(const Setting& s) {
    if (auto* text = std::get_if<std::string*>(&s.value)) {
        (*text)->clear();
    } else if (auto* whole = std::get_if<int*>(&s.value)) {
        **whole = static_cast<int>(s.first);
    } else {
        **std::get_if<double*>(&s.value) = s.first;
    }
}

// The file's lines, whichever of LF, CR LF or CR ends them.
std::vector<std::string_view> lines_of(std::string_view text) {
    // Blank lines are kept as empty views, so an index plus one is the line number the log shows.
    // CR LF counts as one line end, and a line end that closes the text adds no further line. The
    // views point into `text`, which has to outlive them.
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

// The name is appended directly, so data_folder has to end with a separator.
std::string Settings::User_File() {
    return engine::App::data_folder() + "settings.txt";
}

void Settings::Load(const std::string& path, bool required) {
    // Resetting comes before the file is opened, so a missing, unreadable or oversized file leaves
    // first values and nothing from an earlier Load. `required` decides only whether a failed open
    // is logged.
    for (const Setting& s : kSettings) reset(s);
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (required) engine::log("settings: cannot read ", path);
        return;
    }
    // One byte more than the limit is asked for, so an oversized file shows itself by the count
    // read; exactly 64 KiB still passes.
    std::string text(kMostFileBytes + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<size_t>(in.gcount()));
    if (text.size() > kMostFileBytes) {
        engine::log("settings: ", path, " is larger than 64 KiB and is ignored");
        return;
    }
    std::string_view rest = text;
    // Left in place, the mark would become part of the first line and its key would not be found.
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
            // Looking at at - 1 stays inside the line, because a line that begins with # was
            // skipped above. "A = x#y # note" becomes "A = x#y": the first # follows a letter and
            // stays.
            if (line[at - 1] == ' ' || line[at - 1] == '\t') {
                line = trim(line.substr(0, at));
                break;
            }
        }
        // The first "=" divides the line, so a value may contain more of them, as the query of an
        // address does.
        const auto eq = line.find('=');
        if (eq == std::string_view::npos) {
            engine::log(where, " is not KEY = VALUE and is ignored");
            continue;
        }
        const std::string_view key = trim(line.substr(0, eq));
        const Setting* setting = find(key);
        if (!setting) {
            // A key that is not a plain name is left out, and the message then ends after "unknown
            // setting".
            engine::log(where, ": unknown setting", plain_name(key) ? " " : "",
                        plain_name(key) ? key : "");
            continue;
        }
        const std::string_view value = trim(line.substr(eq + 1));
        // The reason text never includes the value, and the key is known to be one from the table
        // by now.
        if (const std::string why = refusal(*setting, value); !why.empty()) {
            engine::log(where, ": ", key, why);
            continue;
        }
        set(*setting, value);
    }
}

}  // namespace whisk
