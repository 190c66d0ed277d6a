/*
 * Carries out the answers to a bust and to a death. Accepting acts on the player at once and
 * leaves him where he is; declining goes through TakeToSpawn, which hands the penalty to the
 * teleport, to run on the black screen. That step comes later than the click, so it looks the
 * player up again instead of keeping a pointer.
 */
#include "game/activities/offers/catch_offers.h"

#include "game/characters/combat/character_health.h"
#include "game/characters/player/player_character.h"
#include "game/characters/player/player_character_movement.h"
#include "game/core/app/application_manager.h"
#include "game/core/app/game_manager.h"
#include "game/world/tiles/tilemap.h"

namespace Quillo {
namespace {

/// To the spawn tile behind a fade; `onCovered` runs on the black screen.
void TakeToSpawn(Callback<> onCovered)
{
    PlayerCharacter* player = GameManager::Player();
    const Tilemap* tilemap = GameManager::CurrentTilemap();
    // Without a player or a tilemap there is no teleport, and `onCovered` does not run either.
    if (player && tilemap)
        player->Movement().Teleport(tilemap->spawnPoint, true, std::move(onCovered));
}

}  // namespace

bool BribeAdEvent::HoldsThePlayer() const
{
    const PlayerCharacter* player = GameManager::Player();
    return player && player->IsCaught();
}

void BribeAdEvent::RewardedBehaviour()
{
    if (PlayerCharacter* player = GameManager::Player())
        player->SetCurrentCop(nullptr);
}

void BribeAdEvent::NoThanksBehaviour()
{
    TakeToSpawn(Callback<>::Unowned(&ApplicationManager::RemoveAllLootCurrencys));
}

bool ReviveAdEvent::HoldsThePlayer() const { return PlayerHealth::isPlayerDead; }

void ReviveAdEvent::RewardedBehaviour()
{
    if (PlayerCharacter* player = GameManager::Player())
        player->Revive();
}

void ReviveAdEvent::NoThanksBehaviour() { TakeToSpawn(Callback<>::Unowned(&ReviveAdEvent::OnRevive)); }

// Static, so the delayed callback needs no living offer object. The loot goes even when no player
// is found to revive.
void ReviveAdEvent::OnRevive()
{
    if (PlayerCharacter* player = GameManager::Player())
        player->Revive();
    ApplicationManager::RemoveAllLootCurrencys();
}

}  // namespace Quillo
