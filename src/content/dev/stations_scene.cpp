// Every kind of station side by side, each in the middle of its robbery.

#include "content/characters/tools.h"
#include "content/dev/dev_scene.h"
#include "content/kit/palette.h"
#include "content/people/cast.h"
#include "content/people/person.h"
#include "content/stations/stations.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"

namespace Quillo::Content {
namespace {

constexpr int kColumns = 3;
// The x is the step between columns; the y is the step between rows, which run along the world's
// z.
constexpr Vec2 kSpacing{4.6f, 6.2f};

// Entry i here goes with entry i of kPoses, so the two lists must be changed together. Entry 4,
// for example, is the HoldUp with a Phone, and its robber takes the pose "Shootup".
constexpr std::array<std::pair<StationKind, Currency::Type>, 13> kShowcase{{
    {StationKind::Safe, Currency::Type::GoldIngot},
    {StationKind::Atm, Currency::Type::CreditCard},
    {StationKind::CarDoor, Currency::Type::Tire},
    {StationKind::Truck, Currency::Type::Laptop},
    {StationKind::HoldUp, Currency::Type::Phone},
    {StationKind::Punch, Currency::Type::Wallet},
    {StationKind::Crowd, Currency::Type::AirPod},
    {StationKind::HotDog, Currency::Type::HotDog},
    {StationKind::Hotel, Currency::Type::Jewelry},
    {StationKind::Vending, Currency::Type::Can},
    {StationKind::Collar, Currency::Type::Wallet},
    {StationKind::Steal, Currency::Type::Laptop},
    {StationKind::CarWheels, Currency::Type::Wheel},
}};

constexpr std::array<std::string_view, 13> kPoses{"Code",     "Crowbar",   "Crowbar", "Crowbar", "Shootup",
                                                  "Punch",    "ShootDown", "Shootup", "Steal",   "Shake",
                                                  "Strungle", "Steal",     "Unscrew"};

/// A robber at the station's place, posed as its animation would have him.
void AddRobber(Object& root, const TaskBehaviour& station, std::string_view pose, bool withTool)
{
    // Static, so the figure is built at the first call and shared by all thirteen robbers.
    static const PersonModel robber(Cast::Get().worker);
    // The station names the spot where its robber stands, so it has to be built, and in its final
    // place, before this runs.
    const Transform& stand = *station.aiTransformTarget();
    Animator& animator = AddPerson(root.AddChild("Robber", stand.Position()), robber, "character");
    animator.SetBool(pose, true);
    // The hand is null both when no tool is wanted and when the figure has no "RightHand"; in
    // either case the robber is left empty-handed.
    if (Object* hand = withTool ? animator.GetObject().FindDescendant("RightHand") : nullptr)
        hand->AddChild("Tool").Add<MeshRenderer>(ToolMesh(station.toolType()));
}

// A kind that is not listed shows no tool, so a new kind that uses one has to be added here. This
// affects the robber's hand alone: BuildStations gives each station its default tool regardless.
bool ShowsTool(StationKind kind)
{
    switch (kind) {
    case StationKind::Atm:
    case StationKind::CarDoor:
    case StationKind::Truck:
    case StationKind::HoldUp:
    case StationKind::Crowd:
    case StationKind::HotDog:
    case StationKind::CarWheels: return true;
    default: return false;
    }
}

void BuildStations(Object& root)
{
    Model ground;
    ground.Quad({80, 80}, Palette::kPavement);
    root.Add<MeshRenderer>(MakeMesh(ground.Build()));

    for (size_t i = 0; i < kShowcase.size(); ++i) {
        const auto [kind, loot] = kShowcase[i];
        const Vec2 cell = GridCell(i, kColumns);
        // Columns stand at x -4.6, 0 and 4.6. Thirteen stations fill four rows and begin a fifth,
        // so z runs from 12.4 down to 12.4 - 4 * 6.2 = -12.4 and the block is centred on the
        // origin.
        const Vec3 place{(cell.x - 1) * kSpacing.x, 0, 12.4f - cell.y * kSpacing.y};
        // Using the kind as an index into its names relies on the enum's values counting up from 0
        // without gaps.
        Object& site = root.AddChild(std::string(NamesOf(kind)[size_t(kind)]), place);
        TaskBehaviour& station = BuildStation(site, kind, {.currency = loot, .tool = DefaultTool(kind)});
        AddRobber(root, station, kPoses[i], ShowsTool(kind));
        station.displayTaskIndicator = false;
        station.SetTaskStatus(TaskBehaviour::TaskState::Doing);
    }
    root.AddChild("Camera", {0, 45, -35}, {52, 0, 0}).Add<Camera>().m_fieldOfView = 34;
}

const DevScene kStations("stations", BuildStations);

}  // namespace
}  // namespace Quillo::Content
