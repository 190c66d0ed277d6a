/*
 * Joins the models of a figure into one skinned mesh, and sets up the objects that move it.
 * PersonModel places each piece in body space, ties it to a bone and keeps the shoulder width;
 * AddPerson() then builds the matching tree of objects under a body. Both take their joints from
 * JointOf(), and the mesh fits its bones only as long as they do.
 */
#include "content/people/person.h"

#include "content/people/body.h"
#include "content/people/head.h"
#include "content/people/head_shape.h"
#include "engine/animation/animator.h"
#include "engine/scene/object.h"

namespace Quillo::Content {

namespace {

/// How far beyond his standing bounds a person lies when he has fallen.
constexpr float kLyingReach = 1.4f;

const Skeleton& PersonSkeleton() { return LoadSkeleton("person"); }

// The skeleton's positions are in body space. The shoulder width of the build replaces x for the
// whole arm, so the arm hangs straight down and only the sign from the skeleton is kept.
Vec3 JointOf(int bone, float shoulderX)
{
    const Skeleton& skeleton = PersonSkeleton();
    Vec3 joint = skeleton.bones[bone].position;
    if (skeleton.IsBelow(bone, skeleton.Find("RightArm")) || skeleton.IsBelow(bone, skeleton.Find("LeftArm")))
        joint.x = std::copysign(shoulderX, joint.x);
    return joint;
}

/// The trunk bends at the waist, and whatever hangs below the hips swings with the nearer thigh.
void AddTorso(Model& person, const Model& torso)
{
    const Skeleton& skeleton = PersonSkeleton();
    const auto hips = uint8_t(skeleton.Find("Hips"));
    const auto spine = uint8_t(skeleton.Find("Spine"));
    const uint8_t thighs[] = {uint8_t(skeleton.Find("LeftThigh")), uint8_t(skeleton.Find("RightThigh"))};
    // The weight is the share of the second bone. It is 0 at the waist on both branches, so the
    // skin has no seam there, and from there it grows to a full spine at 0.95.
    person.Add(torso).Skin([&](Vec3 p) {
        if (p.y > TorsoShape::kWaist)
            return SkinWeight{{hips, spine}, InverseLerp(TorsoShape::kWaist, 0.95f, p.y)};
        // The share of the thigh grows downwards from 0.62 to 0.44 and outwards to 0.08 from the
        // middle: at y = 0.53 and x = 0.04 it is 0.9 * 0.5 * 0.5 = 0.225. It is 0 on the middle
        // line, where the choice of thigh flips, so a skirt doesn't tear there.
        return SkinWeight{{hips, thighs[p.x > 0]},
                          0.9f * InverseLerp(0.62f, 0.44f, p.y) * Clamp01(std::abs(p.x) / 0.08f)};
    });
}

void AddHead(Model& person, const Figure& figure)
{
    const Skeleton& skeleton = PersonSkeleton();
    const Vec3 center = skeleton.bones[skeleton.Find("Head")].position + HeadShape::kCenter;
    // The pieces share one centre, whichever bone they follow. Eyes and mouth have bones of their
    // own so that they can move apart from the skull.
    const auto add = [&](const Model& piece, std::string_view bone) {
        person.Add(piece).At(center).Bone(skeleton.Find(bone));
    };
    add(HeadModel(figure), "Head");
    add(EyesModel(figure), "Eyes");
    add(MouthModel(figure), "Mouth");
    add(MaskModel(figure.mask), "Head");
    add(HatModel(figure.hat), "Head");
    // A balaclava covers the whole head, and hair would poke through it.
    if (figure.mask.style != Mask::Balaclava)
        add(HairModel(figure.hair, figure.hat.style), "Head");
}

void AddLimbs(Model& person, const Figure& figure, const TorsoShape& shape)
{
    const auto addPair = [&](const Model& piece, const std::string& name) {
        for (const bool right : {true, false}) {
            const int bone = PersonSkeleton().Find((right ? "Right" : "Left") + name);
            // The left side is the right one mirrored. The scale comes before the move, so the
            // piece is mirrored about its own joint and not about the body.
            person.Add(piece).Scale(right ? 1 : -1, 1, 1).At(JointOf(bone, shape.ShoulderX())).Bone(bone);
        }
    };
    const float girth = shape.LimbGirth();
    addPair(UpperArmModel(figure, girth), "Arm");
    addPair(ForeArmModel(figure, girth), "ForeArm");
    addPair(HandModel(figure, girth), "Hand");
    addPair(ThighModel(figure, girth), "Thigh");
    addPair(ShinModel(figure, girth), "Shin");
    addPair(FootModel(figure), "Foot");
}

// The mesh hangs from the bone itself, so only the offset of the head's centre is added. AddHead()
// adds the position of the bone as well.
MeshRef OnHeadBone(Model model)
{
    model.Whole().At(HeadShape::kCenter);
    return MakeMesh(model.Build());
}

}  // namespace

// Gives the first extra of that style, or null if there is none. The pointer leads into `extras`
// and lasts only as long as that list stays as it is.
const Worn<Extra>* Figure::Find(Extra style) const
{
    const auto found = std::ranges::find(extras, style, &Worn<Extra>::style);
    return found == extras.end() ? nullptr : &*found;
}

PersonModel::PersonModel(const Figure& figure)
{
    const TorsoShape shape(figure.build);
    Model person;
    AddTorso(person, TorsoModel(figure, shape));
    AddHead(person, figure);
    AddLimbs(person, figure, shape);
    mesh = MakeMesh(person.Build());
    // AddPerson() needs this later, when the figure is no longer at hand.
    shoulderX = shape.ShoulderX();
}

Animator& AddPerson(Object& body, const PersonModel& model, std::string_view controller)
{
    std::vector<Object*> bones;
    // The number of bones made so far is the index of the next one. Parents must come before their
    // children in the skeleton, since each child is added to an object that is already in the
    // list.
    for (const Skeleton::Bone& bone : PersonSkeleton().bones) {
        const Vec3 joint = JointOf(int(bones.size()), model.shoulderX);
        bones.push_back(bone.parent < 0
                            ? &body.AddChild(bone.name, joint)
                            : &bones[bone.parent]->AddChild(bone.name, joint - JointOf(bone.parent, model.shoulderX)));
    }

    auto& renderer = body.Add<SkinnedMeshRenderer>(model.mesh);
    auto& animator = body.Add<Animator>(controller);
    // The renderer takes its pose from this animator, so the animator has to exist first.
    renderer.m_skin = animator;
    renderer.m_reach = kLyingReach;
    return animator;
}

MeshRef HatMesh(const Worn<Hat>& hat) { return OnHeadBone(HatModel(hat)); }
MeshRef MaskMesh(const Worn<Mask>& mask) { return OnHeadBone(MaskModel(mask)); }

}  // namespace Quillo::Content
