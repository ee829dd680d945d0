#pragma once
// The game's scenes on an engine of their own: a store in memory, a wall clock that moves only
// when told, the silent sound device and the game's clips.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio.hpp"
#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/store.hpp"
#include "game/shell/Scenes.hpp"
#include "game/state/DateManager.hpp"
#include "game/state/Sounds.hpp"

namespace shell_test {

inline const engine::ClipBank& game_clips() {
    static const engine::ClipBank bank = [] {
        engine::ClipBank b;
        whisk::Sounds::Syoki_Set(b);
        return b;
    }();
    return bank;
}

// The store of a player who has played before: past the first run and the opening story.
inline std::unique_ptr<engine::MemoryStore> returning_player() {
    auto store = std::make_unique<engine::MemoryStore>();
    store->set_int("flg", 1);
    store->set_int("story0", 1);
    store->flush();
    return store;
}

class Game {
  public:
    // A fresh install, or a restart holding what an earlier run flushed.
    explicit Game(
        std::unique_ptr<engine::MemoryStore> store = std::make_unique<engine::MemoryStore>())
        : store_(store.get()), eng_(std::move(store), std::make_unique<engine::ManualClock>(0)) {
        whisk::DateManager::Start_Values();
        whisk::register_scenes(eng_, audio_, game_clips());
        engine::take_log_lines();
    }

    engine::Engine& eng() { return eng_; }
    engine::MemoryStore& store() { return *store_; }
    engine::Audio& audio() { return audio_; }

    // Frames of 1/60 s; the sound device keeps time with them, as the game's does.
    void frames(int n) {
        for (int i = 0; i < n; ++i) step();
    }
    void step() {
        eng_.step(1.f / 60);
        audio_.update(1.0 / 60);
    }
    void seconds(float s) { frames(static_cast<int>(s * 60 + 0.5f)); }
    // Runs frames until the condition holds, at most the given seconds; false if it never did.
    template <typename Fn>
    bool until(Fn&& done, float most = 10) {
        for (int i = 0; i < static_cast<int>(most * 60); ++i) {
            if (done()) return true;
            step();
        }
        return done();
    }
    const std::string& scene() const { return eng_.scene_name(); }
    // Sounds played since the last call, as "play BGM4 loop", "stop BGM4".
    std::vector<std::string> sounds() {
        std::vector<std::string> out;
        for (const auto& e : audio_.take_events()) out.push_back(engine::to_string(e));
        return out;
    }
    // The run from its start: the logo makes the advert service, then the title is pressed.
    void start_from_logo() {
        eng_.load_scene_now(whisk::kLogoScene);
        until([this] { return scene() == "Title"; }, 3);
        eng_.find("TitleManager")->send("BtnStart");
        until([] { return whisk::DateManager::LoadCheck; });
        frames(2);
    }
    // The title, pressed once; returns when the state is ready and the title has moved on.
    void start_from_title() {
        eng_.load_scene_now("Title");
        frames(1);
        eng_.find("TitleManager")->send("BtnStart");
        until([] { return whisk::DateManager::LoadCheck; });
        frames(2);
    }

  private:
    engine::MemoryStore* store_;
    engine::Engine eng_;
    engine::Audio audio_ = engine::Audio::silent();
};

}  // namespace shell_test
