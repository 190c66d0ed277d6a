/*
 * Builds the helicopter that takes the player between worlds, from one line of a world's map.
 * kHelicopter ties the map's word to BuildHelicopter and to the map icon. BuildHelicopter hangs a
 * model, a collision box, a pilot and two player zones under the site's object, and hands them to
 * one WorldInteractBehaviour, which ends up holding the animator, the pilot's anchor and both
 * triggers. The meshes and the pilot's look are made on first use and shared by later helicopters.
 */
#include "content/kit/model.h"
#include "content/kit/palette.h"
#include "content/people/cast.h"
#include "content/people/person.h"
#include "content/scenery/player_zone.h"
#include "content/scenery/standing_place.h"
#include "content/worlds/feature.h"
#include "engine/animation/animator.h"
#include "engine/canvas/icons.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/activities/interactions/world_interact_behaviour.h"
#include "game/characters/player/player_trigger.h"
#include "game/core/layers.h"
#include "game/presentation/decor/decor_anims.h"
#include "game/world/tiles/tile.h"

namespace Quillo::Content {
namespace {

using namespace Palette;

// The helicopter points its nose along +z; the pilot waits beside its door, on the camera's side.
constexpr Color kPaint = Color::Hex(0xFFB020);
constexpr Color kStripe = Color::Hex(0xFFF8EC);
constexpr float kModelScale = 1.3f;
constexpr float kModelShift = 0.4f;  ///< Along +z: the tail reaches further than the nose.
// In the model's own units, so the rotor ends up 2.32 * 1.3 = 3.02 above the ground. kTailRotor is
// scaled in the same way; the pilot and the zones hang from the root, which the model's scale does
// not touch.
constexpr float kRotorHeight = 2.32f;
constexpr Vec3 kTailRotor{0.2f, 1.72f, -3.3f};
constexpr Vec3 kBodySize{1.8f, 1.9f, 3};
constexpr Vec3 kPilotSpot{2.0f, 0, 0.9f};
constexpr float kPilotYaw = 200;
constexpr Vec3 kHeadHeight{0, 2.25f, 0};
constexpr Vec3 kBoardingSpot{2.0f, 0, -0.6f};
constexpr Vec3 kBoardingZone{2.2f, 2, 1.5f};
constexpr Vec3 kNearZone{7, 3, 7};

MeshRef BodyMesh()
{
    Model body;
    // The cabin, with a big bubble of glass at the front and a stripe along each side.
    body.Ellipsoid({0.92f, 0.82f, 1.35f}, kPaint, 16).At(0, 1.2f, 0).ShadeFoot(0.12f, 2);
    body.Ellipsoid({0.78f, 0.62f, 0.78f}, kGlass, 14).At(0, 1.38f, 0.62f).Glow(0.15f);
    // At 1.88 wide it stands 0.02 proud of the 1.84 wide cabin on either side, so one box shows as
    // both stripes.
    body.Box({1.88f, 0.14f, 1.6f}, kStripe).At(0, 1.02f, -0.15f);
    body.Box({0.34f, 0.3f, 0.5f}, kIron).At(0, 2.0f, -0.35f);
    body.Cylinder(0.09f, 0.3f, kIron, 8).At(0, 2.15f, 0);
    // The tail, its fin and the step under the door.
    body.Rod({0, 1.45f, -1.1f}, {0, 1.7f, -3.25f}, 0.2f, kPaint, 10).Taper(0.6f, 0.6f);
    body.Box({0.1f, 0.75f, 0.5f}, kDanger).At(0, 1.95f, -3.3f);
    body.Box({0.9f, 0.08f, 0.32f}, kDanger).At(0, 1.62f, -3.15f);
    // Two skids on their struts.
    body.Rod({0.72f, 0.1f, -1}, {0.72f, 0.1f, 1.05f}, 0.07f, kIron).MirrorX();
    body.Rod({0.72f, 0.1f, 1.05f}, {0.72f, 0.24f, 1.3f}, 0.07f, kIron).MirrorX();
    // One strut becomes four: mirrored to the other skid, then repeated 1.05 further forward,
    // which takes the foot from z -0.55 to 0.5.
    body.Rod({0.72f, 0.1f, -0.55f}, {0.45f, 0.7f, -0.45f}, 0.06f, kIron).MirrorX().Repeat(2, {0, 0, 1.05f});
    body.Dome({0.08f, 0.08f, 0.08f}, kDanger, 6).At(0, 2.18f, -3.55f).Glow();
    return MakeMesh(body.Build());
}

MeshRef RotorMesh()
{
    Model rotor;
    rotor.Cylinder(0.2f, 0.14f, kIron, 10);
    // A blade runs from 0.1 to 2.3, so its root hides in the hub of radius 0.2. The tips end at
    // 2.3 too, and are a hair thicker and wider so that they cover the blade.
    rotor.Box({2.2f, 0.05f, 0.26f}, kRubber).At(1.2f, 0.05f, 0).Ring(4);
    rotor.Box({0.3f, 0.06f, 0.27f}, kDanger).At(2.15f, 0.06f, 0).Ring(4);
    return MakeMesh(rotor.Build());
}

MeshRef TailRotorMesh()
{
    Model rotor;
    rotor.Box({0.05f, 0.9f, 0.12f}, kRubber).Ring(2, {1, 0, 0});
    rotor.Cylinder(0.07f, 0.1f, kIron, 8).Roll(90);
    return MakeMesh(rotor.Build());
}

Animator& AddHelicopterModel(Object& root)
{
    static const MeshRef body = BodyMesh();
    static const MeshRef rotor = RotorMesh();
    static const MeshRef tailRotor = TailRotorMesh();
    Object& model = root.AddChild("Helicopter", {0, 0, kModelShift});
    model.SetLocalScale(kModelScale);
    model.Add<HelicopterAnim>();
    Object& airframe = model.AddChild("Airframe");
    airframe.Add<MeshRenderer>(body);
    // The rotors are objects of their own, with their origin at the hub, so they can spin without
    // turning the airframe.
    Object& blades = airframe.AddChild("Rotor", {0, kRotorHeight, 0});
    blades.Add<MeshRenderer>(rotor).m_castsShadow = true;
    airframe.AddChild("TailRotor", kTailRotor).Add<MeshRenderer>(tailRotor);

    Object& hull = root.AddChild("Hull");
    hull.SetLayer(Layers::kObstacle);
    // Hangs from the root, so the model's scale is applied by hand: 2.34 by 2.47 by 3.9, lifted by
    // half its height to rest on the ground. The tail sticks out behind this box.
    hull.Add<BoxCollider>(kBodySize * kModelScale, Vec3(0, kBodySize.y * kModelScale / 2, 0));
    return model.Add<Animator>("helicopter");
}

/// `helicopter 1 at 0 0 yaw 90`: a helicopter that flies to world 1 and lands on its spawn tile;
/// `helicopter 0 back` flies home to world 0 and lands on its helicopter tile.
void BuildHelicopter(const FeatureSite& site)
{
    static const PersonModel pilotLook(Cast::Get().pilot);
    Object& root = site.object;
    auto& behaviour = root.Add<WorldInteractBehaviour>();
    behaviour.m_targetWorldIndex = site.line.Integer(0);
    // `helicopter 0 back` gives target 0 and false here.
    behaviour.m_isInteractToNextWorld = !site.line.Has("back");
    behaviour.m_helicopterAnimator = AddHelicopterModel(root);

    Object& pilot = root.AddChild("Pilot", kPilotSpot, {0, kPilotYaw, 0});
    AddPerson(pilot.AddChild("Body"), pilotLook);
    pilot.SetLayer(Layers::kObstacle);
    // Centred at half its height, so it stands on the ground. At x 2.0 with a radius of 0.35 it
    // keeps 0.48 clear of the hull, whose side is at 1.17.
    pilot.Add<CapsuleCollider>(0.35f, 1.8f, kUp * 0.9f);
    behaviour.m_pilotTransform = pilot.AddChild("Head", kHeadHeight);

    PlayerTrigger& boarding = AddPlayerZone(root, "BoardingZone", kBoardingSpot, kBoardingZone);
    // Takes the zone's own width and depth, so the mark on the ground agrees with the trigger.
    AddStandingPlace(boarding.GetObject(), {kBoardingZone.x, kBoardingZone.z}, Icons::Get("helicopter"));
    behaviour.m_interactPlayerTrigger = boarding;
    behaviour.m_priceDisplayPlayerTrigger = AddPlayerZone(root, "NearZone", {}, kNearZone);
    behaviour.sprite = Icons::Get("helicopter");
    behaviour.m_outlineSprite = Icons::Outline("helicopter");
}

std::optional<MapIcon> HelicopterIcon(const MapLine&)
{
    return MapIcon{.name = "Helicopter", .icon = {Icons::Get("helicopter"), Icons::Outline("helicopter")}};
}

const Feature kHelicopter("helicopter", BuildHelicopter, HelicopterIcon);

}  // namespace
}  // namespace Quillo::Content
