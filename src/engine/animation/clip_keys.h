#pragma once

#include "engine/animation/clip.h"

#include <map>

namespace Quillo {

/// A clip as it is written: a few keys for each thing that moves.
class ClipKeys {
public:
    enum class Channel {
        Turn,   ///< Euler degrees.
        Move,   ///< Away from the bone's rest.
        Scale,  ///< Factors.
        Reach,  ///< A point in the model's space that the limb bends to.
        Plant,  ///< As Reach, and the bone's turn is in the model's space too: a foot stays flat on the ground.
    };

    /// How a value arrives at a key.
    enum class Arrival { Smooth, Linear, In, Out, Back, Step };

    struct Key {
        Vec3 value;
        Arrival arrival = Arrival::Smooth;
    };

    explicit ClipKeys(const Skeleton& skeleton) : m_skeleton(&skeleton) {}

    /// Replaces a key that is already there.
    void Set(int bone, Channel channel, float phase, Key key);
    /// As Set(), for the mirror image: on the bone's twin of the other side.
    void SetMirrored(int bone, Channel channel, float phase, Key key);
    /// Keys the pose that `other` starts in.
    void SetPose(const ClipKeys& other, float phase, Arrival arrival);
    /// Adds the mirror image of every key of `other`, later by `delay`.
    void AddMirrored(ClipKeys other, float delay);

    /// Fills in the clip's tracks.
    void Bake(Clip& clip) const;

private:
    using Curve = std::map<float, Key>;

    static Vec3 Evaluate(const Curve& curve, float phase, bool loops);
    std::vector<BonePose> PoseAt(float phase, bool loops) const;

    const Skeleton* m_skeleton;
    std::map<std::pair<Channel, int>, Curve> m_curves;  ///< Limbs come last, so they reach from a posed body.
};

}  // namespace Quillo
