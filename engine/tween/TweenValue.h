#pragma once
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/tween/TweenTypes.h"

namespace engine {

class GameObject;

/// One value of a text-keyed tween table: a number, a switch, a name, a vector, a colour or an object.
class TweenValue {
 public:
  using Storage = std::variant<std::monostate, bool, int, float, double, std::string, Vector3, Color,
                               Ref<GameObject>, Ease, LoopType>;

  TweenValue() = default;
  TweenValue(bool v) : value_(v) {}
  TweenValue(int v) : value_(v) {}
  TweenValue(float v) : value_(v) {}
  TweenValue(double v) : value_(v) {}
  TweenValue(const char* v) : value_(std::string(v ? v : "")) {}
  TweenValue(std::string v) : value_(std::move(v)) {}
  TweenValue(std::string_view v) : value_(std::string(v)) {}
  TweenValue(const Vector3& v) : value_(v) {}
  TweenValue(const Color& v) : value_(v) {}
  TweenValue(GameObject* v) : value_(Ref<GameObject>(v)) {}
  TweenValue(Ref<GameObject> v) : value_(v) {}
  TweenValue(Ease v) : value_(v) {}
  TweenValue(LoopType v) : value_(v) {}
  /// A method argument (for `oncompleteparams`).
  TweenValue(const Value& v);

  const Storage& storage() const { return value_; }
  /// A number (int, float or double) as a float; false for anything else.
  bool AsNumber(float& out) const;
  /// A switch; numbers count as on when not 0.
  bool AsBool(bool& out) const;
  /// What the value is, for messages ("text 'fast'", "a vector").
  std::string Describe() const;

 private:
  Storage value_;
};

}  // namespace engine
