#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Quillo {

// clang-format off
enum class Ease : uint8_t {
    Linear,
    InSine,    OutSine,    InOutSine,
    InQuad,    OutQuad,    InOutQuad,
    InCubic,   OutCubic,   InOutCubic,
    InQuart,   OutQuart,   InOutQuart,
    InQuint,   OutQuint,   InOutQuint,
    InExpo,    OutExpo,    InOutExpo,
    InCirc,    OutCirc,    InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack,    OutBack,    InOutBack,
    InBounce,  OutBounce,  InOutBounce,
};
// clang-format on

/// How far the Back eases overshoot: about a tenth of the way.
inline constexpr float kDefaultOvershoot = 1.70158f;

/// Exactly 0 for `t` up to 0, and exactly 1 from 1 on.
float Eased(Ease ease, float t, float overshoot = kDefaultOvershoot);

/// "OutBack" and the like.
std::optional<Ease> EaseNamed(std::string_view name);

}  // namespace Quillo
