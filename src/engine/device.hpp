#pragma once
// What the game asks of the device: its language, its platform, quitting, keeping the screen
// awake and opening a web page. The app fills it from the system or from its flags.
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/gfx/image.hpp"

namespace engine {

enum class Platform { Desktop, Android, Ios };

const char* platform_name(Platform p);
bool parse_platform(const std::string& name, Platform& out);

class Device {
  public:
    virtual ~Device() = default;

    // The preferred locale as a tag such as "ja-JP", "zh-Hant-TW" or "en-US".
    const std::string& language() const { return language_; }
    void set_language(std::string tag) { language_ = std::move(tag); }
    Platform platform() const { return platform_; }
    void set_platform(Platform p) { platform_ = p; }

    void quit() { quit_requested_ = true; }
    bool quit_requested() const { return quit_requested_; }
    void set_keep_awake(bool on) { keep_awake_ = on; }
    bool keep_awake() const { return keep_awake_; }
    // Opens a web page in the system browser through the platform's call (never a shell), and
    // only a safe link (is_safe_link); false when it was refused. Every page opened is logged
    // as "open URL ..."; until the window's app turns the browser on (headless runs, tests),
    // that line is all that happens.
    bool open_url(const std::string& url);
    void set_browser(bool on) { browser_ = on; }
    const std::string& last_url() const { return last_url_; }

    // Asks for the picture of the frame being made: once the app has drawn it, `done` gets it
    // (720 x 1280), on the main thread. Nothing comes where nothing draws (a test's engine).
    using Capture = std::function<void(const Image&)>;
    void capture_screen(Capture done) { captures_.push_back(std::move(done)); }
    std::vector<Capture> take_captures() { return std::exchange(captures_, {}); }

    // The system's first preferred locale, from SDL or the environment.
    static std::string system_language();

  private:
    std::string language_ = "en-US";
    Platform platform_ = Platform::Desktop;
    bool quit_requested_ = false;
    bool keep_awake_ = false;
    bool browser_ = false;
    std::vector<Capture> captures_;
    std::string last_url_;
};

// An address the game may hand to the browser: https with a host, at most 2 KiB, written in
// plain ASCII without spaces or control characters (so javascript:, file: and http links, and
// anything that could be read as more than one address, are refused).
bool is_safe_link(std::string_view url);

}  // namespace engine
