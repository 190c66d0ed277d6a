/*
 * Runs a song's timeline from its first scroll to the last reward check. OnStartSong lays out the
 * notes and starts two routines that share the behaviour's mgState: MusicCR moves it to
 * InIntroDelay and InRhythmGame, and both routines leave their game loops once it changes again.
 * Taps, and notes that scrolled past, meet in ComputeNote, which takes the note off the list,
 * tells the behaviour and moves the gauge. RewardCheckCR then reads the gauge as drawn and writes
 * currentRewardIndex back to the behaviour.
 */
#include "game/minigames/lowrider/lowrider_minigame_ui.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/motion/tweens.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "game/minigames/lowrider/lowrider_gauge_reward.h"
#include "game/minigames/lowrider/lowrider_input_detector.h"
#include "game/minigames/lowrider/lowrider_judgement_feedback.h"
#include "game/minigames/lowrider/lowrider_minigame_behaviour.h"
#include "game/minigames/lowrider/lowrider_note_ui.h"

#include <algorithm>

namespace Quillo {
namespace {

using State = LowriderMinigameBehaviour::MinigameState;

constexpr float kStrokePunch = 0.15f;
constexpr float kGaugePunch = 0.05f;
constexpr float kPunchDuration = 0.3f;
constexpr int kPunchVibrato = 5;
constexpr float kPunchElasticity = 0.5f;
constexpr float kFillDuration = 0.5f;
constexpr float kTrailDelay = 0.5f;
constexpr Color kHidden{0, 0, 0, 0};

// Callers kill the running punch first, which can stop it mid-swing. Going back to scale 1 keeps
// cut-off punches from adding up.
Tween Punch(Transform& target, float size)
{
    target.SetLocalScale(1);
    return Tweens::PunchScale(&target, Vec3(size), kPunchDuration, kPunchVibrato, kPunchElasticity);
}

}  // namespace

// The first window that holds the tap decides, so the strictest is tested first; in the reverse
// order a perfect tap inside the Bad window would come out as BAD.
TimingJudgement LowriderMinigameUI::JudgementAt(float timing, float songTime,
                                                const GameConfig::LowriderMinigameConfig& config)
{
    const auto within = [&](float window) { return timing - window <= songTime && songTime <= timing + window; };
    if (within(config.toleranceWindowPerfect))
        return TimingJudgement::PERFECT;
    if (within(config.toleranceWindowGood))
        return TimingJudgement::GOOD;
    if (within(config.toleranceWindowBad))
        return TimingJudgement::BAD;
    return TimingJudgement::NONE;
}

// Relies on TimingJudgement running from best to worst after NONE, so a smaller value is a better
// one. With notes at 10.0 and 10.2, a tap at 10.2 that is BAD for the first and PERFECT for the
// second returns index 1. The strict comparison leaves a tie with the earlier note.
std::optional<std::pair<size_t, TimingJudgement>>
LowriderMinigameUI::TappedNote(std::span<const float> timings, float songTime,
                               const GameConfig::LowriderMinigameConfig& config)
{
    std::optional<std::pair<size_t, TimingJudgement>> best;
    for (size_t i = 0; i < std::min<size_t>(kTapCandidates, timings.size()); ++i) {
        const TimingJudgement judgement = JudgementAt(timings[i], songTime, config);
        if (judgement != TimingJudgement::NONE && (!best || judgement < best->second))
            best = {i, judgement};
    }
    return best;
}

// BAD drains as much as MISS, though the player did tap. With 20 notes perNote is 0.05, so a
// multiplier of 2 moves the gauge by 0.1; the clamps keep it from leaving 0..1 at either end.
float LowriderMinigameUI::FilledGauge(float fill, float perNote, TimingJudgement judgement,
                                      const GameConfig::LowriderMinigameConfig& config)
{
    switch (judgement) {
    case TimingJudgement::BAD:
    case TimingJudgement::MISS: return std::max(0.0f, fill - perNote * config.gaugeFillOnMissMultiplier);
    case TimingJudgement::PERFECT: return std::min(1.0f, fill + perNote * config.gaugeFillOnPerfectMultiplier);
    case TimingJudgement::GOOD: return std::min(1.0f, fill + perNote * config.gaugeFillOnGoodMultiplier);
    case TimingJudgement::NONE: break;
    }
    return fill;
}

// Counts the steps reached, less one, so the result is the highest step only if the steps rise.
// For steps 0.3, 0.6 and 0.9, a fill of 0.7 passes two and gives 1. Without steps it is -1.
int LowriderMinigameUI::RewardIndex(float fill, const std::vector<float>& steps)
{
    int index = -1;
    for (const float step : steps) {
        if (fill >= step)
            ++index;
    }
    return index;
}

void LowriderMinigameUI::OnCreate()
{
    LowriderMinigameBehaviour::onStartSongAction.Add(this, &LowriderMinigameUI::OnStartSong);
    LowriderMinigameBehaviour::onBeatAction.Add(this, &LowriderMinigameUI::OnBeat);
    LowriderMinigameBehaviour::onCleanAction.Add(this, &LowriderMinigameUI::Clean);
}

// The update callback of m_fillTween writes through this screen, so it must not outlive it.
void LowriderMinigameUI::OnDestroy()
{
    for (const Tween& tween :
         {m_strokeBounceTween, m_innerStrokeBounceTween, m_fillTween, m_subFillTween, m_gaugeBounce})
        tween.Kill();
}

void LowriderMinigameUI::HideUIAfterGame() { m_timelineCanvasGroup->m_alpha = 0; }

void LowriderMinigameUI::ClearJudgement()
{
    if (m_judgementFeedback)
        m_judgementFeedback->AnimateJudgement(TimingJudgement::NONE, 0);
}

void LowriderMinigameUI::ScrollTo(float x)
{
    m_noteParentPos.x = x;
    m_noteParent->SetAnchoredPosition(m_noteParentPos);
}

void LowriderMinigameUI::OnStartSong(LowriderMinigameBehaviour& mgManager)
{
    for (const Handle<LowriderGaugeReward>& reward : m_rewardArray)
        reward->SetValidatedStatus(false, true);
    m_fillTween.Kill();
    m_subFillTween.Kill();
    m_fillGaugeImg->m_fill = m_fillSubGaugeImg->m_fill = 0;
    if (m_maxFillImg)
        m_maxFillImg->m_color = kHidden;
    if (m_nonMaxFillImg && !m_nonFillColorArray.empty())
        m_nonMaxFillImg->m_color = m_nonFillColorArray.front();

    m_mgManager = mgManager;
    m_currentRemainingNoteList.clear();
    mgManager.currentRewardIndex = -1;
    const LowriderSongData& song = mgManager.SongData();
    // One note's share of a full gauge; a song without notes gets 0 rather than a division by
    // zero.
    m_baseFillGaugePerNote = song.notes.empty() ? 0 : 1.0f / float(song.notes.size());
    m_currentGaugeFill = 0;
    for (const LowriderNoteData& data : song.notes) {
        LowriderNoteUI& note = m_notePrefab.Instantiate(&m_noteParent->GetTransform());
        m_currentRemainingNoteList.push_back(note);
        // A note sits at speed times timing, and MusicCR shifts the parent by minus speed times
        // song time, so the two cancel out on the hit line exactly at its timing.
        note.Init(data, song.scrollSpeed * data.timing);
    }
    // Keeps the parent's own y, since ScrollTo replaces x alone.
    m_noteParentPos = m_noteParent->AnchoredPosition();
    ScrollTo(song.songDelay * song.scrollSpeed);
    m_musicCR = StartRoutine(MusicCR());
    m_refreshRewardWFS = StartRoutine(RewardCheckCR());
}

Routine LowriderMinigameUI::MusicCR()
{
    while (m_mgManager && !m_mgManager->SongStarted())
        co_await NextFrame();
    if (!m_mgManager)
        co_return;
    m_mgManager->mgState = State::InIntroDelay;
    const LowriderSongData& song = m_mgManager->SongData();
    // Slides the parent down to 0, where the song's scrolling takes over: a delay of 2 at speed 3
    // starts it at x = 6.
    for (float delay = song.songDelay; delay > 0; delay -= Time::Delta()) {
        ScrollTo(delay * song.scrollSpeed);
        co_await NextFrame();
        // A cancel during the lead-in ends the game before it is played.
        if (!m_mgManager || m_mgManager->mgState != State::InIntroDelay)
            co_return;
    }
    m_mgManager->mgState = State::InRhythmGame;
    // Taps count from here on, and the listener goes again when the loop ends.
    LowriderInputDetector::onTapAction.Add(this, &LowriderMinigameUI::OnTap);
    // The cutoff is the Good window, not the Bad one: at 0.1, a note timed at 4 is missed once
    // song time is past 4.1.
    const float missDelay = LowriderMinigameBehaviour::Config().toleranceWindowGood;
    while (m_mgManager && m_mgManager->mgState == State::InRhythmGame) {
        const float songTime = m_mgManager->SongTime();
        ScrollTo(-songTime * m_mgManager->SongData().scrollSpeed);
        // Notes rise in timing, so the front one is the first to expire. At most one is missed in
        // a frame; others that are overdue follow in the next frames.
        if (!m_currentRemainingNoteList.empty()) {
            LowriderNoteUI& first = *m_currentRemainingNoteList.front();
            if (songTime > first.Timing() + missDelay)
                ComputeNote(first, TimingJudgement::MISS);
        }
        co_await NextFrame();
    }
    LowriderInputDetector::onTapAction.Remove(this, &LowriderMinigameUI::OnTap);
}

Routine LowriderMinigameUI::RewardCheckCR()
{
    while (m_mgManager && m_mgManager->mgState != State::InRhythmGame) {
        if (m_mgManager->mgState == State::ClearedOut)
            co_return;
        co_await NextFrame();
    }
    while (m_mgManager && m_mgManager->mgState == State::InRhythmGame) {
        CalculateCurrentRewardIndexAndSetGaugeMaxState();
        co_await Seconds(kRewardCheckInterval);
    }
    // The last fill runs for kFillDuration, 0.5 s. This wait of 0.6 s outlasts it, so the final
    // check sees the gauge at rest.
    co_await Seconds(kLastRewardCheckDelay);
    if (m_mgManager)
        CalculateCurrentRewardIndexAndSetGaugeMaxState();
}

// Needs a live game in m_mgManager, which it does not test.
TimingJudgement LowriderMinigameUI::NoteCurrentJudgement(const LowriderNoteUI& note) const
{
    return JudgementAt(note.Timing(), m_mgManager->SongTime(), LowriderMinigameBehaviour::Config());
}

void LowriderMinigameUI::OnTap()
{
    if (!m_mgManager || m_mgManager->mgState != State::InRhythmGame)
        return;
    m_innerStrokeBounceTween.Kill();
    m_innerStrokeBounceTween = Punch(m_innerStrokeRectTfm->GetTransform(), kStrokePunch);

    std::vector<float> timings;
    for (size_t i = 0; i < std::min<size_t>(kTapCandidates, m_currentRemainingNoteList.size()); ++i)
        timings.push_back(m_currentRemainingNoteList[i]->Timing());
    const auto tapped = TappedNote(timings, m_mgManager->SongTime(), LowriderMinigameBehaviour::Config());
    if (tapped) {
        // A copy of the handle, because ComputeNote erases the list's own entry and shifts those
        // behind it.
        const Handle<LowriderNoteUI> note = m_currentRemainingNoteList[tapped->first];
        ComputeNote(*note, tapped->second);
    }
}

// The end of every judged note, tapped or missed. An unknown judgement or NONE changes nothing,
// and the note stays in play. Erasing it from the list is what keeps it from being judged again.
void LowriderMinigameUI::ComputeNote(LowriderNoteUI& note, TimingJudgement judgement)
{
    if (!IsKnown(judgement) || judgement == TimingJudgement::NONE)
        return;
    note.AnimateNote(judgement);
    std::erase(m_currentRemainingNoteList, Handle<LowriderNoteUI>(note));
    if (m_mgManager)
        m_mgManager->OnComputeNote(note, judgement);

    const auto& config = LowriderMinigameBehaviour::Config();
    m_currentGaugeFill = FilledGauge(m_currentGaugeFill, m_baseFillGaugePerNote, judgement, config);
    // Both tweens stop, or an earlier loss would go on pulling the trail to an outdated level.
    m_fillTween.Kill();
    m_subFillTween.Kill();
    m_fillTween = Tweens::Fill(m_fillGaugeImg.Get(), m_currentGaugeFill, kFillDuration);
    // On a hit the trail moves with the gauge. On a loss it holds for 0.5 s, just as long as the
    // gauge takes to drop, and then follows: from 0.5 to 0.4 the gauge arrives after 0.5 s and the
    // trail after 1 s.
    if (IsHit(judgement))
        m_fillTween.OnUpdate(this, [this] { m_fillSubGaugeImg->m_fill = m_fillGaugeImg->m_fill; });
    else
        m_subFillTween = Tweens::Fill(m_fillSubGaugeImg.Get(), m_currentGaugeFill, kFillDuration).SetDelay(kTrailDelay);
}

void LowriderMinigameUI::CalculateCurrentRewardIndexAndSetGaugeMaxState()
{
    // The drawn fill, not m_currentGaugeFill, so a reward lights up when the bar gets to it and
    // not at the tap.
    const float shown = m_fillGaugeImg->m_fill;
    const std::vector<float>& steps = LowriderMinigameBehaviour::Config().gaugeFillStepArray;
    const int reached = RewardIndex(shown, steps);
    if (m_mgManager)
        m_mgManager->currentRewardIndex = reached;
    // The cast keeps the comparison signed: with reached at -1 no reward is validated, whereas an
    // unsigned -1 would validate them all.
    for (size_t i = 0; i < m_rewardArray.size(); ++i)
        m_rewardArray[i]->SetValidatedStatus(int(i) <= reached, false);
    if (m_maxFillImg)
        m_maxFillImg->m_color = shown >= 1 ? kWhite : kHidden;
    if (m_nonMaxFillImg && m_nonFillColorArray.size() >= 2)
        m_nonMaxFillImg->m_color = m_nonFillColorArray[reached < 0 ? 0 : 1];
}

void LowriderMinigameUI::OnBeat()
{
    m_strokeBounceTween.Kill();
    m_strokeBounceTween = Punch(m_strokeRectTfm->GetTransform(), kStrokePunch);
    m_gaugeBounce.Kill();
    m_gaugeBounce = Punch(m_gaugeParent->GetTransform(), kGaugePunch);
}

// Handles the notes that were never judged, as judged ones have left the list. Each stops
// listening to the beat before its object is destroyed.
void LowriderMinigameUI::Clean()
{
    for (const Handle<LowriderNoteUI>& note : m_currentRemainingNoteList) {
        if (note) {
            note->Clear();
            note->GetObject().Destroy();
        }
    }
    m_currentRemainingNoteList.clear();
}

}  // namespace Quillo
