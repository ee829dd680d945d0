#pragma once
// What the game asks of the device: its language, its platform, quitting, keeping the screen
// awake and opening a web page. The app fills it from the system or from its flags.
#include <string>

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
    // Opens a web page in the browser; headless runs only remember it.
    virtual void open_url(const std::string& url) { last_url_ = url; }
    const std::string& last_url() const { return last_url_; }

    // The system's first preferred locale, from SDL or the environment.
    static std::string system_language();

  private:
    std::string language_ = "en-US";
    Platform platform_ = Platform::Desktop;
    bool quit_requested_ = false;
    bool keep_awake_ = false;
    std::string last_url_;
};

}  // namespace engine
