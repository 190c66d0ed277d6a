// Buildings that the player can walk into, and the gang's locked headquarters.

#include "content/city/city_theme.h"
#include "content/city/facade.h"
#include "content/kit/model.h"
#include "content/kit/palette.h"
#include "content/worlds/feature.h"
#include "engine/canvas/world_text.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/characters/player/player_trigger.h"
#include "game/core/layers.h"
#include "game/world/buildings/building_behaviour.h"
#include "game/world/buildings/group_triggers.h"
#include "game/world/buildings/hq_behaviour.h"

namespace Quillo::Content {
namespace {

using namespace Palette;
using DoorType = BuildingBehaviour::DoorType;
using DoorAnimation = BuildingBehaviour::DoorAnimation;

// A room open to the street through its front (-z, towards the camera), whose roof and front wall lift away.
constexpr Vec3 kRoom{2.6f, 2.4f, 2.6f};
constexpr float kWall = 0.18f;
constexpr float kDoorHeight = 2;
// The outer face of the front wall, at z -1.3. The street lies at lower values, so details on the
// facade subtract from it.
constexpr float kFront = -kRoom.z / 2;
constexpr float kCoverRise = 40;  ///< Units: out of the view of the camera that leans into the room.

// BuildBuilding casts the index of the matched word straight to the enum, so the words here must
// stay in the order of DoorType's values, and those below in the order of DoorAnimation's.
constexpr std::string_view kDoorTypes[] = {"single", "double"};
constexpr std::string_view kAnimations[] = {"open", "slide", "squeesh"};

// The cover, the solid walls, the leaves and the mat all take the doorway's width from here, which
// keeps the visible gap and the passable one the same.
float DoorwayWidth(DoorType type) { return type == DoorType::DoubleDoor ? 1.3f : 0.9f; }

/// Walls, floor and furniture: what stays when the cover lifts.
Model RoomModel(const CityTheme& theme, int variant)
{
    Model room;
    const Color wall = theme.Wall(variant);
    // A little over halfway from the wall's colour to the card's, so that the room looks paler
    // inside than from the street.
    const Color inside = Lerp(wall, kCard, 0.55f);
    room.Box({kRoom.x + 0.3f, 0.2f, kRoom.z + 0.3f}, theme.trim).On(0, 0, 0).ShadeFoot();
    // The boards lie on the plinth, whose top is at 0.2; everything that stands on the ground
    // floor starts from that height.
    room.Block({kRoom.x - kWall, 0.04f, kRoom.z - kWall}, kWood).On(0, 0.2f, 0);
    for (int plank = 0; plank < 6; ++plank)
        room.Block({0.02f, 0.01f, kRoom.z - kWall}, kDarkWood).On(-1.05f + 0.42f * float(plank), 0.24f, 0);
    room.Box({kRoom.x, kRoom.y, kWall}, wall).On(0, 0.2f, kRoom.z / 2 - kWall / 2).ShadeFoot();
    // A thin lining from z 1.10 to 1.12, flush with the inner face of the back wall, gives the
    // inside its own colour.
    room.Block({kRoom.x - 2 * kWall, kRoom.y - 0.1f, 0.02f}, inside).On(0, 0.2f, kRoom.z / 2 - kWall - 0.01f);
    // Only the wall at +x is placed; the mirror supplies its twin. The lining below works the same
    // way.
    room.Box({kWall, kRoom.y, kRoom.z}, wall).On(kRoom.x / 2 - kWall / 2, 0.2f, 0).MirrorX().ShadeFoot();
    room.Block({0.02f, kRoom.y - 0.1f, kRoom.z - 2 * kWall}, inside).On(kRoom.x / 2 - kWall - 0.01f, 0.2f, 0).MirrorX();
    // A rug, a counter with a till, shelves of goods and a lamp.
    room.RoundedRect({1.2f, 0.9f}, 0.3f, theme.Accent(variant)).Pitch(-90).At(0, 0.25f, -0.3f);
    // The pieces stack: the counter ends at 1.1, its slab runs from there to 1.18, and the till
    // stands on the slab. A change to one height has to be carried up. The solid box for it is in
    // AddWalls.
    room.Box({1.1f, 0.9f, 0.45f}, kDarkWood).On(-0.55f, 0.2f, 0.8f).ShadeFoot();
    room.Box({1.2f, 0.08f, 0.55f}, kWood).On(-0.55f, 1.1f, 0.8f);
    room.Box({0.35f, 0.25f, 0.3f}, kIron).On(-0.8f, 1.18f, 0.8f);
    room.Block({0.3f, 0.12f, 0.02f}, kCash).At(-0.8f, 1.33f, 0.64f).Glow(0.6f);
    room.Box({0.35f, 1.9f, 1.5f}, kWood).On(1.0f, 0.2f, 0.25f).ShadeFoot();
    // The cabinet is a solid block with its face at x 0.825. The goods reach out to 0.78, so 0.045
    // of each shows; set further back, they would vanish inside it. Adding shelf and good to the
    // variant gives neighbours different accent numbers.
    for (int shelf = 0; shelf < 3; ++shelf) {
        const float y = 0.55f + 0.55f * float(shelf);
        for (int good = 0; good < 4; ++good)
            room.Box({0.2f, 0.28f, 0.26f}, theme.Accent(variant + shelf + good))
                .On(0.88f, y, -0.3f + 0.35f * float(good));
    }
    // The cord runs from 2.1 up to 2.6, level with the top of the walls, and the shade overlaps
    // its lower end. All of it belongs to the room, so the lamp stays when the roof lifts.
    room.Cylinder(0.05f, 0.5f, kIron).On(0, kRoom.y - 0.3f, 0.3f);
    room.Cone(0.35f, 0.1f, 0.3f, theme.Accent(variant + 1)).On(0, kRoom.y - 0.55f, 0.3f);
    room.Sphere(0.12f, kLamplight).At(0, kRoom.y - 0.55f, 0.3f).Glow();
    return room;
}

/// The front wall, with windows either side of the doorway, and the roof with its edge and clutter.
Model CoverModel(const CityTheme& theme, int variant, DoorType type, std::string_view sign)
{
    Model cover;
    const Color wall = theme.Wall(variant);
    const float doorway = DoorwayWidth(type);
    // The wall left on each side of the doorway: 0.85 for a single door and 0.65 for a double one.
    // AddWalls repeats this sum for the colliders.
    const float side = (kRoom.x - doorway) / 2;
    const float top = 0.2f + kRoom.y;
    cover.Box({side, kRoom.y, kWall}, wall).On(-(doorway + side) / 2, 0.2f, kFront + kWall / 2).MirrorX().ShadeFoot();
    // The piece over the doorway fills the 0.4 between the door's height of 2 and the wall's 2.4.
    cover.Box({doorway, kRoom.y - kDoorHeight, kWall}, wall).On(0, 0.2f + kDoorHeight, kFront + kWall / 2);
    cover.Add(Facade::Pane({side - 0.45f, 0.95f}, variant % 2 == 0))
        .At(-(doorway + side) / 2, 1.35f, kFront - 0.01f)
        .MirrorX();
    cover.Box({side - 0.3f, 0.1f, 0.16f}, theme.trim).At(-(doorway + side) / 2, 0.82f, kFront - 0.06f).MirrorX();
    cover.Add(Facade::Awning(doorway + 0.5f, theme.Accent(variant), 0.5f)).At(0, 0.2f + kDoorHeight + 0.15f, kFront);
    // Without a sign there is no board at all, rather than a blank one.
    if (!sign.empty()) {
        const Vec2 board{kRoom.x - 0.3f, 0.6f};
        cover.Add(Facade::Signboard(sign, board, theme.Accent(variant + 1).Shaded(0.8f), theme.trim))
            .At(0, top + 0.35f, kFront - 0.05f);
    }
    // The slab starts where the walls end and overhangs them by 0.1 on each side; the roofing and
    // the clutter are stacked on it from `top` + 0.22.
    cover.Box({kRoom.x + 0.2f, 0.22f, kRoom.z + 0.2f}, theme.trim).On(0, top, 0);
    cover.Block({kRoom.x - 0.2f, 0.04f, kRoom.z - 0.2f}, theme.roof).On(0, top + 0.22f, 0);
    cover.Box({0.8f, 0.5f, 0.6f}, kSteel).On(0.7f, top + 0.22f, 0.5f).ShadeFoot(0.2f, 0.5f);
    cover.Cylinder(0.22f, 0.06f, kIron, 12).On(0.7f, top + 0.72f, 0.5f);
    cover.Cylinder(0.12f, 0.7f, kIron).On(-1, top + 0.22f, 0.8f);
    return cover;
}

/// One leaf, hanging from its hinge at the origin and reaching towards +x (or -x, mirrored).
Model LeafModel(const CityTheme& theme, int variant, float width, bool mirrored)
{
    Model leaf;
    const float sign = mirrored ? -1.0f : 1.0f;
    // Trimmed by 0.02 at either edge and by 0.06 in height, the leaf keeps clear of its neighbour
    // and of the wall above. Its inner edge stays at the origin, so turning or squeezing the
    // object works from the hinge.
    leaf.Box({width - 0.04f, kDoorHeight - 0.06f, 0.08f}, theme.Accent(variant + 2)).On(sign * width / 2, 0, 0);
    leaf.Add(Facade::Pane({width - 0.3f, 0.7f})).At(sign * width / 2, 1.3f, -0.045f);
    leaf.Sphere(0.06f, kGold).At(sign * (width - 0.15f), 1, -0.08f);
    return leaf;
}

void AddSolid(Object& parent, std::string name, Vec3 size, Vec3 center)
{
    // The child stays at the building's origin and the collider's centre does the placing, so
    // sizes and centres can be given in the building's own coordinates.
    Object& solid = parent.AddChild(std::move(name));
    solid.SetLayer(Layers::kObstacle);
    solid.Add<BoxCollider>(size, center);
}

// The colliders hang on the building and not on the cover, so the front wall still blocks the way
// after its picture has lifted. The doorway gets no collider.
void AddWalls(Object& building, DoorType type)
{
    const float doorway = DoorwayWidth(type);
    const float side = (kRoom.x - doorway) / 2;
    // Lifts each centre to the middle of the walls: 0.2 of plinth plus half of 2.4 makes 1.4.
    const Vec3 height{0, 0.2f + kRoom.y / 2, 0};
    AddSolid(building, "BackWall", {kRoom.x, kRoom.y, kWall}, height + Vec3(0, 0, kRoom.z / 2 - kWall / 2));
    AddSolid(building, "LeftWall", {kWall, kRoom.y, kRoom.z}, height + Vec3(-kRoom.x / 2 + kWall / 2, 0, 0));
    AddSolid(building, "RightWall", {kWall, kRoom.y, kRoom.z}, height + Vec3(kRoom.x / 2 - kWall / 2, 0, 0));
    for (const float x : {-1.0f, 1.0f})
        AddSolid(building, "FrontWall", {side, kRoom.y, kWall},
                 height + Vec3(x * (doorway + side) / 2, 0, kFront + kWall / 2));
    // This box and the next repeat by hand the places of the counter and the shelves in RoomModel,
    // so furniture moved there must be moved here too.
    AddSolid(building, "Counter", {1.1f, 1, 0.45f}, {-0.55f, 0.7f, 0.8f});
    AddSolid(building, "Shelves", {0.35f, 2, 1.5f}, {1.0f, 1.2f, 0.25f});
}

/// The floor is two volumes that overlap in the middle, and a mat before the doorway, so that whoever comes in is
/// inside one of them before he has left the last.
void AddVolumes(Object& building, CharacterGroupTriggers& group, DoorType type)
{
    // The floors span x -1.2 to 0.3 and -0.3 to 1.2, sharing 0.6 in the middle. The mat runs from
    // z -2.1 to -0.9 and the floors begin at -1.15, which gives 0.25 of overlap at the threshold.
    // Shrinking a volume past these margins would open a gap in the group.
    const struct {
        std::string_view name;
        Vec3 size;
        Vec3 center;
    } volumes[] = {
        {"LeftFloor", {1.5f, 2, kRoom.z - 0.3f}, {-0.45f, 1, 0}},
        {"RightFloor", {1.5f, 2, kRoom.z - 0.3f}, {0.45f, 1, 0}},
        {"Mat", {DoorwayWidth(type), 2, 1.2f}, {0, 1, kFront - 0.2f}},
    };
    for (const auto& volume : volumes) {
        Object& member = building.AddChild(std::string(volume.name));
        member.Add<BoxCollider>(volume.size, volume.center).m_isTrigger = true;
        member.Add<GroupTrigger>().m_groupTriggers = group;
    }
}

Object& AddLeaf(Object& parent, const CityTheme& theme, int variant, float x, float width, bool mirrored)
{
    // The depth puts the leaf's front flush with the wall's outer face. A single door is not
    // mirrored, so its object is named LeftDoor as well.
    Object& hinge = parent.AddChild(mirrored ? "Door" : "LeftDoor", {x, 0.2f, kFront + 0.04f});
    hinge.Add<MeshRenderer>(MakeMesh(LeafModel(theme, variant, width, mirrored).Build()));
    return hinge;
}

/// The open pose of each animation, for the leaf that hangs on the left (the right one mirrors it).
Vec3 OpenPose(DoorAnimation animation, Vec3 closedPosition, float width)
{
    // What the vector means depends on the animation: a turn in degrees for Open, a local position
    // for Slide and a scale for Squeesh. Only Slide uses the closed position and the width.
    switch (animation) {
    case DoorAnimation::Open: return {0, -100, 0};
    // A single leaf of 0.9 hinged at x -0.45 moves to -1.25, so its last 0.1 still shows in the
    // doorway. The step of 0.12 in z takes it behind the face of the wall.
    case DoorAnimation::Slide: return closedPosition + Vec3(-width + 0.1f, 0, 0.12f);
    case DoorAnimation::Squeesh: return {0.08f, 1, 1};
    }
    return {};
}

Vec3 Mirrored(DoorAnimation animation, Vec3 pose, Vec3 closedPosition)
{
    // A turn changes sign for the other side, while a squeeze stays as it is, because each leaf
    // shrinks towards its own hinge.
    switch (animation) {
    case DoorAnimation::Open: return -pose;
    case DoorAnimation::Slide: return {2 * closedPosition.x - pose.x, pose.y, pose.z};
    case DoorAnimation::Squeesh: return pose;
    }
    return pose;
}

void AddDoors(Object& building, BuildingBehaviour& behaviour, const CityTheme& theme, int variant)
{
    // The door's type and animation are read from the behaviour, so both must be set on it before
    // this call.
    const float doorway = DoorwayWidth(behaviour.m_doorType);
    if (behaviour.m_doorType == DoorType::SingleDoor) {
        // One leaf hangs on the left edge and covers the whole doorway. The fields for a left door
        // are not touched in this case.
        Object& door = AddLeaf(building, theme, variant, -doorway / 2, doorway, false);
        behaviour.m_doorTransform = door;
        behaviour.m_doorOpenAngle = OpenPose(behaviour.m_doorAnimation, door.LocalPosition(), doorway);
        return;
    }
    // Each leaf covers half of the 1.3 doorway, hinged at x -0.65 or 0.65 and meeting the other in
    // the middle.
    Object& left = AddLeaf(building, theme, variant, -doorway / 2, doorway / 2, false);
    Object& right = AddLeaf(building, theme, variant, doorway / 2, doorway / 2, true);
    const Vec3 leftPose = OpenPose(behaviour.m_doorAnimation, left.LocalPosition(), doorway / 2);
    behaviour.m_leftDoorTransform = left;
    behaviour.m_leftDoorOpenAngle = leftPose;
    behaviour.m_doorTransform = right;
    behaviour.m_doorOpenAngle =
        Mirrored(behaviour.m_doorAnimation, OpenPose(behaviour.m_doorAnimation, right.LocalPosition(), -doorway / 2),
                 right.LocalPosition());
}

/// `building double slide 2 "DINER" at 2 3 yaw 180`: a room that can be entered, with a single or double door that
/// opens, slides or squeezes, a colour variant and an optional sign.
void BuildBuilding(const FeatureSite& site)
{
    const MapLine& line = site.line;
    const CityTheme& theme = ThemeOf(site.Style());
    // The arguments go by position: door, animation, variant, sign. The last two may be left out,
    // but a sign can only follow a variant.
    const int variant = line.arguments.size() > 2 ? line.Integer(2) : 0;
    const std::string_view sign = line.arguments.size() > 3 ? std::string_view(line.Text(3)) : std::string_view();

    Object& building = site.object.AddChild("Building");
    building.Add<MeshRenderer>(MakeMesh(RoomModel(theme, variant).Build()));
    auto& group = building.Add<CharacterGroupTriggers>();
    auto& behaviour = building.Add<BuildingBehaviour>();
    behaviour.m_groupTriggers = group;
    behaviour.m_doorType = DoorType(line.OneOf(0, kDoorTypes));
    behaviour.m_doorAnimation = DoorAnimation(line.OneOf(1, kAnimations));

    // The front wall and roof are an object of their own, so that they can rise while the room,
    // its walls and its volumes stay put.
    Object& cover = building.AddChild("Cover");
    cover.Add<MeshRenderer>(MakeMesh(CoverModel(theme, variant, behaviour.m_doorType, sign).Build()));
    behaviour.m_buildingCover = cover;
    behaviour.m_extraHeight = kCoverRise;
    behaviour.m_cameraTarget = {
        .targetTransform = building.AddChild("CameraTarget", {0, 0.2f, 0.2f}),
        .coef = 0.4f,
        .playerCoef = 0.6f,
        .zoom = 1.15f,
    };
    AddDoors(building, behaviour, theme, variant);
    AddWalls(building, behaviour.m_doorType);
    AddVolumes(building, group, behaviour.m_doorType);
}

const Feature kBuildingFeature("building", BuildBuilding);

// The headquarters is shut: a tall front with a roller shutter and its name in lights.
constexpr Vec3 kHQSize{2.6f, 4.2f, 2.6f};

Model HQModel(const CityTheme& theme)
{
    Model hq;
    const Color wall = theme.Wall(2);
    hq.Box({kHQSize.x + 0.3f, 0.25f, kHQSize.z + 0.3f}, theme.trim).On(0, 0, 0).ShadeFoot();
    // The body stands on the plinth, from 0.25 to 4.45, and the roof's edge ends at 4.75, where
    // the clutter below is placed.
    hq.Box(kHQSize, wall).On(0, 0.25f, 0).ShadeFoot(0.25f, 2);
    hq.Box({kHQSize.x + 0.25f, 0.3f, kHQSize.z + 0.25f}, theme.trim).On(0, 0.25f + kHQSize.y, 0);
    hq.Box({1.6f, 2.2f, 0.12f}, kSteel).On(0, 0.25f, -kHQSize.z / 2 - 0.04f);
    // Ten slats from 0.45 to 2.25 fit within the shutter, which spans 0.25 to 2.45, and lie just
    // in front of its face.
    for (int slat = 0; slat < 10; ++slat)
        hq.Block({1.5f, 0.03f, 0.02f}, kIron).At(0, 0.45f + 0.2f * float(slat), -kHQSize.z / 2 - 0.11f);
    hq.Box({1.9f, 0.2f, 0.3f}, theme.trim).On(0, 2.45f, -kHQSize.z / 2 - 0.05f);
    hq.Box({0.5f, 0.5f, 0.16f}, kGold).At(0, 1.2f, -kHQSize.z / 2 - 0.14f);
    // The ring is centred at 1.5, a little above the top of the gold box at 1.45, so that its
    // upper part shows as the shackle of a padlock.
    hq.Torus(0.14f, 0.05f, kGold).Pitch(90).At(0, 1.5f, -kHQSize.z / 2 - 0.14f);
    hq.Box({2.2f, 0.8f, 0.12f}, kInk).At(0, 3.5f, -kHQSize.z / 2 - 0.07f);
    hq.Box({0.8f, 0.6f, 0.7f}, kSteel).On(0.6f, 0.55f + kHQSize.y, 0.6f);
    hq.Cylinder(0.1f, 1.4f, kIron).On(-0.8f, 0.55f + kHQSize.y, 0.8f);
    return hq;
}

/// `hq "Locked!" at 0 2`: the gang's headquarters, which tells whoever walks up to it that it is locked.
void BuildHQ(const FeatureSite& site)
{
    const CityTheme& theme = ThemeOf(site.Style());
    Object& hq = site.object.AddChild("HQ");
    hq.SetLayer(Layers::kObstacle);
    hq.Add<MeshRenderer>(MakeMesh(HQModel(theme).Build()));
    // One solid box fills the whole body, as nobody goes inside.
    hq.Add<BoxCollider>(kHQSize, Vec3(0, 0.25f + kHQSize.y / 2, 0));

    // The board's face is at z -1.43 and the text at -1.44, just before it; any further back and
    // the board would hide the letters. The height of 3.5 is the board's too.
    auto& text = hq.AddChild("Name", {0, 3.5f, -kHQSize.z / 2 - 0.14f}).Add<WorldText>();
    text.m_style = {.size = 0.6f, .outline = 0.1f, .outlineColor = kInk, .shadow = 0.06f};
    text.SetColor(kGold);
    text.m_box = {2, 0.7f};
    text.SetText("HQ");

    // The zone covers z -2.9 to -1.5, starting 0.2 before the front wall, so the player can enter
    // it without touching the solid box.
    Object& zone = hq.AddChild("LockZone", {0, 0, -kHQSize.z / 2 - 0.9f});
    zone.Add<BoxCollider>(Vec3(2, 2, 1.4f), Vec3(0, 1, 0)).m_isTrigger = true;
    auto& behaviour = hq.Add<HQBehaviour>();
    // The line's first argument is the message, and it has no default here.
    behaviour.m_lockText = site.line.Text(0);
    behaviour.m_playerTrigger = zone.Add<PlayerTrigger>();
    behaviour.m_worldText = text;
}

// Registered with a builder alone, like the building above, whereas the warehouse also passes a
// function for its map icon.
const Feature kHQFeature("hq", BuildHQ);

}  // namespace
}  // namespace Quillo::Content
