/*
 * Runs tweens: the public calls wrap a motion and pass it to start(), which checks the options,
 * retires the object's tween of the same kind (value tweens aside) and stores an Entry. Once a
 * frame step() gives the frame time to advance(), which uses up the delay, lets the motion read
 * its start, applies the eased progress and passes finished cycles to complete_cycle().
 * Completions may start or kill tweens in the middle of this, so a kill just marks the entry dead
 * and step() erases it after its loop. Handles hold an id, so they may outlast their entry.
 */
#include "engine/tween/tween.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/log.hpp"

namespace engine {

// What a tween changes. begin() reads the start values when the first cycle begins; apply()
// sets the state `cycle` whole cycles on (incremental loops only) plus `eased` of one more.
class detail::TweenMotion {
  public:
    // Entries own their motion through this base, so deleting one must reach the derived
    // destructor.
    virtual ~TweenMotion() = default;
    virtual void begin(GameObject& target) = 0;
    virtual void apply(GameObject& target, int cycle, float eased) = 0;
};

// Held by unique_ptr in entries_, so an Entry keeps its address when a completion starts a tween
// and the vector grows. advance() and complete_cycle() hold a reference across the callbacks and
// rely on that.
struct Tweens::Entry {
    uint64_t id = 0;
    TweenKind kind = TweenKind::move;
    ObjectRef target;
    std::unique_ptr<detail::TweenMotion> motion;
    float duration = 0;
    float delay = 0;
    Ease ease = Ease::linear;
    Loop loop = Loop::none;
    int cycles_left = 1;  // negative: for ever
    int cycle = 0;        // cycles completed
    float elapsed = 0;    // into the current cycle
    uint64_t frame = 0;   // the frame it last stepped in, or was made in
    // Set once per tween: later cycles, backwards ones too, reuse the start values read the first
    // time.
    bool begun = false;
    bool paused = false;
    // Once set it is never cleared.
    bool dead = false;
    std::function<void()> on_complete;
    std::string complete_op;
    Value complete_arg;
    ObjectRef complete_target;
};

namespace {

using detail::TweenMotion;

float length3(Vec3 v) {
    return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}

Vec3 read_position(const GameObject& o, bool local) {
    return local ? o.transform().local_position : o.transform().position();
}

void write_position(GameObject& o, bool local, Vec3 p) {
    if (local)
        o.transform().local_position = p;
    else
        o.transform().set_position(p);
}

// The signed turn from one angle to another, the short way round: (-180, 180].
float shortest_turn(float from, float to) {
    // fmod keeps the sign of its first argument, so d lies within (-360, 360) and one correction
    // is enough: 350 to 10 gives -340, then 20.
    float d = std::fmod(to - from, 360.f);
    if (d > 180) d -= 360;
    if (d <= -180) d += 360;
    return d;
}

class MoveTo : public TweenMotion {
  public:
    MoveTo(Vec3 to, bool local) : to_(to), local_(local) {}
    void begin(GameObject& o) override { from_ = read_position(o, local_); }
    void apply(GameObject& o, int cycle, float eased) override {
        // From 0 to 10, cycle 2 at eased 0.5 lands on 10 * 2.5 = 25. Outside incremental loops
        // advance() passes cycle 0.
        write_position(o, local_, from_ + (to_ - from_) * (static_cast<float>(cycle) + eased));
    }

  private:
    Vec3 to_;
    bool local_;
    Vec3 from_;
};

class PathMove : public TweenMotion {
  public:
    PathMove(std::vector<Vec3> points, bool local, PathShape shape)
        : points_(std::move(points)), local_(local), shape_(shape) {}

    void begin(GameObject& o) override {
        // From where the object stands; repeated points would only make a segment of no length.
        std::vector<Vec3> way{read_position(o, local_)};
        for (Vec3 p : points_) {
            if (length3(p - way.back()) > 1e-6f) way.push_back(p);
        }
        // A curve needs at least three points left after the filter; with fewer the path stays
        // straight.
        line_ = shape_ == PathShape::curve && way.size() > 2 ? curve_through(way) : way;
        // lengths_[i] is the distance from the start to line_[i], so both vectors have the same
        // size and the lengths never decrease, as the search in at() needs.
        lengths_.assign(1, 0.f);
        for (size_t i = 1; i < line_.size(); ++i) {
            lengths_.push_back(lengths_.back() + length3(line_[i] - line_[i - 1]));
        }
        // A closed path has an offset of zero, so an incremental loop retraces it in place.
        offset_ = line_.back() - line_.front();
    }

    void apply(GameObject& o, int cycle, float eased) override {
        write_position(o, local_, at(eased) + offset_ * static_cast<float>(cycle));
    }

  private:
    static constexpr int kCurveSteps = 16;  // straight pieces per curve segment

    // Passes through p1 at t = 0 and p2 at t = 1. p0 and p3 shape the slopes; the one at p1 is (p2
    // - p0) / 2.
    static Vec3 catmull_rom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
        const float t2 = t * t, t3 = t2 * t;
        return (p1 * 2 + (p2 - p0) * t + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * t2 +
                (p1 * 3 - p0 - p2 * 3 + p3) * t3) *
               0.5f;
    }

    // The curve as short straight pieces, so that it is run at an even speed like a path of
    // straight segments. The ends get mirrored neighbours, so the curve leaves the first point
    // towards the second and arrives at the last from the one before.
    static std::vector<Vec3> curve_through(const std::vector<Vec3>& w) {
        // n must be at least 2, which begin() sees to. The result has (n - 1) * 16 + 1 points, so
        // three way-points give 33.
        const size_t n = w.size();
        std::vector<Vec3> out;
        for (size_t i = 0; i + 1 < n; ++i) {
            // With the mirrored neighbour the starting slope, (p2 - p0) / 2, becomes w[1] - w[0].
            Vec3 p0 = i > 0 ? w[i - 1] : w[0] * 2 - w[1];
            Vec3 p3 = i + 2 < n ? w[i + 2] : w[n - 1] * 2 - w[n - 2];
            // j stops short of t = 1, because that point is the first of the next segment; the
            // very last one is added after the loop.
            for (int j = 0; j < kCurveSteps; ++j) {
                out.push_back(
                    catmull_rom(p0, w[i], w[i + 1], p3, static_cast<float>(j) / kCurveSteps));
            }
        }
        out.push_back(w[n - 1]);
        return out;
    }

    // The point at a fraction of the length. Overshooting easings run on past the ends along
    // the first or last piece.
    Vec3 at(float s) const {
        const float total = lengths_.back();
        // When the way-points all coincide with the start there is no direction to move in and no
        // length to divide by.
        if (line_.size() < 2 || total <= 0) return line_.front();
        // i becomes the end of the piece that holds d. With lengths 0, 2, 5 and s = 0.6, d is 3, i
        // is 2 and the point lies (3 - 2) / 3 of the way along the second piece.
        const float d = s * total;
        size_t i;
        if (d <= 0)
            i = 1;
        else if (d >= total)
            i = line_.size() - 1;
        else
            i = static_cast<size_t>(std::upper_bound(lengths_.begin(), lengths_.end(), d) -
                                    lengths_.begin());
        // For d below 0 or above total the fraction falls outside 0..1, which carries an overshoot
        // past the end.
        const float piece = lengths_[i] - lengths_[i - 1];
        if (piece <= 0) return line_[i];
        return line_[i - 1] + (line_[i] - line_[i - 1]) * ((d - lengths_[i - 1]) / piece);
    }

    std::vector<Vec3> points_;
    bool local_;
    PathShape shape_;
    std::vector<Vec3> line_;
    std::vector<float> lengths_;  // along line_, from its start
    Vec3 offset_;
};

class ScaleTo : public TweenMotion {
  public:
    explicit ScaleTo(Vec2 to) : to_(to) {}
    void begin(GameObject& o) override { from_ = o.transform().local_scale; }
    void apply(GameObject& o, int cycle, float eased) override {
        o.transform().local_scale = from_ + (to_ - from_) * (static_cast<float>(cycle) + eased);
    }

  private:
    Vec2 to_;
    Vec2 from_;
};

class RotateTo : public TweenMotion {
  public:
    RotateTo(float to, bool local) : to_(to), local_(local) {}
    void begin(GameObject& o) override {
        const float now = local_ ? o.transform().local_rotation : o.transform().rotation();
        // From 350 to 10 the turn is 20 and from_ becomes -10, so the angle runs from -10 to 10.
        // An incremental loop adds the same 20 again per cycle.
        turn_ = shortest_turn(now, to_);
        // The same angle as now, written so that the turn ends on the very number asked for.
        from_ = to_ - turn_;
    }
    void apply(GameObject& o, int cycle, float eased) override {
        Transform& t = o.transform();
        const float r = from_ + turn_ * (static_cast<float>(cycle) + eased);
        // A world angle is held against the parents as they turn meanwhile.
        t.local_rotation = local_ ? r : r - (t.rotation() - t.local_rotation);
    }

  private:
    float to_;
    bool local_;
    float from_ = 0;
    float turn_ = 0;
};

class AlphaTo : public TweenMotion {
  public:
    explicit AlphaTo(float to) : to_(to) {}
    // The components are picked once, here; one added to the object later is not faded by this
    // tween.
    void begin(GameObject& o) override {
        for (const auto& c : o.components()) {
            if (c->destroyed()) continue;
            if (auto* a = dynamic_cast<AlphaTarget*>(c.get()))
                targets_.push_back({c, a, a->alpha()});
        }
    }
    void apply(GameObject&, int cycle, float eased) override {
        for (const auto& t : targets_) {
            // The raw alpha pointer belongs to this component, so it may be used only while the
            // lock keeps the component alive.
            auto c = t.component.lock();
            if (!c || c->destroyed()) continue;
            // Clamped because overshooting easings and incremental loops go outside 0..1.
            t.alpha->set_alpha(
                clamp01(t.from + (to_ - t.from) * (static_cast<float>(cycle) + eased)));
        }
    }

  private:
    struct Target {
        std::weak_ptr<Component> component;
        AlphaTarget* alpha;
        float from;
    };
    float to_;
    std::vector<Target> targets_;
};

class ValueTo : public TweenMotion {
  public:
    ValueTo(float from, float to, std::function<void(float)> on_step)
        : from_(from), to_(to), on_step_(std::move(on_step)) {}
    // The caller gave the start value, so there is nothing to read from the object.
    void begin(GameObject&) override {}
    void apply(GameObject&, int cycle, float eased) override {
        if (on_step_) on_step_(from_ + (to_ - from_) * (static_cast<float>(cycle) + eased));
    }

  private:
    float from_, to_;
    std::function<void(float)> on_step_;
};

}  // namespace

// ---- the handle ----

bool Tween::running() const {
    // find() gives null once the entry is erased, so an old handle reads as not running. owner_ is
    // a plain pointer, so a handle must not be used after its Tweens is destroyed.
    const auto* e = owner_ ? owner_->find(id_) : nullptr;
    return e && owner_->live(*e);
}

// The object keeps the state last applied. Called from the tween's own completion this ends a
// loop, as advance() looks at dead again before the next cycle.
void Tween::kill() {
    if (auto* e = owner_ ? owner_->find(id_) : nullptr) e->dead = true;
}

// Time that passes while paused is dropped, so play() resumes at the same point of the delay or
// cycle.
void Tween::pause() {
    if (auto* e = owner_ ? owner_->find(id_) : nullptr) e->paused = true;
}

void Tween::play() {
    if (auto* e = owner_ ? owner_->find(id_) : nullptr) e->paused = false;
}

// ---- the system ----

Tweens::Tweens(Engine& engine) : engine_(engine) {}
// Defined here because destroying entries_ needs the full Entry, which the header only declares.
Tweens::~Tweens() = default;

Tweens& tweens(Engine& engine) {
    if (auto* t = engine.system<Tweens>()) return *t;
    return engine.add_system<Tweens>(engine);
}

Tween Tweens::move_to(GameObject& target, Vec3 position, const TweenOptions& options) {
    return start(target, TweenKind::move, std::make_unique<MoveTo>(position, false), options);
}

Tween Tweens::move_local_to(GameObject& target, Vec3 position, const TweenOptions& options) {
    return start(target, TweenKind::move, std::make_unique<MoveTo>(position, true), options);
}

Tween Tweens::move_path(GameObject& target, std::vector<Vec3> points, const TweenOptions& options,
                        PathShape shape) {
    if (points.empty()) {
        log("tween on ", target.name(), ": a path needs a way-point");
        return {};
    }
    return start(target, TweenKind::move,
                 std::make_unique<PathMove>(std::move(points), false, shape), options);
}

Tween Tweens::move_local_path(GameObject& target, std::vector<Vec3> points,
                              const TweenOptions& options, PathShape shape) {
    if (points.empty()) {
        log("tween on ", target.name(), ": a path needs a way-point");
        return {};
    }
    return start(target, TweenKind::move,
                 std::make_unique<PathMove>(std::move(points), true, shape), options);
}

Tween Tweens::scale_to(GameObject& target, Vec2 scale, const TweenOptions& options) {
    return start(target, TweenKind::scale, std::make_unique<ScaleTo>(scale), options);
}

Tween Tweens::rotate_to(GameObject& target, float degrees, const TweenOptions& options) {
    return start(target, TweenKind::rotate, std::make_unique<RotateTo>(degrees, false), options);
}

Tween Tweens::rotate_local_to(GameObject& target, float degrees, const TweenOptions& options) {
    return start(target, TweenKind::rotate, std::make_unique<RotateTo>(degrees, true), options);
}

Tween Tweens::alpha_to(GameObject& target, float alpha, const TweenOptions& options) {
    return start(target, TweenKind::alpha, std::make_unique<AlphaTo>(alpha), options);
}

Tween Tweens::value(GameObject& owner, float from, float to, std::function<void(float)> on_step,
                    const TweenOptions& options) {
    return start(owner, TweenKind::value, std::make_unique<ValueTo>(from, to, std::move(on_step)),
                 options);
}

Tween Tweens::start(GameObject& target, TweenKind kind, std::unique_ptr<TweenMotion> motion,
                    const TweenOptions& options) {
    // Both names are checked before anything changes, so a call that fails on one leaves the tween
    // already running untouched.
    const auto& ease = options.ease.value();
    if (!ease) {
        log("tween on ", target.name(), ": unknown easing \"", options.ease.name(), "\"");
        return {};
    }
    const auto& loop = options.loop.value();
    if (!loop) {
        log("tween on ", target.name(), ": unknown loop \"", options.loop.name(), "\"");
        return {};
    }
    if (target.destroyed()) return {};
    if (kind != TweenKind::value) {
        // Done before the new entry is added, or it would mark itself dead.
        for (auto& e : entries_) {
            if (!e->dead && e->kind == kind && e->target.get() == &target) e->dead = true;
        }
    }

    auto entry = std::make_unique<Entry>();
    Entry& e = *entry;
    e.id = next_id_++;
    e.kind = kind;
    e.target = target.ref();
    e.motion = std::move(motion);
    // Written so that a NaN reads as nothing, like a negative time.
    e.duration = options.duration > 0 ? options.duration : 0;
    e.delay = options.delay > 0 ? options.delay : 0;
    e.ease = *ease;
    e.loop = *loop;
    // Loop::none ignores the count. Otherwise a negative count becomes -1, for ever, and 0 is
    // raised to 1.
    e.cycles_left = *loop == Loop::none ? 1 : options.loops < 0 ? -1 : std::max(options.loops, 1);
    // Stamped with the present frame, so step() leaves it alone until the next one.
    e.frame = engine_.time().frame;
    e.on_complete = options.on_complete;
    e.complete_op = options.complete_op;
    e.complete_arg = options.complete_arg;
    // Kept as a reference to be checked at completion, since the object may be gone by then.
    e.complete_target = options.complete_target ? options.complete_target->ref() : target.ref();
    // Appended before advance() runs, because a completion in there may start more tweens. Adding
    // this one afterwards would put a smaller id behind larger ones and break the search in
    // find().
    entries_.push_back(std::move(entry));

    // Inside a completion the rest of the frame is run at once: with 0.15 s left, the new tween is
    // 0.15 s in. Otherwise a zero-length tween without delay runs here, before the caller has its
    // handle.
    if (carry_)
        advance(e, *carry_);
    else if (e.delay == 0 && e.duration == 0)
        advance(e, 0);
    return Tween(this, e.id);
}

void Tweens::advance(Entry& e, float dt) {
    for (;;) {
        // Fetched again on each pass, because a completion may have destroyed the object.
        GameObject* o = e.target.get();
        if (!o) {
            e.dead = true;
            return;
        }
        if (e.dead || e.paused || !o->active_in_hierarchy()) return;
        if (e.delay > 0) {
            if (dt < e.delay) {
                e.delay -= dt;
                return;
            }
            // A delay of 0.1 in a frame of 0.25 leaves 0.15 for the first cycle.
            dt -= e.delay;
            e.delay = 0;
        }
        if (!e.begun) {
            e.begun = true;
            e.motion->begin(*o);
        }
        // These values serve a zero duration: straight to the end, with no time used up.
        float u = 1, rest = dt;
        if (e.duration > 0) {
            e.elapsed += dt;
            // With duration 0.5, elapsed 0.4 and dt 0.25, u is held at 1 and rest is 0.15. A rest
            // below 0 means the cycle is still running; exactly 0 completes it.
            u = std::min(e.elapsed / e.duration, 1.f);
            rest = e.elapsed - e.duration;
        }
        // A pingPong plays every second cycle backwards.
        const bool backwards = e.loop == Loop::pingPong && e.cycle % 2 == 1;
        e.motion->apply(*o, e.loop == Loop::incremental ? e.cycle : 0,
                        ease(e.ease, backwards ? 1 - u : u));
        if (rest < 0) return;
        // A cycle of no length that loops for ever runs once a frame, not for ever in one.
        const bool once_a_frame = e.duration == 0 && e.cycles_left < 0;
        complete_cycle(e, rest);
        if (once_a_frame) return;
        dt = rest;
    }
}

void Tweens::complete_cycle(Entry& e, float rest) {
    ++e.cycle;
    e.elapsed = 0;
    // Marked before the callbacks, so running() is already false inside the last completion. A
    // negative count is left alone and so does not run out.
    if (e.cycles_left > 0 && --e.cycles_left == 0) e.dead = true;
    // Tweens started from here begin with what is left of the frame.
    const auto outer = carry_;
    carry_ = rest;
    if (e.on_complete) e.on_complete();
    if (!e.complete_op.empty()) {
        // Looked up after on_complete, which may have destroyed the target.
        if (GameObject* to = e.complete_target.get()) to->send(e.complete_op, e.complete_arg);
    }
    // Completions nest when a tween started in one finishes within the same rest. Putting the
    // outer value back gives the outer completion's next tween the right rest, and leaves carry_
    // empty after the outermost one, so later calls to start() wait for the next frame.
    carry_ = outer;
}

void Tweens::step(Engine& engine) {
    const float dt = engine.time().delta;
    const uint64_t frame = engine.time().frame;
    // Tweens made while this runs are past the end and have had their share already.
    for (size_t i = 0, n = entries_.size(); i < n; ++i) {
        // Reached by index, as a tween started inside advance() may make the vector reallocate and
        // would invalidate an iterator.
        Entry& e = *entries_[i];
        if (e.dead || e.frame == frame) continue;
        e.frame = frame;
        advance(e, dt);
    }
    // Erasing waits until here so that indices and references in the loop stay valid. The
    // remaining entries keep their order, as find() needs, and those whose object has gone are
    // dropped without completion.
    std::erase_if(entries_, [](const std::unique_ptr<Entry>& e) { return e->dead || !e->target; });
}

bool Tweens::live(const Entry& e) const {
    return !e.dead && e.target;
}

// The order holds because ids count up, new entries go to the back and erasing does not reorder.
// Ids start at 1, so the 0 of an empty handle matches nothing.
Tweens::Entry* Tweens::find(uint64_t id) const {
    // Entries stay in the order of their ids.
    auto it =
        std::lower_bound(entries_.begin(), entries_.end(), id,
                         [](const std::unique_ptr<Entry>& e, uint64_t v) { return e->id < v; });
    return it != entries_.end() && (*it)->id == id ? it->get() : nullptr;
}

// Includes the value tweens this object owns.
void Tweens::kill(const GameObject& target) {
    for (auto& e : entries_) {
        if (e->target.get() == &target) e->dead = true;
    }
}

void Tweens::kill(const GameObject& target, TweenKind kind) {
    for (auto& e : entries_) {
        if (e->kind == kind && e->target.get() == &target) e->dead = true;
    }
}

// Acts on the tweens present now; one started later on the same object runs.
void Tweens::pause(const GameObject& target) {
    for (auto& e : entries_) {
        if (e->target.get() == &target) e->paused = true;
    }
}

void Tweens::play(const GameObject& target) {
    for (auto& e : entries_) {
        if (e->target.get() == &target) e->paused = false;
    }
}

bool Tweens::running(const GameObject& target) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const std::unique_ptr<Entry>& e) {
        return live(*e) && e->target.get() == &target;
    });
}

bool Tweens::running(const GameObject& target, TweenKind kind) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const std::unique_ptr<Entry>& e) {
        return live(*e) && e->kind == kind && e->target.get() == &target;
    });
}

// The size of entries_ would be too high, because dead entries stay in it until step() erases
// them.
size_t Tweens::count() const {
    return static_cast<size_t>(
        std::count_if(entries_.begin(), entries_.end(),
                      [&](const std::unique_ptr<Entry>& e) { return live(*e); }));
}

}  // namespace engine
