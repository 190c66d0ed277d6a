/*
 * Decides when an offer comes, which one and where. Each update that gets past the time checks is
 * a pass: it tries a bubble first, then a world offer, and each attempt goes through its gate, a
 * weighted draw and the chosen template's own consent. Each kind has its own clock, and both share
 * `m_lastSpawn`, which keeps offers of different kinds apart. Loading a level or teleporting
 * restarts all three clocks.
 */
#include "game/activities/offers/rv_event_manager.h"

#include "engine/base/random.h"
#include "engine/physics/physics.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "game/characters/player/player_character.h"
#include "game/characters/player/player_character_movement.h"
#include "game/core/app/application_manager.h"
#include "game/core/app/game_manager.h"
#include "game/core/config/game_config.h"
#include "game/core/save/game_datas.h"
#include "game/minigames/minigame_behaviour.h"
#include "game/ui/main_scene/game_panel.h"
#include "game/ui/main_scene/main_scene_ui_manager.h"
#include "game/world/level.h"
#include "game/world/tiles/tilemap_utilities.h"

#include <limits>

namespace Quillo {
namespace {

using Scene::MainScene::UI::GamePanel;

/// The video that must be ready for any offer to come.
constexpr std::string_view kVideoPlacement = "RV_WinPanel_GaugeMultiplyReward";
constexpr float kRayHeight = 50;
constexpr float kRayLength = 100;
// Stands for "no place found"; IsFound recognises it by its x alone.
constexpr Vec3 kNoPosition{std::numeric_limits<float>::infinity()};

/// Walks the list adding up weights, and takes the first whose running sum passes a draw from 0 to the total, both
/// included; a draw of the total itself takes the last.
template <class T, class WeightOf>
const Template<T>* PickByWeight(const std::vector<Template<T>>& list, float total, WeightOf weightOf)
{
    // The fallback at the end takes the last element, which an empty list does not have.
    if (list.empty())
        return nullptr;
    const float drawn = Random().Range(0.0f, total);
    float sum = 0;
    for (const Template<T>& each : list) {
        sum += weightOf(each.Prototype());
        // With weights 5, 3 and 2, a draw of 6 passes the first sum, 5, and stops at the second,
        // 8. The comparison is strict, so an entry of weight 0 is not taken here, even on a draw
        // of 0.
        if (sum > drawn)
            return &each;
    }
    return &list.back();
}

/// Enough tiles, a video ready, no minigame: what both kinds of offer wait for.
bool OffersMayCome()
{
    // Tested before the configuration and the saved data are touched.
    if (!ApplicationManager::IsInitialized())
        return false;
    const GameConfig& config = ApplicationManager::Config();
    const GameDatas& datas = ApplicationManager::Datas();
    // A negative setting is raised to 0 first: cast to unsigned, -1 would become a number of tiles
    // that nobody reaches. From the second world on, the count no longer matters.
    const int tilesNeeded = std::max(config.ads.tilesBeforeFirstInterstitial, 0);
    const bool enoughTiles = datas.UnlockedTiles() >= uint64_t(tilesNeeded) || datas.currentWorldIndex() > 0;
    return config.idleArcade.useRVEvent && enoughTiles && ApplicationManager::CanWatchRewardedVideo(kVideoPlacement) &&
           !AMinigameBehaviour::isInMinigame;
}

float WeightOfWorldAd(const AWorldAdBehaviour& ad) { return ad.spawnChance(); }
float WeightOfBubble(const AClickAdBehaviour& bubble) { return bubble.spawnChance; }

}  // namespace

void RVEventManager::OnStart()
{
    // The totals are summed once, here. They must match the lists and weights that PickByWeight
    // walks later, or the odds shift.
    for (const Template<AWorldAdBehaviour>& ad : m_adsBehaviours)
        m_totalAdBehaviourChance += WeightOfWorldAd(ad.Prototype());
    for (const Template<AClickAdBehaviour>& bubble : m_clickableAdBehaviours)
        m_totalClickableAdChance += WeightOfBubble(bubble.Prototype());
    LevelLoadedCallback();
    GameManager::onLevelLoaded.Add(this, &RVEventManager::LevelLoadedCallback);
    PlayerCharacterMovement::onPlayerTeleport.Add(this, &RVEventManager::PlayerTeleportCallback);
}

void RVEventManager::LevelLoadedCallback()
{
    // Nothing is owed from before: after a load or a teleport each kind waits its full interval
    // again.
    m_lastAdBehaviourSpawnTimestamp = m_lastClickableAdSpawnTimestamp = m_lastSpawn = Time::Now();
}

void RVEventManager::PlayerTeleportCallback(Vec3 /*position*/) { LevelLoadedCallback(); }

void RVEventManager::ResetAdsBehaviourTimer() { m_lastAdBehaviourSpawnTimestamp = m_lastSpawn = Time::Now(); }

void RVEventManager::ResetClickableAdsTimer() { m_lastClickableAdSpawnTimestamp = m_lastSpawn = Time::Now(); }

void RVEventManager::OnUpdate()
{
    const double now = Time::Now();
    if (now - m_lastTimeCheckSpawn <= m_checkSpawnInterval || now - m_lastSpawn <= m_globalSpawnInterval)
        return;
    // Not set yet: this pass only works it out, as half the shorter of the two intervals, so 60
    // and 90 seconds give 30. If either setting is 0 or less, it stays unset and no offers come.
    if (m_globalSpawnInterval <= 0) {
        if (ApplicationManager::IsInitialized()) {
            const GameConfig::AdsSettings& ads = ApplicationManager::Config().ads;
            m_globalSpawnInterval = 0.5f * std::min(ads.randomOfferTimeInterval, ads.randomClickableAdsTimeInterval);
        }
        return;
    }
    // A bubble made here restarts the global interval, so the world offer's gate then fails: one offer a pass.
    if (ApplicationManager::Config().ads.useClickableBuffAds && TrySpawnClickableAd())
        m_lastClickableAdSpawnTimestamp = m_lastSpawn = now;
    if (TrySpawnAdsBehaviour())
        m_lastAdBehaviourSpawnTimestamp = m_lastSpawn = now;
    // Noted even when nothing came, so that a failed attempt is repeated after the check interval
    // and not on the next frame.
    m_lastTimeCheckSpawn = now;
}

// Tells whether an offer of one kind may come now; `timestamp` is that kind's own clock, and is
// changed here.
bool RVEventManager::PassesGate(bool kindAllowed, bool lastIsGone, double& timestamp, float interval)
{
    const double now = Time::Now();
    if (!kindAllowed || !lastIsGone || !OffersMayCome()) {
        // A refusal restarts the wait, so time spent blocked does not count: refused at 90 seconds
        // with an interval of 60, the kind cannot come before 150. The shared clock restarts too,
        // so a bubble still on screen also holds back the world offer tried after it in the same
        // pass.
        timestamp = m_lastSpawn = now;
        return false;
    }
    return now - timestamp >= interval && now - m_lastSpawn > m_globalSpawnInterval;
}

// The passes only come once the application is initialised, when the global interval has been set.
bool RVEventManager::CanSpawnClickableAds()
{
    const GameConfig::AdsSettings& ads = ApplicationManager::Config().ads;
    // With bubbles switched off the gate would restart the shared clock and block the world offer
    // as well. OnUpdate avoids that by testing the switch before it tries a bubble.
    return PassesGate(ads.useClickableBuffAds, !m_lastClickableAd, m_lastClickableAdSpawnTimestamp,
                      ads.randomClickableAdsTimeInterval);
}

bool RVEventManager::CanSpawnAdsBehaviour()
{
    return PassesGate(true, !m_lastAdBehaviour, m_lastAdBehaviourSpawnTimestamp,
                      ApplicationManager::Config().ads.randomOfferTimeInterval);
}

bool RVEventManager::PlayerIsBusy() const
{
    const PlayerCharacter* player = GameManager::Player();
    return player && player->IsInTask();
}

const Template<AWorldAdBehaviour>* RVEventManager::GetRandomAdBehaviour() const
{
    return PickByWeight(m_adsBehaviours, m_totalAdBehaviourChance, WeightOfWorldAd);
}

const Template<AClickAdBehaviour>* RVEventManager::GetRandomClickableAd() const
{
    if (!ApplicationManager::Config().ads.useClickableBuffAds)
        return nullptr;
    return PickByWeight(m_clickableAdBehaviours, m_totalClickableAdChance, WeightOfBubble);
}

bool RVEventManager::TrySpawnClickableAd()
{
    // The gate comes first, as it also keeps the clocks. A busy player does not restart them, so a
    // due offer waits for a pass after his task ends.
    if (!CanSpawnClickableAds() || PlayerIsBusy())
        return false;
    const Template<AClickAdBehaviour>* chosen = GetRandomClickableAd();
    // The template is asked, before anything is made. If it declines there is no second draw; the
    // next pass draws again.
    if (!chosen || !chosen->Prototype().CanSpawn() || !mainSceneUIManager)
        return false;
    GamePanel& panel = mainSceneUIManager->GetPanel<GamePanel>();
    AClickAdBehaviour& bubble = chosen->Instantiate(&panel.GetTransform());
    // Remembered so that the gate can tell when this bubble is gone; until then no other bubble
    // comes.
    m_lastClickableAd = bubble;
    bubble.Init(*mainSceneUIManager);
    return true;
}

bool RVEventManager::TrySpawnAdsBehaviour()
{
    if (!CanSpawnAdsBehaviour() || PlayerIsBusy())
        return false;
    const Template<AWorldAdBehaviour>* chosen = GetRandomAdBehaviour();
    if (!chosen || !chosen->Prototype().CanSpawn())
        return false;
    // Depends on the chosen prop, since each brings its own radii to keep free.
    const Vec3 position = GetRandomSpawnPosition(chosen->Prototype());
    const GameManager* game = GameManager::Instance();
    Level* level = game ? game->GetLevel() : nullptr;
    if (!IsFound(position) || !level)
        return false;
    m_lastAdBehaviour =
        chosen->Instantiate(&level->GetTransform(), position, chosen->Prototype().GetTransform().Rotation());
    return true;
}

bool RVEventManager::IsFound(Vec3 position) { return std::isfinite(position.x); }

// Tries one random point around the player's tile and returns the ground there, or kNoPosition if
// it does not suit. There is no retry within the call; a later pass draws a new point.
Vec3 RVEventManager::GetRandomSpawnPosition(const AWorldAdBehaviour& adBehaviour)
{
    const GameConfig& config = ApplicationManager::Config();
    // A third of a tile either way: with a `tileSize` of 6, the point moves by up to 2 along x and
    // along z.
    const float reach = config.idleArcade.tilemapConfig.tileSize / 3;
    Vec3 point = TilemapUtilities::TilePosToWorldPos(ApplicationManager::Datas().playerTilePosition());
    point.x += Random().Range(-reach, reach);
    point.z += Random().Range(-reach, reach);

    // The ray starts 50 above the point and runs 100 down, so it finds ground up to 50 above or
    // below the tile's position.
    const std::optional<RayHit> hit =
        Physics::Raycast({point + kUp * kRayHeight, -kUp}, kRayLength, {config.game.terrainCollisionLayer});
    if (!hit)
        return kNoPosition;
    const bool blocked = !Physics::OverlapSphere(hit->point, adBehaviour.spawnRadiusNeeded, m_testCollider,
                                                 {config.ads.RVEventAvoidLayer})
                              .empty();
    // Looks for the whole characters' layer, so anyone on it within that distance rules the point
    // out, not just the player.
    const bool crowded = !Physics::OverlapSphere(hit->point, adBehaviour.minDistanceFromPlayer, m_testCollider,
                                                 {config.game.charactersLayer})
                              .empty();
    return blocked || crowded ? kNoPosition : hit->point;
}

}  // namespace Quillo
