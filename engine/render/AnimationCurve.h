#pragma once
#include <vector>

namespace engine {

/// One key of a curve: a value at a time in seconds.
struct Keyframe {
  float time;
  float value;
};

/// A value over time through keys in time order, joined by straight lines; before the first key it holds
/// the first value and after the last the last one. A stepped curve holds each key's value until the next
/// key (used for on/off values such as activity).
class AnimationCurve {
 public:
  AnimationCurve() = default;
  AnimationCurve(std::vector<Keyframe> keys, bool stepped = false)
      : keys_(std::move(keys)), stepped_(stepped) {}

  const std::vector<Keyframe>& keys() const { return keys_; }
  bool stepped() const { return stepped_; }
  /// 0 for a curve with no keys.
  float Evaluate(float time) const;
  /// Time of the last key (0 with no keys).
  float endTime() const { return keys_.empty() ? 0.0f : keys_.back().time; }

 private:
  std::vector<Keyframe> keys_;
  bool stepped_ = false;
};

}  // namespace engine
