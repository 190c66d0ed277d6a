/*
 * Runs what all kinds of quest step share: start, completion, payment and the placing of props.
 * StartStep sets a running flag, which ApplyStepCompleteReaction requires and clears, so one start
 * gives at most one reward before the quest manager is told to move on. The payment is worked out
 * from the highest tile price met so far, and the offer's text uses the same calculation. Props
 * are placed by random tries on a tile, with its centre as the last resort.
 */
#include "game/activities/quests/quest.h"

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/saturate.h"
#include "engine/base/type_name.h"
#include "engine/physics/physics.h"
#include "engine/scene/object.h"
#include "game/activities/quests/quest_interact_behavior.h"
#include "game/activities/quests/quest_manager.h"
#include "game/characters/player/player_character.h"
#include "game/core/analytics_manager.h"
#include "game/core/app/application_manager.h"
#include "game/core/app/game_manager.h"
#include "game/core/config/game_config.h"
#include "game/core/helpers/math_helper.h"
#include "game/core/save/game_datas.h"
#include "game/ui/arrows/indicator_arrow_manager.h"
#include "game/world/currency/currency_transations.h"
#include "game/world/currency/stack_manager.h"
#include "game/world/tiles/tile.h"
#include "game/world/tiles/tilemap.h"
#include "game/world/tiles/tilemap_utilities.h"

#include <array>
#include <cmath>
#include <typeinfo>

namespace Quillo {
namespace {

constexpr float kRayHeight = 50;
constexpr float kRayLength = 100;
constexpr float kClearRadius = 1;
constexpr float kCharactersClearRadius = 3;
constexpr float kTileMargin = 1;  ///< Units kept from the tile's edge.

std::array<Collider*, 2> s_spawnColliders;  ///< The spawn test's buffer, shared by every step.

/// "Quillo.KillingQuestStep", as the analytics name the kinds.
std::string KindName(const QuestStep& step)
{
    // On a reference to a polymorphic class, typeid gives the real kind and not QuestStep. Of a
    // name such as Quillo::KillingQuestStep, only what follows the last colon is kept.
    std::string name = TypeName(typeid(step));
    if (const size_t colon = name.rfind(':'); colon != std::string::npos)
        name = name.substr(colon + 1);
    return "Quillo." + name;
}

bool Overlaps(Vec3 center, float radius, LayerMask layers)
{
    return !Physics::OverlapSphere(center, radius, s_spawnColliders, {.layers = layers}).empty();
}

}  // namespace

void QuestStep::StartStep()
{
    // The reset comes before the timer and the flag are set, so that a step run again first drops
    // its old props, and an override that stops the step there cannot undo this start.
    ResetStep();
    m_currentTimerValue = m_allowedDuration;
    m_isRunning = true;
    AnalyticsManager::SendEvent("quest_started", {{"quest_type", KindName(*this)}});
}

void QuestStep::ApplyStepCompleteReaction()
{
    // A step that timed out, was cancelled, or has yet to start after the last one pays nothing.
    if (!m_isRunning)
        return;
    // Cleared before the payment and the progression, so that a completion reported again from
    // within either one returns at the check above.
    m_isRunning = false;
    if (IndicatorArrowManager* arrows = IndicatorArrowManager::Instance().Get())
        arrows->DestroyAllArrows();
    SendStepReward(m_rewardGiverTransform.Get(), Currency::Type::Soft);
    if (QuestManager* manager = QuestManager::Instance().Get())
        manager->UpdateQuestProgression(m_instantGoToNextStep);
}

uint64_t QuestStep::StepRewardAmount()
{
    const float factor = ApplicationManager::Config().idleArcade.lastTilePercentRewardFactor;
    // A highest price of 2000 with a factor of 0.1 pays 200. The product is a float, so large sums
    // are rounded, and the cast limits what would not fit the integer.
    return SaturatingCast<uint64_t>(float(ApplicationManager::Datas().highestTilePriceEncountered()) * factor);
}

void QuestStep::SendStepReward(Transform* from, Currency::Type type) const
{
    const PlayerCharacter* player = GameManager::Player();
    if (!m_needReward || !player)
        return;
    if (!from)
        from = GiverTransform();
    const Currency reward{type, StepRewardAmount()};
    // With neither a reward transform nor a giver there is no place for the money to fly from, so
    // it is credited directly.
    if (!from) {
        ApplicationManager::AddCurrency(reward.type, reward.amount, FeedbackFlags::All);
        return;
    }
    const FollowingUtility stackPoint =
        player->m_stackManager ? player->m_stackManager->GetFollowingUtility(type) : player->GetTransform();
    CurrencyTransations::SendCurrency(CurrencyAnimation::WorldAndCharacter,
                                      {.currencySent = reward,
                                       .currencyReceived = reward,
                                       .originTarget = *from,
                                       .stackOriginTarget = *from,
                                       .destinationTarget = player->GetTransform(),
                                       .stackDestinationTarget = stackPoint,
                                       .receiverInventory = player->m_characterInventory},
                                      FeedbackFlags::All, FeedbackFlags::All);
}

Transform* QuestStep::GiverTransform() const { return m_questGiver ? &m_questGiver->GetTransform() : nullptr; }

Vec3 QuestStep::GetRandomSpawnPosition(Int2 tile)
{
    const GameConfig& config = ApplicationManager::Config();
    const Vec3 center = TilemapUtilities::TilePosToWorldPos(tile);
    // Within the tile: a spot on a neighbour may lie on a street that is still closed.
    const float reach = std::max(config.idleArcade.tilemapConfig.tileSize / 2 - kTileMargin, 0.0f);
    // A tile of 20 units gives offsets from -9 to 9; one of 2 units or less leaves only the
    // centre.
    const float dx = Random().Range(-reach, reach);
    const float dz = Random().Range(-reach, reach);
    // Starts 50 above the height of the tile's centre and ends 50 below it, so uneven ground is
    // found either way.
    const Ray down{{center.x + dx, center.y + kRayHeight, center.z + dz}, {0, -1, 0}};
    const std::optional<RayHit> hit = Physics::Raycast(down, kRayLength, {.layers = config.game.terrainCollisionLayer});
    constexpr Vec3 kFailure{kInfinity, kInfinity, kInfinity};
    if (!hit)
        return kFailure;
    if (Overlaps(hit->point, kClearRadius, config.ads.RVEventAvoidLayer) ||
        Overlaps(hit->point, kCharactersClearRadius, config.game.charactersLayer))
        return kFailure;
    return hit->point;
}

Object& QuestStep::SpawnObj(const Template<>& prefab, Int2 tile) const
{
    const Tilemap* tilemap = GameManager::CurrentTilemap().Get();
    const Tile* chosen = tilemap ? tilemap->FindTile(tile) : nullptr;
    if (!chosen || !chosen->IsUnlocked()) {
        const Int2 playerTile = ApplicationManager::Datas().playerTilePosition();
        Log::Warning("A quest object meant for the closed tile ({}, {}) goes to the player's", tile.x, tile.y);
        tile = playerTile;
        chosen = tilemap ? tilemap->FindTile(tile) : nullptr;
    }
    Vec3 position = GetRandomSpawnPosition(tile);
    // The first try was made above, so there are 100 at most. A failed try sets all three
    // coordinates to infinity, which is why testing x is enough.
    for (int tries = 1; tries < kSpawnTries && !std::isfinite(position.x); ++tries)
        position = GetRandomSpawnPosition(tile);
    // The centre is used without an overlap test, so a crowded tile still gets its object.
    if (!std::isfinite(position.x))
        position = TilemapUtilities::TilePosToWorldPos(tile);
    Transform* parent = chosen ? &chosen->GetTransform() : tilemap ? &tilemap->GetTransform() : nullptr;
    return prefab.Instantiate(parent, position);
}

std::string Quest::RewardValue() const
{
    return Helpers::MathHelper::ConvertToEngineeringNotation(QuestStep::StepRewardAmount(), 3, 3);
}

}  // namespace Quillo
