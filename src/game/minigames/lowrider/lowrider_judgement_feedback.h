#pragma once

#include "engine/base/math.h"
#include "engine/motion/tween.h"
#include "engine/scene/component.h"
#include "game/minigames/lowrider/lowrider_song_data.h"

#include <vector>

namespace Quillo {

class CanvasGroup;
class Label;
class RectTransform;

/// The name of each judgement as it comes, with the combo after a hit; a miss falls away.
class LowriderJudgementFeedback final : public Component {
public:
    Handle<RectTransform> m_rectTfmParent;
    Handle<CanvasGroup> m_canvasGroup;
    std::vector<Handle<Object>> m_judgementGOArray;  ///< One for each TimingJudgement.
    std::vector<Handle<Label>> m_tmpArray;           ///< Those of PERFECT and GOOD are written.

    void AnimateJudgement(TimingJudgement judgement, int combo);

private:
    void OnCreate() override;
    void OnDestroy() override { m_seq.Kill(); }
    void Show(TimingJudgement judgement);

    Vec2 m_startPos;
    Tween m_seq;
};

}  // namespace Quillo
