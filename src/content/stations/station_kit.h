#pragma once

#include "content/kit/model.h"
#include "engine/render/mesh.h"
#include "game/world/tasks/task_behaviour.h"

#include <string_view>

namespace Quillo {
class Animator;
class Object;
}  // namespace Quillo

namespace Quillo::Content {

/// What a map's line asks of a station: `station Atm CreditCard [Small|Medium|Big] [Crowbar|...]`.
struct StationOrder {
    Currency::Type currency = Currency::Type::Wallet;
    TaskBehaviour::TaskSize size = TaskBehaviour::TaskSize::SmallTask;
    ToolType tool = ToolType::Fist;
    bool strolls = false;  ///< `Strolling`: the victim walks about, his station with him, while nobody robs him.
};

/// Where the worker stands, in front of the robbed thing (which faces -z, towards the camera), and how big the place
/// drawn there is.
struct StationLayout {
    float standDistance = 1.35f;  ///< From the origin, towards -z.
    Vec2 placeSize{1.7f, 1.5f};
    float targetHeight = 1;  ///< Of the point the loot leaves from and the sign hangs over.
    Vec3 solidSize{};        ///< Of what the robbed thing blocks, round the origin on the ground; none if zero.
    Vec3 solidCenter{};
};

/// Makes `root` a station: its trigger where the worker stands, the place drawn on the ground with the tool's icon,
/// the point the loot leaves from and the body that blocks the way. The robbed thing is built round the origin.
TaskBehaviour& AddStation(Object& root, const StationOrder& order, const StationLayout& layout);

/// A child that shows one mesh.
Object& AddMesh(Object& parent, std::string name, const MeshRef& mesh, Vec3 position = {}, Vec3 euler = {});
/// The mesh of a model that is made once for all the stations of its kind.
MeshRef Once(const Model& model);

/// A passer-by of the city's cast, as a victim whose animator knows "Robbed", "FinishRobbery" and "DoneCrying".
/// `controller` is "victim", "cowering_victim" or "shaken_victim".
Animator& AddVictim(Object& parent, std::string name, int castIndex, Vec3 position, float yaw,
                    std::string_view controller = "victim");

/// A heap of the loot's own model, to vanish when it is robbed.
Object& AddLootProp(Object& parent, Currency::Type loot, Vec3 position, float scale = 1);

}  // namespace Quillo::Content
