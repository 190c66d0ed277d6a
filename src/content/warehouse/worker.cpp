/*
 * Supplies the template for a warehouse's worker. BuildWorker adds the character with its shared
 * skin, limits its pockets, gives it a behaviour tree and hangs a trigger on it that notices the
 * player.
 */
#include "content/warehouse/worker.h"

#include "content/characters/character.h"
#include "content/characters/skin.h"
#include "content/people/cast.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "game/characters/player/player_trigger.h"
#include "game/characters/worker/worker_character.h"
#include "game/characters/worker/worker_tree.h"
#include "game/core/layers.h"

namespace Quillo::Content {
namespace {

constexpr uint64_t kPocketSize = 10;  ///< Pieces a worker carries before he walks back.
constexpr float kStoppingDistance = 0.6f;
constexpr float kNearRadius = 3.5f;  ///< Units within which the player hears him.

const Template<CharacterSkin>& WorkerSkin()
{
    // Made on first use and shared by every worker, whatever his currency.
    static const Template<CharacterSkin> skin = SkinTemplate("Worker", {.figure = Cast::Get().worker});
    return skin;
}

void BuildWorker(Object& root)
{
    auto& worker = AddCharacter<WorkerCharacter>(root, WorkerSkin());
    root.SetLayer(Layers::kCharacter);
    worker.m_characterInventory->m_limit = Inventory::LimitType::GlobalLimitPerCurrency;
    worker.m_characterInventory->m_globalLimit = kPocketSize;
    // The stopping distance belongs to the AI movement's agent; with another kind of movement the
    // cast gives null and the step is skipped.
    if (auto* movement = dynamic_cast<AICharacterMovement*>(worker.m_characterMovement.Get()))
        movement->m_navMeshAgent->m_stoppingDistance = kStoppingDistance;
    worker.m_behaviorTree = root.Add<WorkerTree>();

    Object& ears = root.AddChild("PlayerNear");
    ears.Add<SphereCollider>(kNearRadius).m_isTrigger = true;
    worker.m_playerTrigger = ears.Add<PlayerTrigger>();
}

}  // namespace

Template<WorkerCharacter> WorkerTemplate(Currency::Type currency)
{
    // Only the template's name depends on the currency, since BuildWorker is not told which one it
    // is.
    return {"Worker" + std::string(NameOf(currency)), BuildWorker};
}

}  // namespace Quillo::Content
