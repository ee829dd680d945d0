#include "engine/app.hpp"

#include <SDL.h>

#include <fstream>
#include <iostream>

#include "engine/log.hpp"

namespace engine {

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
        auto manual = std::make_unique<ManualClock>(options_.clock.value_or(SystemClock().now_ticks()));
        manual_clock_ = manual.get();
        clock = std::move(manual);
    } else {
        clock = std::make_unique<SystemClock>();
    }
    engine_ = std::make_unique<Engine>(std::make_unique<SqliteStore>(save), std::move(clock));
    if (options_.seed) engine_->random().seed(*options_.seed);
    Device& device = engine_->device();
    device.set_language(options_.language.empty() ? Device::system_language() : options_.language);
    device.set_platform(options_.platform);
}

App::~App() {
    engine_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (sdl_) SDL_Quit();
}

bool App::open_window() {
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
    if (SDL_GetDesktopDisplayMode(0, &mode) == 0 && mode.h > 0) h = mode.h * 85 / 100;
    int w = h * kScreenWidth / kScreenHeight;
    window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED,
                               SDL_WINDOWPOS_CENTERED, w, h,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        log("cannot open a window: ", SDL_GetError());
        return false;
    }
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        log("cannot draw in the window: ", SDL_GetError());
        return false;
    }
    SDL_RenderSetLogicalSize(renderer_, kScreenWidth, kScreenHeight);
    return true;
}

void App::handle_events() {
    SDL_Event e;
    Engine& eng = *engine_;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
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
                    if (e.type == SDL_KEYDOWN) eng.input().press(Key::Back);
                    else eng.input().release(Key::Back);
                }
                break;
            default:
                break;
        }
    }
}

void App::frame(float seconds) {
    engine_->input().begin_frame();
    if (window_) handle_events();
    if (manual_clock_) manual_clock_->advance(seconds);
    engine_->step(seconds);
    if (renderer_) {
        SDL_SetRenderDrawColor(renderer_, 0xf6, 0xec, 0xdc, 0xff);
        SDL_RenderClear(renderer_);
        if (drawer_) drawer_(renderer_);
        SDL_RenderPresent(renderer_);
    }
}

void App::move_clock(double seconds) {
    if (manual_clock_) manual_clock_->advance(seconds);
}

void App::quit() {
    engine_->notify_quit();
    engine_->device().quit();
}

int App::run_window() {
    if (!open_window()) return 1;
    if (!options_.first_scene.empty()) engine_->load_scene_now(options_.first_scene);
    uint64_t freq = SDL_GetPerformanceFrequency();
    uint64_t last = SDL_GetPerformanceCounter();
    bool quitting = false;
    while (!quitting) {
        uint64_t now = SDL_GetPerformanceCounter();
        float dt = static_cast<float>(now - last) / static_cast<float>(freq);
        last = now;
        // A long stall (a dragged window, a debugger) counts as one slow frame, not a jump.
        frame(std::min(dt, 0.1f));
        if (engine_->device().quit_requested()) {
            engine_->notify_quit();
            quitting = true;
        }
        uint64_t spent = SDL_GetPerformanceCounter() - now;
        double left = kFrameSeconds - static_cast<double>(spent) / static_cast<double>(freq);
        if (left > 0.002) SDL_Delay(static_cast<uint32_t>(left * 1000));
    }
    return 0;
}

int App::run_script(const std::string& path) {
    if (!options_.first_scene.empty()) engine_->load_scene_now(options_.first_scene);
    ScriptRunner runner(*this, std::cout, std::cerr);
    if (path == "-") return runner.run(std::cin, "stdin");
    std::ifstream in(path);
    if (!in) {
        std::cerr << "whisk: cannot read script " << path << "\n";
        return 2;
    }
    return runner.run(in, path);
}

}  // namespace engine
