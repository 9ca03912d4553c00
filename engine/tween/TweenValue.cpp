/*
 * Reads a loosely typed tween value as the type the caller needs, or as words for a message. The
 * readers test the stored type exactly and report a mismatch by returning false, leaving `out` as
 * it was, so a caller can set its default beforehand.
 */
#include "engine/tween/TweenValue.h"

#include <fmt/format.h>

namespace engine {

TweenValue::TweenValue(const Value& v) {
  // The lambda is compiled for each type `Value` can hold, so a type added there must also be
  // assignable to `Storage`.
  std::visit([this](const auto& x) { value_ = x; }, v);
}

bool TweenValue::AsNumber(float& out) const {
  if (auto* f = std::get_if<float>(&value_)) return out = *f, true;
  if (auto* d = std::get_if<double>(&value_)) return out = static_cast<float>(*d), true;
  // Large integers lose precision here: 16777217 comes out as 16777216.
  if (auto* i = std::get_if<int>(&value_)) return out = static_cast<float>(*i), true;
  return false;
}

bool TweenValue::AsBool(bool& out) const {
  if (auto* b = std::get_if<bool>(&value_)) return out = *b, true;
  float f = 0;
  // The test comes after narrowing to float, so 0.5 is on, while a double as small as 1e-50
  // becomes 0 and is off.
  if (AsNumber(f)) return out = f != 0, true;
  return false;
}

std::string TweenValue::Describe() const {
  // Needs an overload for each type in `Storage`. Without the one for `bool`, true would quietly
  // be promoted to int and read "the number 1".
  struct Describer {
    std::string operator()(std::monostate) const { return "nothing"; }
    std::string operator()(bool b) const { return b ? "true" : "false"; }
    std::string operator()(int i) const { return fmt::format("the number {}", i); }
    std::string operator()(float f) const { return fmt::format("the number {}", f); }
    std::string operator()(double d) const { return fmt::format("the number {}", d); }
    std::string operator()(const std::string& s) const { return fmt::format("the text '{}'", s); }
    std::string operator()(const Vector3& v) const {
      return fmt::format("the vector ({}, {}, {})", v.x, v.y, v.z);
    }
    std::string operator()(const Color& c) const {
      return fmt::format("the colour ({}, {}, {}, {})", c.r, c.g, c.b, c.a);
    }
    std::string operator()(const Ref<GameObject>&) const { return "an object"; }
    std::string operator()(Ease e) const { return fmt::format("the curve {}", EaseName(e)); }
    std::string operator()(LoopType) const { return "a loop mode"; }
  };
  return std::visit(Describer{}, value_);
}

}  // namespace engine
