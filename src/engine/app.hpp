#pragma once
// The application: a window with the game in portrait phone proportions (720 x 1280 logical
// pixels, scaled to the window), or the same game loop headless for tests and the script runner.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/engine.hpp"
#include "engine/runner.hpp"

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

constexpr int kScreenWidth = 720;
constexpr int kScreenHeight = 1280;
constexpr float kFrameSeconds = 1.f / 60.f;

struct AppOptions {
    bool headless = false;
    std::string save_path;  // empty: the per-user data folder
    std::string language;   // empty: the system's
    Platform platform = Platform::Desktop;
    std::optional<int64_t> clock;  // start of the headless wall clock; empty: the real local time
    std::optional<uint32_t> seed;
    std::string first_scene;
    std::string title = "Whisker & Whisk";
};

class App {
public:
    explicit App(AppOptions options);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    Engine& engine() { return *engine_; }
    const AppOptions& options() const { return options_; }
    ScriptCommands& commands() { return commands_; }
    // The per-user data folder, ending in '/'.
    static std::string data_folder();

    // The window's loop until the player quits; returns the exit code.
    int run_window();
    // Runs a script headless ("-" for standard input); returns the exit code.
    int run_script(const std::string& path);
    // One frame of the given length: input, wall clock, update, drawing.
    void frame(float seconds = kFrameSeconds);
    // Moves the headless wall clock without running frames.
    void move_clock(double seconds);
    void quit();

    // Drawing is added by the drawing layer; without it a frame draws a plain background.
    void set_drawer(std::function<void(SDL_Renderer*)> drawer) { drawer_ = std::move(drawer); }

private:
    void handle_events();
    bool open_window();

    AppOptions options_;
    std::unique_ptr<Engine> engine_;
    ManualClock* manual_clock_ = nullptr;
    ScriptCommands commands_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::function<void(SDL_Renderer*)> drawer_;
    bool sdl_ = false;
};

}  // namespace engine
