#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

#include <vector>

namespace Quillo {

/// How a camera trembles: a sum of smooth random waves.
struct NoiseProfile {
    struct Wave {
        float frequency = 1;  ///< Swings per second.
        Vec3 position;        ///< The most that it moves along the camera's axes.
        Vec3 rotation;        ///< The most that it turns, in degrees.
    };

    std::vector<Wave> waves;

    /// A quick rattle that suits a blow, seen through a narrow lens.
    static NoiseProfile Shake();
};

/// Shakes the VirtualCamera on its object while it is live. The fields may be changed at any time.
class CameraNoise final : public Component {
public:
    NoiseProfile m_profile;
    float m_amplitudeGain = 0;
    float m_frequencyGain = 1;

    /// Moves the waves on and adds them to a pose.
    void Disturb(float seconds, Vec3& position, Quat& rotation);

private:
    double m_phase = 0;
};

}  // namespace Quillo
