#pragma once

#include "engine/motion/tween.h"
#include "engine/scene/component.h"
#include "game/minigames/lowrider/lowrider_song_data.h"

#include <vector>

namespace Quillo {

class CanvasGroup;
class RectTransform;

/// One note on the timeline: it pulses on the beats, and shows its judgement by popping or by fading away.
class LowriderNoteUI final : public Component {
public:
    Handle<RectTransform> m_rectTransformParent;  ///< Its frame, placed on the timeline.
    Handle<CanvasGroup> m_canvasGroup;
    std::vector<Handle<Object>> m_idleNoteSkinContainer;  ///< One look for each NoteType.
    std::vector<Handle<Object>> m_missNoteSkinContainer;

    const LowriderNoteData& Data() const { return m_data; }
    float Timing() const { return m_data.timing; }

    void Init(const LowriderNoteData& data, float xPos);
    void AnimateNote(TimingJudgement judgement);
    void BounceInRhythm();
    /// Stops listening to the beat.
    void Clear();

private:
    void OnDestroy() override;
    void ShowLook(const std::vector<Handle<Object>>& looks, bool visible);

    Tween m_scaleTween;
    Tween m_fadeTween;
    LowriderNoteData m_data;
};

}  // namespace Quillo
