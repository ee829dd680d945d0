/*
 * Drives the game from a text script: run reads a line, split_words cuts it into words, and
 * execute acts on the first one. Built-in names are compared before the ScriptCommands table is
 * asked, so a registered command cannot replace a built-in. The game advances where commands run
 * frames; queries such as `store` and `text` run none and read the state as it stands. Pointer
 * commands go through pressable_point first, so a script cannot press what a finger could not
 * reach. Failures travel as ScriptError, which `try` turns into an output line and run into exit
 * code 2.
 */
#include "engine/runner.hpp"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <iostream>
#include <limits>
#include <sstream>

#include "engine/analytics.hpp"
#include "engine/app.hpp"
#include "engine/gfx/camera.hpp"
#include "engine/http.hpp"
#include "engine/log.hpp"
#include "engine/pointer_hit.hpp"
#include "engine/ui/events.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/text.hpp"

namespace engine {
namespace {

// Frames a drag takes between its press and its release.
constexpr int kDragFrames = 10;

// The path is tried when the plain name finds nothing. An object that is found but inactive in the
// hierarchy gets the same error as a missing one, so callers can use the reference without a
// check.
GameObject& active_target(Engine& eng, const std::string& name) {
    GameObject* target = eng.find(name);
    if (!target) target = eng.find_path(name);
    if (!target || !target->active_in_hierarchy()) throw ScriptError("no active object " + name);
    return *target;
}

// The edges count as on screen, the same bounds `drag` applies to a typed point.
bool on_screen(Vec2 p) {
    return p.x >= 0 && p.y >= 0 && p.x <= kScreenWidth && p.y <= kScreenHeight;
}

bool is_or_inside(const GameObject* o, const GameObject& target) {
    return o && (o == &target || o->is_descendant_of(target));
}

// Where a finger would touch the object: the centre of its UI rectangle, or of its hit area
// through the main camera.
Vec2 touch_point(Engine& eng, GameObject& target, const std::string& name) {
    // A RectTransform wins over a HitArea when an object has both. Corners 0 and 2 lie on one
    // diagonal, so their midpoint is the centre even of a rotated rectangle; it is used as a
    // screen point with no camera in between.
    if (auto* rt = target.get<ui::RectTransform>()) {
        Vec2 c[4];
        rt->world_corners(c);
        return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
    }
    if (auto* area = target.get<HitArea>()) {
        Camera* camera = Camera::main(eng);
        if (!camera) throw ScriptError("no camera shows " + name);
        return camera->world_to_screen(area->transform().to_world(area->offset));
    }
    throw ScriptError(name + " takes no pointer hits");
}

// The point to press on the target, after checking a finger could: on screen, not hidden and
// not covered by something drawn over it.
Vec2 pressable_point(Engine& eng, GameObject& target, const std::string& name) {
    // touch_point throws unless the target has a RectTransform, or a HitArea and a main camera.
    // The code below relies on that when it uses area and camera without a null check.
    Vec2 p = touch_point(eng, target, name);
    if (!on_screen(p)) throw ScriptError(name + " is off the screen");
    std::vector<ui::Graphic*> hits = ui::EventSystem::of(eng).raycast_all(p);
    ui::Graphic* hit = hits.empty() ? nullptr : hits.front();
    if (target.get<ui::RectTransform>()) {
        // A hit on a child counts as a hit on the target, so a button can be pressed through the
        // label drawn on it.
        if (hit && is_or_inside(&hit->object(), target)) return p;
        // The target did not come first. If it appears further down the list, something lies over
        // it; if it is not in the list at all, it takes no hits. With an empty list the loop does
        // not run, so hit is not null where it is used here.
        for (ui::Graphic* g : hits) {
            if (is_or_inside(&g->object(), target)) {
                throw ScriptError(name + " is covered by " + hit->object().name());
            }
        }
        throw ScriptError(name + " takes no pointer hits");
    }
    // For a target in the world, any UI hit at the point counts as cover, whichever object it
    // belongs to.
    if (hit) throw ScriptError(name + " is covered by " + hit->object().name());
    auto* area = target.get<HitArea>();
    if (!area->active_and_enabled()) throw ScriptError(name + " has its hit area switched off");
    Camera* camera = Camera::main(eng);
    HitArea* top = HitArea::at(eng, camera->screen_to_world(p));
    if (top && !is_or_inside(&top->object(), target)) {
        throw ScriptError(name + " is covered by " + top->object().name());
    }
    return p;
}

// The object's own Text comes before one found among its children; null when neither exists.
ui::Text* shown_text(GameObject& target) {
    if (auto* t = target.get<ui::Text>()) return t;
    return target.get_in_children<ui::Text>();
}

}  // namespace

void ScriptContext::print(const std::string& line) {
    out << line << "\n";
}

// The reference points into args, so it lasts as long as the context and its words do.
const std::string& ScriptContext::arg(size_t i, const char* what) const {
    if (i >= args.size()) throw ScriptError(std::string("missing ") + what);
    return args[i];
}

int ScriptContext::int_arg(size_t i, const char* what) const {
    int v = 0;
    // arg has already thrown if the index is too high, so args[i] in the message is within bounds.
    if (!parse_int(arg(i, what), v))
        throw ScriptError(std::string("not a whole number: ") + args[i]);
    return v;
}

double ScriptContext::number_arg(size_t i, const char* what) const {
    double v = 0;
    if (!parse_number(arg(i, what), v)) throw ScriptError(std::string("not a number: ") + args[i]);
    return v;
}

// Parses into a long long so that a number too big for an int is told apart from text that is no
// number: `frames 6000000` answers "frames takes 0 to 5184000: 6000000", not "not a whole number".
// A value too big even for long long still has its digits read to the end, and falls through to
// the range message as well.
int ScriptContext::int_arg(size_t i, const char* what, int min, int max) const {
    const std::string& text = arg(i, what);
    long long v = 0;
    const char* end = text.data() + text.size();
    auto res = std::from_chars(text.data() + (text.starts_with('+') ? 1 : 0), end, v);
    if (text.empty() || res.ptr != end ||
        (res.ec != std::errc() && res.ec != std::errc::result_out_of_range)) {
        throw ScriptError("not a whole number: " + text);
    }
    if (res.ec != std::errc() || v < min || v > max) {
        throw ScriptError(std::string(what) + " takes " + std::to_string(min) + " to " +
                          std::to_string(max) + ": " + text);
    }
    return static_cast<int>(v);
}

double ScriptContext::number_arg(size_t i, const char* what, double min, double max) const {
    // Infinities and NaN are refused by parse_number, so the comparisons below see finite values.
    const double v = number_arg(i, what);
    if (v < min || v > max) {
        throw ScriptError(std::string(what) + " takes " + Value::format_number(min) + " to " +
                          Value::format_number(max) + ": " + args[i]);
    }
    return v;
}

// Both bounds are inclusive: 2 and 3 accept two or three words after the command's name.
void ScriptContext::expect_args(size_t min, size_t max, const char* usage) const {
    if (args.size() < min || args.size() > max) throw ScriptError(std::string("usage: ") + usage);
}

// Adding a name a second time replaces the earlier command.
void ScriptCommands::add(std::string name, Command fn) {
    commands_.insert_or_assign(std::move(name), std::move(fn));
}

const ScriptCommands::Command* ScriptCommands::find(const std::string& name) const {
    auto it = commands_.find(name);
    return it == commands_.end() ? nullptr : &it->second;
}

// A quote opens a quoted word only at the word's start: `ab"c d"` gives `ab"c` and `d"`. After a
// closing quote the next character starts a new word even without a space, and `""` gives an empty
// word.
std::vector<std::string> split_words(const std::string& line) {
    std::vector<std::string> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
        // Trailing spaces end here, so they add no empty word.
        if (i >= line.size()) break;
        std::string word;
        if (line[i] == '"') {
            ++i;
            while (i < line.size() && line[i] != '"') {
                // The backslash is dropped and the next character taken as it is, so `\n` inside
                // quotes is the letter n, not a line break.
                if (line[i] == '\\' && i + 1 < line.size()) ++i;
                word += line[i++];
            }
            if (i >= line.size()) throw ScriptError("a quoted word is not closed");
            ++i;
        } else {
            while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) {
                word += line[i++];
            }
        }
        words.push_back(std::move(word));
    }
    return words;
}

// One leading plus is skipped because from_chars does not accept it. The end check refuses
// leftovers: "12a" fails, though out already holds 12, so callers must not read out after a false.
bool parse_int(const std::string& text, int& out) {
    const char* end = text.data() + text.size();
    const char* begin = text.data() + (text.starts_with('+') ? 1 : 0);
    auto res = std::from_chars(begin, end, out);
    return !text.empty() && res.ec == std::errc() && res.ptr == end;
}

// from_chars also reads "inf" and "nan"; the isfinite test refuses them, so a true result means a
// finite number.
bool parse_number(const std::string& text, double& out) {
    const char* end = text.data() + text.size();
    const char* begin = text.data() + (text.starts_with('+') ? 1 : 0);
    auto res = std::from_chars(begin, end, out);
    return !text.empty() && res.ec == std::errc() && res.ptr == end && std::isfinite(out);
}

// The app and both streams are held by reference and must outlive the runner.
ScriptRunner::ScriptRunner(App& app, std::ostream& out, std::ostream& err)
    : app_(app), out_(out), err_(err) {}

void ScriptRunner::execute(const std::vector<std::string>& words) {
    if (words.empty()) return;
    const std::string& name = words[0];
    std::vector<std::string> args(words.begin() + 1, words.end());
    Engine& eng = app_.engine();
    ScriptContext ctx{app_, eng, out_, args};

    if (name == "try") {
        if (args.empty()) throw ScriptError("usage: try COMMAND ...");
        // Each try is a call deeper: a line of a thousand would run out of stack. Counted before
        // the first runs, so no try of the line catches the refusal.
        if (try_depth_ == 0) {
            // Counts the leading `try` words: `try try tap A` has depth 2. The inner calls see
            // try_depth_ above 0 and skip this check.
            const auto depth = std::find_if(words.begin(), words.end(),
                                            [](const std::string& w) { return w != "try"; }) -
                               words.begin();
            if (depth > kMostTryDepth) {
                throw ScriptError("try goes at most " + std::to_string(kMostTryDepth) + " deep");
            }
        }
        ++try_depth_;
        // Only a ScriptError is turned into output; other exceptions pass on. Since the error
        // stops here, the script goes on with its next line.
        try {
            execute(args);
        } catch (const ScriptError& e) {
            out_ << "try failed: " << e.what() << "\n";
        }
        --try_depth_;
        return;
    }
    if (name == "frames") {
        ctx.expect_args(1, 1, "frames N");
        const int n = ctx.int_arg(0, "frames", 0, kMostFrames);
        // A quit requested during a frame ends the stretch early.
        for (int i = 0; i < n && !eng.device().quit_requested(); ++i) app_.frame();
    } else if (name == "wait") {
        ctx.expect_args(1, 1, "wait SECONDS");
        const double s = ctx.number_arg(0, "wait", 0, kMostWaitSeconds);
        // Rounds up to whole frames. The small subtraction keeps a division that lands a hair
        // above a whole number from costing an extra frame: at 60 frames a second, 6.0000000001
        // gives 6, while 0.01 s gives 0.6 and so 1.
        const auto n = static_cast<int>(std::ceil(s / kFrameSeconds - 1e-6));
        for (int i = 0; i < n && !eng.device().quit_requested(); ++i) app_.frame();
    } else if (name == "clock") {
        ctx.expect_args(1, 1, "clock +SECONDS");
        const std::string& a = ctx.arg(0, "seconds");
        double s = 0;
        // The sign is required, so a bare `clock 60` is refused. An empty word is refused too, as
        // its a[0] reads as the terminating zero.
        if ((a[0] != '+' && a[0] != '-') || !parse_number(a, s)) {
            throw ScriptError("usage: clock +SECONDS (or -SECONDS)");
        }
        if (!app_.move_clock(s)) throw ScriptError("the clock keeps within the years 1 to 9999");
    } else if (name == "pause") {
        ctx.expect_args(0, 0, "pause");
        eng.notify_pause(true);
    } else if (name == "resume") {
        ctx.expect_args(0, 0, "resume");
        eng.notify_pause(false);
    } else if (name == "quit") {
        ctx.expect_args(0, 0, "quit");
        app_.quit();
    } else if (name == "scene") {
        ctx.expect_args(0, 0, "scene");
        ctx.print("scene " + eng.scene_name());
    } else if (name == "store") {
        ctx.expect_args(1, 1, "store KEY");
        const std::string& key = args[0];
        const StoreValue* v = eng.store().find(key);
        // A missing key is an answer, not an error. Strings are printed in quotes, which tells the
        // text "5" from the number 5.
        ctx.print(v ? "store " + key + " = " + KeyValueStore::format(*v)
                    : "store " + key + " absent");
    } else if (name == "dump") {
        if (args.size() != 1 || args[0] != "store") throw ScriptError("usage: dump store");
        for (const auto& [k, v] : eng.store().entries())
            ctx.print(k + " = " + KeyValueStore::format(v));
    } else if (name == "log") {
        ctx.expect_args(0, 0, "log");
        for (const auto& line : take_log_lines()) ctx.print("log " + line);
    } else if (name == "events") {
        ctx.expect_args(0, 0, "events");
        for (const auto& line : Analytics::of(eng).take_lines()) ctx.print("event " + line);
    } else if (name == "downloads") {
        ctx.expect_args(0, 0, "downloads");
        // Real time passes, not game time: a frame runs only to hand the answers over, and an
        // answer may start the next request.
        Http& http = Http::of(eng);
        // The deadline is set once, so requests started by earlier answers share the same 30
        // seconds.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        for (;;) {
            const std::chrono::duration<double> left = until - std::chrono::steady_clock::now();
            if (!http.wait_idle(left.count()))
                throw ScriptError("downloads still running after 30 s");
            // Idle requests are not enough: answers may still wait in the main queue. The loop
            // ends when both are empty, as running a frame could start another request.
            if (eng.main_queue().waiting() == 0) break;
            app_.frame();
        }
    } else if (name == "call") {
        ctx.expect_args(2, 3, "call TARGET OPERATION [ARG]");
        GameObject* target = eng.find(args[0]);
        if (!target) target = eng.find_path(args[0]);
        if (!target || !target->active_in_hierarchy())
            throw ScriptError("no active object " + args[0]);
        Value v;
        int i = 0;
        double d = 0;
        if (args.size() == 3) {
            // The order decides the type: "3" becomes an int, "3.0" fails parse_int at the dot and
            // becomes a float, and other text stays a string. With two words v keeps its default
            // value.
            if (parse_int(args[2], i)) {
                v = i;
            } else if (parse_number(args[2], d)) {
                // Beyond the whole numbers no operation could take it as one.
                if (std::abs(d) > std::numeric_limits<int>::max()) {
                    throw ScriptError("call takes numbers within the whole numbers' range: " +
                                      args[2]);
                }
                v = static_cast<float>(d);
            } else {
                v = args[2];
            }
        }
        // The refusal is asked for before anything is sent, so its reason reaches the script and
        // the operation does not run.
        if (const std::string why = target->refusal(args[1], v); !why.empty()) {
            throw ScriptError(args[0] + ": " + why);
        }
        if (!target->send(args[1], v)) throw ScriptError(args[0] + " does not answer " + args[1]);
    } else if (name == "tap") {
        ctx.expect_args(1, 1, "tap TARGET");
        Input& input = eng.input();
        Vec2 p = pressable_point(eng, active_target(eng, args[0]), args[0]);
        // Press and release get a frame each, so the game runs once with the pointer down before
        // it goes up.
        input.pointer_down(p);
        app_.frame();
        input.pointer_up(p);
        app_.frame();
    } else if (name == "drag") {
        ctx.expect_args(2, 2, "drag TARGET TARGET|X,Y");
        Input& input = eng.input();
        Vec2 from = pressable_point(eng, active_target(eng, args[0]), args[0]);
        Vec2 to;
        size_t comma = args[1].find(',');
        double x = 0, y = 0;
        // Both halves must be numbers for a point; otherwise the whole word, comma included, is
        // looked up as an object.
        if (comma != std::string::npos && parse_number(args[1].substr(0, comma), x) &&
            parse_number(args[1].substr(comma + 1), y)) {
            // A finger cannot leave the screen (nor could 1e300 become a float).
            if (x < 0 || y < 0 || x > kScreenWidth || y > kScreenHeight) {
                throw ScriptError("the point " + args[1] + " is off the screen");
            }
            to = {float(x), float(y)};
        } else {
            // The destination is not checked for cover, unlike the start. Its position is read
            // once, before the press, so a target that moves during the drag is not followed.
            to = touch_point(eng, active_target(eng, args[1]), args[1]);
        }
        input.pointer_down(from);
        app_.frame();
        // Starts at 1 because the press already stands at from. At i = 10, t is 1, so the last
        // move reaches to before the release; the whole drag takes 12 frames.
        for (int i = 1; i <= kDragFrames; ++i) {
            float t = float(i) / kDragFrames;
            input.pointer_move({lerp(from.x, to.x, t), lerp(from.y, to.y, t)});
            app_.frame();
        }
        input.pointer_up(to);
        app_.frame();
    } else if (name == "key") {
        if (args.size() != 1 || args[0] != "back") throw ScriptError("usage: key back");
        eng.input().press(Key::Back);
        app_.frame();
        // No frame follows the release; it is left to whichever command runs the next one.
        eng.input().release(Key::Back);
    } else if (name == "type") {
        ctx.expect_args(1, 1, "type TEXT");
        eng.input().type_text(args[0]);
        app_.frame();
    } else if (name == "text") {
        ctx.expect_args(1, 1, "text TARGET");
        GameObject& target = active_target(eng, args[0]);
        std::string shown;
        // An input field answers with its own text before any Text on the object or its children
        // is considered.
        if (auto* field = target.get<ui::InputField>()) {
            shown = field->text();
        } else if (ui::Text* t = shown_text(target)) {
            shown = t->shown_text();
        } else {
            throw ScriptError(args[0] + " shows no text");
        }
        // format adds quotes and writes a line break as \n, so the answer stays on one line.
        ctx.print("text " + args[0] + " = " + KeyValueStore::format(shown));
    } else if (name == "shot") {
        ctx.expect_args(1, 1, "shot FILE.png");
        if (!app_.save_screenshot(args[0])) throw ScriptError("cannot write " + args[0]);
    } else if (const auto* cmd = app_.commands().find(name)) {
        (*cmd)(ctx);
    } else {
        throw ScriptError("unknown command: " + name);
    }
}

// Stops at the first failing line with 2. quit_ stays set after a quit, so a later run on the same
// runner would execute nothing.
int ScriptRunner::run(std::istream& script, const std::string& name) {
    std::string line;
    int number = 0;
    // The log so far belongs to start-up; `log` shows what the script's own steps wrote.
    take_log_lines();
    while (!quit_ && std::getline(script, line)) {
        // Blank lines and comments count too, so the number in an error matches the script's own
        // line.
        ++number;
        // Scripts with Windows line ends leave a carriage return after getline, which would
        // otherwise make a blank line look like a command.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#') continue;
        try {
            execute(split_words(line));
        } catch (const ScriptError& e) {
            // Answers given so far are flushed before the error is written.
            out_.flush();
            err_ << name << ":" << number << ": " << e.what() << "\n";
            return 2;
        }
        // Each answer leaves at once, so a program driving the run through pipes can read it
        // before it writes the next command.
        out_.flush();
        // The game quit by itself (the back key): the app tells it, as the window would.
        if (app_.engine().device().quit_requested()) {
            app_.quit();
            quit_ = true;
        }
    }
    out_.flush();
    // A script that could not be read to its end did not run: that is no success.
    if (script.bad()) {
        // The line that could not be read was not counted, hence the plus one.
        err_ << name << ":" << number + 1 << ": cannot read the script\n";
        return 2;
    }
    return 0;
}

}  // namespace engine
