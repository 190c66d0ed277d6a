#pragma once

#include "engine/base/math.h"
#include "engine/motion/tween.h"
#include "engine/scene/component.h"

namespace Quillo {

struct ObjectiveInfo;
struct TutorialChapter;
class TransformTweenAnim;

/// A big arrow that bounces over the spot of the current tutorial chapter or objective, with an arrow around the
/// player aimed at it.
class TileArrowIndicator final : public Component {
public:
    Handle<Transform> m_modelGO;  ///< Bounces.
    Handle<TransformTweenAnim> m_transformTweenAnim;

    static constexpr float kLowHeight = 4.3f;  ///< Units above the ground.
    static constexpr float kHighHeight = 4.7f;
    static constexpr float kBounceTime = 0.5f;  ///< Seconds, each way.

    void SetupArrowIndicatorCoords(const TutorialChapter& chapter);
    void SetupArrowIndicatorCoords(const ObjectiveInfo& objective);
    void ResetArrowIndicator();

private:
    void OnCreate() override;
    void OnDestroy() override { m_arrowUpTween.Kill(); }

    void PointAt(Vec3 spot, bool instantShow);
    void DestroyAroundArrow();

    Tween m_arrowUpTween;
};

}  // namespace Quillo
