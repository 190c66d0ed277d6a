/*
 * Turns linear progress into eased progress, with each shape written only in its In form. The
 * number of an Ease splits into a shape and a side: Out mirrors the In curve, and InOut joins two
 * half-size copies. EaseNamed relies on the same numbering, so Ease, Shape, Side and both name
 * tables must keep one order.
 */
#include "engine/motion/ease.h"

#include "engine/base/math.h"

#include <array>

namespace Quillo {
namespace {

// The enumeration lists each shape as In, Out and InOut, after Linear.
enum class Shape { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce };
enum class Side { In, Out, InOut };

constexpr std::array<std::string_view, 10> kShapeNames{"Sine", "Quad", "Cubic",   "Quart", "Quint",
                                                       "Expo", "Circ", "Elastic", "Back",  "Bounce"};
constexpr std::array<std::string_view, 3> kSideNames{"In", "Out", "InOut"};

float BounceOut(float t)
{
    // A parabola with its lowest point, `height`, at top / 2.75. Neighbours meet at 1: at t = 1 /
    // 2.75 the second arc gives 0.25 + 0.75.
    const auto arc = [t](float top, float height) { return 7.5625f * (t - top / 2.75f) * (t - top / 2.75f) + height; };
    if (t < 1 / 2.75f)
        return arc(0, 0);
    if (t < 2 / 2.75f)
        return arc(1.5f, 0.75f);
    return t < 2.5f / 2.75f ? arc(2.25f, 0.9375f) : arc(2.625f, 0.984375f);
}

float EaseIn(Shape shape, float t, float overshoot, float period)
{
    switch (shape) {
    case Shape::Sine: return 1 - std::cos(t * kPi / 2);
    case Shape::Quad: return t * t;
    case Shape::Cubic: return t * t * t;
    case Shape::Quart: return t * t * t * t;
    case Shape::Quint: return t * t * t * t * t;
    case Shape::Expo: return std::exp2(10 * (t - 1));
    case Shape::Circ: return 1 - std::sqrt(1 - t * t);
    case Shape::Elastic: return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / period);
    case Shape::Back: return t * t * ((overshoot + 1) * t - overshoot);
    case Shape::Bounce: break;
    }
    return 1 - BounceOut(1 - t);
}

}  // namespace

float Eased(Ease ease, float t, float overshoot)
{
    // The ends leave here because a formula may miss them: Expo gives 2^-10 at t = 0, not 0.
    if (!(t > 0 && t < 1) || ease == Ease::Linear)
        return Clamp01(t);

    constexpr float kPeriod = 0.3f;
    // InOutQuad is 6: 5 / 3 = 1 is Quad, and 5 % 3 = 2 is InOut.
    const auto shape = Shape((int(ease) - 1) / 3);
    switch (Side((int(ease) - 1) % 3)) {
    case Side::In: return EaseIn(shape, t, overshoot, kPeriod);
    case Side::Out: return 1 - EaseIn(shape, 1 - t, overshoot, kPeriod);
    case Side::InOut: break;
    }
    // Each half covers half the way, so it needs a wider swing to overshoot as far.
    const float half = EaseIn(shape, 2 * std::min(t, 1 - t), overshoot * 1.525f, kPeriod * 1.5f) / 2;
    return t < 0.5f ? half : 1 - half;
}

std::optional<Ease> EaseNamed(std::string_view name)
{
    if (name == "Linear")
        return Ease::Linear;
    for (size_t i = 0; i < kShapeNames.size() * kSideNames.size(); ++i) {
        const std::string_view side = kSideNames[i % 3];
        // "InOutBack" also starts with "In", but "OutBack" is no shape, so the search goes on.
        if (name.starts_with(side) && name.substr(side.size()) == kShapeNames[i / 3])
            return Ease(i + 1);
    }
    return std::nullopt;
}

}  // namespace Quillo
