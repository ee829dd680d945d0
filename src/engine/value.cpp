#include "engine/value.hpp"

#include <cstdlib>

namespace engine {

int Value::as_int() const {
    if (auto* i = std::get_if<int>(&v_)) return *i;
    if (auto* f = std::get_if<float>(&v_)) return static_cast<int>(*f);
    if (auto* s = std::get_if<std::string>(&v_)) return std::atoi(s->c_str());
    return 0;
}

float Value::as_float() const {
    if (auto* f = std::get_if<float>(&v_)) return *f;
    if (auto* i = std::get_if<int>(&v_)) return static_cast<float>(*i);
    if (auto* s = std::get_if<std::string>(&v_)) return std::strtof(s->c_str(), nullptr);
    return 0;
}

std::string Value::as_string() const {
    if (auto* s = std::get_if<std::string>(&v_)) return *s;
    if (auto* i = std::get_if<int>(&v_)) return std::to_string(*i);
    if (auto* f = std::get_if<float>(&v_)) return std::to_string(*f);
    return {};
}

}  // namespace engine
