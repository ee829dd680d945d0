/*
 * Sends `get`, `set` and `store` lines through a script runner to a headless app, then compares
 * the printed text and the static fields behind them. A test passes one line to `run` for the
 * output, or to `fails` for the message of the script error it raises. `get` and `set` work on the
 * state in memory, while `store` reads the saved keys, which is how a test tells a changed field
 * from a saved one. The app, the output streams and the save path belong to the fixture and are
 * made anew for each test; the DateManager fields are static and outlive it.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>

#include "engine/app.hpp"
#include "engine/runner.hpp"
#include "game/game.hpp"
#include "game/state/DateCommands.hpp"
#include "game/state/DateManager.hpp"

namespace {

using whisk::DateManager;

class Commands : public testing::Test {
  protected:
    Commands() : app_(options()), runner_(app_, out_, err_) {
        whisk::install(app_, "/dev/null");
        // Set after install, so these are the values the tests start from. Later checks rely on
        // element 3 being 2 and on the arrays having eight elements.
        DateManager::Kigu_Level = {1, -1, -1, 2, -1, -1, -1, -1};
        DateManager::Kigu_Time = {"", "638712000000000000", "", "", "", "", "", ""};
    }
    ~Commands() override { std::filesystem::remove_all(dir_); }

    // The lines a command printed.
    std::string run(const std::string& line) {
        // Empties what earlier commands printed, so the result holds the output of this line
        // alone.
        out_.str("");
        runner_.execute(engine::split_words(line));
        return out_.str();
    }
    // Gives a plain text when the command goes through, so a comparison with an expected message
    // fails readably. Another kind of exception is not caught and fails the test.
    std::string fails(const std::string& line) {
        try {
            run(line);
        } catch (const engine::ScriptError& e) {
            return e.what();
        }
        return "no failure";
    }

  private:
    engine::AppOptions options() {
        // The process id keeps test programs running at the same time out of each other's saves.
        dir_ = std::filesystem::temp_directory_path() / ("whisk-cmd-" + std::to_string(::getpid()));
        engine::AppOptions o;
        o.headless = true;
        o.save_path = (dir_ / "save.db").string();
        return o;
    }
    // Must stay declared before app_: members are built in this order, and options() assigns dir_
    // while app_ is being initialised. The streams likewise come before runner_, which is given
    // them.
    std::filesystem::path dir_;
    engine::App app_;
    std::ostringstream out_, err_;
    engine::ScriptRunner runner_;

  protected:
    engine::Engine& eng() { return app_.engine(); }
};

// A manager with a field of each kind shown to scripts, and a static one of its subsystem.
class Shown : public engine::Component {
  public:
    static inline int Seats = 0;
    int _count = 3;
    float _speed = 0.5f;
    std::string _name = "Luna";
    std::vector<float> _times{1.5f, 2};
    std::vector<bool> _flags{false, true};
    Shown() {
        expose("_count", &Shown::_count);
        expose("_speed", &Shown::_speed);
        expose("_name", &Shown::_name);
        expose("_times", &Shown::_times);
        expose("_flags", &Shown::_flags);
    }
    // The copy has to answer for its own members, not those of the object it was made from; the
    // address check on `_count` below holds it to that.
    std::shared_ptr<engine::Component> clone() const override {
        return std::make_shared<Shown>(*this);
    }
};

TEST_F(Commands, GetPrintsFieldsElementsAndWholeArrays) {
    EXPECT_EQ(run("get Kigu_Level"), "Kigu_Level = 1,-1,-1,2,-1,-1,-1,-1\n");
    EXPECT_EQ(run("get Kigu_Level[3]"), "Kigu_Level[3] = 2\n");
    // A text element prints in quotes, a number without; an empty array, as Desk_Food below,
    // prints nothing after the equals sign.
    EXPECT_EQ(run("get Kigu_Time[1]"), "Kigu_Time[1] = \"638712000000000000\"\n");
    EXPECT_EQ(run("get Story_Move"), "Story_Move = -1\n");
    EXPECT_EQ(run("get LoadCheck"), "LoadCheck = false\n");
    EXPECT_EQ(run("get My_timeScale"), "My_timeScale = 1.0\n");
    EXPECT_EQ(run("get Desk_Food"), "Desk_Food = \n");
}

TEST_F(Commands, SetChangesTheStateInMemoryOnly) {
    run("set Kigu_Level[3] 5");
    run("set CafeLevel 12");
    run("set Baito_Time 638712000000000000");
    run("set Story 1,0");
    run("set Desk_Food 3,7,9");
    run("set My_Ryouri_Auto true");
    EXPECT_EQ(DateManager::Kigu_Level[3], 5);
    EXPECT_EQ(DateManager::CafeLevel, 12);
    EXPECT_EQ(DateManager::Baito_Time, "638712000000000000");
    EXPECT_EQ(DateManager::Story, (std::vector<int>{1, 0}));
    EXPECT_EQ(DateManager::Desk_Food, (std::vector<int>{3, 7, 9}));
    EXPECT_TRUE(DateManager::My_Ryouri_Auto);
    // CafeLevel is 12 in memory by now, yet its key was never written.
    EXPECT_EQ(run("store cafeLevel"), "store cafeLevel absent\n");
}

TEST_F(Commands, ReachesTheFieldsAManagerShowsAndASubsystemRegistered) {
    engine::GameObject& o = eng().create("Floor");
    Shown& shown = o.add<Shown>();
    whisk::Add_Script_Fields({{"Shown_Seats", "", 0, &Shown::Seats, {}}});
    EXPECT_EQ(run("get Floor._count"), "Floor._count = 3\n");
    EXPECT_EQ(run("get Floor._times[1]"), "Floor._times[1] = 2.0\n");
    run("set Floor._name Mika");
    run("set Floor._times 3,4.25");
    run("set Shown_Seats 4");
    // std::vector<bool> packs its elements and gives proxies instead of references, so setting one
    // element needs a check of its own.
    run("set Floor._flags[0] true");
    EXPECT_EQ(run("get Floor._flags"), "Floor._flags = true,true\n");
    // Flags can be given as 0 and 1 too, and setting a whole array may change its length, here
    // from two to three.
    run("set Floor._flags 0,0,1");
    EXPECT_EQ(shown._flags, (std::vector<bool>{false, false, true}));
    EXPECT_EQ(shown._name, "Mika");
    EXPECT_EQ(shown._times, (std::vector<float>{3, 4.25f}));
    EXPECT_EQ(run("get Shown_Seats"), "Shown_Seats = 4\n");
    // A copy shows its own fields.
    auto copy = o.clone();
    // Compares addresses because both objects hold 3, so equal values would not show which one the
    // field points into.
    EXPECT_EQ(std::get<int*>(*copy->get<Shown>()->field("_count")), &copy->get<Shown>()->_count);
    EXPECT_EQ(fails("get Floor._none"), "Floor shows no field _none");
    EXPECT_EQ(fails("get Nowhere._count"), "no active object Nowhere");
}

TEST_F(Commands, MistakesStopTheScriptWithAReason) {
    EXPECT_EQ(fails("get Kigu_Level[8]"), "Kigu_Level has 8 elements");
    EXPECT_EQ(fails("get NoSuchField"), "no such field: NoSuchField");
    EXPECT_EQ(fails("get CafeLevel[0]"), "CafeLevel is not an array");
    EXPECT_EQ(fails("set CafeLevel many"), "not a whole number: many");
    EXPECT_EQ(fails("set Story 1"), "Story takes 2 elements");
    EXPECT_EQ(fails("set Kigu_Level[x] 1"), "not an element number: x");
    // The refused `set Story 1` left the array empty instead of storing one element.
    EXPECT_EQ(DateManager::Story, std::vector<int>{});
}

// `set` gives the state only what the game could hold, by each field's range.
TEST_F(Commands, SetRefusesANumberOutsideItsFieldsRange) {
    EXPECT_EQ(fails("set CafeLevel 100"), "CafeLevel takes 1 to 99, not 100");
    EXPECT_EQ(fails("set Kigu_Level[3] 6"), "Kigu_Level takes -1 to 5, not 6");
    // The range belongs to the element: 9 is accepted in second place, while 5 in third place is
    // above its 4.
    EXPECT_EQ(fails("set Neko_Map_Date 2,9,5"), "Neko_Map_Date takes -1 to 4, not 5");
    EXPECT_EQ(fails("set Word 5"), "Word takes 0 to 4, not 5");
    EXPECT_EQ(fails("set Desk_Food 3,52"), "Desk_Food takes 0 to 51, not 52");
    EXPECT_EQ(DateManager::Kigu_Level[3], 2);
    // The upper ends are included, so 99 and a third element of 4 go through.
    run("set CafeLevel 99");
    run("set Neko_Map_Date 2,9,4");
    EXPECT_EQ(DateManager::CafeLevel, 99);
    EXPECT_EQ(DateManager::Neko_Map_Date, (std::vector<int>{2, 9, 4}));
}

}  // namespace
