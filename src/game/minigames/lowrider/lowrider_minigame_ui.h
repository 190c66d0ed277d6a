#pragma once

#include "engine/base/color.h"
#include "engine/motion/tween.h"
#include "engine/scene/routine.h"
#include "engine/scene/template.h"
#include "game/core/config/game_config.h"
#include "game/minigames/lowrider/lowrider_song_data.h"
#include "game/minigames/minigame_ui.h"

#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace Quillo {

class CanvasGroup;
class Image;
class LowriderGaugeReward;
class LowriderJudgementFeedback;
class LowriderMinigameBehaviour;
class LowriderNoteUI;
class RectTransform;

/// The lowrider's own screen: the notes scroll along a timeline to the hit line, a tap judges the nearest ones, and the
/// gauge fills with the hits and drains with the misses. Its reward steps decide the game.
class LowriderMinigameUI final : public MinigameUI {
public:
    Template<LowriderNoteUI> m_notePrefab;
    Handle<RectTransform> m_noteParent;  ///< Scrolls; x = 0 of its parent is the hit line.
    Handle<RectTransform> m_strokeRectTfm;
    Handle<RectTransform> m_innerStrokeRectTfm;
    Handle<RectTransform> m_gaugeParent;
    Handle<Image> m_fillGaugeImg;
    Handle<Image> m_fillSubGaugeImg;                         ///< Trails the gauge down, so that a loss lingers.
    Handle<Image> m_maxFillImg;                              ///< Optional: shown while the gauge is full.
    Handle<Image> m_nonMaxFillImg;                           ///< Optional: tinted by the reward state.
    std::vector<Color> m_nonFillColorArray;                  ///< Before any step is reached, and after.
    std::vector<Handle<LowriderGaugeReward>> m_rewardArray;  ///< One for each step of the gauge.
    Handle<CanvasGroup> m_timelineCanvasGroup;
    Handle<LowriderJudgementFeedback> m_judgementFeedback;

    static constexpr int kTapCandidates = 3;
    static constexpr float kRewardCheckInterval = 0.15f;  ///< Seconds.
    static constexpr float kLastRewardCheckDelay = 0.6f;  ///< Seconds.

    /// Of a note at `timing` tapped at `songTime`; each window includes its bounds.
    static TimingJudgement JudgementAt(float timing, float songTime, const GameConfig::LowriderMinigameConfig& config);
    /// Which of the first few notes still to play a tap at `songTime` takes, with its judgement: the better
    /// judgement, and of equals the earlier note. None when no note is within reach.
    static std::optional<std::pair<size_t, TimingJudgement>>
    TappedNote(std::span<const float> timings, float songTime, const GameConfig::LowriderMinigameConfig& config);
    /// The gauge after a judgement, in 0..1.
    static float FilledGauge(float fill, float perNote, TimingJudgement judgement,
                             const GameConfig::LowriderMinigameConfig& config);
    /// The highest step that `fill` reaches, or -1.
    static int RewardIndex(float fill, const std::vector<float>& steps);

    void HideUIAfterGame() override;
    /// At the verdict: the last judgement's name leaves with the song.
    void ClearJudgement();

    void OnStartSong(LowriderMinigameBehaviour& mgManager);
    void OnTap();
    TimingJudgement NoteCurrentJudgement(const LowriderNoteUI& note) const;
    void ComputeNote(LowriderNoteUI& note, TimingJudgement judgement);
    void CalculateCurrentRewardIndexAndSetGaugeMaxState();

    float GaugeFill() const { return m_currentGaugeFill; }
    size_t RemainingNotes() const { return m_currentRemainingNoteList.size(); }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnBeat();
    void Clean();
    void ScrollTo(float x);
    Routine MusicCR();
    Routine RewardCheckCR();

    Handle<LowriderMinigameBehaviour> m_mgManager;
    std::vector<Handle<LowriderNoteUI>> m_currentRemainingNoteList;
    float m_baseFillGaugePerNote = 0;
    float m_currentGaugeFill = 0;
    Vec2 m_noteParentPos;
    RoutineHandle m_musicCR;
    RoutineHandle m_refreshRewardWFS;
    Tween m_strokeBounceTween;
    Tween m_innerStrokeBounceTween;
    Tween m_fillTween;
    Tween m_subFillTween;
    Tween m_gaugeBounce;
};

}  // namespace Quillo
