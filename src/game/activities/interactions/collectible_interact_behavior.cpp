/*
 * Offers a hidden item until it is picked up, with the model's active state as the sign that it is
 * still there. Set-up restores that state from the save, and the pickup records the item, hides
 * the model and then tells the listeners.
 */
#include "game/activities/interactions/collectible_interact_behavior.h"

#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "game/activities/achievements/achievement_stats.h"
#include "game/core/app/application_manager.h"
#include "game/core/config/game_assets.h"
#include "game/core/save/game_datas.h"

namespace Quillo {
namespace {

/// Registers the item's number as not collected when it is new.
void Register(CollectibleSaves& saves, const HiddenCollectible& item)
{
    saves[item.collectibleType].collectibleCollectedDictionary.Add(item.index, false);
}

}  // namespace

void CollectibleInteractEvent::InteractBehaviour()
{
    if (m_collectible.type == HiddenCollectible::Type::Achievement) {
        ApplicationManager::Datas().achievementStats().IncrementCollectibleCollected(m_collectible.collectibleType,
                                                                                     m_collectible.index);
        if (m_model)
            m_model->GetObject().SetActive(false);
    }
    onCollectibleInteract.Raise(m_collectible);
}

bool CollectibleInteractBehavior::IsShown() const { return m_model && m_model->GetObject().IsActiveSelf(); }

void CollectibleInteractBehavior::Init()
{
    if (m_collectible.type != HiddenCollectible::Type::Achievement)
        return;
    const auto* asset =
        ApplicationManager::Assets().collectibleAchievementAssetDictionary.Find(m_collectible.collectibleType);
    // Leaving here means no event is built, so the base handlers raise nothing and the point stays
    // closed.
    if (!asset || !m_model) {
        Log::Error("{} has no collectible to show", GetObject().Path());
        return;
    }
    MakeInteractEvent<CollectibleInteractEvent>(asset->icon.sprite, asset->icon.outline, m_collectible, m_model);
    if (asset->collectible)
        asset->collectible.Instantiate(m_model.Get());

    AchievementStats& stats = ApplicationManager::Datas().achievementStats();
    const CollectibleCollectedSavesStruct* saved = stats.collectibleCollected.Find(m_collectible.collectibleType);
    // An item the save does not know leaves the model as it was authored; a saved true hides it
    // and a saved false shows it.
    if (const bool* collected = saved ? saved->collectibleCollectedDictionary.Find(m_collectible.index) : nullptr)
        m_model->GetObject().SetActive(!*collected);
    // Entered in both records, the current and the best, even when the item was already collected,
    // since a known number keeps its value.
    Register(stats.collectibleCollected, m_collectible);
    Register(stats.bestCollectibleCollected, m_collectible);
}

void CollectibleInteractBehavior::OnInteractTriggered()
{
    if (IsShown())
        AInteractBehaviour::OnInteractTriggered();
}

void CollectibleInteractBehavior::OnInteractExitTrigger()
{
    // The pickup hides the model, so walking away afterwards raises no exit and leaves the popup
    // alone.
    if (IsShown())
        AInteractBehaviour::OnInteractExitTrigger();
}

}  // namespace Quillo
