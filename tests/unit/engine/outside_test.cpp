// What the engine does at its edges to the outside: the links it hands to the browser, the
// pictures it accepts from the network, the usage events it writes down and the files it keeps
// for the player.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/analytics.hpp"
#include "engine/clock.hpp"
#include "engine/device.hpp"
#include "engine/engine.hpp"
#include "engine/gfx/image.hpp"
#include "engine/http.hpp"
#include "engine/log.hpp"
#include "engine/private_files.hpp"

namespace {

namespace fs = std::filesystem;

struct Scratch {
    fs::path dir;
    Scratch() {
        char name[] = "/tmp/whisk-outside-XXXXXX";
        dir = ::mkdtemp(name);
    }
    ~Scratch() { fs::remove_all(dir); }
};

std::string png_bytes(int w, int h) {
    Scratch s;
    engine::Image img(w, h);
    img.fill(0, 0, w, h, 200, 100, 50, 255);
    const std::string path = (s.dir / "p.png").string();
    EXPECT_TRUE(img.save_png(path));
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

TEST(Links, OnlyPlainHttpsAddressesAreSafe) {
    struct Case {
        std::string url;
        bool safe;
    };
    const Case cases[] = {
        {"https://example.com/games?id=3#top", true},
        {"https://a.b", true},
        {"http://example.com/", false},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"HTTPS://example.com/", false},
        {"https:///no-host", false},
        {"https://", false},
        {"https://example.com/a b", false},
        {"https://example.com/\nhttps://other", false},
        {"https://example.com/\x7f", false},
        {"https://example.com/\xe3\x80\x80", false},  // a full-width space
        {" https://example.com/", false},
        {"https://example.com/" + std::string(2048 - 20, 'a'), true},
        {"https://example.com/" + std::string(2048 - 19, 'a'), false},
    };
    for (const Case& c : cases) EXPECT_EQ(engine::is_safe_link(c.url), c.safe) << c.url;
}

TEST(Links, ARefusedLinkIsNeitherOpenedNorRepeatedInTheLog) {
    engine::Device device;
    engine::take_log_lines();
    EXPECT_FALSE(device.open_url("javascript:steal()"));
    EXPECT_TRUE(device.open_url("https://example.com/page"));
    EXPECT_EQ(device.last_url(), "https://example.com/page");
    const auto lines = engine::take_log_lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].find("javascript"), std::string::npos);
    EXPECT_EQ(lines[1], "open URL https://example.com/page");
}

TEST(Pictures, APictureIsCheckedBeforeItIsDecoded) {
    const std::string good = png_bytes(40, 20);
    std::string why;
    auto img = engine::Image::decode_png(good, 2048, 2048, &why);
    ASSERT_TRUE(img) << why;
    EXPECT_EQ(img->width, 40);
    EXPECT_EQ(img->height, 20);
    EXPECT_EQ(img->at(3, 3)[0], 200);

    // Too wide or too tall for the limits: refused from the header alone.
    EXPECT_FALSE(engine::Image::decode_png(good, 39, 2048, &why));
    EXPECT_FALSE(engine::Image::decode_png(good, 2048, 19, &why));
    EXPECT_NE(why.find("larger"), std::string::npos);

    // A header that claims a huge picture is refused before anything is unpacked.
    std::string huge = good;
    huge[16] = 0x7f;
    EXPECT_FALSE(engine::Image::decode_png(huge, 2048, 2048, &why));

    // Cut short, or damaged inside its data, or not a PNG at all.
    EXPECT_FALSE(engine::Image::decode_png(good.substr(0, good.size() / 2), 2048, 2048, &why));
    std::string damaged = good;
    for (size_t i = 41; i < damaged.size() - 12; ++i) damaged[i] = char(0x55);
    EXPECT_FALSE(engine::Image::decode_png(damaged, 2048, 2048, &why));
    EXPECT_FALSE(
        engine::Image::decode_png("GIF89a....................................", 2048, 2048, &why));
    EXPECT_FALSE(engine::Image::decode_png("", 2048, 2048, &why));
}

// Found by fuzzing: a chunk that claims a gigabyte in a picture of a few dozen bytes made the
// picture library reserve and fill that much (a second and a gigabyte of memory for each such
// banner picture) before it found the data's end.
TEST(Pictures, AChunkLongerThanThePictureIsRefusedBeforeAnythingIsReserved) {
    const std::string good = png_bytes(40, 20);
    const size_t after_header = 33;
    std::string claims = good.substr(0, after_header);
    claims += std::string("\x40\x00\x11\x9c", 4) + "iTXt" + "0123456789";
    std::string cut = good;
    cut.resize(good.size() - 12);  // without its end chunk

    rusage before{};
    ::getrusage(RUSAGE_SELF, &before);
    for (const std::string& bad : {claims, cut}) {
        std::string why;
        EXPECT_FALSE(engine::Image::decode_png(bad, 2048, 2048, &why));
        EXPECT_EQ(why, "the PNG picture is damaged");
    }
    rusage after{};
    ::getrusage(RUSAGE_SELF, &after);
    EXPECT_LT(after.ru_maxrss - before.ru_maxrss, 256 * 1024) << "KiB more at the peak";
}

TEST(Http, OnlyHttpsIsFetched) {
    for (const char* url : {"http://127.0.0.1:1/", "file:///etc/hostname", "ftp://x/"}) {
        const engine::HttpResult r = engine::Http::fetch({.url = url}, "");
        EXPECT_TRUE(r.network_error) << url;
        EXPECT_FALSE(r.ok());
        EXPECT_TRUE(r.body.empty());
    }
}

TEST(Analytics, EventsAreJsonLinesInAFileOnlyThisUserReads) {
    Scratch s;
    engine::Engine eng(nullptr, std::make_unique<engine::ManualClock>(
                                    *engine::parse_iso_ticks("2024-01-02T03:04:05")));
    auto& analytics = engine::Analytics::of(eng);
    const std::string file = (s.dir / "analytics.jsonl").string();
    analytics.set_file(file);
    analytics.event("Ad_Jisya", {{"Ad_Hyouji", 1}});
    analytics.event("Odd \"name\"\n", {{"a", -2}, {"b", 3}});

    std::ifstream in(file);
    std::string first, second;
    std::getline(in, first);
    std::getline(in, second);
    EXPECT_EQ(first, R"({"event":"Ad_Jisya","at":"2024-01-02T03:04:05","params":{"Ad_Hyouji":1}})");
    EXPECT_EQ(
        second,
        R"({"event":"Odd \"name\"\u000a","at":"2024-01-02T03:04:05","params":{"a":-2,"b":3}})");
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(analytics.take_lines().size(), 2u);
    EXPECT_TRUE(analytics.take_lines().empty());
}

TEST(PrivateFiles, PicturesGoIntoAPrivateFolderUnderNewNames) {
    Scratch s;
    const std::string folder = (s.dir / "shares").string();
    ASSERT_TRUE(engine::private_folder(folder));
    struct stat st {};
    ASSERT_EQ(::stat(folder.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);

    const std::string a = engine::unguessable_name("whisk-", ".png");
    const std::string b = engine::unguessable_name("whisk-", ".png");
    EXPECT_NE(a, b);
    EXPECT_EQ(a.size(), 6u + 16u + 4u);

    engine::Image img(8, 8);
    img.fill(0, 0, 8, 8, 1, 2, 3, 255);
    const std::string path = folder + "/" + a;
    ASSERT_TRUE(img.save_png_new(path));
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_TRUE(engine::Image::load_png(path));
    // Never written over, and never through a link someone left there.
    EXPECT_FALSE(img.save_png_new(path));
    const std::string link = folder + "/" + b;
    fs::create_symlink(s.dir / "elsewhere.png", link);
    EXPECT_FALSE(img.save_png_new(link));
    EXPECT_FALSE(fs::exists(s.dir / "elsewhere.png"));

    // A folder path that is a link or a file is not taken as the private folder.
    fs::create_directory(s.dir / "real");
    fs::create_directory_symlink(s.dir / "real", s.dir / "linked");
    EXPECT_FALSE(engine::private_folder((s.dir / "linked").string()));
    std::ofstream(s.dir / "plain") << "x";
    EXPECT_FALSE(engine::private_folder((s.dir / "plain").string()));
}

}  // namespace
