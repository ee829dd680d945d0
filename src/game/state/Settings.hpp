#pragma once
// Settings that differ between builds of the game and are not part of it: the web pages the game
// opens. They are read at start-up from settings.txt in the per-user data folder, or from the
// file given with --settings. Every setting is empty unless the file gives it; an empty page
// address means the button that opens it does nothing.
//
// The file holds one setting a line as KEY = VALUE; blank lines and lines starting with # are
// skipped, spaces around the key and the value are dropped. The keys:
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
// Page addresses must start with https://; any other address is ignored with a log line, as is
// an unknown key.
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
