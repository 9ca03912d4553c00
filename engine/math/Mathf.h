/*
 * Supplies the scalar arithmetic that the vector, quaternion and matrix code builds on. The
 * functions are static and hold no state; the one value that lives from call to call is the
 * velocity the caller passes to SmoothDamp. They stack in layers: Clamp carries Clamp01 and
 * through it the interpolations, while Repeat carries DeltaAngle, on which LerpAngle and
 * MoveTowardsAngle rest. A change to Clamp or Repeat therefore reaches well beyond its direct
 * callers.
 */
#pragma once
#include <algorithm>
#include <cmath>
#include <concepts>
#include <limits>

namespace engine {

/// Scalar helpers with the game's conventions: angles in degrees, Round halves to the even neighbour.
struct Mathf {
  static constexpr float PI = 3.14159265358979f;
  static constexpr float Infinity = std::numeric_limits<float>::infinity();
  static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();
  static constexpr float Deg2Rad = PI / 180.0f;
  static constexpr float Rad2Deg = 180.0f / PI;
  // The smallest positive subnormal float, not the gap between 1 and the next float: adding it to
  // 1 changes nothing, so it is no use alone as a tolerance.
  static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();

  // The int overloads are templates so that they only take ints: mixed calls such as Max(0, speed) or
  // Clamp(t, 0, 1) then go to the float versions instead of being ambiguous.
  static float Abs(float v) { return std::fabs(v); }
  template <std::same_as<int> I>
  static constexpr I Abs(I v) {
    // The lowest int has no positive counterpart, so `v` must be above it.
    return v < 0 ? -v : v;
  }
  static constexpr float Min(float a, float b) { return a < b ? a : b; }
  static constexpr float Max(float a, float b) { return a > b ? a : b; }
  template <std::same_as<int> I>
  static constexpr I Min(I a, I b) {
    return a < b ? a : b;
  }
  template <std::same_as<int> I>
  static constexpr I Max(I a, I b) {
    return a > b ? a : b;
  }
  // Expects lo <= hi. A NaN fails both comparisons and comes back unchanged.
  static constexpr float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
  template <std::same_as<int> I>
  static constexpr I Clamp(I v, I lo, I hi) {
    return v < lo ? lo : (v > hi ? hi : v);
  }
  static constexpr float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
  static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
  static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
  static constexpr float InverseLerp(float a, float b, float v) {
    // The test keeps an empty range from dividing by zero. A reversed range works too: a = 20, b =
    // 10, v = 15 gives -5 / -10 = 0.5.
    return a != b ? Clamp01((v - a) / (b - a)) : 0.0f;
  }
  static float MoveTowards(float current, float target, float maxDelta) {
    // Snapping here prevents overshoot and also covers zero distance, where Sign gives 1 and the
    // step below would leave the target. A negative maxDelta moves away from it.
    if (Abs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
  }
  /// Wraps `t` into [0, length): t - floor(t / length) * length.
  static float Repeat(float t, float length) {
    // Flooring, not truncating, brings negative values into range: t = -30, length = 360 gives -30
    // + 360 = 330. The clamp trims rounding error, and a tiny negative `t` can round to `length`
    // itself.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
  }
  static float PingPong(float t, float length) {
    // One period is up and back, hence twice the length. With length 5, t = 7 stays 7 and gives 5
    // - |7 - 5| = 3.
    t = Repeat(t, length * 2.0f);
    return length - Abs(t - length);
  }
  /// The shortest difference between two angles, in (-180, 180].
  static float DeltaAngle(float current, float target) {
    float d = Repeat(target - current, 360.0f);
    // More than half a turn is shorter the other way: from 10 to 350 is 340, so -20. Exactly 180
    // stays positive.
    if (d > 180.0f) d -= 360.0f;
    return d;
  }
  // The result is not wrapped: halfway from 350 to 10 is 350 + 20 * 0.5 = 360.
  static float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }
  static float MoveTowardsAngle(float current, float target, float maxDelta) {
    const float d = DeltaAngle(current, target);
    // Within reach, `target` is returned as given, so the value may jump by whole turns: 350
    // towards 10 with maxDelta 30 gives 10, not 370.
    if (-maxDelta < d && d < maxDelta) return target;
    return MoveTowards(current, current + d, maxDelta);
  }
  /// Halves go to the even neighbour: 2.5 -> 2, 3.5 -> 4, -2.5 -> -2.
  static float Round(float v) { return std::nearbyint(v); }
  static int RoundToInt(float v) { return static_cast<int>(std::nearbyint(v)); }
  static float Floor(float v) { return std::floor(v); }
  static float Ceil(float v) { return std::ceil(v); }
  // Floors before the cast, which truncates towards zero: -0.5 gives -1, not 0. The result must
  // fit in an int.
  static int FloorToInt(float v) { return static_cast<int>(std::floor(v)); }
  static int CeilToInt(float v) { return static_cast<int>(std::ceil(v)); }
  /// 1 for zero and positive values, -1 for negative ones.
  static constexpr float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }
  static bool Approximately(float a, float b) {
    // The tolerance grows with the larger value, about 0.001 near 1000. The Epsilon term keeps it
    // above zero, so that 0 and 0 pass the strict comparison.
    return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
  }
  static float Sqrt(float v) { return std::sqrt(v); }
  static float Pow(float v, float p) { return std::pow(v, p); }
  static float Exp(float v) { return std::exp(v); }
  static float Log(float v) { return std::log(v); }
  static float Log(float v, float base) { return std::log(v) / std::log(base); }
  static float Log10(float v) { return std::log10(v); }
  // The trigonometric wrappers work in radians, unlike the angle helpers above; convert with
  // Deg2Rad and Rad2Deg.
  static float Sin(float v) { return std::sin(v); }
  static float Cos(float v) { return std::cos(v); }
  static float Tan(float v) { return std::tan(v); }
  static float Asin(float v) { return std::asin(v); }
  static float Acos(float v) { return std::acos(v); }
  static float Atan(float v) { return std::atan(v); }
  static float Atan2(float y, float x) { return std::atan2(y, x); }
  static float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    // The cubic has zero slope at both ends, which eases the motion in and out: t = 0.25 becomes
    // -0.03125 + 0.1875 = 0.15625.
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
  }
  /// A critically damped spring towards `target`; `velocity` carries between calls.
  static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                          float deltaTime);
};

}  // namespace engine
