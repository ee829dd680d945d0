#pragma once
// The script runner: runs a script line by line against the headless game and prints one line
// per query. Commands are registered by name, so the engine and the game each add their own.
// A failing command throws ScriptError; the run stops with exit code 2, unless `try` wrapped it.
#include <functional>
#include <iosfwd>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

class App;
class Engine;

class ScriptError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

struct ScriptContext {
    App& app;
    Engine& engine;
    std::ostream& out;
    std::vector<std::string> args;  // the words after the command's name

    void print(const std::string& line);
    // The argument at i, or a ScriptError naming what was expected.
    const std::string& arg(size_t i, const char* what) const;
    int int_arg(size_t i, const char* what) const;
    double number_arg(size_t i, const char* what) const;
    // The same within min..max; anything beyond is refused as "WHAT takes MIN to MAX".
    int int_arg(size_t i, const char* what, int min, int max) const;
    double number_arg(size_t i, const char* what, double min, double max) const;
    void expect_args(size_t min, size_t max, const char* usage) const;
};

class ScriptCommands {
  public:
    using Command = std::function<void(ScriptContext&)>;
    void add(std::string name, Command fn);
    const Command* find(const std::string& name) const;

  private:
    std::map<std::string, Command> commands_;
};

// Splits a line into words; "double quotes" keep spaces, with \" and \\ inside.
std::vector<std::string> split_words(const std::string& line);
// Numbers as the runner reads them, whole text only.
bool parse_int(const std::string& text, int& out);
bool parse_number(const std::string& text, double& out);

// What the runner takes at most: a day of frames (longer stretches are the clock's), and `try`
// inside `try` this deep.
constexpr int kMostFrames = 24 * 60 * 60 * 60;
constexpr double kMostWaitSeconds = 24 * 60 * 60;
constexpr int kMostTryDepth = 8;

class ScriptRunner {
  public:
    ScriptRunner(App& app, std::ostream& out, std::ostream& err);
    // Runs to the end or to `quit`; returns the process exit code (0, or 2 for a failure).
    int run(std::istream& script, const std::string& name);
    // Runs one line's words; throws ScriptError.
    void execute(const std::vector<std::string>& words);

  private:
    App& app_;
    std::ostream& out_;
    std::ostream& err_;
    bool quit_ = false;
    int try_depth_ = 0;
};

}  // namespace engine
