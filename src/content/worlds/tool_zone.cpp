#include "content/characters/tools.h"
#include "content/kit/model.h"
#include "content/kit/palette.h"
#include "content/scenery/standing_place.h"
#include "content/screens/upgrade_pictures.h"
#include "content/worlds/feature.h"
#include "engine/canvas/icons.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/app/application_manager.h"
#include "game/core/config/game_assets.h"
#include "game/core/layers.h"
#include "game/world/tiles/tile.h"
#include "game/world/upgrades/tool_upgradable.h"
#include "game/world/upgrades/tool_upgrade_behaviour.h"

namespace Quillo::Content {
namespace {

using namespace Palette;

// The bench stands at the back of the feature's place, and the player stands in front of it (-z, towards the camera).
constexpr Vec3 kBenchSize{2.5f, 0.95f, 0.9f};
constexpr float kBoardHeight = 1.5f;
constexpr Vec3 kCustomerSpot{0, 0, -1.35f};
constexpr Vec3 kZoneSize{2.4f, 2, 1.7f};
constexpr float kToolScale = 1.0f;
constexpr size_t kMostTools = 3;

std::vector<ToolType> ToolsOf(const MapLine& line)
{
    std::vector<ToolType> tools = line.Enums<ToolType>();
    if (tools.empty() || tools.size() > kMostTools)
        line.Reject("one to three tools");
    return tools;
}

/// A workbench with a red tool chest under its top and a pegboard behind it, on which the tools hang.
MeshRef BenchMesh()
{
    const float halfWidth = kBenchSize.x / 2;
    const float back = kBenchSize.z / 2;
    Model bench;
    bench.Box({kBenchSize.x, 0.14f, kBenchSize.z}, kWood).At(0, kBenchSize.y - 0.07f, 0);
    bench.Box({0.12f, kBenchSize.y - 0.14f, 0.12f}, kIron)
        .At(-halfWidth + 0.12f, (kBenchSize.y - 0.14f) / 2, -back + 0.12f)
        .MirrorX();
    // The chest: three drawers with pale handles.
    bench.Box({1.1f, 0.7f, 0.7f}, kDanger).At(halfWidth - 0.7f, 0.37f, 0).ShadeFoot();
    bench.Box({0.34f, 0.06f, 0.05f}, kSteel).At(halfWidth - 0.7f, 0.17f, -0.36f).Repeat(3, {0, 0.22f, 0});
    bench.Box({0.1f, 0.46f, 0.5f}, kDarkWood).At(-halfWidth + 0.9f, 0.23f, 0.1f);

    // The board on two posts, with a rim and rows of peg holes.
    const float boardBottom = kBenchSize.y + 0.05f;
    bench.Box({0.14f, boardBottom + kBoardHeight, 0.14f}, kIron)
        .At(-halfWidth + 0.1f, (boardBottom + kBoardHeight) / 2, back - 0.07f)
        .MirrorX();
    bench.Box({kBenchSize.x - 0.1f, kBoardHeight, 0.1f}, kRare).At(0, boardBottom + kBoardHeight / 2, back - 0.1f);
    bench.Box({kBenchSize.x - 0.02f, 0.12f, 0.16f}, kLegendary).At(0, boardBottom + kBoardHeight, back - 0.1f);
    bench.Cylinder(0.03f, 0.02f, kInk, 6, kNoBevel)
        .Pitch(90)
        .At(-halfWidth + 0.3f, boardBottom + 0.25f, back - 0.16f)
        .Repeat(9, {0.24f, 0, 0})
        .Repeat(5, {0, 0.26f, 0});
    return MakeMesh(bench.Build());
}

void HangTools(Object& root, std::span<const ToolType> tools)
{
    const float spacing = kBenchSize.x / float(tools.size());
    for (size_t i = 0; i < tools.size(); ++i) {
        const float x = -kBenchSize.x / 2 + spacing * (float(i) + 0.5f);
        Object& tool = root.AddChild("Tool", {x, kBenchSize.y + 0.45f, kBenchSize.z / 2 - 0.25f}, {-90, 0, 0});
        tool.SetLocalScale(kToolScale);
        tool.Add<MeshRenderer>(ToolMesh(tools[i]));
    }
}

/// `tools Fist Crowbar at 2 -1 yaw 180`: a workbench where the player buys faster robberies with those tools.
void BuildToolZone(const FeatureSite& site)
{
    static const MeshRef benchMesh = BenchMesh();
    const std::vector<ToolType> tools = ToolsOf(site.line);
    Object& root = site.object;

    Object& bench = root.AddChild("Bench");
    bench.Add<MeshRenderer>(benchMesh);
    bench.Add<BoxCollider>(kBenchSize).m_center = {0, kBenchSize.y / 2, 0};
    HangTools(bench, tools);

    Object& zone = root.AddChild("UpgradeZone", kCustomerSpot);
    zone.SetLayer(Layers::kPlayerTrigger);
    zone.Add<BoxCollider>(kZoneSize).m_isTrigger = true;
    AddStandingPlace(zone, {kZoneSize.x, kZoneSize.z}, Icons::Get("upgrade"));

    const GameAssets::ToolAsset& first = ApplicationManager::Assets().toolAssetDictionary.At(tools.front());
    auto& behaviour = zone.Add<ToolUpgradeBehaviour>();
    behaviour.m_toolList = tools;
    behaviour.name = "TOOL BENCH";
    behaviour.sprite = first.sprite;
    behaviour.outline = first.outlineSprite;
    behaviour.upgradableDisplay = UpgradePicture<ToolUpgradableDisplay>("ToolUpgradePicture");
    site.tile.m_linkedToolUpgrade = &behaviour;
}

const Feature kToolZone("tools", BuildToolZone);

}  // namespace
}  // namespace Quillo::Content
