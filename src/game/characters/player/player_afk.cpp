/*
 * Counts the seconds in which the player does nothing and switches the bored state on at the
 * configured threshold. OnStart wires the game's events to two actions: activity resets the timer,
 * while an open panel or popup pauses it and closing one restarts it. All changes of the timer go
 * through SetAFKTimer, which also decides the state, and SetIsAFK then tells listeners and the
 * animator.
 */
#include "game/characters/player/player_afk.h"

#include "engine/animation/animator.h"
#include "engine/scene/time.h"
#include "game/characters/character.h"
#include "game/characters/character_movement.h"
#include "game/characters/combat/player_attack.h"
#include "game/core/app/application_manager.h"
#include "game/core/config/game_config.h"
#include "game/ui/main_scene/achievement_panel.h"
#include "game/ui/main_scene/collection/collection_panel.h"
#include "game/ui/main_scene/map/map_panel.h"
#include "game/ui/main_scene/minigame_panel.h"
#include "game/ui/main_scene/settings/settings_panel.h"
#include "game/ui/ui_popup.h"
#include "game/world/tasks/task_behaviour.h"

namespace Quillo {

void PlayerAFK::OnStart()
{
    GetObject().Get<CharacterMovement>().onCharacterMove.Add(this, &PlayerAFK::ResetAFKTimer);
    // Robbing and fighting keep him busy although he stands still.
    TaskBehaviour::onPlayerTaskProgress.Add(this, &PlayerAFK::ResetAFKTimer);
    PlayerAttack::onStartFight.Add(this, &PlayerAFK::ResetAFKTimer);
    UI::AUIPopup::onPopupOpened.Add(this, &PlayerAFK::StopIncrement);
    UI::AUIPopup::onPopupClosed.Add(this, &PlayerAFK::RestartIncrement);
    Scene::MainScene::UI::SettingsPanel::onSettingsPanelOpened.Add(this, &PlayerAFK::StopIncrement);
    Scene::MainScene::UI::SettingsPanel::onSettingsPanelClosed.Add(this, &PlayerAFK::RestartIncrement);
    Scene::MainScene::UI::AchievementPanel::onAchievementPanelOpened.Add(this, &PlayerAFK::StopIncrement);
    Scene::MainScene::UI::AchievementPanel::onAchievementPanelClosed.Add(this, &PlayerAFK::RestartIncrement);
    Scene::MainScene::UI::MapPanel::onMapPanelOpened.Add(this, &PlayerAFK::StopIncrement);
    Scene::MainScene::UI::MapPanel::onMapPanelClosed.Add(this, &PlayerAFK::RestartIncrement);
    Scene::MainScene::UI::CollectionPanel::onCollectionPanelOpened.Add(this, &PlayerAFK::StopIncrement);
    Scene::MainScene::UI::CollectionPanel::onCollectionPanelClosed.Add(this, &PlayerAFK::RestartIncrement);
    Scene::MainScene::UI::MinigamePanel::onMinigamePanelOpened.Add(this, &PlayerAFK::StopIncrement);
    Scene::MainScene::UI::MinigamePanel::onMinigamePanelClosed.Add(this, &PlayerAFK::RestartIncrement);
}

void PlayerAFK::OnUpdate()
{
    if (!m_isAFK && m_incrementAFKTimer)
        SetAFKTimer(m_afkTimer + Time::Delta());
}

void PlayerAFK::SetIsAFK(bool isAFK)
{
    // Resets arrive constantly while he moves, so the events are raised only on a real change. To
    // wake him, reset the timer: with this call alone it stays at the threshold, and the next
    // counted frame would make him bored again.
    if (std::exchange(m_isAFK, isAFK) == isAFK)
        return;
    (isAFK ? onPlayerStartAFK : onPlayerStopAFK).Raise();
    character->GetAnimator().SetBool("AFK", isAFK);
}

void PlayerAFK::SetAFKTimer(float seconds)
{
    const float threshold = ApplicationManager::Config().game.timeBeforeAfkInSeconds;
    // Only an exact 0 wakes him. With a threshold of 30, a timer at 29.99 plus a frame of 0.02
    // gives 30.01: he turns bored, and 30 is stored.
    if (seconds == 0)
        SetIsAFK(false);
    else if (seconds >= threshold)
        SetIsAFK(true);
    // Stored last, so listeners to the two events still read the old value from AFKTimer.
    m_afkTimer = std::max(std::min(seconds, threshold), 0.0f);
}

void PlayerAFK::RestartIncrement()
{
    m_incrementAFKTimer = true;
    ResetAFKTimer();
}

}  // namespace Quillo
