// Plain shapes on an island, for judging the light, the water and the effects.

#include "content/dev/dev_scene.h"
#include "content/effects/stock_effects.h"
#include "content/kit/model.h"
#include "content/people/person.h"
#include "content/scenery/outdoors.h"
#include "content/scenery/slab.h"
#include "engine/render/camera.h"
#include "engine/render/effects/ribbon.h"
#include "engine/render/environment.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/portraits.h"
#include "engine/render/screen_effect.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"

namespace Quillo::Content {
namespace {

using namespace Palette;

MeshRef Shapes()
{
    Model model;
    model.Box({3.5f, 4.5f, 2.4f}, kBrokelinWalls[0]).On(1.4f, 0, -2.8f).ShadeFoot();
    model.Box({3.8f, 0.3f, 2.7f}, kKerb).On(1.4f, 4.5f, -2.8f);
    model.Box({2.4f, 3, 2.4f}, kNewVorkWalls[0]).On(3, 0, 7).ShadeFoot();
    model.Cylinder(0.16f, 1.4f, kDarkWood).On(-2.6f, 0, 2.8f);
    model.Sphere(1, kLeaves).On(-2.6f, 1.2f, 2.8f).ShadeFoot();
    model.Cylinder(0.07f, 3, kIron).On(-3.6f, 0, -3);
    model.Sphere(0.25f, kLamplight).At(-3.6f, 3.1f, -3).Glow();
    model.Box({0.7f, 0.7f, 0.7f}, kGold).Yaw(25).On(-2, 0, -1);
    model.Cone(0.3f, 0.05f, 0.8f, kDanger).On(-2, 0, -2.6f);
    return MakeMesh(model.Build());
}

/// Plays the effects below it over and over, and swings a trail round.
class Fireworks final : public Component {
public:
    // The pivot that the comet hangs from, not the comet itself: turning the pivot carries its
    // child round in a circle.
    Handle<Transform> m_comet;

private:
    static constexpr float kInterval = 2.5f;

    void OnStart() override { StartRoutine(ReplayCR()); }
    // At 300 degrees a second a full round takes 1.2 seconds, whatever the frame rate.
    void OnUpdate() override { m_comet->Rotate(kUp * 300.0f * Time::Delta()); }

    // Plays at once on start and then every 2.5 seconds. The emitters are looked up anew in each
    // round, so the order in which they are added does not matter, but they must sit below this
    // component's object.
    Routine ReplayCR()
    {
        for (;;) {
            for (ParticleEmitter* emitter : GetObject().FindAllInChildren<ParticleEmitter>())
                emitter->Play();
            // Hands control back to the engine; without it the endless loop would never let the
            // frame finish.
            co_await Seconds(kInterval);
        }
    }
};

void AddEffects(Object& root)
{
    AddParticles(root.AddChild("Dust", {-6, 0, 6.5f}), Effects::Dust());
    AddParticles(root.AddChild("Smoke", {-6, 0, 11}), Effects::SmokePuff());
    AddParticles(root.AddChild("Splash", {-4, kWaterLevel, -8}), Effects::Splash());
    AddParticles(root.AddChild("Confetti", {2, 0, 12}), Effects::Confetti());
    AddParticles(root.AddChild("Sparkle", {-2, 0.5f, -1}), Effects::Sparkle());
    AddParticles(root.AddChild("Hit", {-2, 1.2f, 10.5f}), Effects::Hit());
    // Drawn in interface space, so its position is on another scale than those of the world
    // effects above.
    AddParticles(root.AddChild("Burst", {780, 300, 0}), Effects::InterfaceBurst(), DrawSpace::Interface);

    Object& orbit = root.AddChild("Orbit", {0, 0.4f, 6.5f});
    Object& comet = orbit.AddChild("Comet", {1.5f, 0, 0});
    AddParticles(comet, Effects::DustTrail());
    auto& trail = comet.Add<TrailRenderer>();
    trail.m_material.color = kGold;
    // Pairs of place along the trail and width: full at one end, tapering to nothing at the other.
    trail.m_widthAlong = {{0, 1}, {1, 0}};
    root.Add<Fireworks>().m_comet = orbit;
}

void AddPortrait(Object& root, const PersonModel& person)
{
    // The lambda keeps its own copy of the mesh reference, so it does not depend on the person, a
    // local of BuildLighting, still being there when it is called.
    const Sprite portrait = Portraits::Of("Passer-by", [mesh = person.mesh] { return mesh->Data(); });
    root.AddChild("Portrait", {-1.5f, 0, 18}).Add<SpriteRenderer>(portrait, Vec2(5)).m_facesCamera = true;
}

void BuildLighting(Object& root)
{
    UseDaylight();
    AddGameCamera(root, {-1.5f, 0, -2}).GetObject().Add<ScreenEffect>(ColorGrade());
    AddSea(root);
    AddSlab(root, {0, 0, 0}, kPavement);
    // One slab size forward, and the next one also a slab size to the left, so that the three meet
    // edge to edge in an L.
    AddSlab(root, {0, 0, kSlabSize}, kAsphalt);
    AddSlab(root, {-kSlabSize, 0, kSlabSize}, kGrass);
    root.AddChild("Shapes").Add<MeshRenderer>(Shapes());

    const PersonModel person(Figure{.hat = {Hat::Cap, kDanger}, .top = {Top::Hoodie, kGold}});
    // Stands behind the tall block, whose back face is at z -2.8 + 1.2 = -1.6, so that the block
    // comes between it and a camera on the -z side. The environment's focus is set to this figure,
    // not to the one in the open.
    Object& hidden = root.AddChild("Hidden", {1.4f, 0, -0.4f}, {0, 160, 0});
    AddPerson(hidden, person);
    AddPerson(root.AddChild("Person", {-1, 0, 6}, {0, 200, 0}), person);
    Environment::Current().focus = hidden;

    AddEffects(root.AddChild("Effects"));
    AddPortrait(root, person);
}

const DevScene kLighting("lighting", BuildLighting);

}  // namespace
}  // namespace Quillo::Content
