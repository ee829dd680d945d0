#pragma once
// Settings that differ between builds of the game and are not part of it: the web pages the game
// opens. They are read at start-up from settings.txt in the per-user data folder, or from the
// file given with --settings. Every setting is empty unless the file gives it; an empty page
// address means the button that opens it does nothing.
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
// A page address must be https:// with a host (letters, digits, dots, hyphens, a port), at most
// 2 KiB of printable ASCII: no spaces, no control characters, no user name. Any other address is
// ignored with a log line, as is an unknown key or a line without "="; the log names the line
// and the key, never the line's text.
#include <string>

namespace whisk {

struct Settings {
    static inline std::string BannerAddress;
    static inline std::string TrustedCAFile;

    // Every setting back to empty, then the file's values. A file that does not exist leaves
    // them empty; when `required` (the file was named on the command line) that is logged.
    static void Load(const std::string& path, bool required);
    // settings.txt in the per-user data folder.
    static std::string User_File();
};

}  // namespace whisk
