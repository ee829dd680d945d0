#pragma once
// The argument of an operation called by name: nothing, an int, a float or a string.
#include <optional>
#include <string>
#include <variant>

namespace engine {

class Value {
  public:
    Value() = default;
    Value(int v) : v_(v) {}
    Value(float v) : v_(v) {}
    Value(std::string v) : v_(std::move(v)) {}
    Value(const char* v) : v_(std::string(v)) {}

    bool empty() const { return std::holds_alternative<std::monostate>(v_); }
    // Conversions as a caller by name expects them: an int reads as a float and the other way.
    // A number beyond the int's range reads as its nearest end, one that is not a number as 0.
    int as_int() const;
    float as_float() const;
    std::string as_string() const;
    // The argument as a number: an int, a float or a text that is one whole; nothing otherwise.
    std::optional<double> number() const;
    // 4, 0.5, 1e+30: as short as it reads back.
    static std::string format_number(double v);

  private:
    std::variant<std::monostate, int, float, std::string> v_;
};

}  // namespace engine
