// How an Animator turns its layers' clocks into a pose, and hands that to bone objects and to the skinned mesh.

#include "engine/animation/animator.h"
#include "engine/scene/object.h"

namespace Quillo {

namespace {

constexpr float kMostNeckTurn = 70;

BonePose LocalPose(const Transform& object)
{
    return {object.LocalPosition(), object.LocalRotation(), object.LocalScale()};
}

/// Fills in each bone's matrix in the model's space.
void ComposeAll(const Skeleton& skeleton, std::span<const BonePose> pose, std::span<Mat4> matrices)
{
    // A parent must stand before its children in the skeleton, since its matrix is read here as
    // already finished.
    for (size_t i = 0; i < pose.size(); ++i) {
        const Mat4 local = Compose(pose[i].position, pose[i].rotation, pose[i].scale);
        matrices[i] = skeleton.bones[i].parent < 0 ? local : matrices[skeleton.bones[i].parent] * local;
    }
}

}  // namespace

void Animator::BindBones()
{
    // Binding happens once, so enabling again after a ragdoll keeps the first rest, not the fallen
    // one.
    if (!m_bones.empty())
        return;
    const Skeleton& skeleton = *m_controller->skeleton;
    m_isFigure = GetObject().Find<SkinnedMeshRenderer>() != nullptr;
    m_pose = skeleton.RestPose();
    m_bones.resize(m_pose.size());
    for (size_t i = 0; i < m_bones.size(); ++i) {
        Object* object = GetObject().FindDescendant(skeleton.bones[i].name);
        // A bone without an object keeps the skeleton's own rest and is not counted among its
        // parent's child bones.
        if (!object)
            continue;
        m_bones[i].object = object;
        m_pose[i] = LocalPose(*object);
        if (skeleton.bones[i].parent >= 0)
            ++m_bones[skeleton.bones[i].parent].childBones;
    }

    m_skinMatrices.resize(m_bones.size());
    // The skin matrices serve as scratch space for the rest here. Their inverses take a vertex
    // from the mesh into its bone.
    ComposeAll(skeleton, m_pose, m_skinMatrices);
    for (size_t i = 0; i < m_bones.size(); ++i) {
        m_bones[i].rest = m_pose[i];
        m_bones[i].fromMesh = glm::inverse(m_skinMatrices[i]);
    }
}

bool Animator::CarriesAnything() const
{
    // A hand with 3 finger bones and an active tool has 4 active children, and 4 > 3. With the
    // tool inactive the count is 3, and the hand carries nothing.
    return std::ranges::any_of(m_bones, [](const Bone& bone) {
        return bone.object && bone.object->Children().size() > bone.childBones &&
               size_t(std::ranges::count_if(bone.object->Children(), &Object::IsActiveSelf)) > bone.childBones;
    });
}

void Animator::UpdatePose()
{
    if (std::exchange(m_isPoseCurrent, true))
        return;
    for (int bone = 0; bone < std::ssize(m_bones); ++bone) {
        BonePose offset;
        // Each layer receives the offset that the layers before it have built, so their order
        // matters. A mask below 0 covers the whole body.
        for (size_t i = 0; i < m_layers.size(); ++i) {
            const int mask = m_controller->layers[i].maskBone;
            if (m_layers[i].weight > 0 && (mask < 0 || m_controller->skeleton->IsBelow(bone, mask)))
                offset = m_layers[i].Sample(bone, offset);
        }
        const BonePose& rest = m_bones[bone].rest;
        // Clips hold differences from the rest: a rest scale of 2 with an offset of 1.5 gives 3.
        m_pose[bone] = {rest.position + offset.position, rest.rotation * offset.rotation, rest.scale * offset.scale};
    }
    ApplyGoals();
}

void Animator::ApplyGoals()
{
    const Skeleton& skeleton = *m_controller->skeleton;
    for (const Goal& reach : m_reaches)
        skeleton.Reach(m_pose, reach.bone, reach.point, reach.weight);
    if (m_look.bone >= 0) {
        const BonePose head = skeleton.InModel(m_pose, m_look.bone);
        const Quat facing = LookRotation(m_look.point - head.position);
        // What lies far behind is given up on, or the head would snap from one shoulder to the other.
        const float interest = InverseLerp(170, 120, Angle(head.rotation, facing));
        // The turn stops at 70 degrees from the animated pose. Interest is full at 120 degrees,
        // half at 145 and gone at 170.
        skeleton.Orient(m_pose, m_look.bone, RotateTowards(head.rotation, facing, kMostNeckTurn),
                        m_look.weight * interest);
    }
}

void Animator::PoseBones()
{
    // Once the animator is not live the bone objects lead, and writing the pose would undo their
    // movement.
    if (IsLive())
        WriteBones();
}

void Animator::WriteBones()
{
    // This flag is apart from the pose's own, because drawing a figure updates the pose without
    // moving its bone objects.
    if (std::exchange(m_areBonesCurrent, true))
        return;
    UpdatePose();
    for (size_t i = 0; i < m_bones.size(); ++i)
        if (Transform* object = m_bones[i].object) {
            object->SetLocalPosition(m_pose[i].position);
            object->SetLocalRotation(m_pose[i].rotation);
            object->SetLocalScale(m_pose[i].scale);
        }
}

float Animator::Stray() const
{
    if (IsLive() || m_bones.empty() || !m_bones[0].object)
        return 0;
    return Distance(m_bones[0].object->LocalPosition(), m_bones[0].rest.position);
}

std::span<const Mat4> Animator::SkinMatrices()
{
    // Binds here as well, so the matrices can be asked for before OnEnable() has run.
    BindBones();
    if (IsLive())
        UpdatePose();
    else
        for (size_t i = 0; i < m_bones.size(); ++i)
            if (m_bones[i].object)
                m_pose[i] = LocalPose(*m_bones[i].object);

    ComposeAll(*m_controller->skeleton, m_pose, m_skinMatrices);
    // This waits for a loop of its own because children are composed from their parent's matrix
    // before fromMesh is applied.
    for (size_t i = 0; i < m_bones.size(); ++i)
        m_skinMatrices[i] *= m_bones[i].fromMesh;
    return m_skinMatrices;
}

}  // namespace Quillo
