/*
 * Opens tiles by the player's progress: a city held, or an objective or tutorial chapter reached;
 * the last condition only marks the pad as coming soon. The three progress conditions read the
 * saved data anew in CanUnlock and subscribe to the events that announce a change in it, which
 * lead back to CheckTile. One configuration switch decides which of the two chapter conditions
 * counts, and the other then passes outright.
 */
#include "game/world/tiles/conditions/progress_conditions.h"

#include "game/core/app/application_manager.h"
#include "game/core/config/game_config.h"
#include "game/core/save/game_datas.h"
#include "game/world/tiles/pad/currency_tile_unlocker.h"

namespace Quillo {
namespace {

bool UsesObjectives() { return ApplicationManager::Config().idleArcade.useObjectiveSystem; }

}  // namespace

bool ClaimedPreviousCityCondition::CanUnlock()
{
    return ApplicationManager::Datas().IsCityClaimed(m_worldIndex, m_cityIndex);
}

void ClaimedPreviousCityCondition::Subscribe()
{
    GameDatas::onCityClaimed.Add(this, &ClaimedPreviousCityCondition::OnCityClaimed);
}

void ClaimedPreviousCityCondition::Unsubscribe() { GameDatas::onCityClaimed.RemoveAll(this); }

void ClaimedPreviousCityCondition::OnCityClaimed(int worldIndex, int cityIndex)
{
    // If it was the player who took the city, the check ends the subscription.
    if (worldIndex == m_worldIndex && cityIndex == m_cityIndex)
        CheckTile();
}

bool ObjectiveChapterCondition::CanUnlock()
{
    // With a minimum of 3, index 2 blocks and index 3 passes.
    return !UsesObjectives() || GetSavedDatas().objectiveIndex >= minimumChapter;
}

void ObjectiveChapterCondition::Subscribe()
{
    GameDatas::onObjectiveIndexUpdated.Add(this, &ObjectiveChapterCondition::CheckTile);
}

void ObjectiveChapterCondition::Unsubscribe() { GameDatas::onObjectiveIndexUpdated.RemoveAll(this); }

bool TutorialChapterCondition::CanUnlock()
{
    const SavedDatas& saved = GetSavedDatas();
    return UsesObjectives() || saved.haveCompleteTutorial || saved.tutorialChapterIndex >= minimumChapter;
}

void TutorialChapterCondition::Subscribe()
{
    // Either event can be the one that fulfils CanUnlock, as completion counts whatever chapter
    // index was reached.
    GameDatas::onTutorialDone.Add(this, &TutorialChapterCondition::CheckTile);
    GameDatas::onTutorialChapterUpdated.Add(this, &TutorialChapterCondition::CheckTile);
}

void TutorialChapterCondition::Unsubscribe()
{
    GameDatas::onTutorialDone.RemoveAll(this);
    GameDatas::onTutorialChapterUpdated.RemoveAll(this);
}

void ComingSoonCondition::InitUnlocker(CurrencyTileUnlocker& pad)
{
    pad.Init(1, Currency::Type::Soft, CurrencyUnlockerType::ComingSoon, 0);
}

void ComingSoonCondition::UpdateCurrencyTileUnlocker(CurrencyTileUnlocker& pad)
{
    PadCondition::UpdateCurrencyTileUnlocker(pad);
    // Must follow the base call, which runs InitUnlocker on the pad at the first showing.
    pad.RefreshUnlockDisplayText();
}

}  // namespace Quillo
