#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/tween/TweenTypes.h"
#include "engine/tween/TweenValue.h"

namespace engine {

class GameObject;

/// What a tween request asks for: targets, timing, curve, loop, space and the completion call.
///
/// Built in code (`TweenArgs().x(-5.5f).time(1.5f).ease(Ease::OutBack).local()`) or from a table of text keys
/// (`TweenArgs::FromTable({{"X", 3.0f}, {"EaseType", "easeInOutQuad"}})`). Two requests are the same when
/// they gave the same keys with the same values.
class TweenArgs {
 public:
  /// The keys a request can give; one bit each.
  enum Key : uint32_t {
    kX = 1u << 0,
    kY = 1u << 1,
    kZ = 1u << 2,
    kPosition = 1u << 3,
    kRotation = 1u << 4,
    kScale = 1u << 5,
    kAmount = 1u << 6,
    kTime = 1u << 7,
    kSpeed = 1u << 8,
    kDelay = 1u << 9,
    kEaseType = 1u << 10,
    kLoopType = 1u << 11,
    kIsLocal = 1u << 12,
    kOnComplete = 1u << 13,
    kOnCompleteTarget = 1u << 14,
    kOnCompleteParams = 1u << 15,
    kIgnoreTimeScale = 1u << 16,
    kColor = 1u << 17,
    kR = 1u << 18,
    kG = 1u << 19,
    kB = 1u << 20,
    kA = 1u << 21,
  };

  /// Reads a table of text keys, matched in any letter case: x, y, z, position, rotation, scale, amount,
  /// time, speed, delay, easetype, looptype, islocal, oncomplete, oncompletetarget, oncompleteparams,
  /// ignoretimescale, and for colours color, r, g, b, a. Later entries win over earlier ones. An unknown
  /// key or a value of the wrong type is logged as a warning naming the key and left out; an unknown curve
  /// gives easeOutExpo and an unknown loop mode none.
  static TweenArgs FromTable(std::initializer_list<std::pair<std::string_view, TweenValue>> table);
  static TweenArgs FromTable(const std::vector<std::pair<std::string, TweenValue>>& table);
  /// Sets one text key as FromTable would (for keys chosen at run time, such as an axis name).
  TweenArgs& Set(std::string_view key, const TweenValue& value);

  /// Target coordinates: a position, Euler angles in degrees, or a scale, by the kind of tween.
  TweenArgs& x(float v) { return Target(0, v, kX); }
  TweenArgs& y(float v) { return Target(1, v, kY); }
  TweenArgs& z(float v) { return Target(2, v, kZ); }
  TweenArgs& position(const Vector3& v) { return Targets(v, kPosition); }
  TweenArgs& rotation(const Vector3& v) { return Targets(v, kRotation); }
  TweenArgs& scale(const Vector3& v) { return Targets(v, kScale); }
  /// The three coordinates at once, for any kind of tween.
  TweenArgs& amount(const Vector3& v) { return Targets(v, kAmount); }
  /// A colour tween's target alpha (a fade).
  TweenArgs& amount(float alpha) { return Target(3, alpha, kAmount); }
  /// A colour tween's target colour, all four channels or one of them.
  TweenArgs& color(const Color& c);
  TweenArgs& r(float v) { return Target(0, v, kR); }
  TweenArgs& g(float v) { return Target(1, v, kG); }
  TweenArgs& b(float v) { return Target(2, v, kB); }
  TweenArgs& a(float v) { return Target(3, v, kA); }

  /// Seconds per cycle (1 when not given); a negative time counts as 0.
  TweenArgs& time(float seconds) {
    time_ = seconds;
    return Mark(kTime);
  }
  /// Units (degrees for rotations) per second; when positive it decides the duration instead of `time`.
  TweenArgs& speed(float unitsPerSecond) {
    speed_ = unitsPerSecond;
    return Mark(kSpeed);
  }
  /// Seconds waited before every cycle; a negative delay counts as 0.
  TweenArgs& delay(float seconds) {
    delay_ = seconds;
    return Mark(kDelay);
  }
  TweenArgs& ease(Ease e) {
    ease_ = e;
    return Mark(kEaseType);
  }
  /// A curve by name, in any letter case; unknown names give easeOutExpo.
  TweenArgs& easeType(std::string_view name);
  TweenArgs& loop(LoopType l) {
    loop_ = l;
    return Mark(kLoopType);
  }
  /// A loop mode by name, in any letter case; unknown names give none.
  TweenArgs& loopType(std::string_view name);
  /// Targets in the parent's space instead of world space (scale is always local).
  TweenArgs& local(bool v = true) {
    local_ = v;
    return Mark(kIsLocal);
  }
  /// The method called by name at the end of every cycle, on every behaviour of the completion target.
  TweenArgs& onComplete(std::string method) {
    onComplete_ = std::move(method);
    return Mark(kOnComplete);
  }
  /// Who receives the completion call (the tweened object when not given).
  TweenArgs& onCompleteTarget(GameObject* target);
  /// The completion call's argument.
  TweenArgs& onCompleteParams(Value arg) {
    onCompleteParams_ = std::move(arg);
    return Mark(kOnCompleteParams);
  }
  /// Runs on real time, so it goes on at time scale 0.
  TweenArgs& ignoreTimeScale(bool v = true) {
    ignoreTimeScale_ = v;
    return Mark(kIgnoreTimeScale);
  }

  uint32_t keys() const { return keys_; }
  bool has(Key k) const { return (keys_ & k) != 0; }
  /// Which coordinates (bit i: x, y, z or r, g, b, a) have a target.
  uint8_t axes() const { return axes_; }
  float target(int i) const { return target_[i]; }
  float time() const { return time_; }
  float speed() const { return speed_; }
  float delay() const { return delay_; }
  Ease ease() const { return ease_; }
  LoopType loop() const { return loop_; }
  bool isLocal() const { return local_; }
  bool ignoresTimeScale() const { return ignoreTimeScale_; }
  const std::string& onCompleteMethod() const { return onComplete_; }
  /// The object given as completion target; none when not given or gone.
  GameObject* completionTarget() const { return onCompleteTarget_.get(); }
  const Ref<GameObject>& completionTargetRef() const { return onCompleteTarget_; }
  const Value& completionArg() const { return onCompleteParams_; }

  /// Same keys with the same values.
  bool operator==(const TweenArgs& other) const;

 private:
  TweenArgs& Target(int axis, float v, Key key);
  TweenArgs& Targets(const Vector3& v, Key key);
  TweenArgs& Mark(Key key) {
    keys_ |= key;
    return *this;
  }

  uint32_t keys_ = 0;
  uint8_t axes_ = 0;
  float target_[4] = {0, 0, 0, 0};
  float time_ = 1;
  float speed_ = 0;
  float delay_ = 0;
  Ease ease_ = Ease::OutExpo;
  LoopType loop_ = LoopType::None;
  bool local_ = false;
  bool ignoreTimeScale_ = false;
  std::string onComplete_;
  Ref<GameObject> onCompleteTarget_;
  Value onCompleteParams_;
};

}  // namespace engine
