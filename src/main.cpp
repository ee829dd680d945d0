// whisk: the game. With --headless and --script it runs a script against the game without a
// window (the README lists the commands); --script alone drives the game's window by a script,
// for measuring what a window costs.
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "demo/demo.hpp"
#include "demo/list_demo.hpp"
#include "engine/app.hpp"
#include "engine/clock.hpp"
#include "engine/runner.hpp"
#include "game/catalogue/TextCommands.hpp"
#include "game/game.hpp"
#include "game/ui/SpriteSheets.hpp"

namespace {

int usage(const char* why) {
    std::fprintf(stderr,
                 "whisk: %s\n"
                 "usage: whisk --texts ja|en|zh-Hans|zh-Hant|ko\n"
                 "       whisk --gallery DIR\n"
                 "       whisk [--demo [SCENE]] [--save PATH] [--settings FILE] [--lang LOCALE]\n"
                 "             [--platform android|ios|desktop] [--script FILE|-]\n"
                 "       whisk --headless [--save PATH] [--settings FILE] [--lang LOCALE]\n"
                 "             [--platform NAME] [--clock YYYY-MM-DDTHH:MM:SS] [--seed N]\n"
                 "             [--demo [SCENE]] --script FILE|-\n",
                 why);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
#ifdef __GLIBC__
    // Pictures are large and come and go with the scenes: each is given back to the system
    // when freed. (Left to itself, the allocator raises this threshold after the first large
    // free and then keeps what later pictures leave.)
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
    engine::AppOptions options;
    std::string script;
    std::string settings;
    std::string demo_scene;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        if (a == "--headless") {
            options.headless = true;
        } else if (a == "--demo") {
            // An optional scene name follows: "Demo" (the showcase), "Demo2" or "DemoList".
            demo_scene = i + 1 < argc && argv[i + 1][0] != '-' ? argv[++i] : "Demo";
        } else if (a == "--save") {
            // An empty path would mean the player's own save.
            const char* v = value();
            if (!v || !*v) return usage("--save needs a path");
            options.save_path = v;
        } else if (a == "--lang") {
            const char* v = value();
            if (!v) return usage("--lang needs a locale such as ja-JP");
            options.language = v;
        } else if (a == "--platform") {
            const char* v = value();
            if (!v || !engine::parse_platform(v, options.platform)) {
                return usage("--platform takes android, ios or desktop");
            }
        } else if (a == "--clock") {
            const char* v = value();
            auto ticks = v ? engine::parse_iso_ticks(v) : std::nullopt;
            if (!ticks) return usage("--clock takes a local time such as 2026-12-22T09:30:00");
            options.clock = *ticks;
        } else if (a == "--seed") {
            const char* v = value();
            int seed = 0;
            if (!v || !engine::parse_int(v, seed)) return usage("--seed takes a whole number");
            options.seed = static_cast<uint32_t>(seed);
        } else if (a == "--texts") {
            const char* v = value();
            if (!v || !whisk::print_texts(v, std::cout)) {
                return usage("--texts takes a language: ja, en, zh-Hans, zh-Hant or ko");
            }
            return 0;
        } else if (a == "--settings") {
            const char* v = value();
            if (!v || !*v) return usage("--settings needs a file");
            settings = v;
        } else if (a == "--gallery") {
            const char* v = value();
            if (!v) return usage("--gallery needs a folder to write the pictures to");
            return whisk::write_gallery(v) ? 0 : 1;
        } else if (a == "--script") {
            const char* v = value();
            if (!v || !*v) return usage("--script needs a file, or - for standard input");
            script = v;
        } else {
            return usage(("unknown argument " + a).c_str());
        }
    }
    if (options.headless && script.empty()) return usage("--headless needs --script");

    options.first_scene = demo_scene.empty() ? whisk::first_scene() : demo_scene;
    engine::App app(options);
    demo::install(app);
    demo::install_list_demo(app);
    whisk::install(app, settings);
    whisk::install_text_commands(app);
    if (!app.engine().has_scene(options.first_scene)) {
        return usage(("there is no scene " + options.first_scene).c_str());
    }
    return script.empty() ? app.run_window() : app.run_script(script);
}
