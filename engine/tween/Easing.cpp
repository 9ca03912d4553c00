/*
 * Computes easing curves as closed formulas of progress. Evaluate settles both ends first and then
 * picks a formula, so the formulas only see values strictly between 0 and 1 and need not be exact
 * at the ends. The polynomial, sine, exponential, circular and back curves are written out in the
 * switch, while spring, elastic and bounce have helpers. Out curves mirror their in curves, and
 * in-out curves join the two at one half.
 */
#include "engine/tween/Easing.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {
constexpr double kPi = std::numbers::pi;
// Makes the back curves pass their end by about ten percent.
constexpr double kBackOvershoot = 1.70158;
// The in-out form halves the curve's height, so the factor is enlarged to keep the overshoot near
// ten percent.
constexpr double kBackOvershootInOut = kBackOvershoot * 1.525;
constexpr double kElasticPeriod = 0.3;
constexpr double kElasticPeriodInOut = 0.45;

// Four parabolas of equal steepness that meet at height 1, with low points at 0.75, 0.9375 and
// 0.984375, so each dip is a quarter of the one before. For t = 0.5 the second applies: 7.5625 *
// 0.04545² + 0.75 is about 0.7656.
double OutBounce(double t) {
  constexpr double n = 7.5625, d = 2.75;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5 / d;
    return n * t * t + 0.75;
  }
  if (t < 2.5 / d) {
    t -= 2.25 / d;
    return n * t * t + 0.9375;
  }
  t -= 2.625 / d;
  return n * t * t + 0.984375;
}

double InBounce(double t) {
  return 1 - OutBounce(1 - t);
}

// A damped swing through the target: it overshoots by about an eighth, settles, and meets 1 exactly at the
// end because the swing's envelope (1 - t) closes there.
double Spring(double t) {
  return 1 - (1 - t) * std::exp(-4 * t) * std::cos(2.5 * kPi * t);
}

double InElastic(double t, double period) {
  // A quarter period of shift puts the sine at its peak when t is 1, so the curve arrives at
  // exactly 1.
  const double s = period / 4;
  const double u = t - 1;
  return -(std::exp2(10 * u) * std::sin((u - s) * 2 * kPi / period));
}

double OutElastic(double t, double period) {
  const double s = period / 4;
  return std::exp2(-10 * t) * std::sin((t - s) * 2 * kPi / period) + 1;
}

// The in-out forms run the "in" curve over the first half and the "out" curve over the second.
template <typename In, typename Out>
double InOut(double t, In in, Out out) {
  // Each half is stretched to the full range and halved in height. With OutBounce at t = 0.75,
  // out(0.5) is about 0.7656, giving about 0.8828.
  return t < 0.5 ? in(2 * t) / 2 : 0.5 + out(2 * t - 1) / 2;
}
}  // namespace

double Easing::Evaluate(Ease ease, double t) {
  // Written as a negation so that NaN also gives 0.
  if (!(t > 0)) return 0;
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::Spring:
      return Spring(t);
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return t * (2 - t);
    case Ease::InOutQuad:
      return t < 0.5 ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic: {
      const double u = t - 1;
      return u * u * u + 1;
    }
    case Ease::InOutCubic: {
      if (t < 0.5) return 4 * t * t * t;
      // Here u runs from -1 at the middle to 0 at the end; t = 0.75 gives u = -0.5 and a result of
      // 0.9375.
      const double u = 2 * t - 2;
      return u * u * u / 2 + 1;
    }
    case Ease::InQuart:
      return t * t * t * t;
    case Ease::OutQuart: {
      const double u = t - 1;
      // An even power loses the sign of u, so it is subtracted from 1, where the odd powers are
      // added.
      return 1 - u * u * u * u;
    }
    case Ease::InOutQuart: {
      if (t < 0.5) return 8 * t * t * t * t;
      const double u = 2 * t - 2;
      return 1 - u * u * u * u / 2;
    }
    case Ease::InQuint:
      return t * t * t * t * t;
    case Ease::OutQuint: {
      const double u = t - 1;
      return u * u * u * u * u + 1;
    }
    case Ease::InOutQuint: {
      if (t < 0.5) return 16 * t * t * t * t * t;
      const double u = 2 * t - 2;
      return u * u * u * u * u / 2 + 1;
    }
    case Ease::InSine:
      return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine:
      return std::sin(t * kPi / 2);
    case Ease::InOutSine:
      return (1 - std::cos(kPi * t)) / 2;
    case Ease::InExpo:
      // Tends to 2^-10, about 0.001, near the start; the check at the top supplies the exact 0.
      return std::exp2(10 * (t - 1));
    case Ease::OutExpo:
      return 1 - std::exp2(-10 * t);
    case Ease::InOutExpo:
      return t < 0.5 ? std::exp2(20 * t - 10) / 2 : (2 - std::exp2(10 - 20 * t)) / 2;
    case Ease::InCirc:
      return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc: {
      const double u = t - 1;
      return std::sqrt(1 - u * u);
    }
    case Ease::InOutCirc: {
      if (t < 0.5) return (1 - std::sqrt(1 - 4 * t * t)) / 2;
      const double u = 2 * t - 2;
      return (std::sqrt(1 - u * u) + 1) / 2;
    }
    case Ease::InBack:
      // Negative until t is about 0.63, which is the pull backwards before the move.
      return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot);
    case Ease::OutBack: {
      const double u = t - 1;
      return u * u * ((kBackOvershoot + 1) * u + kBackOvershoot) + 1;
    }
    case Ease::InOutBack: {
      constexpr double s = kBackOvershootInOut;
      if (t < 0.5) {
        const double u = 2 * t;
        return u * u * ((s + 1) * u - s) / 2;
      }
      const double u = 2 * t - 2;
      return (u * u * ((s + 1) * u + s) + 2) / 2;
    }
    case Ease::InElastic:
      return InElastic(t, kElasticPeriod);
    case Ease::OutElastic:
      return OutElastic(t, kElasticPeriod);
    case Ease::InOutElastic:
      return InOut(
          t, [](double u) { return InElastic(u, kElasticPeriodInOut); },
          [](double u) { return OutElastic(u, kElasticPeriodInOut); });
    case Ease::InBounce:
      return InBounce(t);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InOutBounce:
      return InOut(t, InBounce, OutBounce);
  }
  // Reached only by a value with no case above; it follows the same curve as OutExpo.
  return 1 - std::exp2(-10 * t);
}

}  // namespace engine
