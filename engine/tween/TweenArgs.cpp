/*
 * Fills in a tween request from text keys and compares two requests. Both table readers feed Set,
 * which lowers the key, checks the value's type and calls the same setters that code uses, so both
 * routes leave the same state. Each accepted key sets its bit in keys_, and target keys also set
 * bits in axes_, which tell a given 0 from a target left out. A refused value changes nothing, so
 * whatever an earlier entry gave stays.
 */
#include "engine/tween/TweenArgs.h"

#include <cctype>

#include "engine/core/GameObject.h"
#include "engine/platform/Debug.h"

namespace engine {

namespace {
// The cast to unsigned char matters: std::tolower is undefined for negative values, which a plain
// char can hold for bytes above 127.
std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

void Refuse(std::string_view key, std::string_view expected, const TweenValue& v) {
  Debug::LogWarning("tween argument '{}': expected {}, got {}; left out", key, expected, v.Describe());
}
}  // namespace

// Entries are applied in table order, which is what lets a later one overwrite an earlier one.
TweenArgs TweenArgs::FromTable(std::initializer_list<std::pair<std::string_view, TweenValue>> table) {
  TweenArgs args;
  for (const auto& [key, value] : table) args.Set(key, value);
  return args;
}

TweenArgs TweenArgs::FromTable(const std::vector<std::pair<std::string, TweenValue>>& table) {
  TweenArgs args;
  for (const auto& [key, value] : table) args.Set(key, value);
  return args;
}

// Matches against the lowered key but logs rawKey, so a warning shows the key as the caller
// spelled it.
TweenArgs& TweenArgs::Set(std::string_view rawKey, const TweenValue& value) {
  const std::string key = Lower(rawKey);
  const auto& v = value.storage();
  float number = 0;
  bool flag = false;

  struct Coordinate {
    std::string_view name;
    int axis;
    Key key;
  };
  // x and r both write slot 0, and likewise y with g and z with b; only the key bit records which
  // was meant.
  static constexpr Coordinate kCoordinates[] = {{"x", 0, kX}, {"y", 1, kY}, {"z", 2, kZ}, {"r", 0, kR},
                                                {"g", 1, kG}, {"b", 2, kB}, {"a", 3, kA}};
  for (const auto& c : kCoordinates) {
    if (key != c.name) continue;
    if (value.AsNumber(number))
      Target(c.axis, number, c.key);
    else
      Refuse(rawKey, "a number", value);
    return *this;
  }

  if (key == "position" || key == "rotation" || key == "scale" || key == "amount") {
    const Key k = key == "position"   ? kPosition
                  : key == "rotation" ? kRotation
                  : key == "scale"    ? kScale
                                      : kAmount;
    // A vector fills slots 0 to 2 for all four keys. A plain number is taken for `amount` alone
    // and goes to slot 3, the alpha.
    if (auto* vec = std::get_if<Vector3>(&v))
      Targets(*vec, k);
    else if (k == kAmount && value.AsNumber(number))
      amount(number);
    else
      Refuse(rawKey, k == kAmount ? "a vector or an alpha" : "a vector", value);
  } else if (key == "color") {
    if (auto* c = std::get_if<Color>(&v))
      color(*c);
    else
      Refuse(rawKey, "a colour", value);
  } else if (key == "time" || key == "speed" || key == "delay") {
    if (!value.AsNumber(number))
      Refuse(rawKey, "a number", value);
    else if (key == "time")
      time(number);
    else if (key == "speed")
      speed(number);
    else
      delay(number);
  } else if (key == "easetype") {
    if (auto* e = std::get_if<Ease>(&v))
      ease(*e);
    else if (auto* s = std::get_if<std::string>(&v))
      easeType(*s);
    else
      Refuse(rawKey, "the name of a curve", value);
  } else if (key == "looptype") {
    if (auto* l = std::get_if<LoopType>(&v))
      loop(*l);
    else if (auto* s = std::get_if<std::string>(&v))
      loopType(*s);
    else
      Refuse(rawKey, "none, loop or pingPong", value);
  } else if (key == "islocal" || key == "ignoretimescale") {
    if (!value.AsBool(flag))
      Refuse(rawKey, "true or false", value);
    else if (key == "islocal")
      local(flag);
    else
      ignoreTimeScale(flag);
  } else if (key == "oncomplete") {
    if (auto* s = std::get_if<std::string>(&v))
      onComplete(*s);
    else
      Refuse(rawKey, "a method name", value);
  } else if (key == "oncompletetarget") {
    // An empty value is accepted as well as an object: it clears the target yet still marks the
    // key as given.
    if (auto* r = std::get_if<Ref<GameObject>>(&v))
      onCompleteTarget(r->get());
    else if (std::holds_alternative<std::monostate>(v))
      onCompleteTarget(nullptr);
    else
      Refuse(rawKey, "an object", value);
  } else if (key == "oncompleteparams") {
    // bool and int are tried before AsNumber, so they reach the completion call with their own
    // type and not as a float.
    if (std::holds_alternative<std::monostate>(v))
      onCompleteParams(Value{});
    else if (auto* b = std::get_if<bool>(&v))
      onCompleteParams(*b);
    else if (auto* i = std::get_if<int>(&v))
      onCompleteParams(*i);
    else if (auto* s = std::get_if<std::string>(&v))
      onCompleteParams(*s);
    else if (auto* r = std::get_if<Ref<GameObject>>(&v))
      onCompleteParams(*r);
    else if (value.AsNumber(number))
      onCompleteParams(number);
    else
      Refuse(rawKey, "a switch, number, text or object", value);
  } else {
    Debug::LogWarning("tween argument '{}' is not known; left out", rawKey);
  }
  return *this;
}

// 0xF marks all four channels, so a later r, g, b or a replaces just its own channel.
TweenArgs& TweenArgs::color(const Color& c) {
  target_[0] = c.r;
  target_[1] = c.g;
  target_[2] = c.b;
  target_[3] = c.a;
  axes_ |= 0xF;
  return Mark(kColor);
}

// The key is marked even for an unknown name, so the request counts as having given a curve.
TweenArgs& TweenArgs::easeType(std::string_view name) {
  bool known = false;
  ease_ = ParseEase(name, &known);
  if (!known)
    Debug::LogWarning("tween argument 'easetype': no curve is named '{}'; easeOutExpo is used", name);
  return Mark(kEaseType);
}

TweenArgs& TweenArgs::loopType(std::string_view name) {
  bool known = false;
  loop_ = ParseLoopType(name, &known);
  if (!known) Debug::LogWarning("tween argument 'looptype': no loop mode is named '{}'; none is used", name);
  return Mark(kLoopType);
}

TweenArgs& TweenArgs::onCompleteTarget(GameObject* target) {
  onCompleteTarget_ = Ref<GameObject>(target);
  return Mark(kOnCompleteTarget);
}

// Axis 2 sets bit 1 << 2 = 4, so x and z together leave axes_ at 5 and y without a target.
TweenArgs& TweenArgs::Target(int axis, float v, Key key) {
  target_[axis] = v;
  axes_ |= static_cast<uint8_t>(1u << axis);
  return Mark(key);
}

// 0x7 marks slots 0 to 2; an alpha set earlier in slot 3 stays.
TweenArgs& TweenArgs::Targets(const Vector3& v, Key key) {
  target_[0] = v.x;
  target_[1] = v.y;
  target_[2] = v.z;
  axes_ |= 0x7;
  return Mark(key);
}

// The keys must match as well as the values: position (1, 2, 3) differs from x 1, y 2, z 3
// although both fill the same slots. Slots without a target are skipped, numbers are compared
// exactly, and completion targets by handle, which needs no live object.
bool TweenArgs::operator==(const TweenArgs& o) const {
  if (keys_ != o.keys_ || axes_ != o.axes_) return false;
  for (int i = 0; i < 4; ++i)
    if ((axes_ & (1u << i)) && target_[i] != o.target_[i]) return false;
  return time_ == o.time_ && speed_ == o.speed_ && delay_ == o.delay_ && ease_ == o.ease_ &&
         loop_ == o.loop_ && local_ == o.local_ && ignoreTimeScale_ == o.ignoreTimeScale_ &&
         onComplete_ == o.onComplete_ && onCompleteTarget_.handle() == o.onCompleteTarget_.handle() &&
         onCompleteParams_ == o.onCompleteParams_;
}

}  // namespace engine
