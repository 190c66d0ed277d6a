// The player's place in the world: where he starts, his teleports, and the city that he is in.

#include "engine/animation/animator.h"
#include "engine/camera/camera_blender.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/body.h"
#include "game/characters/input/input_manager.h"
#include "game/characters/player/player_character.h"
#include "game/characters/player/player_character_movement.h"
#include "game/core/app/application_manager.h"
#include "game/core/app/game_manager.h"
#include "game/core/config/game_config.h"
#include "game/core/save/game_datas.h"
#include "game/ui/fades/fade_manager.h"
#include "game/world/tiles/tile.h"
#include "game/world/tiles/tilemap.h"
#include "game/world/tiles/tilemap_utilities.h"

namespace Quillo {

using InputControllers::InputManager;

namespace {

GameDatas& Datas() { return ApplicationManager::Datas(); }
float FadeTime() { return ApplicationManager::Config().ui.fadeTransitionDuration; }

// InitCR goes on to dereference the tilemap and PlaceAt the active camera, neither with a null
// check, so both routines wait for this first.
bool IsWorldReady()
{
    const Tilemap* tilemap = GameManager::CurrentTilemap();
    return ApplicationManager::Blender()->ActiveCamera() && tilemap && tilemap->Loaded();
}

/// The tile's own arrival point; where a station or a building stands on it, the nearest place beside it that can be
/// walked away from.
Vec3 ArrivalPoint(const Tilemap& tilemap, Int2 position)
{
    const Tile* tile = tilemap.FindTile(position);
    const Vec3 point = TilemapUtilities::TilePosToWorldPos(position) + (tile ? tile->m_spawnOffset : Vec3(0));
    // Half a tile keeps the search close to the tile asked for: a tile size of 10 gives a reach of
    // 5. With no nav mesh point that near, the unadjusted point is used.
    const float reach = ApplicationManager::Config().idleArcade.tilemapConfig.tileSize / 2;
    return NavMesh::NearestPoint(point, reach).value_or(point);
}

/// Negative outside every city.
int CityOf(const Tilemap& tilemap, Int2 position)
{
    const Tile* tile = tilemap.FindTile(position);
    return tile ? tile->ZoneIn(kCityLayer) : -1;
}

/// The city of that tile, unless the player is in it already.
std::optional<int> OtherCityAt(const Tilemap& tilemap, Int2 position)
{
    // Compares with the saved tile, so it has to be asked before that tile is overwritten. From
    // city 2, a tile in city 2 or outside every city gives nothing, and one in city 3 gives 3.
    const int city = CityOf(tilemap, position);
    if (city < 0 || city == CityOf(tilemap, Datas().playerTilePosition()))
        return std::nullopt;
    return city;
}

/// Null where the saved state names none.
const int* GangOf(int city)
{
    const auto* cities = Datas().GetSavedDatas().currentGangInCitiesDictionnary.Find(Datas().currentWorldIndex());
    return cities ? TryAt(cities->gangIndexes, city) : nullptr;
}

// At chapter 0 with the tutorial not complete, the saved tile does not count even if it is
// unlocked. Later it must still exist in this tilemap and be unlocked; otherwise InitCR falls back
// to the spawn point.
bool CanResumeOnSavedTile(const Tilemap& tilemap)
{
    const bool hasBegun = Datas().TutorialChapterIndex() > 0 || Datas().haveCompleteTutorial();
    const Tile* tile = tilemap.FindTile(Datas().playerTilePosition());
    return hasBegun && tile && tile->IsUnlocked();
}

}  // namespace

void PlayerCharacterMovement::OnTileChanged(Int2 newTilePos)
{
    const Tilemap* tilemap = GameManager::CurrentTilemap();
    if (!tilemap || Tilemap::loading)
        return;
    const std::optional<int> city = OtherCityAt(*tilemap, newTilePos);
    if (!city)
        return;

    // The tile cannot be null here, since CityOf gives a city only for a tile that it found. With
    // no gang saved the event is skipped, but the theme still changes.
    if (const int* gang = GangOf(*city))
        onChangeCityAction.Raise(tilemap->FindTile(newTilePos)->GetZoneName(kCityLayer), *gang);
    GameManager::Instance()->SwitchTheme(*city);
}

void PlayerCharacterMovement::OnLevelLoaded()
{
    // A new level starts not ready, and a readiness still owed by the previous one is dropped;
    // m_ready comes back when a teleport settles that debt.
    m_ready = m_owed.readiness = false;
    GameDatas::WhenInitialized({this, &PlayerCharacterMovement::Init});
}

void PlayerCharacterMovement::Init() { StartRoutine(InitCR()); }

Routine PlayerCharacterMovement::InitCR()
{
    co_await Until(IsWorldReady);

    const Tilemap& tilemap = *GameManager::CurrentTilemap();
    if (!CanResumeOnSavedTile(tilemap))
        Datas().playerTilePosition.Set(tilemap.spawnPoint);
    // Noted before the teleport starts, because TeleportCR may settle the debts before
    // TeleportInstantly returns.
    m_owed.readiness = true;
    TeleportInstantly(ArrivalPoint(tilemap, Datas().playerTilePosition()));
}

void PlayerCharacterMovement::Teleport(Int2 tilePosition, bool fade, Callback<> onCovered)
{
    const Tilemap* tilemap = GameManager::CurrentTilemap();
    if (!tilemap)
        return;
    const Int2 target = tilemap->FindTile(tilePosition) ? tilePosition : tilemap->spawnPoint;
    // Asked first, since he may have arrived by the time that the teleport returns.
    const std::optional<int> city = OtherCityAt(*tilemap, target);
    Teleport(ArrivalPoint(*tilemap, target), fade, std::move(onCovered));
    if (city)
        GameManager::Instance()->SwitchTheme(*city);
}

void PlayerCharacterMovement::Teleport(Vec3 position, bool fade, Callback<> onCovered)
{
    InputManager::StopJoystickInput();
    // Runs once the screen is covered, or at once without a fade. The debts go into m_owed and not
    // into the routine, so they outlive a teleport that is cut short.
    const auto go = [=, this] {
        onCovered();
        m_owed.joystick = true;
        // A faded teleport replaced by one without a fade still owes its reveal: true |= false
        // stays true, so the screen is uncovered in the end.
        m_owed.reveal |= fade;
        TeleportInstantly(position);
    };
    if (fade)
        FadeManager::FadeIn(FadeTime(), {this, go});
    else
        go();
}

void PlayerCharacterMovement::TeleportInstantly(Vec3 position, Callback<> onComplete)
{
    Player().Ride(false);
    character->GetAnimator().Rebind();
    // A teleport still under way gives place to this one. Its onComplete is not called, but what
    // it owed is settled by the new routine.
    m_teleport.Stop();
    m_teleport = StartRoutine(TeleportCR(position, std::move(onComplete)));
}

Routine PlayerCharacterMovement::TeleportCR(Vec3 position, Callback<> onComplete)
{
    co_await Until(IsWorldReady);

    Player().SetCurrentCop(nullptr);
    character->GetAnimator().ResetTrigger("ReleaseHostage");
    PlaceAt(position);
    // Comes after the placement, so that control and picture return at the new place. The event is
    // raised last, and its listeners find him there.
    SettleWhatIsOwed();
    onComplete();
    onPlayerTeleport.Raise(position);
}

void PlayerCharacterMovement::PlaceAt(Vec3 position)
{
    GetTransform().SetPosition(position);
    m_rigidbody->SetVelocity({});
    m_targetPos = m_lastPosition = m_lastValidPos = position;
    // At rest: no glide on the way that he was going.
    m_lastDirection = {};
    m_moveSpeed = 0;

    const Int2 tile = TilemapUtilities::WorldPosToTilePos(position);
    m_currentTileCenter = TilemapUtilities::TilePosToWorldPos(tile);
    Datas().playerTilePosition.Set(tile);

    m_cameraPositionOffset = {};
    cameraFollowTransform->SetPosition(position);
    ApplicationManager::Blender()->ActiveCamera()->Cut();
}

void PlayerCharacterMovement::SettleWhatIsOwed()
{
    // Emptied before it is paid, so that each debt is paid once and one added during these calls
    // waits for the next teleport.
    const Owed owed = std::exchange(m_owed, {});
    m_ready |= owed.readiness;
    if (owed.joystick)
        InputManager::RestartJoystickInput();
    if (owed.reveal)
        FadeManager::FadeOut(FadeTime());
}

}  // namespace Quillo
