#pragma once
// A behaviour of which one instance is wanted for the whole run, such as the audio player, the
// scene fader and the state holder. Every scene may place its own copy; the first copy of the run
// keeps itself (Keep_First in awake) and lives across scene loads, and later copies remove their
// objects. T names itself with a static Type_Name.
#include "engine/engine.hpp"
#include "engine/log.hpp"

namespace whisk {

template <typename T>
class SingletonBehaviour : public engine::Component {
  public:
    // The instance, or null (with a log line naming the type) when none exists.
    static T* Instance() {
        if (T* t = instance_.get()) return t;
        instance_ = engine::Engine::current().find_component<T>();
        if (T* t = instance_.get()) return t;
        engine::log(T::Type_Name, "is nothing");
        return nullptr;
    }

  protected:
    // The kept copy, or null before one has woken; no search, no log line.
    static T* Kept() { return instance_.get(); }

    // For awake: true for the run's first copy, which now lives across scene loads; a later copy
    // removes its object and answers false.
    bool Keep_First() {
        if (T* first = instance_.get(); first && first != this) {
            object().destroy();
            return false;
        }
        instance_ = static_cast<T*>(this);
        object().dont_destroy_on_load();
        return true;
    }

  private:
    static inline engine::Ref<T> instance_;
};

}  // namespace whisk
