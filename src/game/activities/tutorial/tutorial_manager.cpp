/*
 * Plays the tutorial in answer to events from the saved game data. A chapter event looks up the
 * authored chapter, points the arrow and arms the guide's condition; a step event starts a routine
 * that plays the guide's part and then saves the index that follows. The chapter has to be set up
 * before its steps, which are ignored without one. One routine handle serves both ordinary steps
 * and the end step, so starting either first stops the one under way. The first sale's cinematic
 * runs apart from all this, on its own routine.
 */
#include "game/activities/tutorial/tutorial_manager.h"

#include "engine/camera/virtual_camera.h"
#include "engine/motion/tweens.h"
#include "engine/physics/collider.h"
#include "engine/render/environment.h"
#include "engine/scene/object.h"
#include "game/activities/tutorial/tutorial_character.h"
#include "game/characters/input/input_manager.h"
#include "game/characters/player/player_character.h"
#include "game/characters/player/player_character_movement.h"
#include "game/core/app/application_manager.h"
#include "game/core/app/game_manager.h"
#include "game/core/app/theme_manager.h"
#include "game/core/config/game_assets.h"
#include "game/core/save/game_datas.h"
#include "game/presentation/camera/camera_manager.h"
#include "game/ui/arrows/indicator_arrow_manager.h"
#include "game/ui/arrows/tile_arrow_indicator.h"
#include "game/world/tiles/tile.h"
#include "game/world/tiles/tilemap.h"
#include "game/world/trade/trade_behaviour.h"
#include "game/world/warehouse/warehouse_behaviour.h"

namespace Quillo {
namespace {

constexpr float kStepRadius = 100;  ///< While a step plays the guide is heard from anywhere,
constexpr float kRestRadius = 3;    ///< and afterwards only close by.

// The first sale's cinematic, in seconds and units.
constexpr float kFogNear = 50;
constexpr float kFogInTime = 1;
constexpr float kCameraPush = 0.3f;
constexpr float kCameraPushTime = 2;
constexpr float kCinematicHold = 1.5f;
constexpr float kBackToGameWait = 1.1f;
constexpr float kFogOutTime = 2;

const std::vector<TutorialChapter>& Chapters() { return ApplicationManager::Assets().tutorialChapterList; }

/// Moves the fog's start, and its end at the same depth behind it.
void SetFogStart(float start, float depth)
{
    // With a depth of 30, a start of 50 puts the end at 80.
    Fog& fog = Environment::Current().fog;
    fog.start = start;
    fog.end = start + depth;
}

/// A narrower border for the arrows around the player, and no markers.
void SetArrowsInTutorial(bool inTutorial)
{
    if (IndicatorArrowManager* arrows = IndicatorArrowManager::Instance().Get())
        arrows->isInTutorial = inTutorial;
}

}  // namespace

void TutorialManager::OnCreate()
{
    GameDatas::onTutorialChapterUpdated.Add(this, &TutorialManager::SetupTutorialChapter);
    GameDatas::onTutorialStepUpdated.Add(this, &TutorialManager::SetupTutorialStep);
    GameDatas::onTutorialDone.Add(this, &TutorialManager::SetupFinalStep);
    TradeBehaviour::onFirstSellLootAction.Add(this, &TutorialManager::OnFirstSellLootStart);
}

// Within this class the mode is turned off only once the end step has played.
void TutorialManager::OnStart() { SetArrowsInTutorial(true); }

// The arrow round the player belongs to the scene's arrows, and would outlive the level.
void TutorialManager::OnDestroy()
{
    if (m_tileArrowIndicator)
        m_tileArrowIndicator->ResetArrowIndicator();
}

// Runs again at each chapter event. The chapter is kept as a pointer into the authored list, so
// that list must not be rebuilt while the tutorial runs.
void TutorialManager::SetupTutorialChapter()
{
    GameDatas& datas = ApplicationManager::Datas();
    m_tutorialChapter = TryAt(Chapters(), datas.TutorialChapterIndex());
    if (!m_tutorialChapter) {
        // A saved chapter past the last one is a finished tutorial.
        datas.haveCompleteTutorial.Set(true);
        // The chapter is null from here on, which makes SetupTutorialStep ignore step events.
        return;
    }
    if (m_tutorialChapter->useArrowIndicator)
        m_tileArrowIndicator->SetupArrowIndicatorCoords(*m_tutorialChapter);
    else
        m_tileArrowIndicator->ResetArrowIndicator();
    // Armed before the check below, because a chapter already reached is completed through this
    // same condition.
    m_tutorialCharacter->SetupChapterValidCondition(*m_tutorialChapter);
    // What was done before the chapter could listen still counts, once its step has begun.
    m_reachedCheck.Stop();
    // The check of the former chapter was stopped first, so it cannot complete this one in its
    // place.
    if (IsChapterAlreadyReached())
        m_reachedCheck = StartRoutine(CompleteAlreadyReachedCR());
}

// Judges from the world as it stands: the tile has appeared, or its warehouse, even an inactive
// one, can take no more workers. A missing tile and the other chapter types count as not reached.
bool TutorialManager::IsChapterAlreadyReached() const
{
    const Handle<Tilemap> tilemap = GameManager::CurrentTilemap();
    const Tile* tile = tilemap ? tilemap->FindTile(m_tutorialChapter->tileCoords) : nullptr;
    if (!tile)
        return false;
    switch (m_tutorialChapter->type) {
    case TutorialChapter::Type::UnlockTile: return tile->Appeared();
    case TutorialChapter::Type::UpgradeWarehouse: {
        const auto* warehouse = tile->GetObject().FindInChildren<WarehouseBehaviour>(Search::IncludeInactive);
        return warehouse && !warehouse->CanAddWorker();
    }
    default: return false;
    }
}

Routine TutorialManager::CompleteAlreadyReachedCR()
{
    co_await NextFrame();
    // Passing the chapter's own tile makes the condition match, just as if the player had acted
    // there.
    m_tutorialCharacter->ValidChapterCondition(m_tutorialChapter->tileCoords);
}

void TutorialManager::SetupTutorialStep()
{
    if (!m_tutorialChapter || m_tutorialChapter->tutorialStepArray.empty())
        return;
    // Once a first step has been set this holds for good. Without the stop, the older routine
    // would run on and save its own next index.
    if (m_tutorialStep)
        StopCurrentTutorialStep();
    const int index = ApplicationManager::Datas().TutorialStepIndex();
    const TutorialStep* step = TryAt(m_tutorialChapter->tutorialStepArray, index);
    // An index outside the chapter falls back to the first step: 5 in a chapter of three steps
    // plays step 0. The test for an empty list above keeps front() valid.
    m_tutorialStep = step ? *step : m_tutorialChapter->tutorialStepArray.front();
    m_tutorialStepCR = StartRoutine(TutorialStepCR());
}

void TutorialManager::StopCurrentTutorialStep()
{
    // The routine goes first, so that it gives the guide no new orders after he is halted. A step
    // cut short leaves the trigger's radius at 100 until a later step ends.
    m_tutorialStepCR.Stop();
    m_tutorialCharacter->ForceStopMove();
    m_tutorialCharacter->ForceStopTalk();
}

// Takes the step by value, since the routine outlives the call and m_tutorialStep may be replaced
// meanwhile. The line is not awaited, so he can talk while he walks; only the move and its wait
// hold the routine.
Routine TutorialManager::PlayStep(TutorialStep step, int chapterIndex, int stepIndex)
{
    m_characterSphereCollider->m_radius = kStepRadius;
    if (step.shouldTalk) {
        m_tutorialCharacter->SetStepTextAndTime(step.text, step.talkTime);
        m_tutorialCharacter->Talk(step.talkDelay);
    } else {
        m_tutorialCharacter->ForceStopTalk();
    }
    co_await m_tutorialCharacter->MoveToStep(step, chapterIndex, stepIndex);
    m_characterSphereCollider->m_radius = kRestRadius;
}

Routine TutorialManager::TutorialStepCR()
{
    GameDatas& datas = ApplicationManager::Datas();
    // Both indexes are read before the wait, so what gets saved follows the step that was played:
    // after step 2 it is 3.
    const int chapter = datas.TutorialChapterIndex();
    const int step = datas.TutorialStepIndex();
    co_await PlayStep(*m_tutorialStep, chapter, step);
    // Past the chapter's last step the index stays, and so does the guide.
    datas.SetTutorialStepIndex(step + 1);
}

void TutorialManager::SetupFinalStep()
{
    // The chapter's step and its arrow end with the tutorial.
    StopCurrentTutorialStep();
    // A check still waiting for its frame would otherwise complete a chapter after the tutorial's
    // end.
    m_reachedCheck.Stop();
    m_tileArrowIndicator->ResetArrowIndicator();
    m_tutorialStep = ApplicationManager::Assets().tutorialEndStep;
    m_tutorialStepCR = StartRoutine(TutorialFinalStepCR());
}

Routine TutorialManager::TutorialFinalStepCR()
{
    // The end step belongs to no chapter, hence -1 for both indexes, and no step index is saved
    // after it.
    co_await PlayStep(*m_tutorialStep, -1, -1);
    // The player finds the way alone from now on.
    SetArrowsInTutorial(false);
}

void TutorialManager::OnFirstSellLootStart() { StartRoutine(FirstSellCR()); }

// From the start, the joystick and the game camera come back at 1.5 s, the fog begins to leave at
// 2.6 s and is switched off at about 4.6 s.
Routine TutorialManager::FirstSellCR()
{
    InputControllers::InputManager::StopJoystickInput();
    if (const Handle<PlayerCharacter> player = GameManager::Player()) {
        player->Movement().TeleportInstantly(m_playerSpotInFirstSellTfm->Position());
        player->GetTransform().SetRotation(m_playerSpotInFirstSellTfm->Rotation());
    }

    const ThemeProfile* theme = ThemeManager::Current();
    // A theme with fog of its own keeps it untouched throughout.
    const bool fogIsOurs = theme && !theme->enableFog;
    Fog& fog = Environment::Current().fog;
    // Read before the fog is moved, as the fade in ends at this start and both fades keep this
    // depth.
    const float start = fog.start;
    const float depth = fog.end - fog.start;
    if (fogIsOurs) {
        SetFogStart(kFogNear, depth);
        fog.isEnabled = true;
        Tweens::Value(this, kFogNear, start, kFogInTime, [depth](float at) { SetFogStart(at, depth); });
    }

    CameraManager::ShowCamera(m_firstTradeVCam.Get());
    Transform& camera = m_firstTradeVCam->GetTransform();
    Tweens::Move(&camera, camera.Position() + camera.Forward() * kCameraPush, kCameraPushTime).SetEase(Ease::OutQuad);

    co_await Seconds(kCinematicHold);
    InputControllers::InputManager::RestartJoystickInput();
    CameraManager::ReturnToGameCamera();

    co_await Seconds(kBackToGameWait);
    if (fogIsOurs) {
        // The routine ends while this fade still runs, so the callbacks capture depth and theme by
        // value. The theme itself must stay alive until the fade completes.
        Tweens::Value(this, Environment::Current().fog.start, kFogNear, kFogOutTime, [depth](float at) {
            SetFogStart(at, depth);
        }).OnComplete(this, [theme] {
            // The fade ends with the start at 50, so the theme's own distances are put back as the
            // fog goes off.
            Fog& restored = Environment::Current().fog;
            restored.start = theme->fogStartDistance;
            restored.end = theme->fogEndDistance;
            restored.isEnabled = false;
        });
    }
}

}  // namespace Quillo
