/*
 * Writes small settings files into the temporary directory, loads them with Settings::Load and
 * checks what a load leaves behind: the static fields of DateManager and Settings, and the lines
 * in the engine's log. Fields and log outlive a single test, so a test that counts lines first
 * calls engine::take_log_lines() to drop what earlier loads said. A load starts from the first
 * values rather than adding to the load before it, which lets one test load many files in a row.
 * The texts of the log lines are compared too, so rewording a message means changing it here.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/log.hpp"
#include "game/state/DateManager.hpp"
#include "game/state/Settings.hpp"

namespace {

using whisk::DateManager;
using whisk::Settings;

// Puts the text in a new file and returns its path; the caller removes the file when done. The
// process id keeps test programs running side by side apart, and the counter does the same for
// calls within one program.
std::string write(const std::string& text) {
    static int n = 0;
    auto path = std::filesystem::temp_directory_path() /
                ("whisk-settings-" + std::to_string(::getpid()) + "-" + std::to_string(n++));
    // Binary mode keeps "\n", "\r\n" and "\r" on disk exactly as the test spells them. The stream
    // is a temporary, so it is flushed and closed at the end of this statement, before a caller
    // can load the path.
    std::ofstream(path, std::ios::binary) << text;
    return path.string();
}

// Of the eight lines only two are complained about: the http address and the unknown key. The
// comment and the blank line pass silently, and spaces around a key or value are dropped while the
// one inside "/tmp/test ca.pem" stays.
TEST(Settings, PageAddressesComeFromTheFileAndOnlyHttpsIsTaken) {
    const std::string path = write(
        "# the pages\n"
        "ReviewAndroid = https://store.example/app\n"
        "  VorlindeHP=https://maker.example/  \n"
        "VorlindeSupport = http://maker.example/support\n"
        "Colour = blue\n"
        "BannerAddress = https://games.example/list\n"
        "TrustedCAFile = /tmp/test ca.pem\n"
        "\n");
    engine::take_log_lines();
    Settings::Load(path, true);
    EXPECT_EQ(DateManager::ReviewAndroid, "https://store.example/app");
    EXPECT_EQ(DateManager::VorlindeHP, "https://maker.example/");
    EXPECT_EQ(DateManager::VorlindeSupport, "");
    // This key is not in the file at all, so it ends up just as empty as the refused one above,
    // but without a log line.
    EXPECT_EQ(DateManager::VorlindePrivacy, "");
    EXPECT_EQ(Settings::BannerAddress, "https://games.example/list");
    EXPECT_EQ(Settings::TrustedCAFile, "/tmp/test ca.pem");  // a path, not an address
    const auto lines = engine::take_log_lines();
    // ASSERT rather than EXPECT, because the next lines index into the vector.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("VorlindeSupport"), std::string::npos);
    EXPECT_NE(lines[1].find("Colour"), std::string::npos);
    std::filesystem::remove(path);
}

// Which addresses are taken, one line each; a refused one leaves the setting empty and is said
// by its line and key, never by its text.
TEST(Settings, AnAddressIsTakenOnlyAsHttpsWithAHostAndPrintableAscii) {
    struct Case {
        std::string value;
        bool taken;
    };
    const std::vector<Case> cases{
        {"https://maker.example/games?id=7#top", true},
        {"HTTPS://Maker.Example:8443/", true},
        {"https://maker.example", true},
        {"https://" + std::string(2048 - 8, 'a'), true},
        {"https://" + std::string(2049 - 8, 'a'), false},
        {"http://maker.example/", false},
        {"https://", false},
        {"https:///path", false},
        {"https://:443/", false},
        {"https://maker.example:/", false},
        {"https://maker.example:8x/", false},
        {"https://user@maker.example/", false},
        {"https://maker.example/a b", false},
        {"https://maker.example/\x1b[2J", false},
        {"https://maker.example/\x7f", false},
        {"https://maker.example/caf\xc3\xa9", false},
        {"https://maker_example/", false},
        {"javascript:alert(1)", false},
    };
    for (const Case& c : cases) {
        const std::string path = write("VorlindeHP = " + c.value + "\n");
        engine::take_log_lines();
        Settings::Load(path, true);
        EXPECT_EQ(DateManager::VorlindeHP, c.taken ? c.value : "") << c.value;
        const auto lines = engine::take_log_lines();
        ASSERT_EQ(lines.size(), c.taken ? 0u : 1u) << c.value;
        if (!c.taken) {
            // Comparing the whole line, not a part of it, proves that the refused value is not
            // repeated in the log.
            EXPECT_EQ(lines[0],
                      "settings: line 1: VorlindeHP is not an https address with a host and is "
                      "ignored");
        }
        std::filesystem::remove(path);
    }
}

// A file written on another system reads the same: a byte-order mark, CR LF or CR line ends,
// comments at the end of a line; an address keeps its #fragment.
TEST(Settings, BomLineEndsAndCommentsAreUnderstood) {
    for (const char* end : {"\n", "\r\n", "\r"}) {
        const std::string e = end;
        // The byte-order mark is the three bytes before ReviewAndroid; left in place, they would
        // become part of the key. The "#" in "  # our games" follows a space and starts a comment,
        // while the one in "help#mail" follows a letter and belongs to the address. A hex escape
        // swallows every hex digit after it, so the key right behind \xBF must not begin with A to
        // F.
        const std::string path =
            write("\xEF\xBB\xBFReviewAndroid = https://store.example/app" + e + "# the maker" + e +
                  "VorlindeHP = https://maker.example/  # our games" + e +
                  "VorlindeSupport = https://maker.example/help#mail" + e);
        engine::take_log_lines();
        Settings::Load(path, true);
        EXPECT_EQ(DateManager::ReviewAndroid, "https://store.example/app");
        EXPECT_EQ(DateManager::VorlindeHP, "https://maker.example/");
        EXPECT_EQ(DateManager::VorlindeSupport, "https://maker.example/help#mail");
        EXPECT_TRUE(engine::take_log_lines().empty());
        std::filesystem::remove(path);
    }
}

// What a refused line held never reaches the log: a key that is no plain name is left out too.
TEST(Settings, ARefusedLineIsToldByItsNumberAndKeyOnly) {
    // One line for each way to be refused: no equals sign, an unknown key, a key holding an escape
    // character, and an address that is not https. The last one carries text in its value that
    // must not show up in the log.
    const std::string path = write(
        "no equals sign \x1b]0;owned\x07\n"
        "Colour = blue\n"
        "\x1b[31mEvil = x\n"
        "VorlindePrivacy = http://secret-token@x\n");
    engine::take_log_lines();
    Settings::Load(path, true);
    // Equality of the whole vector also checks the order of the lines and that nothing else was
    // logged.
    EXPECT_EQ(engine::take_log_lines(),
              (std::vector<std::string>{
                  "settings: line 1 is not KEY = VALUE and is ignored",
                  "settings: line 2: unknown setting Colour",
                  "settings: line 3: unknown setting",
                  "settings: line 4: VorlindePrivacy is not an https address with a host and is "
                  "ignored",
              }));
    std::filesystem::remove(path);
}

// The file is read up to 64 KiB; a larger one is no settings file, and nothing of it is taken.
TEST(Settings, AFileLargerThan64KiBIsIgnoredWhole) {
    const std::string line = "VorlindeHP = https://maker.example/\n";
    // Fills the file to exactly 65536 bytes: the setting takes 36 with its line end, then come
    // 65499 "#" characters, which read as one long comment, and a final line end.
    const std::string fits = line + std::string(64 * 1024 - line.size() - 1, '#') + "\n";
    std::string path = write(fits);
    Settings::Load(path, true);
    EXPECT_EQ(DateManager::VorlindeHP, "https://maker.example/");
    std::filesystem::remove(path);

    // One byte more, 65537, is over the limit. VorlindeHP still holds the address from the load
    // before, so finding it empty below shows that an ignored file clears the old values as well.
    path = write(fits + "#");
    engine::take_log_lines();
    Settings::Load(path, true);
    EXPECT_EQ(DateManager::VorlindeHP, "");
    const auto lines = engine::take_log_lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("larger than 64 KiB"), std::string::npos);
    std::filesystem::remove(path);
}

// The advert settings, one line each: a value is taken only in its form and range; a refused one
// leaves the first value, said by its line and key. The identifiers go to the advert service as
// they are, so nothing that reads as a path, a command or an address is taken.
TEST(Settings, AdvertSettingsAreTakenOnlyInTheirFormAndRange) {
    struct Case {
        std::string line;
        bool taken;
        std::string why;  // of a refused line, after its key
    };
    // The end of the message shared by the identifier settings, kept once because several cases
    // expect it.
    const std::string id =
        " is not an advert identifier (letters, digits, \".\", \"_\", \"~\", "
        "\"-\") and is ignored";
    // Cases sit on both sides of each limit: 128 and 129 characters, 32 and 31 hexadecimal digits,
    // 30 and 31 seconds. Numbers must be plain decimals with a digit in front, so ".5" is refused,
    // and so is "1e2", although it would be 100 and within range.
    const std::vector<Case> cases{
        {"Android_Reward = whisk-rewarded_01.a~b", true, ""},
        {"Android_Banner = " + std::string(128, 'b'), true, ""},
        {"Android_Banner = " + std::string(129, 'b'), false, id},
        {"Android_Banner = ../../etc/passwd", false, id},
        {"Android_Banner = unit;rm -rf", false, id},
        {"Android_Banner = https://ads.example/unit", false, id},
        {"Android_appID = caf\xc3\xa9", false, id},
        {"AdTestDevice = 0123456789abcdefABCDEF0123456789", true, ""},
        {"AdTestDevice = 0123456789abcdef0123456789abcde", false,
         " is not 32 hexadecimal digits and is ignored"},
        {"AdTestDevice = 0123456789abcdefg123456789abcdef", false,
         " is not 32 hexadecimal digits and is ignored"},
        {"Ad_test_Chk = 0", true, ""},
        {"Ad_test_Chk = 2", false, " is not a whole number from 0 to 1 and is ignored"},
        {"AdFillPercent = 35", true, ""},
        {"AdFillPercent = 101", false, " is not a whole number from 0 to 100 and is ignored"},
        {"AdFillPercent = 50.5", false, " is not a whole number from 0 to 100 and is ignored"},
        {"AdFailPercent = -1", false, " is not a whole number from 0 to 100 and is ignored"},
        {"AdClosePercent = 1e2", false, " is not a whole number from 0 to 100 and is ignored"},
        {"AdLatencySeconds = 0.25", true, ""},
        {"AdLatencySeconds = .5", false, " is not a number from 0 to 30 and is ignored"},
        {"AdLatencySeconds = 30.5", false, " is not a number from 0 to 30 and is ignored"},
        {"AdRewardedSeconds = 30", true, ""},
        {"AdRewardedSeconds = 31", false, " is not a number from 1 to 30 and is ignored"},
        {"AdRewardedSeconds = 0.5", false, " is not a number from 1 to 30 and is ignored"},
        {"AdRewardedSeconds =", false, " is not a number from 1 to 30 and is ignored"},
    };
    for (const Case& c : cases) {
        const std::string path = write(c.line + "\n");
        engine::take_log_lines();
        Settings::Load(path, true);
        // The key is the text up to the first space, so each case line needs a space after its
        // key; "AdRewardedSeconds =" gives "AdRewardedSeconds".
        const std::string key = c.line.substr(0, c.line.find(' '));
        EXPECT_EQ(engine::take_log_lines(),
                  c.taken ? std::vector<std::string>{}
                          : std::vector<std::string>{"settings: line 1: " + key + c.why})
            << c.line;
        std::filesystem::remove(path);
    }
    // The loop above looks only at the log; this part checks the stored values. Each one differs
    // from the setting's first value, so a load that stored nothing could not pass.
    const std::string path = write(
        "Ad_test_Chk = 0\nAndroid_Reward = own-rewarded\nAdFillPercent = 35\n"
        "AdLatencySeconds = 0.25\nAdRewardedSeconds = 20\nAdRewardedSeconds = 99\n");
    Settings::Load(path, true);
    EXPECT_EQ(Settings::Ad_test_Chk, 0);
    EXPECT_EQ(Settings::Android_Reward, "own-rewarded");
    EXPECT_EQ(Settings::AdFillPercent, 35);
    EXPECT_EQ(Settings::AdLatencySeconds, 0.25);
    EXPECT_EQ(Settings::AdRewardedSeconds, 20);  // the refused line keeps the one before
    std::filesystem::remove(path);
    // Loading a path that does not exist puts every advert setting checked here back to its first
    // value, which also keeps the values above from reaching later tests.
    Settings::Load("/nonexistent/settings.txt", false);
    EXPECT_EQ(Settings::Ad_test_Chk, 1);
    EXPECT_EQ(Settings::Android_Reward, "");
    EXPECT_EQ(Settings::AdFillPercent, 100);
    EXPECT_EQ(Settings::AdLatencySeconds, 1);
    EXPECT_EQ(Settings::AdRewardedSeconds, 15);
}

// Shows what the second argument of Load changes when the file cannot be found: with false the
// load is silent, with true it logs one line.
TEST(Settings, WithoutAFileEverySettingIsEmpty) {
    // Set by hand so that the empty value below can only come from Load clearing it.
    DateManager::VorlindePrivacy = "https://old.example/";
    engine::take_log_lines();
    Settings::Load("/nonexistent/settings.txt", false);
    EXPECT_EQ(DateManager::VorlindePrivacy, "");
    EXPECT_TRUE(engine::take_log_lines().empty());
    Settings::Load("/nonexistent/settings.txt", true);
    EXPECT_EQ(engine::take_log_lines().size(), 1u);
}

}  // namespace
