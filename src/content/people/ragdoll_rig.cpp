/*
 * Gives a person's bones the bodies, capsules and joints that a ragdoll falls with. The tables
 * hold the figures for each part, AddPart() turns a row into components, and AddRagdollRig() runs
 * through the rows from the hips outwards. That order matters twice: a joint needs the body of its
 * parent, and AddRagdoll() finds the parts by their index.
 */
#include "content/people/ragdoll_rig.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/scene/object.h"
#include "game/characters/props/ragdoll.h"

namespace Quillo::Content {

namespace {

struct RagdollPart {
    std::string_view bone;
    float mass;
    float radius;
    float height;
    Vec3 center;
    Vec2 bend;  ///< The least and the most pitch, in degrees.
    float swing;
};

constexpr RagdollPart kTrunk[] = {
    {"Hips", 18, 0.17f, 0.34f, {0, 0.02f, 0}},
    {"Spine", 15, 0.19f, 0.42f, {0, 0.21f, 0}, {-20, 40}, 20},
    {"Head", 8, 0.31f, 0.62f, {0, 0.3f, 0}, {-35, 35}, 30},
};

constexpr RagdollPart kLimbs[] = {
    {"Thigh", 5, 0.1f, 0.3f, {0, -0.13f, 0}, {-90, 30}, 35},
    {"Shin", 4, 0.09f, 0.28f, {0, -0.12f, 0}, {0, 120}, 0},
    {"Foot", 2, 0.11f, 0.22f, {0, -0.01f, 0.07f}, {-20, 40}, 10},
    {"Arm", 3, 0.08f, 0.28f, {0, -0.1f, 0}, {-150, 60}, 75},
    {"ForeArm", 3, 0.085f, 0.36f, {0, -0.17f, 0}, {-130, 0}, 0},
};

void AddPart(RagdollRig& rig, Object& bone, const RagdollPart& part)
{
    auto& body = bone.Add<Body>();
    body.m_mass = part.mass;
    body.m_angularDrag = 0.8f;
    // Kinematic, so that the animator can move the bone without the physics pulling against it.
    body.SetKinematic(true);
    rig.bodies.push_back(&body);

    auto& collider = bone.Add<CapsuleCollider>(part.radius, part.height, part.center);
    collider.SetEnabled(false);
    rig.colliders.push_back(&collider);

    // The body is already in the list, so the first part finds itself at the front and stops
    // before the joint.
    if (&body == rig.bodies.front())
        return;
    auto& joint = bone.Add<Joint>();
    // The parent must have its body by now, or there is nothing to hang from. This is why a thigh
    // comes before its shin, and the trunk before the limbs.
    joint.m_connected = bone.Parent()->Get<Body>();
    joint.m_minBend = part.bend.x;
    joint.m_maxBend = part.bend.y;
    joint.m_swing = part.swing;
}

}  // namespace

RagdollRig AddRagdollRig(Object& person, Layer layer)
{
    RagdollRig rig;
    const auto add = [&](const std::string& side, const RagdollPart& part) {
        Object* bone = person.FindDescendant(side + std::string(part.bone));
        // The names are looked up below `person`, so AddPerson() has to come first.
        Check(bone != nullptr, "a ragdoll needs the bones of a person");
        bone->SetLayer(layer);
        AddPart(rig, *bone, part);
    };
    // The trunk's names have no side, and the limbs' get "Left" or "Right" in front, as in
    // "LeftThigh".
    for (const RagdollPart& part : kTrunk)
        add("", part);
    for (const char* side : {"Left", "Right"})
        for (const RagdollPart& part : kLimbs)
            add(side, part);
    return rig;
}

Ragdoll& AddRagdoll(Object& person, Layer layer)
{
    const RagdollRig rig = AddRagdollRig(person, layer);
    auto& ragdoll = person.Add<Ragdoll>();
    // The rig starts out kinematic with its colliders off, and this flag has to agree with that.
    ragdoll.m_enabledByDefault = false;
    for (Body* body : rig.bodies)
        ragdoll.m_ragdollRbs.push_back(Handle<Body>(body));
    for (Collider* collider : rig.colliders)
        ragdoll.m_ragdollCols.push_back(Handle<Collider>(collider));
    const auto part = [&](size_t index) -> Handle<Transform> { return rig.bodies.at(index)->GetTransform(); };
    // In the rig's order: the trunk, then the left limbs and the right, each from the thigh to the forearm.
    ragdoll.bodyParts = {.pelvis = part(0),
                         .leftHips = part(3),
                         .leftKnee = part(4),
                         .leftFoot = part(5),
                         .rightHips = part(8),
                         .rightKnee = part(9),
                         .rightFoot = part(10),
                         .leftArm = part(6),
                         .leftElbow = part(7),
                         .rightArm = part(11),
                         .rightElbow = part(12),
                         .middleSpine = part(1),
                         .head = part(2)};
    return ragdoll;
}

}  // namespace Quillo::Content
