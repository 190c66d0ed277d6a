#pragma once

#include "engine/base/color.h"
#include "engine/base/event.h"
#include "engine/motion/tween.h"
#include "engine/scene/component.h"

#include <string>

namespace Quillo {
class Image;
class Label;
class MoveAndFadeRectTransform;
class ParticleEmitter;
}  // namespace Quillo

namespace Quillo::Scene::MainScene::UI {

/// The running quest step's card: its icon, what to do, the time left, and either a gauge with a counter or the words
/// alone. It turns green and bounces at each bit of progress, and ticks when the step is done.
class QuestUI final : public Component {
public:
    Handle<MoveAndFadeRectTransform> m_moveAndFade;
    Handle<Image> m_questImage;
    Handle<Image> m_outlineQuestImage;
    Handle<Label> m_timer;
    Handle<Object> m_gaugeMissionContainer;
    Handle<Object> m_textOnlyMissionContainer;
    Handle<Image> m_gaugeImage;
    Handle<Label> m_gaugeQuestDescription;
    Handle<Label> m_textQuestDescription;
    Handle<Label> m_counter;
    Color m_backColor;
    Color m_validColor;
    Color m_gaugeColor;
    Color m_gaugeCompletedColor;
    Handle<MoveAndFadeRectTransform> m_backMoveAndFade;
    Handle<Image> m_backgroundImg;
    Handle<Object> m_tickGO;
    Handle<ParticleEmitter> m_finishPS;

    static constexpr float kHideDelay = 1.5f;  ///< Seconds that a finished quest's card stays.

    void SetNewQuestUI();
    /// A required count of 0 shows the words alone.
    void UpdateGaugeAndCounter(uint64_t required, uint64_t current);
    void OnCompletedAnimation();
    void OnProgressBounceBack();
    void HideAfterCompletion();
    void SetVisible(bool visible, bool instant);
    bool IsVisible() const;

    /// "m:ss" of whole seconds.
    static std::string TimerText(float secondsLeft);

private:
    void OnUpdate() override;
    void OnDestroy() override;

    void Punch();
    Routine HideAfterCompletionCR();

    uint64_t m_currentProgress = 0;
    Tween m_bounceSeq;
    Tween m_colorSeq;
    RoutineHandle m_hide;
};

/// Holds the quest card on the game panel and passes it the steps' counters.
class QuestContainer final : public Component {
public:
    Handle<QuestUI> m_questUI;

    /// Raised by the steps whenever their counter changes: (required, current).
    static inline StaticEvent<uint64_t, uint64_t> onQuestUIUpdate;

    /// Shows the card for the current step.
    void UpdateQuestUI();
    void HideQuestUI(bool questIsCompleted);
    void ActivateQuestUI(QuestUI& questUI);
    void UpdateCurrentQuestGaugeAndCounter(uint64_t required, uint64_t current);

private:
    void OnCreate() override;
};

}  // namespace Quillo::Scene::MainScene::UI
