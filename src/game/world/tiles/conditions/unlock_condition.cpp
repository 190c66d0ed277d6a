/*
 * Holds what the unlock conditions share: the subscription, the save record and, for those shown
 * on a pad, the tie to it. RegisterToEvents and Ignore are a pair guarded by one flag, so repeated
 * calls neither subscribe nor unsubscribe twice. Derived classes extend saving and loading by
 * calling the base first.
 */
#include "game/world/tiles/conditions/unlock_condition.h"

#include "engine/scene/object.h"
#include "game/core/app/application_manager.h"
#include "game/core/save/game_datas.h"
#include "game/world/tiles/pad/currency_tile_unlocker.h"
#include "game/world/tiles/tile.h"

namespace Quillo {

SavedDatas& UnlockCondition::GetSavedDatas() { return ApplicationManager::Datas().GetSavedDatas(); }

void UnlockCondition::RegisterToEvents()
{
    if (!std::exchange(m_registeredEvents, true))
        Subscribe();
}

void UnlockCondition::Ignore()
{
    HideDisplay();
    if (std::exchange(m_registeredEvents, false))
        Unsubscribe();
}

void UnlockCondition::CheckTile() { linkedTile->CheckAndUnlock(); }

UnlockConditionSave& UnlockCondition::InitSaveClass()
{
    // Made for the class of the condition, which is what lets derived classes cast it to their own
    // record type.
    if (!save)
        save = UnlockConditionSave::For(m_class);
    return *save;
}

UnlockConditionSave& UnlockCondition::GetSaveClass()
{
    UnlockConditionSave& record = InitSaveClass();
    record.nextCondition = nextCondition;
    return record;
}

void UnlockCondition::LoadFromSaveData(const UnlockConditionSave& saveData, const UnlockConditionSave*)
{
    nextCondition = saveData.nextCondition;
}

void PadCondition::UpdateCurrencyTileUnlocker(CurrencyTileUnlocker& pad)
{
    m_unlocker = pad;
    // The set-up below runs once per condition and drops the listeners already on the pad, so
    // derived classes must add theirs after this call.
    if (std::exchange(m_unlockerIsInitialized, true))
        return;
    pad.onTileUnlocked.Clear();
    pad.onCurrencyRemainingUpdated.Clear();
    InitUnlocker(pad);
}

void PadCondition::HideDisplay()
{
    // The handle is emptied first, so a second call finds nothing to do.
    if (CurrencyTileUnlocker* pad = std::exchange(m_unlocker, {})) {
        pad->onTileUnlocked.RemoveAll(this);
        pad->onCurrencyRemainingUpdated.RemoveAll(this);
        pad->GetObject().SetActive(false);
    }
}

}  // namespace Quillo
