/*
 * Computes eased progress from a few basic shapes, which applyEase selects by enumerator. The
 * curved shapes are written in their In form, except elastic and bounce, which start from Out; the
 * helpers out and inOut, or a mirrored call, derive the rest. Nothing here limits t to 0..1 as a
 * whole, so callers pass progress already in range.
 */
#include "platform/time/Easing.h"

#include <cmath>

namespace platform {

namespace {
constexpr double kPi = 3.14159265358979323846;
constexpr double kBack = 1.70158;

// Four parabolas of the same steepness, each shifted and lifted to meet its neighbour at 1. As
// 7.5625 is 2.75 squared, t = 1/2.75 gives 0.25 + 0.75 = 1 in the second piece.
double bounceOut(double t) {
  if (t < 1 / 2.75) return 7.5625 * t * t;
  if (t < 2 / 2.75) {
    t -= 1.5 / 2.75;
    return 7.5625 * t * t + 0.75;
  }
  if (t < 2.5 / 2.75) {
    t -= 2.25 / 2.75;
    return 7.5625 * t * t + 0.9375;
  }
  t -= 2.625 / 2.75;
  return 7.5625 * t * t + 0.984375;
}

double elasticOut(double t) {
  if (t <= 0) return 0;
  // Without this the formula would end near 1.0005 instead of exactly 1.
  if (t >= 1) return 1;
  const double p = 0.3, s = p / 4;
  return std::pow(2, -10 * t) * std::sin((t - s) * (2 * kPi) / p) + 1;
}

double elasticIn(double t) { return 1 - elasticOut(1 - t); }

double inOut(double (*in)(double), double t) { return t < 0.5 ? in(t * 2) / 2 : 1 - in((1 - t) * 2) / 2; }

double quad(double t) { return t * t; }
double cubic(double t) { return t * t * t; }
double quart(double t) { return t * t * t * t; }
double quint(double t) { return t * t * t * t * t; }
double sine(double t) { return 1 - std::cos(t * kPi / 2); }
// The power alone would start at about 0.001, so 0 is set outright.
double expo(double t) { return t <= 0 ? 0 : std::pow(2, 10 * (t - 1)); }
// The max keeps the root's argument from going negative when t is beyond 1.
double circ(double t) { return 1 - std::sqrt(std::max(0.0, 1 - t * t)); }
// Dips below 0 before rising: t = 0.5 gives about -0.088.
double back(double t) { return t * t * ((kBack + 1) * t - kBack); }
double bounceIn(double t) { return 1 - bounceOut(1 - t); }
double out(double (*in)(double), double t) { return 1 - in(1 - t); }
}  // namespace

double applyEase(Ease e, double t) {
  switch (e) {
    case Ease::Linear: return t;
    case Ease::SineIn: return sine(t);
    case Ease::SineOut: return out(sine, t);
    case Ease::SineInOut: return inOut(sine, t);
    case Ease::QuadIn: return quad(t);
    case Ease::QuadOut: return out(quad, t);
    case Ease::QuadInOut: return inOut(quad, t);
    case Ease::CubicIn: return cubic(t);
    case Ease::CubicOut: return out(cubic, t);
    case Ease::CubicInOut: return inOut(cubic, t);
    case Ease::QuartIn: return quart(t);
    case Ease::QuartOut: return out(quart, t);
    case Ease::QuartInOut: return inOut(quart, t);
    case Ease::QuintIn: return quint(t);
    case Ease::QuintOut: return out(quint, t);
    case Ease::QuintInOut: return inOut(quint, t);
    case Ease::ExpoIn: return expo(t);
    case Ease::ExpoOut: return out(expo, t);
    case Ease::ExpoInOut: return inOut(expo, t);
    case Ease::CircIn: return circ(t);
    case Ease::CircOut: return out(circ, t);
    case Ease::CircInOut: return inOut(circ, t);
    case Ease::BackIn: return back(t);
    case Ease::BackOut: return out(back, t);
    case Ease::BackInOut: return inOut(back, t);
    case Ease::ElasticIn: return elasticIn(t);
    case Ease::ElasticOut: return elasticOut(t);
    case Ease::ElasticInOut: return inOut(elasticIn, t);
    case Ease::BounceIn: return bounceIn(t);
    case Ease::BounceOut: return bounceOut(t);
    case Ease::BounceInOut: return inOut(bounceIn, t);
  }
  // Reached only by a value that matches no enumerator; it is treated as linear.
  return t;
}

}  // namespace platform
