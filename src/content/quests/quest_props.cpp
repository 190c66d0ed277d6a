/*
 * Builds the objects that quests place in the city, as templates that are made at the first call
 * and then handed out from a function's own static. A template's lambda runs for an object being
 * built and puts together its children, colliders and game components, while the meshes it draws
 * are kept in statics and shared. Where a component needs a neighbour, such as a collider, a child
 * or an emitter, the lambda creates that part and then stores it in the component's field. Trigger
 * volumes sit on the kPlayerTrigger layer, and the wreck on kCharacter.
 */
#include "content/quests/quest_props.h"

#include "content/characters/rides/vehicle_skins.h"
#include "content/characters/street_people.h"
#include "content/characters/vehicle.h"
#include "content/city/cars.h"
#include "content/effects/stock_effects.h"
#include "content/items/loot_models.h"
#include "content/kit/model.h"
#include "content/kit/palette.h"
#include "content/people/cast.h"
#include "content/people/person.h"
#include "content/stands/stand_kit.h"
#include "engine/motion/tweens.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/effects/particle_emitter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/view_watcher.h"
#include "game/activities/quests/quest_props.h"
#include "game/characters/player/player_trigger.h"
#include "game/core/layers.h"

#include <map>

namespace Quillo::Content::QuestProps {
namespace {

using namespace Palette;

// Added to the height the object starts at, so it is a distance and not a level.
constexpr float kHoverHeight = 0.25f;
// A full rise and fall takes twice this, 1.6 seconds.
constexpr float kHoverTime = 0.8f;  ///< Seconds, one way.
// One turn of 360 degrees in 2.5 seconds is 144 degrees a second.
constexpr float kSpinTime = 2.5f;   ///< Seconds a turn.

/// Spins and bobs its object; its tweens end with it.
class SpinAndHover final : public Component {
    // Starts two endless tweens on the same transform, one for the rotation and one for local Y,
    // so neither disturbs the other.
    void OnStart() override
    {
        // Linear easing keeps the speed even across the seam between two loops; an eased turn
        // would slow down and start again at each round.
        Tweens::LocalRotate(&GetTransform(), {0, 360, 0}, kSpinTime, Turn::Additive)
            .SetEase(Ease::Linear)
            .SetLoops(kForever);
        // The target is fixed here from the height at the start. The loot's spinning child stands
        // at kUp, so it travels between 1 and 1.25. Yoyo brings it back the same way, without a
        // jump.
        Tweens::LocalMove(&GetTransform(), Axis::Y, GetTransform().LocalPosition().y + kHoverHeight, kHoverTime)
            .SetEase(Ease::InOutSine)
            .SetLoops(kForever, Loop::Yoyo);
    }

    // The tweens loop for ever and would not finish by themselves, so they must be stopped before
    // the transform they point to goes away.
    void OnDestroy() override { Tweens::Kill(&GetTransform()); }
};

/// A look of the loot, on a glowing ring.
Template<> LootLook(std::string name, Model (*make)())
{
    // The lambda captures the function pointer and not a model, so the look is modelled only when
    // an object is first built from it.
    return {std::move(name), [make](Object& root) {
                // All looks come from this one lambda, so they share this one map; the function
                // pointer is the key that tells a laptop from an ingot.
                static std::map<Model (*)(), MeshRef> meshes;
                // The lookup inserts an empty reference for a new key. Because this is a reference
                // into the map, the assignment below fills the cache itself.
                MeshRef& mesh = meshes[make];
                if (!mesh) {
                    Model look;
                    look.Add(make()).Scale(1.6f);
                    // The ring is added after the loot as a part of its own and baked into the
                    // same mesh, so the two need a single renderer.
                    look.Torus(0.55f, 0.05f, kGold, 18, 6).At(0, -0.35f, 0).Glow(0.8f);
                    mesh = MakeMesh(look.Build());
                }
                root.Add<MeshRenderer>(mesh);
            }};
}

/// A courier's box, taped and stamped.
MeshRef ParcelMesh()
{
    // The lambda is called on the spot, once, when the first parcel is built; later calls return
    // the kept mesh.
    static const MeshRef mesh = [] {
        Model parcel;
        parcel.Box({0.8f, 0.55f, 0.6f}, kWood).At(0, 0.28f, 0).ShadeFoot();
        // The tape is 0.02 wider and deeper than the box, so it stands 0.01 proud on each side.
        // Equal sizes would put two faces in one plane, and they would flicker.
        parcel.Box({0.82f, 0.08f, 0.62f}, Color::Hex(0xE8B77A)).At(0, 0.56f, 0);
        parcel.Box({0.1f, 0.57f, 0.62f}, Color::Hex(0xE8B77A)).At(0, 0.28f, 0);
        // The front of the box is at z -0.3. The stamp spans -0.30 to -0.32 and the card strip
        // below spans -0.31 to -0.33, so each layer shows 0.01 in front of the last.
        parcel.Box({0.26f, 0.2f, 0.02f}, kDanger).At(0.22f, 0.3f, -0.31f);
        parcel.Box({0.16f, 0.04f, 0.02f}, kCard).At(0.22f, 0.33f, -0.32f);
        return MakeMesh(parcel.Build());
    }();
    return mesh;
}

/// A pearly saloon with whitewall tyres and chrome, too nice to live.
MeshRef WreckMesh()
{
    // The car kind here must stay the same as the one Wreck() asks CarSize for, or the collider
    // will no longer fit the picture.
    static const MeshRef mesh = [] {
        Model car;
        car.Add(CarModel(CarKind::Convertible, Color::Hex(0xFF9EC4)));
        return MakeMesh(car.Build());
    }();
    return mesh;
}

/// Black smoke and orange flames that keep burning over the wreck.
ParticleEmitter& AddFire(Object& parent)
{
    // Two looping layers under one emitter: flames at 26 a second, living up to 0.8 seconds, so
    // about 21 at most at a time, and slower, larger smoke that starts 0.8 higher.
    ParticleEmitter& fire =
        AddParticles(parent.AddChild("Fire", {0, 1.1f, 0}), {{.shape = ParticleShape::Puff,
                                                              .palette = {kLegendary, kDanger, kGold},
                                                              .fade = 0.4f,
                                                              .rate = 26,
                                                              .loops = true,
                                                              .life = {0.45f, 0.8f},
                                                              .size = {0.5f, 0.9f},
                                                              .box = {1.2f, 0.2f, 2.4f},
                                                              .spread = {0, 20},
                                                              .speed = {1.5f, 2.8f},
                                                              .gravity = -2},
                                                             {.shape = ParticleShape::Puff,
                                                              .color = kIron.WithAlpha(0.8f),
                                                              .fade = 0.5f,
                                                              .rate = 10,
                                                              .loops = true,
                                                              .life = {1.2f, 1.8f},
                                                              .size = {0.9f, 1.6f},
                                                              .offset = {0, 0.8f, 0},
                                                              .box = {1, 0.2f, 2},
                                                              .spread = {0, 15},
                                                              .speed = {1.5f, 2.5f}}});
    // Without this the fire would burn as soon as the wreck is placed; it has to be started by
    // whoever holds the emitter.
    fire.m_playsOnEnable = false;
    return fire;
}

/// A burst of flame, debris and a ring of smoke.
ParticleEmitter& AddExplosion(Object& parent)
{
    // The layers have a burst and no rate or loop, so one play gives 30 puffs, 14 stars and a
    // single ring, and then ends. The ring's offset of -0.8 under a child at 0.9 lays it 0.1 above
    // the root's ground.
    ParticleEmitter& boom =
        AddParticles(parent.AddChild("Explosion", {0, 0.9f, 0}), {{.shape = ParticleShape::Puff,
                                                                   .palette = {kGold, kLegendary, kDanger},
                                                                   .fade = 0.3f,
                                                                   .burst = 30,
                                                                   .life = {0.4f, 0.7f},
                                                                   .size = {0.9f, 1.8f},
                                                                   .radius = 0.4f,
                                                                   .spread = {0, 100},
                                                                   .speed = {5, 9},
                                                                   .gravity = -2,
                                                                   .drag = 4},
                                                                  {.shape = ParticleShape::Star,
                                                                   .color = kGold,
                                                                   .burst = 14,
                                                                   .life = {0.5f, 0.8f},
                                                                   .size = {0.2f, 0.35f},
                                                                   .spread = {0, 70},
                                                                   .speed = {8, 12},
                                                                   .gravity = 14},
                                                                  {.shape = ParticleShape::Ring,
                                                                   .facing = ParticleFacing::Ground,
                                                                   .color = kIron,
                                                                   .fade = 0.7f,
                                                                   .burst = 1,
                                                                   .life = 0.5f,
                                                                   .size = 6,
                                                                   .offset = {0, -0.8f, 0}}});
    // Keeps the blast from going off when the wreck appears.
    boom.m_playsOnEnable = false;
    return boom;
}

// Made from the cast's contact at the first call and kept, so contacts built later share one
// model.
const PersonModel& ContactModel()
{
    static const PersonModel model(Cast::Get().contact);
    return model;
}

}  // namespace

// The root carries the trigger and the pickup, and a child carries what moves, so the hover and
// spin never shift the volume that the player has to touch.
Template<OBJToGather> Loot()
{
    // A static inside the function is made at the first call and not at program start, so it does
    // not depend on the order in which other files set up their globals.
    static const Template<OBJToGather> loot{"QuestLoot", [](Object& root) {
                                                root.SetLayer(Layers::kPlayerTrigger);
                                                // Centred one unit up with radius 0.8, the ball
                                                // covers heights from 0.2 to 1.8, level with the
                                                // hovering child.
                                                root.Add<SphereCollider>(0.8f, kUp).m_isTrigger = true;
                                                auto& pickup = root.Add<OBJToGather>();
                                                Object& spin = root.AddChild("Spin", kUp);
                                                // The pickup holds the component itself, so it can
                                                // reach the hover without searching its children.
                                                pickup.m_decor = {spin.Add<SpinAndHover>()};
                                                // These are templates, not objects: naming them here
                                                // builds no look yet. A new kind of loot needs just
                                                // one more entry with its own model function.
                                                pickup.m_possiblesVisuals = {LootLook("Laptop", Loot::Laptop),
                                                                             LootLook("Handbag", Loot::Handbag),
                                                                             LootLook("Ingot", Loot::Ingot)};
                                                // Starts and ends at 0, with a peak of 1.2 halfway.
                                                pickup.m_sendCurve = {{0, 0}, {0.5f, 1.2f}, {1, 0}};
                                                // A child of the spinning object, so the sparkle
                                                // turns and bobs along with the loot.
                                                AddParticles(spin.AddChild("Sparkle"), Effects::Sparkle());
                                            }};
    return loot;
}

// Reuses the passer-by of the streets with its flag set, so changes to that template reach this
// quest too. PasserBy runs once and its result is kept.
Template<> Deadbeat()
{
    static const Template<> deadbeat = PasserBy(true);
    return deadbeat;
}

// A renderer and nothing else: with no collider the parcel cannot block the one who carries it or
// set off a trigger.
Template<> Parcel()
{
    static const Template<> parcel{"QuestParcel", [](Object& root) { root.Add<MeshRenderer>(ParcelMesh()); }};
    return parcel;
}

// The person, the meeting zone and the speech point are separate children of the root, and the
// zone's component is given the other two by reference.
Template<> Contact()
{
    static const Template<> contact{"QuestContact", [](Object& root) {
                                        // Only the body is turned half round. The root keeps its
                                        // axes, so the offsets of the zone, the speech and the
                                        // bubble below are not mirrored.
                                        Object& body = root.AddChild("Contact", {}, {0, 180, 0});
                                        AddPerson(body, ContactModel(), "talker");
                                        Object& zone = root.AddChild("Meeting", {0, 0, -1.2f});
                                        zone.SetLayer(Layers::kPlayerTrigger);
                                        // The centre is raised by 1, half the height, so the box
                                        // stands on the ground. In the root's space it runs from z
                                        // -2.1 to -0.3, which puts the meeting before the contact
                                        // and not on top of him.
                                        zone.Add<BoxCollider>(Vec3{2.4f, 2, 1.8f}, Vec3{0, 1, 0}).m_isTrigger = true;
                                        auto& meeting = zone.Add<GoToQuestZone>();
                                        meeting.m_speechTransform = root.AddChild("Speech", {0, 2.3f, 0});
                                        meeting.npcTransform = body;
                                        // At 8 by 8 against the meeting's 2.4 by 1.8, this zone is
                                        // entered first by a player who walks up.
                                        meeting.m_bubbleDisplayPlayerTrigger = AddBubbleZone(root, {0, 0, -1}, {8, 8});
                                        // The bounds are 3 high, so they take in the speech point
                                        // at 2.3.
                                        zone.Add<ViewWatcher>().m_bounds = {{-2, 0, -2}, {2, 3, 2}};
                                    }};
    return contact;
}

// The body holds the mesh, the collider and the health, while the effects hang beside it on the
// root. The order matters: the collider and both emitters must exist before the health can be
// given them.
Template<> Wreck()
{
    static const Template<> wreck{"QuestWreck", [](Object& root) {
                                      root.SetLayer(Layers::kCharacter);
                                      Object& body = root.AddChild("Body");
                                      // The collider is on this child, so the child gets the layer
                                      // as well as the root.
                                      body.SetLayer(Layers::kCharacter);
                                      body.Add<MeshRenderer>(WreckMesh());
                                      const Vec3 size = CarSize(CarKind::Convertible);
                                      // Raised by half its height so that its underside rests on
                                      // the ground: a car 1.4 high would get its centre at 0.7.
                                      auto& collider = body.Add<BoxCollider>(size, Vec3{0, size.y / 2, 0});
                                      // Fists find only what a body carries.
                                      body.Add<Body>().SetKinematic(true);
                                      auto& health = body.Add<DestroyableCarHealth>();
                                      health.healthType = HealthType::PEDESTRIAN;
                                      health.lifepoints = 8;
                                      health.m_collider = collider;
                                      health.m_showHealthBar = true;
                                      // The explosion and the fire are children of the root, so
                                      // moving or turning the body leaves them in place.
                                      health.explodeParticles = AddExplosion(root);
                                      health.fireParticles = AddFire(root);
                                      health.m_wreckRoot = root;
                                      // Fixed numbers, 2.4 wide, 1.8 high and 5.2 long, that do
                                      // not follow CarSize; another kind of car needs them changed
                                      // by hand.
                                      body.Add<ViewWatcher>().m_bounds = {{-1.2f, 0, -2.6f}, {1.2f, 1.8f, 2.6f}};
                                  }};
    return wreck;
}

// Scenery only, with no collider and no vehicle component. BreakIn() supplies the volume and draws
// nothing, so a quest places the two together.
Template<> ParkedChopper()
{
    static const Template<> parked{"QuestParkedChopper", [](Object& root) {
                                       // This static belongs to the lambda, so the whole vehicle
                                       // is modelled and merged when the first one is built, and
                                       // not when the template is made.
                                       static const MeshRef mesh = MakeMesh(WholeVehicle(Rides::Chopper()).Build());
                                       // The turn is on the child, so whoever places the root need
                                       // not allow for it.
                                       root.AddChild("Chopper", {}, {0, 90, 0}).Add<MeshRenderer>(mesh);
                                   }};
    return parked;
}

Template<StealableVehicle> BreakIn()
{
    static const Template<StealableVehicle> breakIn{"QuestBreakIn", [](Object& root) {
                                                        root.SetLayer(Layers::kPlayerTrigger);
                                                        // The ball's centre is one unit up, so at ground
                                                        // level its reach is the root of 4 - 1, about 1.73,
                                                        // and not the full 2.
                                                        root.Add<SphereCollider>(2, kUp).m_isTrigger = true;
                                                        root.Add<StealableVehicle>();
                                                    }};
    return breakIn;
}

// Hands over the function Rides::Chopper itself, where ParkedChopper() calls it. Both draw on the
// same source, so the parked ride and the ridden one stay alike.
Template<Vehicle> StolenChopper()
{
    static const Template<Vehicle> chopper = VehicleTemplate("StolenChopper", Rides::Chopper);
    return chopper;
}

}  // namespace Quillo::Content::QuestProps
