/*
 * Switches cameras as the level passes from one phase to the next, and counts what the player
 * collects. OnCreate subscribes to the static events of the game and of the collectibles, and the
 * handlers either show the camera of their role or add to a counter.
 */
#include "game/world/level.h"

#include "game/core/app/application_manager.h"
#include "game/core/app/game_manager.h"
#include "game/core/config/game_config.h"
#include "game/core/save/game_datas.h"
#include "game/world/pickups/collectible.h"

namespace Quillo {
namespace {

void Show(VirtualCamera* camera)
{
    if (camera)
        GameManager::Instance()->SetCurrentVirtualCamera(*camera);
}

}  // namespace

void Level::OnCreate()
{
    // The handlers are virtual, so a derived level that overrides one is called through these same
    // subscriptions.
    GameManager::onLevelStart.Add(this, &Level::StartGame);
    GameManager::onLevelEnd.Add(this, &Level::OnLevelEnd);
    GameManager::onRevive.Add(this, &Level::OnRevive);
    CollectibleSoftCurrency::onSoftCurrencyCollected.Add(this, &Level::OnSoftCurrencyCollected);
    CollectibleKey::onKeyCollected.Add(this, &Level::OnKeyCollected);
}

std::string Level::DisplayedName() const
{
    return "LEVEL " + std::to_string(ApplicationManager::Datas().totalLevelDoneCount());
}

void Level::OnSoftCurrencyCollected()
{
    // Counts currency, not pickups: two collectibles at a gain of 5 add 10.
    softCurrencyCollected += ApplicationManager::Config().meta.softGainPerCollectible;
}

void Level::OnStart() { Show(m_startVirtualCamera); }
void Level::StartGame() { Show(m_levelVirtualCamera); }
void Level::OnRevive() { Show(m_levelVirtualCamera); }
void Level::OnLevelEnd(bool won) { Show(won ? m_levelWonVirtualCamera : m_levelFailedVirtualCamera); }

void Level::StartFinisher()
{
    GameManager::Instance()->SetGameState(GameManager::GameState::InFinisher);
    Show(m_finisherVirtualCamera);
}

}  // namespace Quillo
