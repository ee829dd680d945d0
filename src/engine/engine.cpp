/*
 * Runs the game frame by frame and owns two object trees: one emptied at a scene switch, one that
 * outlives it. Components sit in a flat registry, with a byte of flags beside each, so that a
 * frame reaches them without walking the trees. Destroying an object or loading a scene during a
 * frame only queues the request; end_of_frame() carries it out once the hooks, systems, delayed
 * calls and routines have run. Those calls may add components, routines or delayed calls, so the
 * loops here index afresh, fix their count beforehand or work on a copy.
 */
#include "engine/engine.hpp"

#include <cstring>

#include <algorithm>

#include "engine/log.hpp"

namespace engine {
namespace {
// The engine constructed, stepped or notified last. Only that engine's own destructor clears it,
// so destroying another one leaves it standing.
Engine* g_current = nullptr;
}  // namespace

namespace detail {
// The clock for routine waits: real time or scaled game time, and 0 while no engine exists.
double routine_now(bool real) {
    if (!g_current) return 0;
    return real ? g_current->time().unscaled_time : g_current->time().time;
}
}  // namespace detail

Engine::Engine(std::unique_ptr<KeyValueStore> store, std::unique_ptr<WallClock> clock)
    : store_(store ? std::move(store) : std::make_unique<MemoryStore>()),
      clock_(clock ? std::move(clock) : std::make_unique<SystemClock>()),
      device_(std::make_unique<Device>()),
      scene_root_(GameObject::make("")),
      persistent_root_(GameObject::make("")) {
    scene_root_->engine_ = this;
    persistent_root_->engine_ = this;
    g_current = this;
}

Engine::~Engine() {
    // Objects go first, while the store, the clock and the systems they may use still exist.
    routines_.clear();
    invokes_.clear();
    for (auto* root : {scene_root_.get(), persistent_root_.get()}) {
        // A copy, because destroy_now() takes each child out of root->children_ while this loop
        // runs.
        auto children = root->children_;
        for (auto& ch : children) {
            ch->mark_destroyed();
            destroy_now(*ch);
        }
    }
    systems_.clear();
    if (g_current == this) g_current = nullptr;
}

Engine& Engine::current() {
    if (!g_current) {
        log("no engine is running");
        std::terminate();
    }
    return *g_current;
}

// ---- frames ----

void Engine::step(float unscaled_delta, float measured) {
    g_current = this;
    time_.unscaled_delta = unscaled_delta;
    time_.delta = unscaled_delta * time_.scale;
    // A negative length means none was given. At scale 0.5, step(0.02) gives delta 0.01 and
    // measured 0.01, while step(0.02, 0.018) gives measured 0.009.
    time_.measured = (measured < 0 ? unscaled_delta : measured) * time_.scale;
    time_.time += time_.delta;
    time_.unscaled_time += unscaled_delta;
    ++time_.frame;

    run_starts();
    each_live(Component::kNoUpdate, [](Component& c) { c.update(); });
    // The size is read again each round, so a system added by another one's step still runs this
    // frame.
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->step(*this);
    main_queue_->run();
    run_invokes();
    run_routines();
    each_live(Component::kNoLateUpdate, [](Component& c) { c.late_update(); });
    end_of_frame();
}

template <typename Fn>
void Engine::each_live(uint8_t without_hook, Fn&& fn) {
    // Components added during the pass wait for the next frame, after their start().
    const size_t n = components_.size();
    // Quiet in this hook, or hidden: passed over without a look at the component, eight flag
    // bytes at a time (a hook's bit, shifted onto kLive, clears it where the hook is quiet).
    static_assert(Component::kNoUpdate << 2 == kLive && Component::kNoLateUpdate << 1 == kLive);
    // The static_assert fixes the bits: kNoUpdate is 1, kNoLateUpdate is 2, kLive is 4. In the
    // update pass a byte of 5 (live, quiet) has its 1 shifted to 4, which cancels kLive; a byte of
    // 6 keeps kLive, so its block is examined one by one.
    const int shift = without_hook == Component::kNoUpdate ? 2 : 1;
    const uint64_t bytes = 0x0101010101010101ull;
    for (size_t i = 0; i < n; ++i) {
        // Whole blocks only: the last n % 8 components take the single test below, as a read of
        // eight bytes could pass the end of the flags.
        if (i % 8 == 0 && i + 8 <= n) {
            uint64_t w;
            std::memcpy(&w, component_flags_.data() + i, sizeof w);
            if ((w & (bytes * kLive) & ~((w & (bytes * without_hook)) << shift)) == 0) {
                // Seven here and one from the loop's own increment make eight.
                i += 7;
                continue;
            }
        }
        if ((component_flags_[i] & (without_hook | kLive)) != kLive) continue;
        // Only a component that is called is held for the call: taking a reference costs an
        // atomic operation, and most components have nothing to do in a given hook.
        if (components_[i].ref.expired()) {
            registry_dirty_ = true;
            continue;
        }
        Component* c = components_[i].raw;
        if (!c->started_ || c->destroyed_) continue;
        // Keeps the component alive if its own hook drops the last other reference; quiet_ is
        // still read after the call.
        std::shared_ptr<Component> keep = components_[i].ref.lock();
        fn(*c);
        // The call may have added components: index again.
        component_flags_[i] = static_cast<uint8_t>((component_flags_[i] & kLive) | c->quiet_);
    }
}

void Engine::run_starts() {
    // start() may enable more components; they start in this same pass.
    for (size_t i = 0; i < to_start_.size(); ++i) {
        std::shared_ptr<Component> c = to_start_[i].lock();
        // A component listed twice starts once, since started_ is already set when its second
        // entry comes up.
        if (!c || c->started_ || !c->active_and_enabled()) continue;
        c->started_ = true;
        c->start();
    }
    // One disabled again before its start leaves the list: enabling it once more puts it back.
    // Kept, the hidden screens' components would be looked at again every frame.
    std::erase_if(to_start_, [](const std::weak_ptr<Component>& w) {
        auto c = w.lock();
        return !c || c->started_ || c->destroyed_ || !c->live_enabled_;
    });
}

// The slot is the index into both components_ and component_flags_, which must grow and shrink
// together. A new entry carries no quiet bits, so each hook is tried at least once when the
// component is live and started.
void Engine::register_component(Component& c) {
    c.slot_ = static_cast<uint32_t>(components_.size());
    components_.push_back({c.weak_from_this(), &c});
    component_flags_.push_back(c.live_enabled_ ? kLive : 0);
}

void Engine::mark_live(const Component& c) {
    // The slot counts only if the entry there points back at this component; otherwise another
    // component's byte would change.
    if (c.slot_ >= components_.size() || components_[c.slot_].raw != &c) return;
    uint8_t& flags = component_flags_[c.slot_];
    flags = static_cast<uint8_t>(c.live_enabled_ ? flags | kLive : flags & ~kLive);
}

// Closes the gaps in place, keeping creation order, and gives each survivor its new slot. With A,
// a destroyed B and C, C moves from slot 2 to slot 1 and both arrays shrink to two.
void Engine::compact_registry() {
    size_t kept = 0;
    for (size_t i = 0; i < components_.size(); ++i) {
        auto c = components_[i].ref.lock();
        if (!c || c->destroyed_) continue;
        c->slot_ = static_cast<uint32_t>(kept);
        if (kept != i) {  // a weak pointer moved onto itself would be emptied
            component_flags_[kept] = component_flags_[i];
            components_[kept] = std::move(components_[i]);
        }
        ++kept;
    }
    components_.resize(kept);
    component_flags_.resize(kept);
    registry_dirty_ = false;
}

// ---- destruction and scenes ----

void Engine::queue_destroy(GameObject& o) {
    doomed_objects_.push_back(o.weak_from_this());
}
void Engine::queue_destroy(Component& c) {
    doomed_components_.push_back(c.weak_from_this());
}

// on_disable goes only to a component that is live, and before on_destroy; one that never awoke
// gets no on_destroy.
void Engine::destroy_component_now(Component& c) {
    if (c.live_enabled_) {
        c.set_live_enabled(false);
        c.on_disable();
    }
    if (c.awoken_) c.on_destroy();
}

// Tears down the object's own components first, then its children, then unhooks it from its
// parent. It sets no destroyed mark itself, so the destructor and switch_scene() call
// mark_destroyed() beforehand.
void Engine::destroy_now(GameObject& o) {
    // The parent's list may hold the last reference, and the erase below drops it; this one keeps
    // the object valid until the end.
    auto keep = o.shared_from_this();
    for (size_t i = 0; i < o.components_.size(); ++i) {
        std::shared_ptr<Component> c = o.components_[i];
        destroy_component_now(*c);
    }
    auto children = o.children_;
    for (auto& ch : children) destroy_now(*ch);
    if (o.parent_) {
        auto& siblings = o.parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), keep), siblings.end());
        o.parent_ = nullptr;
    }
    registry_dirty_ = true;
}

void Engine::end_of_frame() {
    // on_destroy may destroy more; keep going until nothing is left.
    while (!doomed_objects_.empty() || !doomed_components_.empty()) {
        // Taken out as a batch, so that on_destroy can queue more into the emptied list without
        // disturbing this loop.
        auto components = std::move(doomed_components_);
        doomed_components_.clear();
        for (auto& w : components) {
            auto c = w.lock();
            if (!c || !c->object_) continue;
            GameObject& owner = *c->object_;
            destroy_component_now(*c);
            std::erase(owner.components_, c);
        }
        auto objects = std::move(doomed_objects_);
        doomed_objects_.clear();
        for (auto& w : objects) {
            // destroy_now() clears parent_, so an object queued twice, or queued after a parent
            // that took it along, is torn down once.
            if (auto o = w.lock(); o && o->parent_) destroy_now(*o);
        }
        registry_dirty_ = true;
    }
    if (!pending_scene_.empty()) {
        // Cleared before the switch, so a scene whose builder calls load_scene() keeps that
        // request; it is served at the next end_of_frame().
        std::string name = std::move(pending_scene_);
        pending_scene_.clear();
        switch_scene(name);
    }
    if (registry_dirty_) compact_registry();
    // Ended routines are removed only here, after the scene switch, so run_routines() can rely on
    // its indices and the old scene's routines go as well.
    std::erase_if(routines_, [](const RoutineEntry& r) {
        auto c = r.owner.lock();
        return !c || c->destroyed_ || r.routine.done();
    });
}

void Engine::register_scene(std::string name, SceneBuilder builder) {
    scenes_.insert_or_assign(std::move(name), std::move(builder));
}

bool Engine::has_scene(std::string_view name) const {
    return scenes_.count(name) != 0;
}

std::vector<std::string> Engine::scene_names() const {
    std::vector<std::string> out;
    for (const auto& [name, build] : scenes_) out.push_back(name);
    return out;
}

// The last valid request in a frame wins; an unknown name leaves an earlier request in place.
bool Engine::load_scene(std::string_view name) {
    if (!has_scene(name)) {
        log("scene ", name, " is not registered");
        return false;
    }
    pending_scene_ = std::string(name);
    return true;
}

bool Engine::load_scene_now(std::string_view name) {
    if (!has_scene(name)) {
        log("scene ", name, " is not registered");
        return false;
    }
    switch_scene(std::string(name));
    // Finishes what the builder queued, including a load_scene() of its own, so the scene standing
    // afterwards can be another one.
    end_of_frame();
    return true;
}

// Empties only the scene tree; persistent objects stay. Name and count are set before the builder
// runs, so it already sees the new scene's. Loading the current scene again rebuilds it.
void Engine::switch_scene(const std::string& name) {
    auto children = scene_root_->children_;
    for (auto& ch : children) {
        ch->mark_destroyed();
        destroy_now(*ch);
    }
    compact_registry();
    scene_name_ = name;
    ++scene_count_;
    auto it = scenes_.find(name);
    if (it != scenes_.end()) it->second(*this);
}

// ---- objects ----

GameObject& Engine::create(std::string name) {
    return scene_root_->create_child(std::move(name));
}

GameObject& Engine::add(std::shared_ptr<GameObject> object) {
    return scene_root_->add_child(std::move(object));
}

namespace {
// Depth first, a parent before its children. An inactive or destroyed object hides its whole
// subtree, even children that are active themselves.
template <typename Pred>
GameObject* find_first(const GameObject& root, Pred&& pred) {
    for (const auto& ch : root.children()) {
        if (ch->destroyed() || !ch->active_self()) continue;
        if (pred(*ch)) return ch.get();
        if (auto* found = find_first(*ch, pred)) return found;
    }
    return nullptr;
}

void each(const GameObject& root, const std::function<void(GameObject&)>& fn) {
    // Copied at each level, so fn may add or remove objects while the walk goes on.
    auto children = root.children();
    for (const auto& ch : children) {
        if (ch->destroyed()) continue;
        fn(*ch);
        each(*ch, fn);
    }
}
}  // namespace

GameObject* Engine::find(std::string_view name) const {
    for (const auto* root : {scene_root_.get(), persistent_root_.get()}) {
        if (auto* o = find_first(*root, [&](const GameObject& g) { return g.name() == name; })) {
            return o;
        }
    }
    return nullptr;
}

GameObject* Engine::find_with_tag(std::string_view tag) const {
    for (const auto* root : {scene_root_.get(), persistent_root_.get()}) {
        if (auto* o = find_first(*root, [&](const GameObject& g) { return g.tag() == tag; })) {
            return o;
        }
    }
    return nullptr;
}

std::vector<GameObject*> Engine::find_all_with_tag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (const auto* root : {scene_root_.get(), persistent_root_.get()}) {
        // The predicate collects and then answers false, so the search never stops early and
        // covers both trees.
        find_first(*root, [&](const GameObject& g) {
            if (g.tag() == tag) out.push_back(const_cast<GameObject*>(&g));
            return false;
        });
    }
    return out;
}

GameObject* Engine::find_path(std::string_view path) const {
    for (const auto* root : {scene_root_.get(), persistent_root_.get()}) {
        if (auto* o = root->find(path)) return o;
    }
    return nullptr;
}

void Engine::each_object(const std::function<void(GameObject&)>& fn) const {
    each(*scene_root_, fn);
    each(*persistent_root_, fn);
}

// ---- templates ----

void Engine::register_template(std::string name, TemplateBuilder builder) {
    templates_.insert_or_assign(std::move(name), std::move(builder));
}

bool Engine::has_template(std::string_view name) const {
    return templates_.count(name) != 0;
}

std::vector<std::string> Engine::template_names() const {
    std::vector<std::string> out;
    for (const auto& [name, build] : templates_) out.push_back(name);
    return out;
}

// Null for an unknown name, which is logged, and for a builder that returns nothing, which is not.
GameObject* Engine::instantiate(std::string_view name, GameObject* parent) {
    auto it = templates_.find(name);
    if (it == templates_.end()) {
        log("template ", name, " is not registered");
        return nullptr;
    }
    auto object = it->second(*this);
    if (!object) return nullptr;
    return &(parent ? *parent : *scene_root_).add_child(std::move(object));
}

// ---- application notifications ----

void Engine::notify_pause(bool paused) {
    g_current = this;
    in_background_ = paused;
    // A copy, as the hooks may create components or load a scene; the weak references skip those
    // that die on the way.
    auto live = components_;
    for (auto& e : live) {
        if (auto c = e.ref.lock(); c && c->active_and_enabled()) c->on_application_pause(paused);
    }
    // After the hooks, so that what they wrote to the store is part of the checkpoint.
    if (paused) store_->checkpoint();
}

void Engine::notify_quit() {
    g_current = this;
    auto live = components_;
    for (auto& e : live) {
        if (auto c = e.ref.lock(); c && c->active_and_enabled()) c->on_application_quit();
    }
    store_->checkpoint();
}

// ---- routines and delayed calls ----

void Engine::start_routine(Component& owner, Routine routine) {
    if (routine.done()) return;
    if (owner.destroyed_ || !owner.object_ || !owner.object_->active_in_hierarchy()) return;
    Routine::Handle h = routine.handle();
    // Stored before it first runs, because the routine may start others and so move the vector's
    // entries. A routine started in frame 10 runs to its first wait at once and is looked at again
    // in frame 11.
    routines_.push_back({owner.weak_from_this(), std::move(routine), time_.frame});
    h.resume();
}

void Engine::stop_routines(const Component& owner) {
    for (auto& r : routines_) {
        auto c = r.owner.lock();
        // Only the owner is dropped and the entry stays until end_of_frame(), so a routine can
        // stop itself without its coroutine being destroyed while it runs.
        if (c.get() == &owner) r.owner.reset();
    }
}

void Engine::run_routines() {
    using Wait = Routine::promise_type::Wait;
    const size_t n = routines_.size();
    for (size_t i = 0; i < n; ++i) {
        auto owner = routines_[i].owner.lock();
        Routine::Handle h = routines_[i].routine.handle();
        // A routine started this frame has run to its first wait already.
        if (!owner || owner->destroyed_ || !h || h.done() ||
            routines_[i].started_frame == time_.frame) {
            continue;
        }
        if (!owner->object_ || !owner->object_->active_in_hierarchy()) {
            // A deactivated object's routines end, as its owner would expect on reactivation.
            routines_[i].owner.reset();
            continue;
        }
        auto& p = h.promise();
        bool ready = false;
        switch (p.wait) {
            case Wait::None:
            case Wait::Frame:
                ready = true;
                break;
            case Wait::Seconds:
                // Game time stands still at scale 0, and this wait with it; RealSeconds goes on.
                ready = time_.time >= p.until_time;
                break;
            case Wait::RealSeconds:
                ready = time_.unscaled_time >= p.until_time;
                break;
            case Wait::Until:
                ready = !p.until || p.until();
                break;
        }
        if (ready) {
            // Reset before resuming: the routine writes its next wait into this same promise, and
            // a later reset would wipe it out.
            p.wait = Wait::None;
            p.until = nullptr;
            h.resume();
        }
    }
}

void Engine::add_invoke(Component& owner, float seconds, std::function<void()> fn) {
    // A negative delay counts as zero: at time 10, a delay of -3 is due at 10 and a delay of 2 at
    // 12.
    invokes_.push_back({owner.weak_from_this(), time_.time + std::max(0.f, seconds),
                        invoke_order_++, std::move(fn)});
}

void Engine::cancel_invokes(const Component& owner) {
    std::erase_if(invokes_, [&](const InvokeEntry& e) {
        auto c = e.owner.lock();
        return !c || c.get() == &owner;
    });
}

void Engine::run_invokes() {
    // Due calls are moved out first, since they may add or cancel others. A call with no delay
    // added by one of them waits for the next frame.
    std::vector<InvokeEntry> due;
    std::erase_if(invokes_, [&](InvokeEntry& e) {
        if (e.due > time_.time) return false;
        due.push_back(std::move(e));
        return true;
    });
    std::sort(due.begin(), due.end(), [](const InvokeEntry& a, const InvokeEntry& b) {
        // Equal times fall back to the order of adding: due 5.0 (order 7), 4.5 (order 9) and 5.0
        // (order 3) run as 9, 3, 7.
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    for (auto& e : due) {
        auto c = e.owner.lock();
        // Asked just before each call, as an earlier one may have destroyed this owner. An
        // inactive owner still gets its call.
        if (c && !c->destroyed_) e.fn();
    }
}

}  // namespace engine
