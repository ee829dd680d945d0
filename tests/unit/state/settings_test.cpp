#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/log.hpp"
#include "game/state/DateManager.hpp"
#include "game/state/Settings.hpp"

namespace {

using whisk::DateManager;
using whisk::Settings;

std::string write(const std::string& text) {
    static int n = 0;
    auto path = std::filesystem::temp_directory_path() /
                ("whisk-settings-" + std::to_string(::getpid()) + "-" + std::to_string(n++));
    std::ofstream(path) << text;
    return path.string();
}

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
    EXPECT_EQ(DateManager::VorlindePrivacy, "");
    EXPECT_EQ(Settings::BannerAddress, "https://games.example/list");
    EXPECT_EQ(Settings::TrustedCAFile, "/tmp/test ca.pem");  // a path, not an address
    const auto lines = engine::take_log_lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("VorlindeSupport"), std::string::npos);
    EXPECT_NE(lines[1].find("Colour"), std::string::npos);
    std::filesystem::remove(path);
}

TEST(Settings, WithoutAFileEverySettingIsEmpty) {
    DateManager::VorlindePrivacy = "https://old.example/";
    engine::take_log_lines();
    Settings::Load("/nonexistent/settings.txt", false);
    EXPECT_EQ(DateManager::VorlindePrivacy, "");
    EXPECT_TRUE(engine::take_log_lines().empty());
    Settings::Load("/nonexistent/settings.txt", true);
    EXPECT_EQ(engine::take_log_lines().size(), 1u);
}

}  // namespace
