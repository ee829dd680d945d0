#pragma once
// The object model. A GameObject has a name, a tag, an active flag, a transform, ordered children
// and components. Components carry behaviour: the engine calls their hooks (awake, on_enable,
// start, update, late_update, on_disable, on_destroy, and the application's pause and quit) and
// the operations they answer by name. Destruction is deferred to the end of the frame; other
// objects hold weak references (ObjectRef, Ref<T>) that read as null once the target is destroyed.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "engine/math.hpp"
#include "engine/routine.hpp"
#include "engine/value.hpp"

namespace engine {

class Engine;
class GameObject;
class Component;
class CloneMap;

// Local position, scale and rotation about z (degrees); world values go through the parents.
class Transform {
  public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}

    Vec3 local_position;
    Vec2 local_scale{1, 1};
    float local_rotation = 0;

    Vec3 position() const;
    void set_position(Vec3 world);
    Vec2 lossy_scale() const;
    float rotation() const;
    // A point in this object's local space to world space, and back.
    Vec2 to_world(Vec2 local) const;
    Vec2 to_local(Vec2 world) const;

  private:
    friend class GameObject;
    GameObject* owner_;
};

// A weak reference to an object: null once the object is destroyed (or marked for destruction).
class ObjectRef {
  public:
    ObjectRef() = default;
    ObjectRef(std::nullptr_t) {}
    ObjectRef(const GameObject* object);
    GameObject* get() const;
    GameObject* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    friend bool operator==(const ObjectRef& a, const ObjectRef& b) { return a.get() == b.get(); }
    // Shows or hides the target; nothing once it is gone.
    void set_active(bool on) const;

  private:
    std::weak_ptr<GameObject> ptr_;
    GameObject* raw_ = nullptr;  // read only while ptr_ has not expired
};

// A field that scripts read and set by name (the runner's `get OBJECT.FIELD`).
using FieldRef = std::variant<int*, float*, bool*, std::string*, std::vector<int>*,
                              std::vector<float>*, std::vector<std::string>*, std::vector<bool>*>;

// An operation sent by name to an object, as a control's binding.
struct Binding {
    ObjectRef target;
    std::string operation;
    Value argument;
};

// The numbers an operation takes by name, both ends included. A call by name with anything else
// (a number outside, a word, no argument) is refused: ignored with a log line, and the runner's
// `call` fails.
struct ArgRange {
    double min, max;
};

class Component : public std::enable_shared_from_this<Component> {
  public:
    Component() = default;
    Component(const Component&);
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    GameObject& object() const { return *object_; }
    Engine& engine() const;
    Transform& transform() const;

    bool enabled() const { return enabled_; }
    void set_enabled(bool enabled);
    // Enabled, on an object that is active in its hierarchy.
    bool active_and_enabled() const;
    bool destroyed() const { return destroyed_; }
    // Removes this component at the end of the frame.
    void destroy();

    // Calls fn after the given seconds of game time, unless this component is destroyed first.
    void invoke(float seconds, std::function<void()> fn);
    void cancel_invokes();
    // Runs a routine now until its first wait; it is resumed once a frame after that.
    void start_routine(Routine routine);
    void stop_routines();

    // Answers an operation by name (see GameObject::send); a return value of false means
    // this component has no such operation. An argument outside the operation's declared range
    // is ignored, with a log line.
    bool receive(std::string_view op, const Value& arg);
    bool answers(std::string_view op) const;
    // Why the operation refuses the argument ("ScreenChange takes 1 to 4, not 99"), or "" when it
    // takes it or this component has no such operation.
    std::string refusal(std::string_view op, const Value& arg) const;

    // The field this component shows scripts under the name (see expose), or nothing.
    std::optional<FieldRef> field(std::string_view name);
    std::vector<std::string> field_names() const;

    // A copy for GameObject::clone; components that cannot be copied return null and are left out.
    virtual std::shared_ptr<Component> clone() const { return nullptr; }
    // Called on each copy once the whole tree is copied: a reference to something inside the
    // copied tree is turned to its copy there (a copied button then works its own copy).
    virtual void remap_references(const CloneMap& /*copies*/) {}
    // Behaviours are left out of a figure copy (GameObject::clone(false)): only looks are copied.
    virtual bool is_behaviour() const { return true; }
    // Whether the controls on this object and under it ignore the player (a canvas group made
    // not interactable). Asked of every control every frame, so it is a plain virtual call.
    virtual bool blocks_controls() const { return false; }
    // The operations this component will send by name (a button's bindings), so that a check can
    // find every one that no component of its target answers.
    virtual std::vector<Binding> bindings() const { return {}; }

  protected:
    virtual void awake() {}
    virtual void on_enable() {}
    virtual void start() {}
    // These two mark the component as having none, and the frame passes it by from then on;
    // an override never calls them.
    virtual void update() { quiet_ |= kNoUpdate; }
    virtual void late_update() { quiet_ |= kNoLateUpdate; }
    virtual void on_disable() {}
    virtual void on_destroy() {}
    virtual void on_application_pause(bool /*paused*/) {}
    virtual void on_application_quit() {}

    // Declares an operation callable by name. The handler may take nothing, an int, a float,
    // a string or a Value; one taking a number may declare the range it takes.
    template <typename T, typename... A>
    void answer(std::string op, void (T::*method)(A...), std::optional<ArgRange> range = {});
    // Shows a field to scripts under a name, for tools and tests; it names the member, not
    // this object's copy of it, so a copied component shows its own.
    template <typename T, typename F>
    void expose(std::string name, F T::*member);

  private:
    friend class GameObject;
    friend class Engine;
    using Handler = std::function<void(Component&, const Value&)>;
    struct Operation {
        std::string name;
        Handler handler;
        std::optional<ArgRange> range;
    };
    std::string refusal(const Operation& op, const Value& arg) const;

    GameObject* object_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool destroyed_ = false;
    bool live_enabled_ = false;  // on_enable has run without a matching on_disable
    void set_live_enabled(bool on);
    uint32_t slot_ = UINT32_MAX;  // its entry in the engine's registry, once registered
    static constexpr uint8_t kNoUpdate = 1, kNoLateUpdate = 2;
    uint8_t quiet_ = 0;  // the frame's hooks it does not override
    std::vector<Operation> ops_;
    std::vector<std::pair<std::string, std::function<FieldRef(Component&)>>> fields_;
};

// A weak reference to a component of type T.
template <typename T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* c) {
        if (c) ptr_ = c->weak_from_this(), raw_ = c;
    }
    // Asked often (every frame, by many figures): a look at the count, without the atomic
    // operations of taking a reference.
    T* get() const { return !ptr_.expired() && !raw_->destroyed() ? raw_ : nullptr; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

  private:
    std::weak_ptr<Component> ptr_;
    T* raw_ = nullptr;  // read only while ptr_ has not expired
};

// A call back into a component that may be gone by the time it comes (a tween's end, a dialog's
// button, a download's answer): the call does nothing then. `fn` is a member function of T or
// anything callable with a T&.
//   tweens.scale_to(o, to, {.on_complete = engine::weak_call(*this, &Poyon::big_end)});
template <typename T, typename Fn>
std::function<void()> weak_call(T& self, Fn fn) {
    return [ref = Ref<T>(&self), fn = std::move(fn)] {
        if (T* t = ref.get()) std::invoke(fn, *t);
    };
}

// From the originals of a copied tree to their copies.
class CloneMap {
  public:
    void add(const GameObject* original, GameObject* copy) { objects_[original] = copy; }
    void add(const Component* original, Component* copy) { components_[original] = copy; }
    GameObject* copy_of(const GameObject* original) const;
    Component* copy_of(const Component* original) const;

    // Points a reference at the copy of its target when the target was copied too.
    void remap(ObjectRef& ref) const;
    template <typename T>
    void remap(Ref<T>& ref) const {
        if (Component* c = copy_of(ref.get())) ref = Ref<T>(static_cast<T*>(c));
    }

  private:
    std::unordered_map<const GameObject*, GameObject*> objects_;
    std::unordered_map<const Component*, Component*> components_;
};

class GameObject : public std::enable_shared_from_this<GameObject> {
  public:
    // A free object, not yet in a scene; put it in one with Engine::add or GameObject::add_child.
    static std::shared_ptr<GameObject> make(std::string name = "GameObject");
    explicit GameObject(std::string name);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    const std::string& name() const { return name_; }
    void set_name(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void set_tag(std::string tag) { tag_ = std::move(tag); }

    bool active_self() const { return active_; }
    bool active_in_hierarchy() const;
    void set_active(bool active);
    bool destroyed() const { return destroyed_; }
    // Destroys this object and its children at the end of the frame.
    void destroy();
    // Keeps the object (a top-level one) alive across scene loads.
    void dont_destroy_on_load();
    bool persistent() const;

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    GameObject* parent() const { return parent_; }
    const std::vector<std::shared_ptr<GameObject>>& children() const { return children_; }
    GameObject* child(size_t i) const {
        return i < children_.size() ? children_[i].get() : nullptr;
    }
    // Moves a free object or another object's child under this one, as the last child.
    GameObject& add_child(std::shared_ptr<GameObject> child, bool keep_world_position = false);
    GameObject& create_child(std::string name);
    void set_parent(GameObject* parent, bool keep_world_position = false);
    size_t sibling_index() const;
    void set_sibling_index(size_t index);
    // A descendant by a path of names such as "Kao/Kuti", inactive ones included.
    GameObject* find(std::string_view path) const;
    bool is_descendant_of(const GameObject& other) const;

    template <typename T, typename... Args>
    T& add(Args&&... args);
    template <typename T>
    T* get() const;
    template <typename T>
    std::vector<T*> get_all() const;
    // On this object or a descendant; inactive descendants only when asked.
    template <typename T>
    T* get_in_children(bool include_inactive = false) const;
    template <typename T>
    std::vector<T*> get_all_in_children(bool include_inactive = false) const;
    template <typename T>
    T* get_in_parent() const;
    const std::vector<std::shared_ptr<Component>>& components() const { return components_; }

    // Calls an operation by name on every component of this object that answers it; an inactive
    // object or one without the operation ignores the call. True when some component answered.
    bool send(std::string_view op, const Value& arg = {});
    // Why a component here would refuse the argument for the operation, or "".
    std::string refusal(std::string_view op, const Value& arg) const;
    // The same on this object and every active descendant.
    bool broadcast(std::string_view op, const Value& arg = {});

    // A copy of this object and its children. Without behaviours, only the looks are copied.
    // References inside the copied tree are turned to the copies (Component::remap_references).
    std::shared_ptr<GameObject> clone(bool with_behaviours = true) const;

    ObjectRef ref() const { return ObjectRef(this); }
    Engine* engine() const;

  private:
    friend class Engine;
    friend class Component;
    friend class Transform;

    void attach_component(std::shared_ptr<Component> c);
    // Runs awake and on_enable where the object has just become live and active.
    void refresh_lifecycle();
    void deactivate_components();
    void mark_destroyed();
    GameObject* root() const;
    std::shared_ptr<GameObject> copy_tree(bool with_behaviours, CloneMap& copies) const;
    void each_component_in_tree(const std::function<void(Component&)>& fn);

    std::string name_;
    std::string tag_;
    bool active_ = true;
    bool destroyed_ = false;
    Transform transform_;
    GameObject* parent_ = nullptr;
    Engine* engine_ = nullptr;  // set on the hidden scene roots only
    std::vector<std::shared_ptr<GameObject>> children_;
    std::vector<std::shared_ptr<Component>> components_;
};

// ---- templates ----

namespace detail {
template <typename T, typename A>
void call_with(T& self, void (T::*method)(A), const Value& v) {
    using Arg = std::remove_cvref_t<A>;
    if constexpr (std::is_same_v<Arg, int>)
        (self.*method)(v.as_int());
    else if constexpr (std::is_same_v<Arg, float>)
        (self.*method)(v.as_float());
    else if constexpr (std::is_same_v<Arg, std::string>)
        (self.*method)(v.as_string());
    else if constexpr (std::is_same_v<Arg, Value>)
        (self.*method)(v);
    else
        static_assert(sizeof(Arg) == 0, "an operation takes nothing, int, float, string or Value");
}
}  // namespace detail

template <typename T, typename... A>
void Component::answer(std::string op, void (T::*method)(A...), std::optional<ArgRange> range) {
    static_assert(sizeof...(A) <= 1, "an operation takes at most one argument");
    // The handler names the member, not `this`, so a copied component answers for itself.
    Handler h = [method](Component& c, const Value& v) {
        T& self = static_cast<T&>(c);
        if constexpr (sizeof...(A) == 0) {
            (void)v;
            (self.*method)();
        } else {
            detail::call_with(self, method, v);
        }
    };
    ops_.push_back({std::move(op), std::move(h), range});
}

template <typename T, typename F>
void Component::expose(std::string name, F T::*member) {
    fields_.emplace_back(std::move(name), [member](Component& c) -> FieldRef {
        return &(static_cast<T&>(c).*member);
    });
}

template <typename T, typename... Args>
T& GameObject::add(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto c = std::make_shared<T>(std::forward<Args>(args)...);
    T& ref = *c;
    attach_component(std::move(c));
    return ref;
}

template <typename T>
T* GameObject::get() const {
    for (const auto& c : components_) {
        if (c->destroyed()) continue;
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
}

template <typename T>
std::vector<T*> GameObject::get_all() const {
    std::vector<T*> out;
    for (const auto& c : components_) {
        if (c->destroyed()) continue;
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    return out;
}

template <typename T>
T* GameObject::get_in_children(bool include_inactive) const {
    if (!include_inactive && !active_in_hierarchy()) return nullptr;
    if (auto* t = get<T>()) return t;
    for (const auto& ch : children_) {
        if (!include_inactive && !ch->active_self()) continue;
        if (auto* t = ch->get_in_children<T>(include_inactive)) return t;
    }
    return nullptr;
}

template <typename T>
std::vector<T*> GameObject::get_all_in_children(bool include_inactive) const {
    std::vector<T*> out;
    if (!include_inactive && !active_in_hierarchy()) return out;
    for (T* t : get_all<T>()) out.push_back(t);
    for (const auto& ch : children_) {
        if (!include_inactive && !ch->active_self()) continue;
        for (T* t : ch->get_all_in_children<T>(include_inactive)) out.push_back(t);
    }
    return out;
}

template <typename T>
T* GameObject::get_in_parent() const {
    for (const GameObject* o = this; o && !o->engine_; o = o->parent_) {
        if (auto* t = o->get<T>()) return t;
    }
    return nullptr;
}

}  // namespace engine
