#pragma once
// The game's usage events (a banner shown, a banner tapped), kept on the device: each event is
// one JSON line appended to a local file, and nothing is sent anywhere. An event holds its name,
// the local time and whole-number parameters, never anything about the player.
//
//   engine::Analytics::of(engine()).event("Ad_Jisya", {{"Ad_Hyouji", 1}});
//   -> {"event":"Ad_Jisya","at":"2024-01-02T03:04:05","params":{"Ad_Hyouji":1}}
#include <deque>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/engine.hpp"

namespace engine {

class Analytics : public System {
  public:
    using Params = std::vector<std::pair<std::string, int>>;

    static Analytics& of(Engine& engine);
    explicit Analytics(Engine& engine) : engine_(engine) {}
    void step(Engine& /*engine*/) override {}

    // The file the events are appended to (made readable by this user only); "" keeps them in
    // memory only, as tests do.
    void set_file(std::string path) { file_ = std::move(path); }
    void event(std::string_view name, const Params& params);
    // The lines of the events since the last call (the most recent 100), for the script runner.
    std::vector<std::string> take_lines();

    static std::string json_line(std::string_view name, int64_t ticks, const Params& params);

  private:
    Engine& engine_;
    std::string file_;
    std::deque<std::string> recent_;
};

}  // namespace engine
