/*
 * Builds the moving things of the street and the concert stages. BuildDecor picks one of ten
 * builders by the first argument of the map line; BuildStage puts together a whole concert and
 * adds a singer if the line asks for a song. Builders hang child objects on the site's object,
 * give them meshes and attach animation components, some of which are pointed at the parts they
 * move. Each mesh function makes its mesh on the first call and returns that same one afterwards,
 * so all instances share it. Signs and the stage have their front on the -z side.
 */
#include "content/kit/model.h"
#include "content/kit/palette.h"
#include "content/people/cast.h"
#include "content/people/person.h"
#include "content/scenery/player_zone.h"
#include "content/worlds/feature.h"
#include "engine/render/mesh_renderer.h"
#include "game/characters/player/player_trigger.h"
#include "game/presentation/decor/concert_stage.h"
#include "game/presentation/decor/decor_anims.h"

namespace Quillo::Content {
namespace {

using namespace Palette;

constexpr Color kNeonPink = Color::Hex(0xFF4FD8);
constexpr Color kNeonCyan = Color::Hex(0x4FF3FF);
constexpr Color kLedOff = Color::Hex(0x3A3350);

MeshRef BoatMesh()
{
    static const MeshRef mesh = [] {
        Model boat;
        boat.RoundedBox({1.3f, 0.5f, 3}, 0.5f, kCard).At(0, 0.25f, 0).Taper(0.6f, 1).ShadeFoot(0.3f, 0.5f);
        boat.Block({1.34f, 0.12f, 3.04f}, kDanger).At(0, 0.44f, 0);
        boat.Box({0.9f, 0.55f, 0.9f}, kGlass).At(0, 0.75f, -0.3f);
        // The cabin reaches 0.75 + 0.275 = 1.025 and the roof starts at 1.06 - 0.04 = 1.02, so
        // they overlap slightly and leave no gap.
        boat.Box({1, 0.08f, 1}, kCard).At(0, 1.06f, -0.3f);
        return MakeMesh(boat.Build());
    }();
    return mesh;
}

MeshRef WrenchMesh()
{
    static const MeshRef mesh = [] {
        Model wrench;
        wrench.Box({0.14f, 1.1f, 0.06f}, kSteel).At(0, 0.55f, 0);
        wrench.Torus(0.16f, 0.05f, kSteel).Pitch(90).At(0, 1.18f, 0);
        return MakeMesh(wrench.Build());
    }();
    return mesh;
}

// The pole ends at y 2.6. The builders that use it write the heights of their boards as plain
// numbers, so a change here has to be carried over to them.
MeshRef SignPostMesh()
{
    static const MeshRef mesh = [] {
        Model post;
        post.Cylinder(0.08f, 2.6f, kIron).At(0, 1.3f, 0.05f);
        post.Cylinder(0.3f, 0.12f, kIron).At(0, 0.06f, 0);
        return MakeMesh(post.Build());
    }();
    return mesh;
}

MeshRef GarageBoardMesh()
{
    static const MeshRef mesh = [] {
        Model board;
        board.Box({1.8f, 1.2f, 0.12f}, kPolice).At(0, 0, 0);
        board.Panel({1.6f, 1}, kCard).At(0, 0, -0.07f);
        return MakeMesh(board.Build());
    }();
    return mesh;
}

MeshRef JewelMesh()
{
    static const MeshRef mesh = [] {
        Model jewel;
        // Turned over, the cone has its wide end at -0.3 + 0.3 = 0 and its point at -0.6. The
        // crown on the next line starts at about 0 with the same 0.45, so the two halves meet.
        jewel.Cone(0.45f, 0, 0.6f, kRare, 8).At(0, -0.3f, 0).Pitch(180).Faceted().Glow(0.3f);
        jewel.Cone(0.45f, 0.28f, 0.25f, kGlass, 8).At(0, 0.12f, 0).Faceted().Glow(0.3f);
        return MakeMesh(jewel.Build());
    }();
    return mesh;
}

MeshRef PlinthMesh()
{
    static const MeshRef mesh = [] {
        Model plinth;
        plinth.Box({0.8f, 1, 0.8f}, kCard).At(0, 0.5f, 0);
        plinth.Box({0.9f, 0.1f, 0.9f}, kGold).At(0, 1.02f, 0);
        return MakeMesh(plinth.Build());
    }();
    return mesh;
}

MeshRef DonutSignMesh()
{
    static const MeshRef mesh = [] {
        Model donut;
        donut.Torus(0.55f, 0.25f, Color::Hex(0xFFB3D1), 16, 8).Pitch(90);
        // The second ring is thinner but set back: it spans z -0.14 to 0.26 while the first spans
        // -0.25 to 0.25, so it shows from behind and not from the front.
        donut.Torus(0.55f, 0.2f, Color::Hex(0xD9824A), 16, 8).Pitch(90).At(0, 0, 0.06f);
        return MakeMesh(donut.Build());
    }();
    return mesh;
}

MeshRef SpeakerMesh()
{
    static const MeshRef mesh = [] {
        Model speaker;
        speaker.Box({0.9f, 1.6f, 0.7f}, kRubber).At(0, 0.8f, 0);
        return MakeMesh(speaker.Build());
    }();
    return mesh;
}

MeshRef SpeakerConeMesh()
{
    static const MeshRef mesh = [] {
        Model cone;
        cone.Disc(0.3f, kIron, 16).Pitch(-90);
        cone.Disc(0.12f, kSteel, 12).Pitch(-90).At(0, 0, -0.01f);
        return MakeMesh(cone.Build());
    }();
    return mesh;
}

MeshRef LampHeadMesh()
{
    static const MeshRef mesh = [] {
        Model lamp;
        lamp.Cylinder(0.18f, 0.4f, kIron, 10).Pitch(90);
        lamp.Disc(0.15f, kLamplight).Pitch(-90).At(0, 0, 0.21f).Glow();
        // The beam is 2.2 long and centred at 1.3, so it starts at z 0.2, right at the end of the
        // 0.4 long housing, and widens from 0.14 to 0.7.
        lamp.Cone(0.14f, 0.7f, 2.2f, kLamplight.WithAlpha(0.3f), 10).Pitch(90).At(0, 0, 1.3f).Glow();
        return MakeMesh(lamp.Build());
    }();
    return mesh;
}

MeshRef LedMesh()
{
    static const MeshRef mesh = [] {
        Model led;
        led.Sphere(0.09f, kWhite, 6).Glow();
        return MakeMesh(led.Build());
    }();
    return mesh;
}

MeshRef StageMesh()
{
    static const MeshRef mesh = [] {
        Model stage;
        stage.Box({3.6f, 0.4f, 1.8f}, kDarkWood).At(0, 0.2f, 0);
        stage.Box({3.6f, 2.4f, 0.15f}, kInk).At(0, 1.6f, 0.85f);
        stage.Beam({-1.8f, 0.4f, -0.8f}, {-1.8f, 3, -0.8f}, 0.12f, kSteel);
        stage.Beam({1.8f, 0.4f, -0.8f}, {1.8f, 3, -0.8f}, 0.12f, kSteel);
        stage.Beam({-1.8f, 3, -0.8f}, {1.8f, 3, -0.8f}, 0.12f, kSteel);
        return MakeMesh(stage.Build());
    }();
    return mesh;
}

MeshRef LiftMesh()
{
    static const MeshRef mesh = [] {
        Model lift;
        lift.Box({0.9f, 0.12f, 0.9f}, kGold).At(0, 0.06f, 0);
        lift.Box({0.7f, 0.6f, 0.5f}, kWood).At(0, 0.42f, 0);
        return MakeMesh(lift.Build());
    }();
    return mesh;
}

MeshRef MastMesh()
{
    static const MeshRef mesh = [] {
        Model mast;
        mast.Box({0.3f, 3.6f, 0.3f}, kGold).At(0, 1.8f, 0);
        mast.Box({0.3f, 0.3f, 2.4f}, kGold).At(0, 3.6f, 1.05f);
        return MakeMesh(mast.Build());
    }();
    return mesh;
}

MeshRef CableMesh()
{
    static const MeshRef mesh = [] {
        Model cable;
        cable.Cylinder(0.03f, 2, kIron, 6);
        return MakeMesh(cable.Build());
    }();
    return mesh;
}

MeshRef WantedMesh()
{
    static const MeshRef mesh = [] {
        Model poster;
        poster.Box({1.2f, 1.6f, 0.06f}, kCardShade).At(0, 0, 0.03f);
        poster.Panel({1.04f, 0.26f}, kDanger).At(0, 0.6f, -0.01f);
        poster.Sphere(0.32f, Color::Hex(0xE8B48A), 10).Scale(1, 1, 0.3f).At(0, 0.05f, -0.02f);
        poster.Panel({0.8f, 0.12f}, kInk).At(0, -0.55f, -0.01f);
        // Built before the blend shape is added, because the shape needs one offset for each
        // finished vertex, in the same order.
        MeshData data = poster.Build();
        // The face swells out of the paper and grins wider.
        std::vector<Vec3> swell(data.vertices.size(), Vec3(0));
        // A vertex picked at x 0.2 and y 0.15 moves by 0.07 in x, 0.02 in y and 0.18 to the front;
        // vertices left out keep a zero offset.
        for (size_t index = 0; index < data.vertices.size(); ++index) {
            const Vec3 p = data.vertices[index].position;
            // Picks the front half of the face alone: its centre is at z -0.02, while the panels
            // lie at -0.01 and the paper starts at 0. The 0.33 window just holds the radius of
            // 0.32.
            if (p.z < -0.02f && std::abs(p.y - 0.05f) < 0.33f && std::abs(p.x) < 0.33f)
                swell[index] = {p.x * 0.35f, (p.y - 0.05f) * 0.2f, -0.18f};
        }
        data.blendShapes.push_back(std::move(swell));
        return MakeMesh(std::move(data));
    }();
    return mesh;
}

MeshRef PigeonMesh()
{
    static const MeshRef mesh = [] {
        Model bird;
        bird.Ellipsoid({0.14f, 0.13f, 0.24f}, kCommon, 8);
        bird.Sphere(0.09f, kCommon, 8).At(0, 0.12f, 0.18f);
        bird.Cone(0.03f, 0, 0.08f, kGold, 4).Pitch(90).At(0, 0.11f, 0.29f);
        bird.Ellipsoid({0.3f, 0.02f, 0.12f}, kCommon.Shaded(0.8f), 6).At(0, 0.05f, 0);
        return MakeMesh(bird.Build());
    }();
    return mesh;
}

MeshRef DroneMesh()
{
    static const MeshRef mesh = [] {
        Model drone;
        drone.RoundedBox({0.36f, 0.12f, 0.36f}, 0.08f, kInk);
        drone.Beam({-0.35f, 0, -0.35f}, {0.35f, 0, 0.35f}, 0.04f, kIron);
        drone.Beam({-0.35f, 0, 0.35f}, {0.35f, 0, -0.35f}, 0.04f, kIron);
        // One rotor, mirrored to two and then to four, one over each beam end at 0.35.
        drone.Disc(0.14f, kSteel.WithAlpha(0.6f)).At(0.35f, 0.05f, 0.35f).MirrorX().MirrorZ();
        drone.Sphere(0.04f, kDanger).At(0, -0.06f, 0.18f).Glow();
        return MakeMesh(drone.Build());
    }();
    return mesh;
}

MeshRef BillboardMesh()
{
    static const MeshRef mesh = [] {
        Model board;
        board.Box({1.6f, 0.9f, 0.08f}, kGold).At(0, 0, 0.04f);
        // Each layer lies 0.01 in front of the one behind it, so that none flickers through
        // another.
        board.Panel({1.44f, 0.74f}, kNeonPink).At(0, 0, -0.01f).Glow(0.5f);
        board.Panel({0.9f, 0.16f}, kCard).At(0, 0.1f, -0.02f).Glow(0.5f);
        board.Panel({0.6f, 0.1f}, kCard).At(0, -0.15f, -0.02f).Glow(0.5f);
        return MakeMesh(board.Build());
    }();
    return mesh;
}

// Adds one group with its lamps and its off colour; the caller still sets on colour, mode, loop
// type and delay. The reference points into m_ledGroups, so finish one group before adding the
// next strip, which may move the groups in memory.
LedBehavior::LedGroup& AddLedStrip(Object& parent, LedBehavior& leds, Vec3 from, Vec3 to, int count)
{
    static const MeshRef led = LedMesh();
    LedBehavior::LedGroup& group = leds.m_ledGroups.emplace_back();
    for (int index = 0; index < count; ++index) {
        // Spreads the lamps with one on each end: 10 lamps from -1.4 to 1.4 are 2.8 / 9, about
        // 0.31, apart. A single lamp stays at the starting point, which avoids dividing by zero.
        const float t = count > 1 ? float(index) / float(count - 1) : 0;
        Object& lamp = parent.AddChild("Led", from + (to - from) * t);
        auto& renderer = lamp.Add<MeshRenderer>(led);
        renderer.m_castsShadow = false;
        group.leds.push_back(renderer);
    }
    group.offColor = kLedOff;
    return group;
}

void AddTurningLight(Object& parent, Vec3 at, float sweep)
{
    static const MeshRef head = LampHeadMesh();
    Object& pivot = parent.AddChild("TurningLight", at);
    Object& model = pivot.AddChild("Lamp");
    model.Add<MeshRenderer>(head).m_castsShadow = false;
    auto& light = pivot.Add<TurningLight>();
    light.m_model = model;
    // The y angles run -sweep, 0, sweep, 0, so a negative sweep starts on the opposite side;
    // BuildStage passes 35 and -35 to make its two lamps mirror each other.
    light.m_controlPoints = {{{40, -sweep, 0}, 0.3f, 1.2f, Ease::InOutSine},
                             {{25, 0, 0}, 0.1f, 0.8f, Ease::OutQuad},
                             {{40, sweep, 0}, 0.3f, 1.2f, Ease::InOutSine},
                             {{60, 0, 0}, 0.2f, 0.9f, Ease::InOutQuad}};
}

void BuildBoat(Object& root)
{
    // Lowers the hull, which is 0.5 high, until only 0.05 of it is above the origin of the place.
    Object& boat = root.AddChild("Boat", {0, -0.45f, 0});
    boat.Add<MeshRenderer>(BoatMesh());
    boat.Add<BoatAnim>();
}

void BuildWrench(Object& root)
{
    root.Add<MeshRenderer>(SignPostMesh());
    Object& board = root.AddChild("Board", {0, 2.6f, 0});
    board.Add<MeshRenderer>(GarageBoardMesh());
    Object& wrench = board.AddChild("Wrench", {0, -0.5f, -0.1f});
    wrench.Add<MeshRenderer>(WrenchMesh());
    wrench.SetLocalEuler({0, 0, 50});
    root.Add<GarageAnim>().m_wrenchTFM = wrench;
}

void BuildJewel(Object& root)
{
    root.Add<MeshRenderer>(PlinthMesh());
    Object& jewel = root.AddChild("Jewel", {0, 1.6f, 0});
    jewel.Add<MeshRenderer>(JewelMesh()).m_castsShadow = false;
    jewel.SetLocalEuler({12, 0, 0});
    root.Add<JewelryAnim>().m_jewelTFM = jewel;
}

void BuildRotator(Object& root)
{
    root.Add<MeshRenderer>(SignPostMesh());
    Object& sign = root.AddChild("Donut", {0, 3.1f, 0});
    sign.Add<MeshRenderer>(DonutSignMesh());
    auto& rotate = root.Add<RotateAnim>();
    rotate.m_rotateTFM = sign;
    rotate.m_rotationTime = 3;
}

void BuildLift(Object& root)
{
    root.Add<MeshRenderer>(MastMesh());
    Object& hook = root.AddChild("Hook", {0, 3.5f, 2});
    Object& load = root.AddChild("Load", {0, 0.6f, 2});
    load.Add<MeshRenderer>(LiftMesh());
    auto& lift = load.Add<UpAndDownAnim>();
    lift.m_animAxis = UpAndDownAnim::AnimAxis::Y;
    lift.m_animSpace = UpAndDownAnim::AnimSpace::LOCAL;
    // Even a full 1.8 higher, the top of the crate would be at 0.6 + 1.8 + 0.72 = 3.12, under the
    // hook at 3.5.
    lift.m_length = 1.8f;
    lift.m_speed = 0.9f;
    // Marks the top of the crate and is carried by the load, so the cable's lower end follows it
    // up and down.
    Object& top = load.AddChild("Top", {0, 0.72f, 0});
    Object& cable = root.AddChild("Cable");
    cable.Add<MeshRenderer>(CableMesh()).m_castsShadow = false;
    auto& link = cable.Add<CylinderLink>();
    link.m_tfmFrom = hook;
    link.m_tfmTo = top;
}

void BuildWanted(Object& root)
{
    root.Add<MeshRenderer>(SignPostMesh());
    // Scaled by 1.4, the poster's back lies at -0.12 + 0.06 * 1.4 = -0.036, just in front of the
    // pole at -0.03.
    Object& poster = root.AddChild("Poster", {0, 2.3f, -0.12f});
    poster.SetLocalScale(1.4f);
    auto& renderer = poster.Add<MeshRenderer>(WantedMesh());
    // One weight for the one blend shape of WantedMesh; zero starts with the flat face.
    renderer.m_blendWeights = {0};
    poster.Add<WantedBlendAnim>().m_skinnedMeshRenderer = renderer;
}

void BuildPigeons(Object& root)
{
    for (int index = 0; index < 3; ++index) {
        // Index 0, 1 and 2 give x -0.5, 0 and 0.5, each bird 0.3 higher and further back than the
        // last.
        Object& bird = root.AddChild("Pigeon", {index * 0.5f - 0.5f, 2.6f + index * 0.3f, index * 0.3f});
        bird.Add<MeshRenderer>(PigeonMesh()).m_castsShadow = false;
        bird.SetLocalEuler({0, index * 50.0f, 0});
        // Delays of 0, 0.4 and 0.8 keep the birds from moving in step.
        bird.Add<FlyingIdle>().delay = index * 0.4f;
    }
}

void BuildDrone(Object& root)
{
    Object& drone = root.AddChild("Drone", {0, 2.4f, 0});
    drone.Add<MeshRenderer>(DroneMesh());
    auto& hover = drone.Add<Hover>();
    hover.minHeight = 2.2f;
    hover.maxHeight = 2.5f;
    hover.hoverSpeed = 2;
}

void BuildBillboard(Object& root)
{
    root.Add<MeshRenderer>(SignPostMesh());
    Object& board = root.AddChild("Board", {0, 3.2f, 0});
    // The picture is on the -z side of the mesh. The half turn belongs to a child, because LookAt
    // sits on the board and would be working on the same rotation.
    Object& face = board.AddChild("Face");
    face.SetLocalEuler({0, 180, 0});
    face.Add<MeshRenderer>(BillboardMesh());
    board.Add<LookAt>();
}

void BuildLeds(Object& root)
{
    auto& leds = root.Add<LedBehavior>();
    LedBehavior::LedGroup& chase = AddLedStrip(root, leds, {-1.4f, 2.9f, 0}, {1.4f, 2.9f, 0}, 10);
    chase.onColor = kNeonCyan;
    chase.mode = LedBehavior::Mode::Mono;
    chase.loopType = LedBehavior::LoopType::PingPong;
    chase.delay = 0.08f;
    LedBehavior::LedGroup& blink = AddLedStrip(root, leds, {-1.4f, 2.6f, 0}, {1.4f, 2.6f, 0}, 10);
    blink.onColor = kNeonPink;
    blink.mode = LedBehavior::Mode::OneByTwo;
    blink.loopType = LedBehavior::LoopType::Yoyo;
    blink.delay = 0.4f;
    root.Add<MeshRenderer>(SignPostMesh());
}

/// `decor Boat`, `decor Wrench`, ...: something of the street that moves by itself.
void BuildDecor(const FeatureSite& site)
{
    // Names and builders are matched by position: Jewel is at index 2 in both. Add or move entries
    // in both arrays alike, or a name would build the wrong thing.
    static constexpr std::string_view kNames[] = {"Boat",   "Wrench",  "Jewel", "Rotator",   "Lift",
                                                  "Wanted", "Pigeons", "Drone", "Billboard", "Leds"};
    static constexpr void (*kBuilders[])(Object&) = {BuildBoat,   BuildWrench,  BuildJewel, BuildRotator,   BuildLift,
                                                     BuildWanted, BuildPigeons, BuildDrone, BuildBillboard, BuildLeds};
    kBuilders[site.line.OneOf(0, kNames)](site.object);
}

/// `stage Music` or `stage Song`: a concert whose music takes over while the player stands before it.
void BuildStage(const FeatureSite& site)
{
    static const MeshRef stageMesh = StageMesh();
    static const MeshRef speakerMesh = SpeakerMesh();
    static const MeshRef coneMesh = SpeakerConeMesh();
    Object& root = site.object;
    root.Add<MeshRenderer>(stageMesh);
    for (const float side : {-1.0f, 1.0f}) {
        Object& speaker = root.AddChild("Speaker", {side * 2.3f, 0, 0.2f});
        speaker.Add<MeshRenderer>(speakerMesh);
        for (const float height : {0.5f, 1.15f}) {
            Object& cone = speaker.AddChild("Cone", {0, height, -0.36f});
            cone.Add<MeshRenderer>(coneMesh).m_castsShadow = false;
            cone.Add<SpeakerAnim>();
        }
    }
    auto& leds = root.Add<LedBehavior>();
    LedBehavior::LedGroup& front = AddLedStrip(root, leds, {-1.7f, 0.3f, -0.92f}, {1.7f, 0.3f, -0.92f}, 12);
    front.onColor = kNeonPink;
    front.mode = LedBehavior::Mode::Switch;
    front.loopType = LedBehavior::LoopType::Default;
    front.delay = 0.06f;
    LedBehavior::LedGroup& truss = AddLedStrip(root, leds, {-1.7f, 3.1f, -0.8f}, {1.7f, 3.1f, -0.8f}, 12);
    truss.onColor = kNeonCyan;
    truss.mode = LedBehavior::Mode::OneByTwo;
    truss.loopType = LedBehavior::LoopType::Yoyo;
    truss.delay = 0.3f;
    AddTurningLight(root, {-1.4f, 2.9f, -0.8f}, 35);
    AddTurningLight(root, {1.4f, 2.9f, -0.8f}, -35);

    static constexpr std::string_view kKinds[] = {"Music", "Song"};
    // The two branches add different types, so one is cast to the common base for the expression
    // to have a single type; the other converts by itself.
    ConcertStage& stage = site.line.OneOf(0, kKinds) == 0 ? static_cast<ConcertStage&>(root.Add<MusicConcert>())
                                                          : root.Add<SongConcert>();
    // With a radius of 1.8 the zone covers z -4 to -0.4 and so overlaps the front of the stage at
    // -0.9.
    stage.m_playerTrigger = AddPlayerZone(root, "PlayerZone", {0, 1, -2.2f}, 1.8f);
    if (stage.m_playerTrigger.Get() && site.line.OneOf(0, kKinds) == 1) {
        static const PersonModel singer(Cast::Get().guide);
        Object& person = root.AddChild("Singer", {0, 0.4f, 0.2f});
        person.SetLocalEuler({0, 180, 0});
        AddPerson(person, singer);
    }
}

const Feature kDecor("decor", BuildDecor);
const Feature kStage("stage", BuildStage);

}  // namespace
}  // namespace Quillo::Content
