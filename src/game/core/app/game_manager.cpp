/*
 * Loads the player's world and carries him from one world to another. A change runs as a chain:
 * the screen is covered, the old world is wound up, the new index is stored, the level is loaded
 * and the player is placed in it. Two routines hold this state, one for the cover and one for the
 * load, and a request to travel is refused while either runs. It also starts the objectives or the
 * tutorial inside the current level and switches between virtual cameras.
 */
#include "game/core/app/game_manager.h"

#include "engine/camera/virtual_camera.h"
#include "engine/physics/collider.h"
#include "engine/scene/time.h"
#include "game/activities/objectives/objective_manager.h"
#include "game/activities/quests/quest_manager.h"
#include "game/activities/tutorial/tutorial_manager.h"
#include "game/characters/player/player_character.h"
#include "game/characters/player/player_character_movement.h"
#include "game/core/app/application_manager.h"
#include "game/core/config/game_assets.h"
#include "game/core/config/game_config.h"
#include "game/core/helpers/utils.h"
#include "game/core/save/game_datas.h"
#include "game/presentation/sound/sound_manager.h"
#include "game/ui/fades/fade_manager.h"
#include "game/ui/main_scene/objectives/objective_ui_container.h"
#include "game/world/currency/currency_transations.h"
#include "game/world/level.h"
#include "game/world/tiles/tilemap.h"
#include "game/world/world_offline_earning_manager.h"

namespace Quillo {
namespace {

constexpr int kCurrentCameraPriority = 10;
/// Seconds beyond the cover's own fade that a world change waits for it.
constexpr float kCoverPatience = 0.5f;

}  // namespace

Handle<PlayerCharacter> GameManager::Player() { return s_instance ? s_instance->m_player : nullptr; }

Handle<Tilemap> GameManager::CurrentTilemap()
{
    return s_instance && s_instance->m_currentLevel ? s_instance->m_currentLevel->m_tilemap : nullptr;
}

void GameManager::OnStart()
{
    // Without the application object there is no configuration to wait for, and nothing is loaded.
    if (ApplicationManager::IsInitialized())
        ApplicationManager::Config().WhenInitialized({this, &GameManager::SetTargetLevelAndLoadLevel});
}

void GameManager::SetTargetLevelAndLoadLevel()
{
    const std::span levels = ApplicationManager::Assets().Levels();
    // The flag stays set until the load has finished, so a repeated call cannot start a second
    // one.
    if (m_inLoading || levels.empty())
        return;
    m_inLoading = true;

    GameDatas& datas = ApplicationManager::Datas();
    // A saved index that has no level, such as 7 with three levels, is replaced by 0 in the saved
    // state as well.
    if (!HasIndex(levels, datas.currentWorldIndex()))
        datas.currentWorldIndex.Set(0);
    LoadLevelWithIndex(datas.currentWorldIndex(), {});
}

void GameManager::LoadLevelWithIndex(int levelIndex, Callback<> onComplete)
{
    // A load that is stopped here never reaches its onComplete; only the latest one reports.
    m_loadSequence.Stop();
    m_loadSequence = StartRoutine(LoadLevelCR(levelIndex, std::move(onComplete)));
}

Routine GameManager::LoadLevelCR(int levelIndex, Callback<> onComplete)
{
    if (m_currentLevel)
        m_currentLevel->GetObject().Destroy();
    // Cleared before the first wait, so nobody takes the level for loaded while it is being
    // replaced.
    levelLoaded = false;
    co_await NextFrame();

    const std::span levels = ApplicationManager::Assets().Levels();
    // Keeps the index as it was given, while the level is chosen with the index wrapped round: 4
    // with three levels makes level 1.
    m_currentLevelIndex = levelIndex;
    // Known before its creation hooks run, which ask for it.
    At(levels, Helpers::Utils::Mod(levelIndex, int(levels.size()))).root.Instantiate(nullptr, [this](Level& level) {
        m_currentLevel = level;
    });
    co_await NextFrame();

    // Both flags change before the callback and the event, so whoever they reach sees a finished
    // load. The callback goes first, which lets Arrive begin placing the player before listeners
    // hear of the level.
    m_inLoading = false;
    levelLoaded = true;
    onComplete();
    onLevelLoaded.Raise();
    PlayGameTheme();
}

void GameManager::GoToWorld(int worldIndex, bool useHelicopterPoint)
{
    const std::span levels = ApplicationManager::Assets().Levels();
    // A request made during a load or a cover is dropped, not queued.
    if (levels.empty() || m_loadSequence.IsRunning() || m_coverSequence.IsRunning())
        return;
    const int target = HasIndex(levels, worldIndex) ? worldIndex : 0;
    m_coverSequence = StartRoutine(CoverAndChangeWorldCR(target, useHelicopterPoint));
}

Routine GameManager::CoverAndChangeWorldCR(int worldIndex, bool useHelicopterPoint)
{
    const float duration = ApplicationManager::Config().ui.fadeTransitionDuration;
    // Reset before the fade begins, or the value left by the last journey would end the wait at
    // once.
    m_isCovered = false;
    FadeManager::FadeIn(duration, {this, [this] { m_isCovered = true; }});
    // A fade begun meanwhile takes the cover over and never reports; the world changes behind it all the same.
    for (float waited = 0; !m_isCovered && waited < duration + kCoverPatience; waited += Time::UnscaledDelta())
        co_await NextFrame();
    ChangeWorld(worldIndex, useHelicopterPoint);
}

void GameManager::ChangeWorld(int worldIndex, bool useHelicopterPoint)
{
    // Must precede the new index: leaving reads the stored index to close the books of the old
    // world.
    LeaveWorld();
    ApplicationManager::Datas().currentWorldIndex.Set(worldIndex);
    // The arrival waits for the load, because it needs the new level's tilemap.
    LoadLevelWithIndex(worldIndex, {this, [=, this] { Arrive(useHelicopterPoint); }});
}

void GameManager::LeaveWorld()
{
    // Its props and its giver belong to the world that is left.
    if (QuestManager* quests = QuestManager::Instance().Get())
        quests->AbortQuest();
    // First, because a landing may unlock a tile, which sounds and writes this world's records.
    CurrencyTransations::SettleAllFlights();
    ForgetTheme();
    // A looping theme keeps its source from the pool even when stopped; given back, it serves the next world's.
    SoundManager::Instance()->FreeTrack(SoundManagerTracks::Music);
    SoundManager::Instance()->FreeAllSounds();
    m_player->SetRidePrefered(false);
    // Stays off until Arrive, so the player touches nothing between the two worlds.
    m_player->m_characterCollider->SetEnabled(false);
    hideAllPooledElements.Raise();
    WorldOfflineEarningManager::OnQuitWorld(ApplicationManager::Datas().currentWorldIndex());
}

void GameManager::Arrive(bool useHelicopterPoint)
{
    // Runs as the load's callback, when the current level is set; the tilemap below is
    // dereferenced without a check.
    m_player->m_characterCollider->SetEnabled(true);
    const Tilemap& tilemap = *CurrentTilemap();
    const Int2 arrival = useHelicopterPoint ? tilemap.helicopterPoint : tilemap.spawnPoint;
    // Stored before the move, so the saved position already belongs to the new world.
    ApplicationManager::Datas().playerTilePosition.Set(arrival);
    // The world change is announced from the teleport's own callback, not when the level has
    // loaded.
    m_player->Movement().Teleport(arrival, false, {this, [] { onWorldChange.Raise(); }});
}

void GameManager::InitTutorial()
{
    const GameConfig& config = ApplicationManager::Config();
    GameDatas& datas = ApplicationManager::Datas();
    const GameAssets& assets = ApplicationManager::Assets();
    // The objectives take the tutorial's place, so it is marked complete and its chapter index is
    // put past the last one: with five chapters it becomes 5.
    if (config.idleArcade.useObjectiveSystem) {
        datas.haveCompleteTutorial.Set(true);
        datas.SetTutorialChapterIndex(int(assets.tutorialChapterList.size()));
        // Elsewhere the chain counts nothing, and its card would name a goal of the first world that cannot move.
        if (datas.currentWorldIndex() == 0 && m_currentLevel)
            assets.objectiveManagerPrefab.Instantiate(&m_currentLevel->GetTransform()).SetupNewObjective();
        else
            Scene::MainScene::UI::ObjectiveUIContainer::onNoObjective.Raise();
    } else if (!config.game.useTutorial) {
        datas.haveCompleteTutorial.Set(true);
    } else if (!datas.haveCompleteTutorial() && m_currentLevel) {
        // Made under the level's transform, so it goes when the level is destroyed.
        TutorialManager& tutorial = assets.tutorialManagerPrefab.Instantiate(&m_currentLevel->GetTransform());
        tutorial.SetupTutorialChapter();
        tutorial.SetupTutorialStep();
    }
}

void GameManager::SetCurrentVirtualCamera(VirtualCamera& camera)
{
    // The old camera is lowered before the new one is raised. If the same camera is passed again
    // it drops to 0 and ends at 10; the other order would leave it at 0.
    if (m_currentVirtualCamera)
        m_currentVirtualCamera->SetPriority(0);
    m_currentVirtualCamera = camera;
    camera.SetPriority(kCurrentCameraPriority);
}

}  // namespace Quillo
