/*
 * Implements the tree of game objects, their transforms and the life of their components. An
 * object belongs to an engine when the topmost object above it does, so add_child can bring a
 * whole subtree to life or take it out. refresh_lifecycle and deactivate_components turn the
 * resulting state into awake, on_enable and on_disable calls. Destroying inside an engine only
 * marks things and queues them there, so many walks here check the mark. Messages travel by name
 * through send and broadcast.
 */
#include "engine/object.hpp"

#include <algorithm>
#include <cmath>

#include "engine/engine.hpp"
#include "engine/log.hpp"

namespace engine {
namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.f;

// Scene roots are left out of the transform math: a root's own position, scale and rotation move
// nothing. A topmost object outside an engine does count.
bool is_scene_root(const GameObject* o) {
    return o && o->engine() && !o->parent();
}
}  // namespace

// ---- Transform ----

Vec2 Transform::to_world(Vec2 p) const {
    // Scale, then rotation, then offset, then the same again in the parent. With scale 2, rotation
    // 90 and position (10, 0), the point (1, 0) becomes (2, 0), then (0, 2), then (10, 2).
    float r = local_rotation * kDegToRad;
    float c = std::cos(r), s = std::sin(r);
    Vec2 scaled{p.x * local_scale.x, p.y * local_scale.y};
    Vec2 out{scaled.x * c - scaled.y * s + local_position.x,
             scaled.x * s + scaled.y * c + local_position.y};
    GameObject* parent = owner_->parent();
    if (parent && !is_scene_root(parent)) return parent->transform().to_world(out);
    return out;
}

// Undoes to_world from the outermost parent inwards: offset, rotation, scale, so (10, 2) in the
// example there comes back as (1, 0). A zero scale cannot be undone and gives 0 on that axis.
Vec2 Transform::to_local(Vec2 world) const {
    GameObject* parent = owner_->parent();
    Vec2 p = parent && !is_scene_root(parent) ? parent->transform().to_local(world) : world;
    p = p - local_position.xy();
    float r = -local_rotation * kDegToRad;
    float c = std::cos(r), s = std::sin(r);
    Vec2 rotated{p.x * c - p.y * s, p.x * s + p.y * c};
    return {local_scale.x != 0 ? rotated.x / local_scale.x : 0,
            local_scale.y != 0 ? rotated.y / local_scale.y : 0};
}

Vec3 Transform::position() const {
    Vec2 xy = to_world({0, 0});
    float z = local_position.z;
    for (GameObject* p = owner_->parent(); p && !is_scene_root(p); p = p->parent()) {
        z += p->transform().local_position.z;
    }
    return {xy.x, xy.y, z};
}

void Transform::set_position(Vec3 world) {
    GameObject* parent = owner_->parent();
    // Depth just adds up along the tree, untouched by scale and rotation, so world 5 under a
    // parent at 3 stores 2.
    if (parent && !is_scene_root(parent)) {
        Vec2 xy = parent->transform().to_local(world.xy());
        Vec3 pz = parent->transform().position();
        local_position = {xy.x, xy.y, world.z - pz.z};
    } else {
        local_position = world;
    }
}

// Multiplies axis by axis and ignores rotation, so a turned child of an unevenly scaled parent
// gets only an approximation.
Vec2 Transform::lossy_scale() const {
    Vec2 s = local_scale;
    for (GameObject* p = owner_->parent(); p && !is_scene_root(p); p = p->parent()) {
        s.x *= p->transform().local_scale.x;
        s.y *= p->transform().local_scale.y;
    }
    return s;
}

float Transform::rotation() const {
    float r = local_rotation;
    for (GameObject* p = owner_->parent(); p && !is_scene_root(p); p = p->parent()) {
        r += p->transform().local_rotation;
    }
    return r;
}

// ---- ObjectRef ----

ObjectRef::ObjectRef(const GameObject* object) {
    if (!object) return;
    ptr_ = std::const_pointer_cast<GameObject>(object->shared_from_this());
    raw_ = const_cast<GameObject*>(object);
}

void ObjectRef::set_active(bool on) const {
    if (GameObject* o = get()) o->set_active(on);
}

GameObject* ObjectRef::get() const {
    // The expiry check comes first, since raw_ may only be read while the object exists. A
    // destroyed object counts as gone even while something still holds it.
    return !ptr_.expired() && !raw_->destroyed() ? raw_ : nullptr;
}

// ---- Component ----

Component::Component(const Component& other)
    : std::enable_shared_from_this<Component>(),
      enabled_(other.enabled_),
      ops_(other.ops_),
      fields_(other.fields_) {}

Engine& Component::engine() const {
    Engine* e = object_ ? object_->engine() : nullptr;
    return e ? *e : Engine::current();
}

Transform& Component::transform() const {
    return object_->transform();
}

bool Component::active_and_enabled() const {
    return enabled_ && !destroyed_ && object_ && object_->active_in_hierarchy();
}

void Component::set_live_enabled(bool on) {
    live_enabled_ = on;
    if (Engine* e = object_ ? object_->engine() : nullptr) e->mark_live(*this);
}

// enabled_ is what was asked for, live_enabled_ what the component was told through its hooks.
// Before awake, or under an inactive object, only the wish is stored, and refresh_lifecycle acts
// on it later.
void Component::set_enabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (!object_ || !awoken_) return;
    if (!enabled && live_enabled_) {
        set_live_enabled(false);
        on_disable();
    } else if (enabled && object_->active_in_hierarchy()) {
        object_->refresh_lifecycle();
    }
}

void Component::destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    if (Engine* e = object_ ? object_->engine() : nullptr) e->queue_destroy(*this);
}

void Component::invoke(float seconds, std::function<void()> fn) {
    engine().add_invoke(*this, seconds, std::move(fn));
}

void Component::cancel_invokes() {
    engine().cancel_invokes(*this);
}

void Component::start_routine(Routine routine) {
    engine().start_routine(*this, std::move(routine));
}

void Component::stop_routines() {
    engine().stop_routines(*this);
}

// The first operation of that name decides. True means the name is known here, even when the
// argument was refused and the handler did not run.
bool Component::receive(std::string_view op, const Value& arg) {
    for (const Operation& o : ops_) {
        if (o.name != op) continue;
        if (const std::string why = refusal(o, arg); !why.empty()) {
            log(object().name(), ": ", why, "; the call is ignored");
        } else {
            o.handler(*this, arg);
        }
        return true;
    }
    return false;
}

bool Component::answers(std::string_view op) const {
    return std::any_of(ops_.begin(), ops_.end(), [&](const auto& e) { return e.name == op; });
}

std::string Component::refusal(std::string_view op, const Value& arg) const {
    for (const Operation& o : ops_) {
        if (o.name == op) return refusal(o, arg);
    }
    return {};
}

// An empty text means accepted. Both ends of the range count: 1 to 5 takes 5 and refuses 6. A
// value that has no number is refused with its own wording.
std::string Component::refusal(const Operation& op, const Value& arg) const {
    if (!op.range) return {};
    const std::optional<double> n = arg.number();
    if (n && *n >= op.range->min && *n <= op.range->max) return {};
    const std::string range =
        Value::format_number(op.range->min) + " to " + Value::format_number(op.range->max);
    if (!n) return op.name + " takes a number from " + range;
    return op.name + " takes " + range + ", not " + Value::format_number(*n);
}

std::optional<FieldRef> Component::field(std::string_view name) {
    for (const auto& [n, get] : fields_) {
        if (n == name) return get(*this);
    }
    return std::nullopt;
}

std::vector<std::string> Component::field_names() const {
    std::vector<std::string> out;
    for (const auto& [n, get] : fields_) out.push_back(n);
    return out;
}

// ---- GameObject ----

std::shared_ptr<GameObject> GameObject::make(std::string name) {
    return std::make_shared<GameObject>(std::move(name));
}

GameObject::GameObject(std::string name) : name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

// Looks only at the topmost object, so a whole subtree joins or leaves an engine by relinking one
// parent_.
Engine* GameObject::engine() const {
    const GameObject* o = this;
    while (o->parent_) o = o->parent_;
    return o->engine_;
}

GameObject* GameObject::root() const {
    GameObject* o = const_cast<GameObject*>(this);
    while (o->parent_) o = o->parent_;
    return o;
}

bool GameObject::active_in_hierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_) {
        if (!o->active_) return false;
    }
    return true;
}

void GameObject::set_active(bool active) {
    if (active_ == active) return;
    // Taken before the change, because on_disable is due only if the object was really active
    // until now.
    bool was = active_in_hierarchy();
    active_ = active;
    if (!engine() || destroyed_) return;
    if (active && active_in_hierarchy())
        refresh_lifecycle();
    else if (!active && was)
        deactivate_components();
}

// Brings the components up to the state the tree calls for. It may be called again at will:
// awoken_ and live_enabled_ keep a hook from repeating. Each component gets awake, then on_enable,
// then a place in the engine's start list, and the object's own components come before its
// children.
void GameObject::refresh_lifecycle() {
    Engine* e = engine();
    if (!e || destroyed_ || !active_in_hierarchy()) return;
    // Index loops: a hook may add components or children.
    for (size_t i = 0; i < components_.size(); ++i) {
        std::shared_ptr<Component> c = components_[i];
        if (c->destroyed_) continue;
        if (!c->awoken_) {
            // Marked before the call: awake may add a component, which enters this method again.
            c->awoken_ = true;
            e->register_component(*c);
            c->awake();
            // The hook may have destroyed or switched off this object; the remaining components
            // must then not be woken.
            if (destroyed_ || !active_in_hierarchy()) return;
        }
        if (c->enabled_ && !c->live_enabled_ && !c->destroyed_) {
            c->set_live_enabled(true);
            c->on_enable();
            if (!c->started_) e->to_start_.push_back(c);
            if (destroyed_ || !active_in_hierarchy()) return;
        }
    }
    for (size_t i = 0; i < children_.size(); ++i) {
        std::shared_ptr<GameObject> ch = children_[i];
        if (ch->active_) ch->refresh_lifecycle();
    }
}

void GameObject::deactivate_components() {
    for (size_t i = 0; i < components_.size(); ++i) {
        std::shared_ptr<Component> c = components_[i];
        if (c->live_enabled_) {
            c->set_live_enabled(false);
            c->on_disable();
        }
    }
    for (size_t i = 0; i < children_.size(); ++i) {
        std::shared_ptr<GameObject> ch = children_[i];
        if (ch->active_) ch->deactivate_components();
    }
}

void GameObject::attach_component(std::shared_ptr<Component> c) {
    c->object_ = this;
    components_.push_back(c);
    if (engine() && active_in_hierarchy()) refresh_lifecycle();
}

// Marks the whole subtree at once, so that find, send and ObjectRef::get treat it as gone before
// the engine removes it.
void GameObject::mark_destroyed() {
    destroyed_ = true;
    for (auto& c : components_) c->destroyed_ = true;
    for (auto& ch : children_) ch->mark_destroyed();
}

void GameObject::destroy() {
    // An object that holds engine_ itself is left alone. Outside an engine there is no queue, so
    // the object is just taken from its parent.
    if (destroyed_ || engine_) return;
    Engine* e = engine();
    mark_destroyed();
    if (e)
        e->queue_destroy(*this);
    else if (parent_)
        set_parent(nullptr);
}

void GameObject::dont_destroy_on_load() {
    Engine* e = engine();
    if (!e || destroyed_ || persistent()) return;
    e->persistent_root().add_child(shared_from_this(), true);
}

bool GameObject::persistent() const {
    Engine* e = engine();
    return e && root() == &e->persistent_root();
}

GameObject& GameObject::add_child(std::shared_ptr<GameObject> child, bool keep_world_position) {
    GameObject& ref = *child;
    // These three depend on the old parent, so they are read before the child is relinked.
    Vec3 world = child->transform_.position();
    bool was_live = child->engine() != nullptr;
    bool was_active = was_live && child->active_in_hierarchy();
    if (child->parent_) {
        auto& siblings = child->parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), child), siblings.end());
    }
    child->parent_ = this;
    children_.push_back(std::move(child));
    if (keep_world_position) ref.transform_.set_position(world);
    // Both states matter: a move from an active place to an inactive one, or out of the engine,
    // owes the subtree its on_disable calls.
    bool now_active = ref.engine() && ref.active_in_hierarchy();
    if (now_active)
        ref.refresh_lifecycle();
    else if (was_active)
        ref.deactivate_components();
    return ref;
}

GameObject& GameObject::create_child(std::string name) {
    return add_child(make(std::move(name)));
}

// For an object in an engine a null parent means the scene root; outside one the object is left
// without a parent.
void GameObject::set_parent(GameObject* parent, bool keep_world_position) {
    if (parent == parent_) return;
    Engine* e = engine();
    if (!parent) {
        if (e) {
            e->scene_root().add_child(shared_from_this(), keep_world_position);
        } else if (parent_) {
            auto self = shared_from_this();
            auto& siblings = parent_->children_;
            siblings.erase(std::remove(siblings.begin(), siblings.end(), self), siblings.end());
            parent_ = nullptr;
        }
        return;
    }
    // A loop of parents would make the walks up the tree endless. add_child does not check for
    // one, so its callers must not pass it an ancestor.
    if (parent == this || parent->is_descendant_of(*this)) return;
    parent->add_child(shared_from_this(), keep_world_position);
}

bool GameObject::is_descendant_of(const GameObject& other) const {
    for (const GameObject* o = parent_; o; o = o->parent_) {
        if (o == &other) return true;
    }
    return false;
}

size_t GameObject::sibling_index() const {
    if (!parent_) return 0;
    const auto& s = parent_->children_;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i].get() == this) return i;
    }
    return 0;
}

// The index counts places after the object is taken out: in A, B, C, moving A to 1 gives B, A, C.
// An index that is too large means the end.
void GameObject::set_sibling_index(size_t index) {
    if (!parent_) return;
    auto& s = parent_->children_;
    size_t from = sibling_index();
    auto self = s[from];
    s.erase(s.begin() + static_cast<std::ptrdiff_t>(from));
    index = std::min(index, s.size());
    s.insert(s.begin() + static_cast<std::ptrdiff_t>(index), self);
}

// Takes one name per step, among direct children only: "Panel/Title" looks for Panel here and
// Title in it. Of equal names the first not destroyed wins, even if inactive; an empty path gives
// this object.
GameObject* GameObject::find(std::string_view path) const {
    const GameObject* cur = this;
    while (!path.empty() && cur) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (const auto& ch : cur->children_) {
            if (!ch->destroyed_ && ch->name_ == part) {
                next = ch.get();
                break;
            }
        }
        cur = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(cur);
}

bool GameObject::send(std::string_view op, const Value& arg) {
    if (destroyed_ || !active_in_hierarchy()) return false;
    bool answered = false;
    // A copy, since a handler may change the list; components added meanwhile miss this message.
    auto snapshot = components_;
    for (const auto& c : snapshot) {
        if (!c->destroyed_ && c->receive(op, arg)) answered = true;
    }
    return answered;
}

std::string GameObject::refusal(std::string_view op, const Value& arg) const {
    for (const auto& c : components_) {
        if (c->destroyed_) continue;
        if (std::string why = c->refusal(op, arg); !why.empty()) return why;
    }
    return {};
}

bool GameObject::broadcast(std::string_view op, const Value& arg) {
    if (destroyed_ || !active_in_hierarchy()) return false;
    bool answered = send(op, arg);
    auto snapshot = children_;
    for (const auto& ch : snapshot) {
        if (ch->broadcast(op, arg)) answered = true;
    }
    return answered;
}

// Works in two passes, because a reference may point to an object that is copied later: the map
// must be complete before remapping. The copy has no parent or engine, so no lifecycle hook runs
// until it joins a live tree.
std::shared_ptr<GameObject> GameObject::clone(bool with_behaviours) const {
    CloneMap copies;
    auto copy = copy_tree(with_behaviours, copies);
    copy->each_component_in_tree([&](Component& c) { c.remap_references(copies); });
    return copy;
}

std::shared_ptr<GameObject> GameObject::copy_tree(bool with_behaviours, CloneMap& copies) const {
    auto copy = make(name_);
    copies.add(this, copy.get());
    copy->tag_ = tag_;
    copy->active_ = active_;
    copy->transform_.local_position = transform_.local_position;
    copy->transform_.local_scale = transform_.local_scale;
    copy->transform_.local_rotation = transform_.local_rotation;
    for (const auto& c : components_) {
        if (c->destroyed_ || (!with_behaviours && c->is_behaviour())) continue;
        if (auto cc = c->clone()) {
            cc->object_ = copy.get();
            copies.add(c.get(), cc.get());
            copy->components_.push_back(std::move(cc));
        }
    }
    for (const auto& ch : children_) {
        if (ch->destroyed_) continue;
        auto cc = ch->copy_tree(with_behaviours, copies);
        cc->parent_ = copy.get();
        copy->children_.push_back(std::move(cc));
    }
    return copy;
}

// Walks the lists themselves, so fn must not add or remove components or children.
void GameObject::each_component_in_tree(const std::function<void(Component&)>& fn) {
    for (const auto& c : components_) fn(*c);
    for (const auto& ch : children_) ch->each_component_in_tree(fn);
}

// ---- CloneMap ----

GameObject* CloneMap::copy_of(const GameObject* original) const {
    auto it = objects_.find(original);
    return it == objects_.end() ? nullptr : it->second;
}

Component* CloneMap::copy_of(const Component* original) const {
    auto it = components_.find(original);
    return it == components_.end() ? nullptr : it->second;
}

// A null reference, or one to an object outside the cloned tree, has no copy in the map and stays
// as it is.
void CloneMap::remap(ObjectRef& ref) const {
    if (GameObject* o = copy_of(ref.get())) ref = ObjectRef(o);
}

}  // namespace engine
