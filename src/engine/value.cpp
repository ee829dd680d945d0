/*
 * Converts a call argument, held as nothing, an int, a float or a string, to the type its reader
 * asks for. The as_ conversions always give a result, falling back to 0 or an empty string, while
 * number() returns nothing for text that is not entirely a number.
 */
#include "engine/value.hpp"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace engine {

namespace {

// A float outside the int's range has no int value; converting it would be undefined.
int saturated(double v) {
    // NaN fails both range comparisons below and would reach the cast.
    if (std::isnan(v)) return 0;
    if (v <= std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    if (v >= std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    return static_cast<int>(v);
}

}  // namespace

int Value::as_int() const {
    if (auto* i = std::get_if<int>(&v_)) return *i;
    if (auto* f = std::get_if<float>(&v_)) return saturated(*f);
    if (auto* s = std::get_if<std::string>(&v_)) {
        // Reads only leading digits: "12abc" gives 12, "1.9" gives 1 and "abc" gives 0.
        return saturated(static_cast<double>(std::strtoll(s->c_str(), nullptr, 10)));
    }
    return 0;
}

std::optional<double> Value::number() const {
    if (auto* i = std::get_if<int>(&v_)) return *i;
    if (auto* f = std::get_if<float>(&v_)) return *f;
    if (auto* s = std::get_if<std::string>(&v_)) {
        double d = 0;
        const char* end = s->data() + s->size();
        auto res = std::from_chars(s->data(), end, d);
        // The parse must end at the last character, so "12abc" is refused here though as_int()
        // reads 12.
        if (!s->empty() && res.ec == std::errc() && res.ptr == end) return d;
    }
    return std::nullopt;
}

std::string Value::format_number(double v) {
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    // to_chars writes no terminator, so the length comes from res.ptr.
    return std::string(buf, res.ptr);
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
