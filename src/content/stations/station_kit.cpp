/*
 * Assembles the parts that the station builders share. AddStation puts the trigger and the
 * TaskBehaviour on the root and hangs the target point, the standing place and the solid body
 * under it as children; the builders then add meshes, victims and loot with the other helpers.
 * Person models are kept for the life of the program and shared between victims.
 */
#include "content/stations/station_kit.h"

#include "content/items/loot.h"
#include "content/people/cast.h"
#include "content/people/person.h"
#include "content/scenery/standing_place.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "game/core/app/application_manager.h"
#include "game/core/config/game_assets.h"
#include "game/core/layers.h"

#include <map>
#include <memory>

namespace Quillo::Content {
namespace {

constexpr float kTriggerHeight = 2;

/// None in a scene that runs without the application, such as a development scene.
const Sprite& ToolSprite(ToolType tool)
{
    // Static, so that the returned reference stays valid; it also serves a tool that has no entry
    // in the dictionary.
    static const Sprite none;
    if (!ApplicationManager::IsInitialized())
        return none;
    const GameAssets::ToolAsset* asset = ApplicationManager::Assets().toolAssetDictionary.Find(tool);
    return asset ? asset->sprite : none;
}

}  // namespace

TaskBehaviour& AddStation(Object& root, const StationOrder& order, const StationLayout& layout)
{
    root.SetLayer(Layers::kTask);
    const Vec3 stand{0, 0, -layout.standDistance};
    auto& trigger = root.Add<BoxCollider>();
    trigger.m_isTrigger = true;
    trigger.m_size = {layout.placeSize.x, kTriggerHeight, layout.placeSize.y};
    // Raised by half its height so that the box starts at the ground: with the default distance
    // its centre is (0, 1, -1.35) and it spans 0 to 2 in y.
    trigger.m_center = stand + kUp * (kTriggerHeight / 2);

    auto& station = root.Add<TaskBehaviour>();
    station.currencyTypeRewarded = order.currency;
    station.m_taskSize = order.size;
    station.m_toolType = order.tool;
    station.m_taskTargetTFM = root.AddChild("Target", kUp * layout.targetHeight);
    Object& place = root.AddChild("Stand", stand);
    station.m_aiTransformTarget = place;
    AddStandingPlace(place, layout.placeSize, ToolSprite(order.tool));

    // The body is a child because the root's layer is already kTask, and the obstacle needs a
    // layer of its own.
    if (layout.solidSize != Vec3(0)) {
        Object& solid = root.AddChild("Solid");
        solid.SetLayer(Layers::kObstacle);
        auto& body = solid.Add<BoxCollider>();
        body.m_size = layout.solidSize;
        // solidCenter is given on the ground, so a body 1.4 high has its centre lifted by 0.7.
        body.m_center = layout.solidCenter + kUp * (layout.solidSize.y / 2);
    }
    return station;
}

Object& AddMesh(Object& parent, std::string name, const MeshRef& mesh, Vec3 position, Vec3 euler)
{
    Object& object = parent.AddChild(std::move(name), position, euler);
    object.Add<MeshRenderer>(mesh);
    return object;
}

MeshRef Once(const Model& model) { return MakeMesh(model.Build()); }

Animator& AddVictim(Object& parent, std::string name, int castIndex, Vec3 position, float yaw,
                    std::string_view controller)
{
    static std::map<int, std::unique_ptr<PersonModel>> models;
    const std::vector<Figure>& crowd = Cast::Get().passersBy;
    // Wraps a large index round the cast: with 5 passers-by, 7 gives 2. The cast must not be
    // empty, as the remainder would divide by zero, and castIndex must not be negative.
    const int index = castIndex % int(crowd.size());
    // Looking up a new index creates an empty slot, which is filled through this reference on
    // first use.
    std::unique_ptr<PersonModel>& model = models[index];
    if (!model)
        model = std::make_unique<PersonModel>(crowd[size_t(index)]);
    return AddPerson(parent.AddChild(std::move(name), position, {0, yaw, 0}), *model, controller);
}

Object& AddLootProp(Object& parent, Currency::Type loot, Vec3 position, float scale)
{
    Object& prop = AddMesh(parent, "Loot", LootMesh(loot), position);
    prop.SetLocalScale(scale);
    return prop;
}

}  // namespace Quillo::Content
