#pragma once
// Settings that differ between builds of the game and are not part of it: the web pages the game
// opens, the advert identifiers and how the simulated advert network behaves. They are read at
// start-up from settings.txt in the per-user data folder, or from the file given with
// --settings. Every setting keeps its first value unless the file gives it (a text is empty);
// an empty page address means the button that opens it does nothing.
//
// The file (at most 64 KiB; a larger one is ignored whole) holds one setting a line as
// KEY = VALUE, in UTF-8 with or without a byte-order mark, its lines ended by LF, CR LF or CR.
// Blank lines and lines starting with # are skipped, as is a # comment after a space; spaces
// around the key and the value are dropped. The keys:
//
//   ReviewAndroid     the game's page in the app store, opened by the review prompt
//   VorlindeHP        the maker's page of games
//   VorlindeSupport   the support page
//   VorlindePrivacy   the privacy policy
//   BannerAddress     the server that lists the maker's other games for the own-title banner;
//                     empty: the banner is never fetched
//   TrustedCAFile     a file of certificate authorities that web requests trust instead of the
//                     system's (a test's throwaway certificate); empty: the system's
//
// The advert service and the advert network simulated behind it:
//
//   Ad_test_Chk           1 (the first value): the network's sample identifiers, which fill with
//                         test adverts; 0: the game's own identifiers below
//   Android_appID, Android_Banner, Android_Interstitial, Android_Reward
//                         the game's own application and advert unit identifiers; empty
//   AdTestDevice          a registered test device, 32 hexadecimal digits; empty
//   AdFillPercent         loads that are filled, 0 to 100 (100)
//   AdLatencySeconds      from a load to its answer, 0 to 30 (1)
//   AdFailPercent         rewarded adverts that fail to show, 0 to 100 (0)
//   AdClosePercent        rewarded adverts closed before their reward, 0 to 100 (0)
//   AdRewardedSeconds     a rewarded advert's length, 1 to 30 (15)
//
// A page address must be https:// with a host (letters, digits, dots, hyphens, a port), at most
// 2 KiB of printable ASCII: no spaces, no control characters, no user name. An advert identifier
// is at most 128 letters, digits, ".", "_", "~" and "-": it is handed to the advert service as it
// is and never makes part of a path, a command or an address. A whole number is plain digits,
// a number digits with at most one decimal point, each within its range. Any other value is
// ignored with a log line (the setting keeps its first value), as is an unknown key or a line
// without "="; the log names the line and the key, never the line's text.
#include <string>

namespace whisk {

struct Settings {
    static inline std::string BannerAddress;
    static inline std::string TrustedCAFile;

    static inline int Ad_test_Chk = 1;
    static inline std::string Android_appID;
    static inline std::string Android_Banner;
    static inline std::string Android_Interstitial;
    static inline std::string Android_Reward;
    static inline std::string AdTestDevice;
    static inline int AdFillPercent = 100;
    static inline double AdLatencySeconds = 1;
    static inline int AdFailPercent = 0;
    static inline int AdClosePercent = 0;
    static inline double AdRewardedSeconds = 15;

    // Every setting back to its first value, then the file's values. A file that does not exist
    // leaves the first values; when `required` (the file was named on the command line) that is
    // logged.
    static void Load(const std::string& path, bool required);
    // settings.txt in the per-user data folder.
    static std::string User_File();
};

}  // namespace whisk
