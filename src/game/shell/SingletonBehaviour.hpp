#pragma once
// A behaviour of which one instance is wanted: Instance() finds the first one in the loaded
// scenes and keeps it until it is destroyed. T names itself with a static Type_Name.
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

  private:
    static inline engine::Ref<T> instance_;
};

}  // namespace whisk
