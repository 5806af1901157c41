/*
 * Maps linear progress to eased progress with one closed formula per curve, computed in double.
 * Evaluate answers both ends itself and hands Curve only values strictly between 0 and 1, so a
 * formula may miss its ends slightly and the square roots get no negative argument. Curve picks
 * the formula and shares helpers for the power and bounce families; the in-out curves that are
 * split in two join at 0.5. Nothing is kept between calls.
 */
#include "platform/tween/ease.hpp"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr double kPi = std::numbers::pi;
// Overshoot of the Back curves: about 10 % past the end.
constexpr double kBack = 1.70158;
// Each half of InOutBack is divided by 2, which would halve its overshoot too. The larger factor,
// about 2.595, dips about 20 % before that division, so about 10 % is left.
constexpr double kBackInOut = kBack * 1.525;
// Converts the scaled time inside the sine to radians: 10t grows by 3 per full swing, so the wave
// repeats every 0.3 of progress.
constexpr double kElasticPeriod = 2.0 * kPi / 3.0;
constexpr double kElasticInOutPeriod = 2.0 * kPi / 4.5;

double InPow(double t, int n) { return std::pow(t, n); }
double OutPow(double t, int n) { return 1.0 - std::pow(1.0 - t, n); }
double InOutPow(double t, int n) {
    // The factor 2^(n-1) makes the first half end at 0.5. For n = 2, t = 0.25 gives 2 * 0.0625 =
    // 0.125 and t = 0.75 gives 1 - 0.25 / 2 = 0.875.
    return t < 0.5 ? std::pow(2.0, n - 1) * std::pow(t, n) : 1.0 - std::pow(2.0 - 2.0 * t, n) / 2.0;
}

double OutBounce(double t) {
    // kScale is kStep squared, so the first parabola reaches 1 at t = 1 / 2.75. Each later arc is
    // centred on its own offset and raised to touch 1 at its edges, as in 0.25 + 0.75; changing
    // one constant alone breaks the joins.
    constexpr double kScale = 7.5625;
    constexpr double kStep = 2.75;
    if (t < 1.0 / kStep) return kScale * t * t;
    if (t < 2.0 / kStep) {
        t -= 1.5 / kStep;
        return kScale * t * t + 0.75;
    }
    if (t < 2.5 / kStep) {
        t -= 2.25 / kStep;
        return kScale * t * t + 0.9375;
    }
    t -= 2.625 / kStep;
    return kScale * t * t + 0.984375;
}

double Curve(Ease ease, double t) {
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1.0 - std::cos(t * kPi / 2.0);
        case Ease::OutSine: return std::sin(t * kPi / 2.0);
        case Ease::InOutSine: return (1.0 - std::cos(kPi * t)) / 2.0;
        case Ease::InQuad: return InPow(t, 2);
        case Ease::OutQuad: return OutPow(t, 2);
        case Ease::InOutQuad: return InOutPow(t, 2);
        case Ease::InCubic: return InPow(t, 3);
        case Ease::OutCubic: return OutPow(t, 3);
        case Ease::InOutCubic: return InOutPow(t, 3);
        case Ease::InQuart: return InPow(t, 4);
        case Ease::OutQuart: return OutPow(t, 4);
        case Ease::InOutQuart: return InOutPow(t, 4);
        case Ease::InQuint: return InPow(t, 5);
        case Ease::OutQuint: return OutPow(t, 5);
        case Ease::InOutQuint: return InOutPow(t, 5);
        // Tends to 2^-10, about 0.001, near t = 0 rather than 0; the exact start comes from
        // Evaluate.
        case Ease::InExpo: return std::pow(2.0, 10.0 * t - 10.0);
        case Ease::OutExpo: return 1.0 - std::pow(2.0, -10.0 * t);
        case Ease::InOutExpo:
            return t < 0.5 ? std::pow(2.0, 20.0 * t - 10.0) / 2.0
                           : (2.0 - std::pow(2.0, -20.0 * t + 10.0)) / 2.0;
        case Ease::InCirc: return 1.0 - std::sqrt(1.0 - t * t);
        case Ease::OutCirc: return std::sqrt(1.0 - (t - 1.0) * (t - 1.0));
        case Ease::InOutCirc:
            return t < 0.5 ? (1.0 - std::sqrt(1.0 - 4.0 * t * t)) / 2.0
                           : (std::sqrt(1.0 - std::pow(2.0 - 2.0 * t, 2)) + 1.0) / 2.0;
        case Ease::InBack: return (kBack + 1.0) * t * t * t - kBack * t * t;
        case Ease::OutBack: {
            const double u = t - 1.0;
            return 1.0 + (kBack + 1.0) * u * u * u + kBack * u * u;
        }
        case Ease::InOutBack: {
            const double u = 2.0 * t;
            if (t < 0.5) return u * u * ((kBackInOut + 1.0) * u - kBackInOut) / 2.0;
            const double v = u - 2.0;
            return (v * v * ((kBackInOut + 1.0) * v + kBackInOut) + 2.0) / 2.0;
        }
        case Ease::InElastic:
            // At t = 1 the angle is -0.75 * 2pi/3 = -pi/2, so the sine is -1 and the curve lands
            // on 1.
            return -std::pow(2.0, 10.0 * t - 10.0) * std::sin((10.0 * t - 10.75) * kElasticPeriod);
        case Ease::OutElastic:
            return std::pow(2.0, -10.0 * t) * std::sin((10.0 * t - 0.75) * kElasticPeriod) + 1.0;
        case Ease::InOutElastic: {
            // At t = 0.5 the angle is -1.125 * 2pi/4.5 = -pi/2, so wave is -1 and both branches
            // give 0.5.
            const double wave = std::sin((20.0 * t - 11.125) * kElasticInOutPeriod);
            return t < 0.5 ? -std::pow(2.0, 20.0 * t - 10.0) * wave / 2.0
                           : std::pow(2.0, -20.0 * t + 10.0) * wave / 2.0 + 1.0;
        }
        case Ease::InBounce: return 1.0 - OutBounce(1.0 - t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5 ? (1.0 - OutBounce(1.0 - 2.0 * t)) / 2.0
                           : (1.0 + OutBounce(2.0 * t - 1.0)) / 2.0;
    }
    // Reached only by a value that matches no enumerator; it then behaves as Linear.
    return t;
}

}  // namespace

float Evaluate(Ease ease, float t) {
    // Exact endpoints, whatever rounding the formulas carry; NaN counts as the start.
    if (!(t > 0.0f)) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    // Not clamped: Back and Elastic curves leave 0..1 between the ends, so a driven value can
    // briefly pass its start or end.
    return static_cast<float>(Curve(ease, t));
}

}  // namespace engine
