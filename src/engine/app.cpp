/*
 * Runs the game: builds the engine around a save store and a clock, then drives it frame by frame
 * until a quit is asked for. run_window paces the frames by the real time that passed, while
 * run_script hands control to a script runner, with or without a window. Within a frame, window
 * input comes first, then the engine's step, then the captures asked for and the drawing in the
 * window. The engine owns the store and the clock; the plain pointers kept here are valid only
 * while it lives.
 */
#include "engine/app.hpp"

#include <SDL.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "engine/analytics.hpp"
#include "engine/log.hpp"
#include "engine/ui/events.hpp"

namespace engine {

// SDL creates the folder if need be and ends the path with a separator, so callers append a file
// name directly; the "./" fallback keeps to that. The string is SDL's and has to be freed with
// SDL_free.
std::string App::data_folder() {
    char* p = SDL_GetPrefPath("WhiskerAndWhisk", "whisk");
    if (!p) return "./";
    std::string out(p);
    SDL_free(p);
    return out;
}

App::App(AppOptions options) : options_(std::move(options)) {
    std::string save = options_.save_path.empty() ? data_folder() + "save.db" : options_.save_path;
    std::unique_ptr<WallClock> clock;
    if (options_.headless) {
        auto manual =
            std::make_unique<ManualClock>(options_.clock.value_or(SystemClock().now_ticks()));
        // Both this pointer and save_ are taken before the objects move into the engine. A null
        // manual_clock_ also marks a run on real time: frame() and move_clock() test it.
        manual_clock_ = manual.get();
        clock = std::move(manual);
    } else {
        clock = std::make_unique<SystemClock>();
    }
    auto store = std::make_unique<SqliteStore>(save);
    save_ = store.get();
    engine_ = std::make_unique<Engine>(std::move(store), std::move(clock));
    if (options_.seed) engine_->random().seed(*options_.seed);
    // Without a seed the noise starts from 0, so frame lengths still vary in the same way in every
    // headless run.
    frame_noise_ = options_.seed.value_or(0);
    Device& device = engine_->device();
    device.set_language(options_.language.empty() ? Device::system_language() : options_.language);
    device.set_platform(options_.platform);
    ui::EventSystem::of(*engine_);
    Analytics::of(*engine_).set_file(data_folder() + "analytics.jsonl");
}

App::~App() {
    // The order matters: the window renderer was built on the SDL renderer and has to go before
    // it, and the SDL renderer goes before its window. SDL_Quit comes last, and only if SDL_Init
    // succeeded.
    engine_.reset();
    drawing_.clear();
    window_renderer_.reset();
    capture_renderer_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (sdl_) SDL_Quit();
}

// On failure it logs, returns false and leaves what was already made to the destructor. The
// screensaver hint has to come before SDL_Init, since SDL reads it as the video system starts.
bool App::open_window() {
    // The screen may sleep until the game asks to keep it awake (SDL would keep it awake always).
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        log("cannot start the display: ", SDL_GetError());
        return false;
    }
    sdl_ = true;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    // A window as tall as most of the screen, in the game's proportions.
    int h = 960;
    SDL_DisplayMode mode;
    // A desktop 1080 high gives a window 918 high; 960 stands when the display's mode can't be
    // read.
    if (SDL_GetDesktopDisplayMode(0, &mode) == 0 && mode.h > 0) h = mode.h * 85 / 100;
    int w = h * kScreenWidth / kScreenHeight;
    window_ =
        SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w,
                         h, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        log("cannot open a window: ", SDL_GetError());
        return false;
    }
    renderer_ =
        SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // Without an accelerated renderer, SDL's software one is tried before giving up.
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        log("cannot draw in the window: ", SDL_GetError());
        return false;
    }
    // SDL scales the drawing to the window and also reports mouse positions in this logical size,
    // so handle_events only has to flip their y.
    SDL_RenderSetLogicalSize(renderer_, kScreenWidth, kScreenHeight);
    engine_->device().set_browser(true);
    window_renderer_ = std::make_unique<Renderer>(renderer_);
    show_icon();
    // Typing is off until a text field asks for it (on a phone, that shows the keyboard).
    SDL_StopTextInput();
    return true;
}

void App::set_icon(Image icon) {
    icon_ = std::move(icon);
    // An icon set before the window exists waits in icon_ until open_window shows it.
    if (window_) show_icon();
}

void App::show_icon() {
    if (icon_.empty()) return;
    // The surface borrows the pixels of icon_ rather than copying them, so icon_ must stay
    // unchanged until the surface is freed below. The pitch is four bytes a pixel.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(icon_.pixels.data(), icon_.width, icon_.height, 32,
                                           icon_.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        log("cannot make the window's icon: ", SDL_GetError());
        return;
    }
    SDL_SetWindowIcon(window_, surface);  // the window keeps its own copy
    SDL_FreeSurface(surface);
}

// A touch a quarter of the way down, y = 0.25, lands at three quarters of the screen's height.
Vec2 App::finger_point(float x, float y) const {
    // SDL gives fingers in shares of the renderer's logical size; screen points have y up.
    return {x * kScreenWidth, (1 - y) * kScreenHeight};
}

void App::handle_events() {
    SDL_Event e;
    Engine& eng = *engine_;
    Input& input = eng.input();
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                // This only records the wish; run_window sees it after the frame and calls quit(),
                // which tells the engine.
                eng.device().quit();
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                eng.notify_pause(true);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                eng.notify_pause(false);
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) eng.notify_pause(true);
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) eng.notify_pause(false);
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                if (e.key.keysym.scancode == SDL_SCANCODE_ESCAPE ||
                    e.key.keysym.scancode == SDL_SCANCODE_AC_BACK) {
                    if (e.type == SDL_KEYDOWN)
                        input.press(Key::Back);
                    else
                        input.release(Key::Back);
                }
                if (e.type == SDL_KEYDOWN) {
                    SDL_Scancode sc = e.key.keysym.scancode;
                    // SDL sends no text event for backspace or return, so they are passed on as
                    // characters here. SDL repeats the key-down event while a key is held, so a
                    // held backspace goes on deleting.
                    if (sc == SDL_SCANCODE_BACKSPACE) input.type_text("\b");
                    if (sc == SDL_SCANCODE_RETURN || sc == SDL_SCANCODE_KP_ENTER) {
                        input.type_text("\n");
                    }
                }
                break;
            case SDL_TEXTINPUT:
                input.type_text(e.text.text);
                break;
            // The mouse's left button and the first finger are the one pointer; SDL's mouse
            // events made from touches are left out, the finger events stand for them.
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
                    input.pointer_down({float(e.button.x), float(kScreenHeight - e.button.y)});
                }
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
                    input.pointer_up({float(e.button.x), float(kScreenHeight - e.button.y)});
                }
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which != SDL_TOUCH_MOUSEID) {
                    input.pointer_move({float(e.motion.x), float(kScreenHeight - e.motion.y)});
                }
                break;
            case SDL_FINGERDOWN:
                // finger_ is -1 while no finger is followed. Further fingers are ignored until the
                // followed one lifts, so the pointer can't jump between them.
                if (finger_ < 0) {
                    finger_ = e.tfinger.fingerId;
                    input.pointer_down(finger_point(e.tfinger.x, e.tfinger.y));
                }
                break;
            case SDL_FINGERMOTION:
                if (e.tfinger.fingerId == finger_) {
                    input.pointer_move(finger_point(e.tfinger.x, e.tfinger.y));
                }
                break;
            case SDL_FINGERUP:
                if (e.tfinger.fingerId == finger_) {
                    input.pointer_up(finger_point(e.tfinger.x, e.tfinger.y));
                    finger_ = -1;
                }
                break;
            default:
                break;
        }
    }
    // Checked once the queue is empty and acted on only when the wish changes; text_input_
    // remembers what SDL was last told.
    if (input.text_input_wanted() != text_input_) {
        text_input_ = input.text_input_wanted();
        if (text_input_)
            SDL_StartTextInput();
        else
            SDL_StopTextInput();
    }
}

// Input is read before the step so that the step sees it, and end_frame() follows once the step is
// done with it. The manual clock is advanced first too, so the step runs at the frame's new time.
void App::frame(float seconds) {
    const auto started =
        timing_ ? std::chrono::steady_clock::now() : std::chrono::steady_clock::time_point{};
    if (window_) handle_events();
    float measured = seconds;
    if (manual_clock_) {
        manual_clock_->advance(seconds);
        // A device's frames are never exactly alike, and the game draws some choices from their
        // lengths; a headless run's frames are given, so their measured lengths vary by a few
        // per cent around them, the same for the same seed.
        frame_noise_ = frame_noise_ * 1664525u + 1013904223u;
        // The top 24 bits of the 32-bit noise give a share from 0 to 1, hence a factor from 0.97
        // to about 1.03. With seed 0 the first noise is 1013904223, a share of 0.236 and a factor
        // of 0.984, so a 0.1 s frame measures about 0.0984 s.
        measured = seconds * (0.97f + 0.06f * float(frame_noise_ >> 8) / float(1u << 24));
    }
    engine_->step(seconds, measured);
    engine_->input().end_frame();
    // Headless, nothing is drawn until a capture asks, so the frame is only settled.
    painter_.settle(*engine_);
    // Taken after the step, so the picture shows this frame's result; one picture serves all the
    // requests waiting.
    if (auto captures = engine_->device().take_captures(); !captures.empty()) {
        const Image shot = capture();
        for (auto& done : captures) done(shot);
    }
    if (window_renderer_) {
        painter_.list(*engine_, drawing_);
        window_renderer_->render(drawing_);
        SDL_RenderPresent(renderer_);
    }
    if (window_) keep_screen_awake(engine_->device().keep_awake());
    if (timing_) {
        // With a window this includes SDL_RenderPresent, which may wait for the display's refresh.
        // The first frame is kept apart so that it can't stand as the longest.
        double took =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        FrameTime t{took, engine_->time().frame, engine_->scene_name()};
        if (t.frame == 1)
            first_ = std::move(t);
        else if (took > longest_.seconds)
            longest_ = std::move(t);
    }
}

void App::keep_screen_awake(bool on) {
    // SDL is called only on a change, though frame() asks every time.
    if (on == screen_kept_awake_) return;
    screen_kept_awake_ = on;
    if (on)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

// Draws the current state with a software renderer of its own, made on first use, so it works
// without a window and leaves the window's picture alone. If that renderer can't be made the image
// is empty, and save_screenshot returns false.
Image App::capture() {
    if (!capture_renderer_) capture_renderer_ = Renderer::software(kScreenWidth, kScreenHeight);
    if (!capture_renderer_) return {};
    DrawList list;
    painter_.list(*engine_, list);
    capture_renderer_->render(list);
    return capture_renderer_->read_pixels();
}

bool App::save_screenshot(const std::string& png_path) {
    Image shot = capture();
    return !shot.empty() && shot.save_png(png_path);
}

// False on real time, which can't be moved.
bool App::move_clock(double seconds) {
    return manual_clock_ && manual_clock_->advance(seconds);
}

void App::quit() {
    // However the quit came (the runner, the window, the game's own back key), it is told once.
    if (!quit_notified_) {
        // Set before the engine is told, so a quit() called from within that notice doesn't tell
        // it again.
        quit_notified_ = true;
        engine_->notify_quit();
    }
    engine_->device().quit();
}

// Both ways of running call this first, before a window opens or a scene loads, and stop with
// kSaveInUse if it returns true.
bool App::save_in_use() {
    if (!save_->in_use()) return false;
    const std::string message =
        options_.title + " is already running: its save " + save_->path() + " is in use.";
    // Without a display the message box cannot show; standard error still says it.
    if (options_.headless ||
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, options_.title.c_str(),
                                 message.c_str(), nullptr) != 0) {
        std::cerr << "whisk: " << message << "\n";
    }
    return true;
}

int App::run_window() {
    if (save_in_use()) return kSaveInUse;
    if (!open_window()) return 1;
    if (!options_.first_scene.empty()) engine_->load_scene_now(options_.first_scene);
    uint64_t freq = SDL_GetPerformanceFrequency();
    uint64_t last = SDL_GetPerformanceCounter();
    bool quitting = false;
    while (!quitting) {
        uint64_t now = SDL_GetPerformanceCounter();
        // Measured from the start of the previous frame, so it includes that frame's work and its
        // sleep.
        float dt = static_cast<float>(now - last) / static_cast<float>(freq);
        last = now;
        // A long stall (a dragged window, a debugger) counts as one slow frame, not a jump.
        frame(std::min(dt, 0.1f));
        if (engine_->device().quit_requested()) {
            // The frame in which the quit was asked for has already run to its end by now.
            quit();
            quitting = true;
        }
        uint64_t spent = SDL_GetPerformanceCounter() - now;
        double left = kFrameSeconds - static_cast<double>(spent) / static_cast<double>(freq);
        // Sleeps off the rest of the frame, which holds the pace when presenting doesn't wait for
        // the display. The time is cut to whole milliseconds, 7.9 ms to 7, and 2 ms or less is not
        // slept, since SDL_Delay can overrun.
        if (left > 0.002) SDL_Delay(static_cast<uint32_t>(left * 1000));
    }
    return 0;
}

// Returns 2 when the script can't be read, 1 when the window can't open, and otherwise what the
// runner returns. The first scene is loaded before the script's first line runs.
int App::run_script(const std::string& path) {
    if (save_in_use()) return kSaveInUse;
    if (!options_.headless && !open_window()) return 1;
    if (!options_.first_scene.empty()) engine_->load_scene_now(options_.first_scene);
    ScriptRunner runner(*this, std::cout, std::cerr);
    if (path == "-") return runner.run(std::cin, "stdin");
    std::error_code ec;
    // Checked separately because opening a folder as a stream can succeed on some systems. With
    // the error code a missing path doesn't throw; it counts as no folder, and the failed open
    // below reports it.
    if (std::filesystem::is_directory(path, ec)) {
        std::cerr << "whisk: the script " << path << " is a folder\n";
        return 2;
    }
    std::ifstream in(path);
    if (!in) {
        std::cerr << "whisk: cannot read script " << path << "\n";
        return 2;
    }
    return runner.run(in, path);
}

}  // namespace engine
