/*
 * Reads a tree of bones and works on poses that hold one entry per bone, relative to its parent.
 * Parents come before their children in the list, and the climbs up the tree rely on that.
 * Orient() and Reach() take goals in the model's space and use InModel() to turn them into local
 * rotations.
 */
#include "engine/animation/skeleton.h"

#include "engine/animation/script.h"

namespace Quillo {

BonePose Mix(const BonePose& from, const BonePose& to, float t)
{
    // A quaternion and its negative are the same rotation; flipping the sign makes the mix take
    // the shorter way.
    const float towards = glm::dot(from.rotation, to.rotation) < 0 ? -t : t;
    return {LerpUnclamped(from.position, to.position, t),
            glm::normalize(from.rotation * (1 - t) + to.rotation * towards), LerpUnclamped(from.scale, to.scale, t)};
}

Skeleton Skeleton::Parse(AnimationScript script)
{
    Skeleton skeleton;
    while (script.NextLine()) {
        Bone bone{.name = script.Word("a bone"), .position = script.Vector()};
        if (script.Accept("on")) {
            bone.parent = skeleton.Find(script.Word("its parent"));
            if (bone.parent < 0)
                script.Reject("an earlier bone as the parent");
        }
        // Only a bone with a parent can have a hinge, so a hinged joint has a bone above it for
        // Reach() to swing.
        if (bone.parent >= 0)
            bone.hinge = script.Accept("knee") ? 1 : script.Accept("elbow") ? -1 : 0;
        skeleton.bones.push_back(bone);
    }
    return skeleton;
}

int Skeleton::Find(std::string_view name) const { return IndexOfName(bones, name); }

bool Skeleton::IsBelow(int bone, int ancestor) const
{
    // Parents have lower indices, so the climb can stop once it is at or past the ancestor. An
    // ancestor of -1 holds for every bone.
    while (bone > ancestor)
        bone = bones[bone].parent;
    return bone == ancestor;
}

bool Skeleton::EndsLimb(int bone) const
{
    return bone >= 0 && bones[bone].parent >= 0 && bones[bones[bone].parent].hinge != 0;
}

// Subtracting the parent's position is enough because no bone is turned at rest.
std::vector<BonePose> Skeleton::RestPose() const
{
    std::vector<BonePose> pose;
    pose.reserve(bones.size());
    for (const Bone& bone : bones)
        pose.push_back({bone.position - (bone.parent < 0 ? Vec3() : bones[bone.parent].position)});
    return pose;
}

// Climbs from the bone to its root, applying each parent in turn. A bone of -1 gives the identity,
// which Orient() needs for a root.
BonePose Skeleton::InModel(std::span<const BonePose> pose, int bone) const
{
    BonePose placed;
    for (; bone >= 0; bone = bones[bone].parent)
        placed = {pose[bone].position + pose[bone].rotation * placed.position, pose[bone].rotation * placed.rotation};
    return placed;
}

// Needs a bone for which EndsLimb() holds, as the joint and the bone above it are used unchecked.
void Skeleton::Reach(std::span<BonePose> pose, int end, Vec3 target, float weight) const
{
    const int joint = bones[end].parent;
    const int root = bones[joint].parent;
    const BonePose start = InModel(pose, root);

    const float upper = Length(pose[joint].position);
    const float lower = Length(pose[end].position);
    // The law of cosines gives the bend from straight: two lengths of 1 and a squared distance of
    // 2 give a cosine of 0, so 90 degrees. The clamp straightens the limb for a target out of
    // reach and keeps it from folding up completely.
    const float cosine = (LengthSquared(target - start.position) - upper * upper - lower * lower) / (2 * upper * lower);
    const Quat bend = AngleAxis(Degrees(std::acos(std::clamp(cosine, -0.95f, 1.0f))) * bones[joint].hinge, kRight);

    // With the bend settled, this is where the end would lie; the root is then swung to bring that
    // direction onto the target.
    const Vec3 bent = start.rotation * (pose[joint].position + bend * pose[end].position);
    Orient(pose, root, FromToRotation(bent, target - start.position) * start.rotation, weight);
    pose[joint].rotation = Slerp(pose[joint].rotation, bend, weight);
}

void Skeleton::Orient(std::span<BonePose> pose, int bone, Quat rotation, float weight) const
{
    const Quat local = Inverse(InModel(pose, bones[bone].parent).rotation) * rotation;
    pose[bone].rotation = Slerp(pose[bone].rotation, local, weight);
}

}  // namespace Quillo
