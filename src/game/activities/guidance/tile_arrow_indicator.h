#pragma once

#include "engine/base/math.h"
#include "engine/motion/tween.h"
#include "engine/scene/component.h"

namespace Quillo {

class TransformTweenAnim;
struct ObjectiveInfo;
struct TutorialChapter;

/// The arrow that bobs over the place where the player's next goal waits.
class TileArrowIndicator final : public Component {
public:
    Handle<Object> m_modelGO;  ///< What bobs.
    Handle<TransformTweenAnim> m_transformTweenAnim;

    /// Over the chapter's tile, or the station, trader, warehouse or bench that stands on it.
    void SetupArrowIndicatorCoords(const TutorialChapter& chapter);
    /// Over what the objective is about on its tile.
    void SetupArrowIndicatorCoords(const ObjectiveInfo& objective);
    void ResetArrowIndicator();

private:
    void OnCreate() override;
    void OnDestroy() override { m_arrowUpTween.Kill(); }

    void PlaceAt(Vec3 spot, bool animated);

    Tween m_arrowUpTween;
};

}  // namespace Quillo
