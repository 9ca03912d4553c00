#pragma once
#include <cstdint>

namespace engine {

/// A tween asked for with Tween::MoveTo and friends, to look at or change it while it runs.
class TweenHandle {
 public:
  TweenHandle() = default;

  /// The tween still exists (waiting for its delay, running, paused or between cycles). False once it has
  /// ended, been replaced or stopped, or been dropped as the same request as the tween already running
  /// (Tween::Running reaches that one).
  bool valid() const;
  explicit operator bool() const { return valid(); }
  /// The delay is over and the tween has fixed its start values, target and duration.
  bool started() const;
  /// Seconds per cycle: fixed when the tween starts, or set through SetDuration; 0 before the start
  /// otherwise.
  double duration() const;
  /// Gives the tween a new duration. A running cycle keeps the share of it already done, so the object does
  /// not jump; before the start the value replaces whatever `time` or `speed` would have given. Negative
  /// counts as 0. Nothing happens when the tween is gone.
  void SetDuration(float seconds);
  /// Ends the tween where it is, with no completion call.
  void Stop();

  uint64_t id() const { return id_; }
  bool operator==(const TweenHandle&) const = default;

 private:
  friend class TweenSystem;
  explicit TweenHandle(uint64_t id) : id_(id) {}
  uint64_t id_ = 0;
};

}  // namespace engine
