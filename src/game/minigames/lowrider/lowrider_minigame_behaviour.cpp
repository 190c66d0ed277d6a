/*
 * Runs the lowrider's rhythm game around one song. StartGame plays the song and announces it, and
 * while mgState is InRhythmGame, OnUpdate follows the song's time to raise beats, cut between
 * cameras and detect the end. Judged notes come in through OnComputeNote, which keeps the combo,
 * bounces the car's wheels and passes the judgement on. EndSongCR then has the screen settle
 * currentRewardIndex, which decides both the verdict and whether there is a reward. The song's
 * audio source comes from a pool, so it is reached through GetAudioSource, which checks that it is
 * still ours.
 */
#include "game/minigames/lowrider/lowrider_minigame_behaviour.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/base/random.h"
#include "engine/base/saturate.h"
#include "engine/motion/tweens.h"
#include "engine/physics/body.h"
#include "engine/physics/wheel.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "game/characters/character.h"
#include "game/core/app/application_manager.h"
#include "game/core/app/game_manager.h"
#include "game/core/config/unlockable_content.h"
#include "game/core/save/game_datas.h"
#include "game/minigames/lowrider/lowrider_minigame_ui.h"
#include "game/minigames/lowrider/lowrider_note_ui.h"
#include "game/presentation/camera/camera_manager.h"
#include "game/presentation/haptic_player.h"
#include "game/presentation/sound/sound_manager.h"
#include "game/world/tiles/tile.h"

#include <algorithm>

namespace Quillo {

const GameConfig::LowriderMinigameConfig& LowriderMinigameBehaviour::Config()
{
    return ApplicationManager::Config().idleArcade.lowriderMinigameConfig;
}

std::array<LowriderMinigameBehaviour::WheelPosition, 2> LowriderMinigameBehaviour::WheelsOf(BouncingWheel pair)
{
    using enum WheelPosition;
    switch (pair) {
    case BouncingWheel::Front: return {Front_Left, Front_Right};
    case BouncingWheel::Rear: return {Rear_Left, Rear_Right};
    case BouncingWheel::Left: return {Rear_Left, Front_Left};
    case BouncingWheel::Right: return {Rear_Right, Front_Right};
    }
    // Reached only by a value outside the enumeration.
    return {Front_Left, Front_Right};
}

// Returns the timing of the first note in list order at or after the time, or -1 if there is none.
// With notes at 1, 2.5 and 4, a time of 2 gives 2.5 and a time of 5 gives -1.
float LowriderMinigameBehaviour::FirstNoteFrom(const std::vector<LowriderNoteData>& notes, float time)
{
    const auto found =
        std::ranges::find_if(notes, [time](const LowriderNoteData& note) { return note.timing >= time; });
    return found == notes.end() ? -1 : found->timing;
}

AudioSource* LowriderMinigameBehaviour::GetAudioSource() const
{
    // The pool may have given the source to another sound since; its playback id then differs, and
    // null keeps us from stopping or fading that sound.
    return m_audioSource && m_audioSource->PlaybackId() == m_songPlayback ? m_audioSource.Get() : nullptr;
}

bool LowriderMinigameBehaviour::SongStarted() const
{
    const AudioSource* song = GetAudioSource();
    // With no source to wait for, the song counts as started.
    return !song || song->IsPlaying();
}

void LowriderMinigameBehaviour::Init()
{
    AMinigameBehaviour::Init();
    if (!linkedTile || linkedTile->Appeared())
        OnLinkedTileAppeared();
    else
        linkedTile->onAppeared.Add(this, &LowriderMinigameBehaviour::OnLinkedTileAppeared);
}

// Runs at once from Init, or later when the tile appears. The car is handed to the physics only
// now, and its pose is kept for CleanGame to restore.
void LowriderMinigameBehaviour::OnLinkedTileAppeared()
{
    if (linkedTile)
        linkedTile->onAppeared.Remove(this, &LowriderMinigameBehaviour::OnLinkedTileAppeared);
    if (!m_carRigidbody)
        return;
    m_carRigidbody->SetKinematic(false);
    m_carStartPos = m_carRigidbody->GetTransform().Position();
    m_carStartRot = m_carRigidbody->GetTransform().Rotation();
}

void LowriderMinigameBehaviour::OnDestroy()
{
    AMinigameBehaviour::OnDestroy();
    for (const Tween& bounce : m_wheelTweenerArray)
        bounce.Kill();
    ReleaseSong();
}

uint64_t LowriderMinigameBehaviour::ComputeCurrencyToGive() const
{
    // A finished song with no step reached pays nothing; in other states the full amount is given.
    if (mgState == MinigameState::SongFinished && currentRewardIndex < 0)
        return 0;
    const float highest = float(ApplicationManager::Datas().highestTilePriceEncountered());
    return SaturatingCast<uint64_t>(kRewardFactor * highest);
}

Routine LowriderMinigameBehaviour::LaunchMinigame()
{
    co_await AMinigameBehaviour::LaunchMinigame();
    StartGame();
}

void LowriderMinigameBehaviour::ShowVcam(int index)
{
    m_currentVcamIndex = index;
    // Without a camera of its own the station keeps the one that shows.
    if (HasIndex(m_vCamList, index) && m_vCamList[size_t(index)])
        CameraManager::ShowCamera(m_vCamList[size_t(index)].Get());
}

void LowriderMinigameBehaviour::StartGame()
{
    AMinigameBehaviour::StartGame();
    m_minigamePlaying = true;
    mgState = MinigameState::MinigameInit;
    if (m_playerCharacter) {
        m_playerCharacter->GetObject().SetActive(true);
        const Template<>& skin = ApplicationManager::Datas()
                                     .GetCurrentUnlockableContent(UnlockableContentType::CHARACTER_SKIN)
                                     .contentToLoad;
        m_playerCharacter->LoadSkin(skin ? skin.As<CharacterSkin>() : m_playerCharacter->m_defaultSkin);
        if (m_rideCarAnimatorController)
            m_playerCharacter->GetAnimator().SetController(*m_rideCarAnimatorController);
    }
    m_currentCombo = 0;
    GameManager::Instance()->FadeOutGameTheme({});
    // One beat early, so that the first beat is raised at firstBeat itself: with 0.8 and a beat of
    // 0.5 this is 0.3, and 0.3 + 0.5 = 0.8.
    m_lastBeatTime = m_songData.firstBeat - m_songData.beatDuration;
    m_songTime = 0;
    // The song of the last game may still be fading out; this ends the fade before a new source is
    // taken.
    ReleaseSong();
    currentRewardIndex = -1;
    if (m_songData.notes.empty()) {
        // A song without notes has no game to play.
        mgState = MinigameState::SongFinished;
        // The state set above and a reward index of -1 make this a loss that pays nothing. Going
        // on would have OnUpdate read the last note of an empty list.
        StartResult(false);
        return;
    }

    // The song is held for the whole game: the pool would take it back by the clip's length, lead-in aside.
    PlaySoundOptions options = PlaySoundOptions::Keep();
    options.Delay = m_songData.songDelay;
    if (AudioSource* song = SoundManager::Instance()->PlaySound(SoundKeys::Music::LowriderSong, options)) {
        m_audioSource = *song;
        m_songPlayback = song->PlaybackId();
    }
    // The state is still MinigameInit here, and OnUpdate does nothing until it becomes
    // InRhythmGame.
    onStartSongAction.Raise(*this);

    // Zero tells SetCamChangeTime that this is its first call: it plans a cut without making one.
    m_camChangeTime = 0;
    ShowVcam(0);
    m_camToUseIndexesList.clear();
    SetCamChangeTime();
}

// Also the callback at the end of CleanGame's fade. The tweens are killed first, so that none goes
// on changing a source that is back in the pool. A second call finds no source and does nothing.
void LowriderMinigameBehaviour::ReleaseSong()
{
    if (AudioSource* song = GetAudioSource()) {
        Tweens::Kill(song);
        SoundManager::Instance()->StopSound(song);
        song->GetObject().SetActive(false);
    }
    m_audioSource = {};
}

// Makes the cut that is due, then plans the next. Cameras are drawn at random from a list and
// removed from it, so none returns before the list is used up. With three cameras and 0 showing,
// the list is 1 and 2; after both, it is refilled without the one on screen.
void LowriderMinigameBehaviour::SetCamChangeTime()
{
    if (m_camToUseIndexesList.empty()) {
        for (int i = 0; i < int(m_vCamList.size()); ++i) {
            if (i != m_currentVcamIndex)
                m_camToUseIndexesList.push_back(i);
        }
    }
    // A single camera has nothing to cut to.
    if (m_camToUseIndexesList.empty()) {
        m_camChangeTime = -1;
        return;
    }
    if (m_camChangeTime != 0) {
        const int pick = Random().Range(0, int(m_camToUseIndexesList.size()));
        ShowVcam(m_camToUseIndexesList[size_t(pick)]);
        m_camToUseIndexesList.erase(m_camToUseIndexesList.begin() + pick);
    }
    const Vec2 window = Config().changeCamWindowMinMax;
    const float wait = Random().Range(window.x, window.y);
    // A window of nothing would cut on every note of a chord at once.
    m_camChangeTime = wait > 0 ? FirstNoteFrom(m_songData.notes, m_camChangeTime + wait) : -1;
}

void LowriderMinigameBehaviour::OnUpdate()
{
    if (!m_minigamePlaying || mgState != MinigameState::InRhythmGame)
        return;
    const AudioSource* song = GetAudioSource();
    // The maximum keeps the time from stepping back if the source reports an earlier position.
    // When nothing is playing, frame time carries on, so the game still reaches its end.
    m_songTime = song && song->IsPlaying() ? std::max(m_songTime, song->PlaybackTime()) : m_songTime + Time::Delta();

    if (m_songTime >= m_lastBeatTime + m_songData.beatDuration) {
        onBeatAction.Raise();
        // Advanced by one beat rather than set to the song's time, so late frames do not add up to
        // a drift. At most one beat is raised per frame; after a long frame the next ones catch
        // up.
        m_lastBeatTime += m_songData.beatDuration;
    }
    if (m_camChangeTime != -1 && m_songTime >= m_camChangeTime)
        SetCamChangeTime();
    // The last note in the list marks the end. The state changes before the routine starts, so the
    // test above keeps later frames from starting it again.
    if (m_songTime >= m_songData.notes.back().timing + m_songData.songEndDelay) {
        mgState = MinigameState::SongFinished;
        m_endSongCR = StartRoutine(EndSongCR());
    }
}

// A hit lengthens the combo and a miss clears it, and the event goes out afterwards with the new
// value: three hits and a miss announce 1, 2, 3 and 0.
void LowriderMinigameBehaviour::OnComputeNote(LowriderNoteUI& note, TimingJudgement judgement)
{
    if (!IsKnown(judgement) || judgement == TimingJudgement::NONE)
        return;
    if (!IsHit(judgement)) {
        m_currentCombo = 0;
        HapticPlayer::PlayGlobalHaptic(HapticType::RigidImpact);
        SoundManager::Instance()->PlaySound(SoundKeys::Sfx::LowriderBadTiming);
    } else {
        m_currentCombo = SaturatingAdd(m_currentCombo, 1);
        HapticPlayer::PlayGlobalHaptic(HapticType::MediumImpact);
        SoundManager::Instance()->PlaySound(SoundKeys::Sfx::LowriderGoodTiming);
        if (IsKnown(note.Data().wheelToBounce)) {
            for (const WheelPosition wheel : WheelsOf(note.Data().wheelToBounce))
                BounceWheel(wheel);
        }
    }
    onComputeNote.Raise(judgement, m_currentCombo);
}

void LowriderMinigameBehaviour::BounceWheel(WheelPosition position)
{
    const size_t index = size_t(position);
    if (!HasIndex(m_wheelColliderArray, int(index)) || !m_wheelColliderArray[index])
        return;
    Wheel& wheel = *m_wheelColliderArray[index];
    const auto& config = Config();
    // A wheel hit again in mid-bounce starts over from the shortest suspension, with a single
    // tween writing to it. The tween holds a handle rather than the reference, as the wheel may be
    // gone before it ends.
    m_wheelTweenerArray[index].Kill();
    wheel.m_suspensionDistance = config.wheelSuspensionMinMax.x;
    m_wheelTweenerArray[index] = Tweens::Value(this, config.wheelSuspensionMinMax.x, config.wheelSuspensionMinMax.y,
                                               config.wheelSuspensionAnimDuration,
                                               [wheel = Handle<Wheel>(wheel)](float distance) {
                                                   if (wheel)
                                                       wheel->m_suspensionDistance = distance;
                                               })
                                     .SetEase(config.wheelSuspensionCurve);
}

Routine LowriderMinigameBehaviour::EndSongCR()
{
    BeginEnd();
    mgState = MinigameState::SongFinished;
    co_await Seconds(kVerdictDelay);
    ShowVcam(0);
    // The gauge may have moved since its last check: the verdict reads it as it is shown now.
    if (auto* screen = dynamic_cast<LowriderMinigameUI*>(MinigameUi())) {
        screen->CalculateCurrentRewardIndexAndSetGaugeMaxState();
        screen->ClearJudgement();
    }
    // The lowest step, index 0, is enough to win.
    StartResult(currentRewardIndex >= 0);
}

Routine LowriderMinigameBehaviour::MinigameLost()
{
    SoundManager::Instance()->PlaySound(SoundKeys::UI::LowriderBoo);
    co_await AMinigameBehaviour::MinigameLost();
}

Routine LowriderMinigameBehaviour::MinigameWon()
{
    SoundManager::Instance()->PlaySound(SoundKeys::UI::FireWork);
    co_await AMinigameBehaviour::MinigameWon();
}

void LowriderMinigameBehaviour::StopPlay()
{
    // The routine may be waiting out its delay, and would then give a verdict on a stopped game.
    m_endSongCR.Stop();
    mgState = MinigameState::ClearedOut;
    AMinigameBehaviour::StopPlay();
}

void LowriderMinigameBehaviour::CleanGame()
{
    AMinigameBehaviour::CleanGame();
    mgState = MinigameState::ClearedOut;
    if (m_carRigidbody) {
        Transform& car = m_carRigidbody->GetTransform();
        car.SetPosition(m_carStartPos);
        car.SetRotation(m_carStartRot);
        // Without this the car would carry its last motion into the restored pose.
        m_carRigidbody->SetVelocity({});
        m_carRigidbody->SetAngularVelocity({});
    }
    if (m_playerCharacter)
        m_playerCharacter->GetObject().SetActive(false);
    if (AudioSource* song = GetAudioSource()) {
        // Faded rather than stopped, and handed back to the pool once silent.
        SoundManager::Instance()->FadeAudioSource(song, kSongFadeDuration, song->Volume(), 0, Ease::InOutSine,
                                                  {this, &LowriderMinigameBehaviour::ReleaseSong});
    }
    onCleanAction.Raise();
    GameManager::Instance()->PlayGameTheme();
}

}  // namespace Quillo
