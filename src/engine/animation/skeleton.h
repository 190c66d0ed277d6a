#pragma once

#include "engine/base/math.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Quillo {

class AnimationScript;

/// Where a bone is: relative to its parent in a pose, and relative to its place at rest in a clip.
struct BonePose {
    Vec3 position;
    Quat rotation = kNoRotation;
    Vec3 scale = kOne;
};

/// `t` of the way from one to the other; cheaper than a Slerp(), and as good between near poses.
BonePose Mix(const BonePose& from, const BonePose& to, float t);

/// The named things that clips move. At rest no bone is turned, and limbs hang straight down.
struct Skeleton {
    struct Bone {
        std::string name;
        int parent = -1;  ///< Always an earlier bone; -1 for none.
        Vec3 position;    ///< At rest, in the model's space.
        float hinge = 0;  ///< The sign of the pitch that bends it: 1 for a knee, -1 for an elbow, else 0.
    };

    static Skeleton Parse(AnimationScript script);

    /// -1 when there is none.
    int Find(std::string_view name) const;
    /// Whether `bone` is `ancestor` or hangs from it.
    bool IsBelow(int bone, int ancestor) const;
    /// Whether the bone is a hand or a foot: what Reach() can move.
    bool EndsLimb(int bone) const;
    std::vector<BonePose> RestPose() const;

    /// The position and rotation of a bone in the model's space. Scale is left out.
    BonePose InModel(std::span<const BonePose> pose, int bone) const;
    /// Bends and swings the limb that `end` ends until that lies at `target`, in the model's space, or as near as it
    /// can. The joint keeps to the side that it was on.
    void Reach(std::span<BonePose> pose, int end, Vec3 target, float weight = 1) const;
    /// Gives a bone that rotation in the model's space.
    void Orient(std::span<BonePose> pose, int bone, Quat rotation, float weight = 1) const;

    std::vector<Bone> bones;
};

}  // namespace Quillo
