/*
 * Moves a run through its states and reports each step to analytics. StartLevel, LevelWon,
 * LevelFailed and Revive send their analytics first, then set the state, then raise their own
 * event, so its listeners already see the new state. The attempt counter is saved and grows until
 * a win resets it, while the count of videos watched lives in this object and restarts with
 * StartLevel.
 */
#include "engine/base/saturate.h"
#include "game/core/analytics_manager.h"
#include "game/core/app/application_manager.h"
#include "game/core/app/game_manager.h"
#include "game/core/save/game_datas.h"

#include <fmt/format.h>

namespace Quillo {
namespace {

constexpr int kLastNumberedLevel = 98;

int LevelCount() { return ApplicationManager::Datas().totalLevelDoneCount(); }

void Increment(SavedValue<int>& counter) { counter.Set(SaturatingAdd(counter(), 1)); }

void SendNumberedEvent(std::string_view what)
{
    // A count of 5 gives "level_05_start"; from 99 on nothing is sent, so the number keeps two
    // digits.
    if (LevelCount() <= kLastNumberedLevel)
        AnalyticsManager::SendEvent(fmt::format("level_{:02}_{}", LevelCount(), what));
}

}  // namespace

void GameManager::SetGameState(GameState state)
{
    if (state == m_gameState)
        return;
    // Exit listeners still read the old state from GetGameState, and enter listeners read the new
    // one.
    OnStateExit.Raise(m_gameState);
    m_gameState = state;
    OnStateEnter.Raise(state);
}

void GameManager::StartLevel()
{
    SavedValue<int>& attempts = ApplicationManager::Datas().currentLevelAttemps;
    Increment(attempts);
    m_currentLevelAdsWatchedToContinue = 0;
    AnalyticsManager::SendEvent("level_start", {{"level_id", LevelCount()}, {"attempt", attempts()}});
    SendNumberedEvent("start");
    SetGameState(GameState::InGame);
    onLevelStart.Raise();
}

void GameManager::LevelWon()
{
    GameDatas& datas = ApplicationManager::Datas();
    AnalyticsManager::SendEvent("level_complete", {{"level_id", LevelCount()},
                                                   {"attempt", datas.currentLevelAttemps()},
                                                   {"ads_watched_to_continue", m_currentLevelAdsWatchedToContinue}});
    // Must come before the count rises: a run started at 5 then ends as "level_05_completed" and
    // not as level 6.
    SendNumberedEvent("completed");
    Increment(datas.totalLevelDoneCount);
    datas.currentLevelAttemps.Set(0);
    SetGameState(GameState::EndGame);
    onLevelEnd.Raise(true);
}

void GameManager::LevelFailed()
{
    // The attempt counter is left alone, so the next StartLevel reports one attempt more.
    AnalyticsManager::SendEvent("level_failed", {{"level_id", LevelCount()}});
    SetGameState(GameState::EndGame);
    onLevelEnd.Raise(false);
}

void GameManager::Revive()
{
    ++m_currentLevelAdsWatchedToContinue;
    AnalyticsManager::SendEvent("video_for_continue", {{"level_id", LevelCount()}});
    SetGameState(GameState::InGame);
    onRevive.Raise();
}

}  // namespace Quillo
