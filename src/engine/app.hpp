#pragma once
// The application: a window with the game in portrait phone proportions (720 x 1280 logical
// pixels, scaled to the window), or the same game loop headless for tests and the script runner.
// Every frame reads input, steps the engine and settles the frame (engine/gfx/render.hpp); the
// window then lists the frame's drawing and rasterises it on the GPU, headless runs list and
// rasterise only when a capture asks for it.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/engine.hpp"
#include "engine/gfx/camera.hpp"
#include "engine/gfx/image.hpp"
#include "engine/gfx/render.hpp"
#include "engine/runner.hpp"

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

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

    // Exit code of a run that finds its save in use by another run of the game: the window says
    // so in a message box, a headless run on standard error, and neither touches the save.
    static constexpr int kSaveInUse = 3;
    // The window's loop until the player quits; returns the exit code.
    int run_window();
    // Runs a script ("-" for standard input), headless or driving the window's frames; returns
    // the exit code.
    int run_script(const std::string& path);
    // One frame of the given length: input, wall clock, update, drawing.
    void frame(float seconds = kFrameSeconds);
    // The screen as the last frame left it, as a 720 x 1280 picture rasterised by the software
    // renderer (in the window as well, so captures match headless ones).
    Image capture();
    bool save_screenshot(const std::string& png_path);
    // Moves the headless wall clock without running frames; false when the move would leave the
    // years 1 to 9999 (the clock stays), or when the clock is the system's.
    bool move_clock(double seconds);

    // For benchmarks, once time_frames() was called: the first frame (which in a window also
    // sets the GPU up) and the longest of the others, each with how long it took (input, step,
    // drawing and presenting), its number and the scene it ended in.
    struct FrameTime {
        double seconds = 0;
        uint64_t frame = 0;
        std::string scene;
    };
    void time_frames() { timing_ = true; }
    const FrameTime& first_frame() const { return first_; }
    const FrameTime& longest_frame() const { return longest_; }
    // Delivers the quit notification (once) and ends the run.
    void quit();
    // The picture the window shows as its icon, from when it opens (or at once when it is open).
    void set_icon(Image icon);

  private:
    void handle_events();
    // Follows the device's keep-awake setting (the game sets it when its state loads).
    void keep_screen_awake(bool on);
    bool open_window();
    void show_icon();
    Vec2 finger_point(float x, float y) const;

    // True (and said) when the save is in use by another run.
    bool save_in_use();

    AppOptions options_;
    std::unique_ptr<Engine> engine_;
    SqliteStore* save_ = nullptr;
    ManualClock* manual_clock_ = nullptr;
    ScriptCommands commands_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<Renderer> window_renderer_;
    std::unique_ptr<Renderer> capture_renderer_;
    FramePainter painter_;
    Image icon_;
    DrawList drawing_;
    int64_t finger_ = -1;  // the finger that drives the pointer
    bool text_input_ = false;
    bool sdl_ = false;
    bool quit_notified_ = false;
    uint32_t frame_noise_ = 0;  // a headless run's frame lengths as measured (App::frame)
    bool screen_kept_awake_ = false;
    bool timing_ = false;
    FrameTime first_, longest_;
};

}  // namespace engine
