/*
 * Puts the engine's objects and components through their life: creation, frames, hiding, messages,
 * lookup, delayed calls, scenes, copying and destruction. Probe writes a line for each hook the
 * engine calls into one global list, which the ObjectModel fixture clears before each test, so the
 * exact order of the hooks can be compared. Most of the other components are small stand-alone
 * actors for one behaviour, and time moves only through step(), so what is due in which frame can
 * be worked out by hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "engine/log.hpp"

namespace {

using engine::Component;
using engine::Engine;
using engine::GameObject;

// Global, so that a probe can still write to it while its engine is being torn down.
std::vector<std::string> g_events;

class Probe : public Component {
  public:
    std::string id;
    int pings = 0;
    // answer() ties a name to a method. send() and broadcast() find methods by these names, so a
    // method that is not registered here cannot be reached by message.
    explicit Probe(std::string name = "p") : id(std::move(name)) {
        answer("Ping", &Probe::Ping);
        answer("PingBy", &Probe::PingBy);
    }
    void Ping() { ++pings; }
    void PingBy(int n) { pings += n; }

  protected:
    void awake() override { g_events.push_back(id + ".awake"); }
    void on_enable() override { g_events.push_back(id + ".enable"); }
    void start() override { g_events.push_back(id + ".start"); }
    void update() override { g_events.push_back(id + ".update"); }
    void late_update() override { g_events.push_back(id + ".late"); }
    void on_disable() override { g_events.push_back(id + ".disable"); }
    void on_destroy() override { g_events.push_back(id + ".destroy"); }
};

class ObjectModel : public testing::Test {
  protected:
    void SetUp() override { g_events.clear(); }
    Engine eng;
};

TEST_F(ObjectModel, LifecycleRunsInOrderAcrossFrames) {
    auto& o = eng.create("A");
    o.add<Probe>("a");
    // Both hooks run inside add(), while start waits for the first frame.
    EXPECT_EQ(g_events, (std::vector<std::string>{"a.awake", "a.enable"}));
    eng.step(0.016f);
    eng.step(0.016f);
    o.set_active(false);
    // A frame while hidden adds nothing to the list.
    eng.step(0.016f);
    // The object is already disabled, so destroying it brings no second disable.
    o.destroy();
    eng.step(0.016f);
    EXPECT_EQ(g_events,
              (std::vector<std::string>{"a.awake", "a.enable", "a.start", "a.update", "a.late",
                                        "a.update", "a.late", "a.disable", "a.destroy"}));
}

TEST_F(ObjectModel, InactiveObjectWakesWhenActivated) {
    auto& parent = eng.create("P");
    parent.set_active(false);
    // Under a hidden parent even awake is held back until the parent is shown.
    parent.create_child("C").add<Probe>("c");
    EXPECT_TRUE(g_events.empty());
    parent.set_active(true);
    EXPECT_EQ(g_events, (std::vector<std::string>{"c.awake", "c.enable"}));
    eng.step(0.016f);
    EXPECT_EQ(g_events.back(), "c.late");
}

TEST_F(ObjectModel, DestroyIsDeferredAndReferencesGoNull) {
    auto& o = eng.create("A");
    auto& p = o.add<Probe>("a");
    engine::ObjectRef ref = o.ref();
    engine::Ref<Probe> probe(&p);
    o.destroy();
    // The references and the lookup let go at once, but the destroy hook waits for the end of the
    // frame.
    EXPECT_FALSE(ref);
    EXPECT_FALSE(probe);
    EXPECT_EQ(eng.find("A"), nullptr);
    EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "a.destroy"), 0);
    eng.step(0.016f);
    EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "a.destroy"), 1);
    // A destroyed object gets no update in its last frame.
    EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "a.update"), 0);
    EXPECT_TRUE(eng.scene_root().children().empty());
}

// Many objects, so that the frame's pass over the registry skips whole runs of hidden ones; some
// are destroyed between frames, which moves the others within it.
TEST_F(ObjectModel, HiddenBeforeItsStartItStartsWhenShownAndIsUpdatedOnlyWhileShown) {
    std::vector<GameObject*> objects;
    for (int i = 0; i < 20; ++i) {
        objects.push_back(&eng.create("O" + std::to_string(i)));
        objects.back()->add<Probe>(std::to_string(i));
    }
    // The hidden ones have woken and been enabled but not started. Only 13 starts in the next
    // frame.
    for (int i = 0; i < 20; ++i) {
        if (i != 13) objects[i]->set_active(false);
    }
    eng.step(0.016f);
    for (int i = 0; i < 12; ++i) objects[i]->destroy();
    eng.step(0.016f);
    g_events.clear();
    objects[13]->set_active(false);
    eng.step(0.016f);
    // Compared as a bool, and it also shows that none of the hidden probes was updated.
    EXPECT_TRUE(g_events == std::vector<std::string>{"13.disable"});
    // 17 is shown before 13, so its enable comes first, yet the updates keep the order of
    // creation. 17 starts only now, while 13 started in the first frame and does not start again.
    objects[17]->set_active(true);
    objects[13]->set_active(true);
    eng.step(0.016f);
    eng.step(0.016f);
    EXPECT_EQ(g_events,
              (std::vector<std::string>{"13.disable", "17.enable", "13.enable", "17.start",
                                        "13.update", "17.update", "13.late", "17.late", "13.update",
                                        "17.update", "13.late", "17.late"}));
}

class Spawner : public Component {
  protected:
    void update() override {
        // Adding and removing while the engine iterates must be safe.
        if (++frames_ == 1) {
            // Both calls change the engine's lists in the middle of its pass over them. The
            // counter keeps this to the first update.
            engine().create("Spawned").add<Probe>("s");
            object().destroy();
        }
    }
    int frames_ = 0;
};

TEST_F(ObjectModel, AddingAndRemovingDuringUpdateIsSafe) {
    eng.create("Spawner").add<Spawner>();
    eng.step(0.016f);
    eng.step(0.016f);
    EXPECT_EQ(eng.find("Spawner"), nullptr);
    ASSERT_NE(eng.find("Spawned"), nullptr);
    // The new component starts and updates from the next frame on, not during the frame it was
    // made.
    EXPECT_EQ(g_events,
              (std::vector<std::string>{"s.awake", "s.enable", "s.start", "s.update", "s.late"}));
}

TEST_F(ObjectModel, MessagesReachEveryAnsweringComponentAndIgnoreTheRest) {
    auto& o = eng.create("A");
    auto& p1 = o.add<Probe>("a");
    auto& p2 = o.add<Probe>("b");
    auto& child = o.create_child("C");
    auto& p3 = child.add<Probe>("c");
    // send() stays on the object itself: 1 from Ping and 5 from PingBy make 6 on each of its
    // probes, and the child's stays at 0.
    EXPECT_TRUE(o.send("Ping"));
    EXPECT_TRUE(o.send("PingBy", 5));
    EXPECT_FALSE(o.send("NoSuchOperation"));
    EXPECT_EQ(p1.pings, 6);
    EXPECT_EQ(p2.pings, 6);
    EXPECT_EQ(p3.pings, 0);
    // Reaches the children and the object itself, which brings the first probe to 7.
    o.broadcast("Ping");
    EXPECT_EQ(p3.pings, 1);
    o.set_active(false);
    // A hidden object answers nothing, so the count stays at 7.
    EXPECT_FALSE(o.send("Ping"));
    EXPECT_EQ(p1.pings, 7);
}

// An operation that declares the numbers it takes ignores any other argument by name, with a
// log line, and says why to whoever asks first (the runner); a copy keeps the range.
TEST_F(ObjectModel, AnOperationRefusesAnArgumentOutsideItsDeclaredRange) {
    class Seat : public Component {
      public:
        // Both ends of the range are allowed: 0 and 3 are accepted below, -1 and 4 are not.
        Seat() { answer("Sit", &Seat::Sit, engine::ArgRange{0, 3}); }
        void Sit(int n) { sat.push_back(n); }
        // The copy constructor takes over the registered operations along with the data, which is
        // how the range survives.
        std::shared_ptr<Component> clone() const override { return std::make_shared<Seat>(*this); }
        std::vector<int> sat;
    };
    auto& o = eng.create("Seats");
    auto& seat = o.add<Seat>();
    // An empty reason means the argument is accepted. 2.0f and the text "1" count as the numbers 2
    // and 1, and the long figure for 1e30f is the float's nearest value written out as a double.
    struct Case {
        engine::Value arg;
        std::string why;
    } cases[] = {
        {0, ""},
        {3, ""},
        {2.0f, ""},
        {std::string("1"), ""},
        {4, "Sit takes 0 to 3, not 4"},
        {-1, "Sit takes 0 to 3, not -1"},
        {1e30f, "Sit takes 0 to 3, not 1.0000000150474662e+30"},
        {std::string("two"), "Sit takes a number from 0 to 3"},
        {engine::Value(), "Sit takes a number from 0 to 3"},
    };
    // Empties the log, so that the lines counted below come from this loop alone.
    engine::take_log_lines();
    for (const Case& c : cases) {
        // Asking for the refusal neither calls the method nor logs: each accepted argument appears
        // once in the seat's list, and the five refused ones give five lines.
        EXPECT_EQ(o.refusal("Sit", c.arg), c.why);
        // True even when the argument is refused, because the result says that a component knows
        // the name and not that the method ran.
        EXPECT_TRUE(o.send("Sit", c.arg));
    }
    EXPECT_EQ(seat.sat, (std::vector<int>{0, 3, 2, 1}));
    const auto lines = engine::take_log_lines();
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], "Seats: Sit takes 0 to 3, not 4; the call is ignored");
    // Nothing here knows Ping, so an empty reason alone does not prove that a message would be
    // answered.
    EXPECT_EQ(o.refusal("Ping", 99), "");

    auto copy = o.clone();
    EXPECT_EQ(copy->refusal("Sit", 7), "Sit takes 0 to 3, not 7");
}

TEST_F(ObjectModel, FindByNameTagPathAndComponent) {
    auto& kao = eng.create("Char").create_child("Kao");
    kao.create_child("Kuti").set_tag("Mouth");
    kao.add<Probe>("k");
    EXPECT_EQ(eng.find("Kuti"), kao.find("Kuti"));
    EXPECT_EQ(eng.find_with_tag("Mouth"), kao.find("Kuti"));
    EXPECT_EQ(eng.find_path("Char/Kao/Kuti"), kao.find("Kuti"));
    EXPECT_EQ(eng.find_component<Probe>(), kao.get<Probe>());
    // Hiding Kao hides Kuti under it. Lookups by name and by component skip hidden objects, while
    // a full path still finds them.
    kao.set_active(false);
    EXPECT_EQ(eng.find("Kuti"), nullptr);
    EXPECT_NE(eng.find_path("Char/Kao/Kuti"), nullptr);
    EXPECT_EQ(eng.find_component<Probe>(), nullptr);
}

class Delayed : public Component {
  public:
    int fired = 0;
    int resumed = 0;

  protected:
    void start() override {
        invoke(0.5f, [this] { ++fired; });
        start_routine(run());
    }
    // resumed tells how far the routine got: 1 after the wait for a frame, 2 after a further
    // second of game time.
    engine::Routine run() {
        co_await engine::next_frame();
        ++resumed;
        co_await engine::seconds(1.f);
        ++resumed;
    }
};

// Both owners start at t = 0.25, so their calls are due at 0.75. The routine passes its first wait
// at 0.5 and its second one at 1.5.
TEST_F(ObjectModel, DelayedCallsAndRoutinesRunOnGameTimeAndDieWithTheirOwner) {
    auto& a = eng.create("A").add<Delayed>();
    auto& b = eng.create("B").add<Delayed>();
    eng.step(0.25f);  // t = 0.25: start; the routine runs to its first wait
    EXPECT_EQ(a.resumed, 0);
    eng.step(0.25f);  // t = 0.5: the next frame; the call is due at 0.75
    EXPECT_EQ(a.resumed, 1);
    EXPECT_EQ(a.fired, 0);
    b.object().destroy();
    eng.step(0.25f);
    EXPECT_EQ(a.fired, 1);
    // Only the routine of the owner still alive is left.
    EXPECT_EQ(eng.routine_count(), 1u);
    eng.set_time_scale(0);
    // These steps would add 2.5 s, well past the end of the wait, if the clock were running.
    for (int i = 0; i < 10; ++i) eng.step(0.25f);
    EXPECT_EQ(a.resumed, 1);  // a stopped clock holds the wait
    eng.set_time_scale(1);
    eng.step(0.5f);  // t = 1.25
    EXPECT_EQ(a.resumed, 1);
    eng.step(0.25f);  // t = 1.5
    EXPECT_EQ(a.resumed, 2);
    // The call fires once and does not repeat.
    EXPECT_EQ(a.fired, 1);
}

TEST_F(ObjectModel, DelayedCallIsCancelledWithItsOwner) {
    auto& a = eng.create("A").add<Delayed>();
    eng.step(0.1f);
    engine::Ref<Delayed> ref(&a);
    a.object().destroy();
    // The call was due at about 0.6 and these steps run to about 1.1, so its moment passes with
    // the owner gone.
    for (int i = 0; i < 10; ++i) eng.step(0.1f);
    EXPECT_FALSE(ref);
}

TEST_F(ObjectModel, ScenesReplaceTheirObjectsAndKeepPersistentOnes) {
    eng.register_scene("One", [](Engine& e) { e.create("InOne").add<Probe>("one"); });
    eng.register_scene("Two", [](Engine& e) { e.create("InTwo"); });
    // Loads at once, unlike load_scene(), which waits for the end of the frame.
    ASSERT_TRUE(eng.load_scene_now("One"));
    auto& keeper = eng.create("Keeper");
    keeper.dont_destroy_on_load();
    // An unknown name is refused and leaves no load waiting.
    EXPECT_FALSE(eng.load_scene("Nowhere"));
    ASSERT_TRUE(eng.load_scene("Two"));
    EXPECT_EQ(eng.scene_name(), "One");  // loads at the end of the frame
    eng.step(0.016f);
    EXPECT_EQ(eng.scene_name(), "Two");
    EXPECT_EQ(eng.find("InOne"), nullptr);
    EXPECT_NE(eng.find("InTwo"), nullptr);
    EXPECT_NE(eng.find("Keeper"), nullptr);
    EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "one.destroy"), 1);
}

TEST_F(ObjectModel, WorldTransformFollowsParents) {
    auto& parent = eng.create("P");
    parent.transform().local_position = {10, 0, 1};
    parent.transform().local_scale = {2, 2};
    parent.transform().local_rotation = 90;
    auto& child = parent.create_child("C");
    child.transform().local_position = {1, 0, 2};
    // Scale, then rotation, then position: (1, 0) doubles to (2, 0), turns by 90 degrees to (0, 2)
    // and moves by (10, 0) to (10, 2). The depth is only added, 1 + 2 = 3.
    auto w = child.transform().position();
    EXPECT_NEAR(w.x, 10, 1e-4);
    EXPECT_NEAR(w.y, 2, 1e-4);
    EXPECT_FLOAT_EQ(w.z, 3);
    // Takes a world position, so it has to undo the parent's move, turn and scale to find the
    // local one.
    child.transform().set_position({0, 0, 0});
    auto back = child.transform().position();
    EXPECT_NEAR(back.x, 0, 1e-4);
    EXPECT_NEAR(back.y, 0, 1e-4);
}

class Look : public Component {
  public:
    int colour = 3;
    std::shared_ptr<Component> clone() const override { return std::make_shared<Look>(*this); }
    // Marks the component as part of the figure, so that clone(false) keeps it.
    bool is_behaviour() const override { return false; }
};

TEST_F(ObjectModel, FigureCopyLeavesBehavioursOut) {
    auto& o = eng.create("Dish");
    o.add<Look>().colour = 7;
    o.add<Probe>("behaviour");
    o.create_child("Shadow").add<Look>();
    // Copies the children too, but drops behaviours such as the probe.
    auto copy = o.clone(false);
    ASSERT_NE(copy->get<Look>(), nullptr);
    EXPECT_EQ(copy->get<Look>()->colour, 7);
    EXPECT_EQ(copy->get<Probe>(), nullptr);
    ASSERT_NE(copy->find("Shadow"), nullptr);
    EXPECT_NE(copy->find("Shadow")->get<Look>(), nullptr);
}

}  // namespace

namespace {

// Counts its living instances. A copy that is never freed leaves the count above 0, and one freed
// twice takes it below. Declaring the copy constructor leaves the type without a move constructor,
// so moves are counted as copies.
struct Counted {
    static inline int live = 0;
    Counted() { ++live; }
    Counted(const Counted&) { ++live; }
    ~Counted() { --live; }
};

class Waiter : public Component {
  public:
    int checks = 0;
    bool resumed = false;

  protected:
    void start() override { start_routine(run()); }
    engine::Routine run() {
        Counted owned;
        // The condition carries its own Counted, so each copy of it that the wait makes is
        // counted. It turns true at the third check.
        auto ready = [owned, this] { return ++checks > 2; };
        co_await engine::until(ready);
        resumed = true;
    }
};

TEST(Routines, WaitUntilChecksOnceAFrameAndFreesItsConditionOnce) {
    {
        // The inner block ends the engine, and the routine's stored state with it, before the
        // count is read.
        Engine eng;
        auto& w = eng.create("W").add<Waiter>();
        eng.step(0.016f);  // start: the first check
        EXPECT_EQ(w.checks, 1);
        EXPECT_FALSE(w.resumed);
        eng.step(0.016f);
        eng.step(0.016f);
        EXPECT_TRUE(w.resumed);
        EXPECT_EQ(w.checks, 3);
    }
    EXPECT_EQ(Counted::live, 0);
}

}  // namespace

namespace {

TEST(WeakCall, ReachesItsComponentUntilItIsGone) {
    Engine eng;
    auto& probe = eng.create("p").add<Probe>();
    const auto ping = engine::weak_call(probe, &Probe::Ping);
    const auto ping_by = engine::weak_call(probe, [](Probe& p) { p.PingBy(10); });
    ping();
    ping_by();
    // Both forms reached the probe: 1 from the method and 10 from the function.
    EXPECT_EQ(probe.pings, 11);
    probe.object().destroy();
    // The object is really gone only after this frame, so the calls below meet an expired owner.
    eng.step(1.f / 60);
    ping();  // nothing to reach: no crash, no call
    ping_by();
}

}  // namespace
