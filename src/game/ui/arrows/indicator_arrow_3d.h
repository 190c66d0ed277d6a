#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Quillo {

class PositionConstraint;
class TransformTweenAnim;

/// An arrow that rides with its carrier, the player mostly, and points at its target while the target is off
/// screen. Once the target is on screen the arrow hides and a marker drops over the target instead.
class IndicatorArrow3D final : public Component {
public:
    Handle<PositionConstraint> m_attachment;          ///< Carries it without making it a child of the carrier.
    Handle<TransformTweenAnim> m_transformTweenAnim;  ///< Shows and hides the arrow.
    Handle<Object> m_arrowInFOV;                      ///< The marker; it leaves the arrow for the target.
    Handle<TransformTweenAnim> inFOVArrowObjTween;    ///< Shows and hides the marker.
    bool showOnlyOnTarget = false;                    ///< Never around the carrier; only the marker.
    bool showOnlyAround = false;                      ///< Never the marker.

    static constexpr float kTutorialBorder = 250;  ///< Canvas pixels.
    static constexpr float kBorder = 400;

    /// Follows `carrier` and points at `target` from now on; a shown arrow hides at once.
    void Init(Transform* carrier, Transform* target);

    Transform* Target() const { return m_targetTransform.Get(); }
    Transform* Carrier() const;
    bool Showed() const { return m_showed; }
    /// A change shows or hides it at once.
    void SetShowed(bool showed);
    float BorderSize() const { return m_borderSize; }

    /// Whether a point of the screen lies inside the border that the arrow keeps, on a screen of `size`.
    static bool IsOnScreen(Vec3 screenPoint, Vec2 size, float border);

private:
    void OnLateUpdate() override;
    void OnDestroy() override;

    void PointAtTarget();
    void ShowAround();
    void ShowMarker();

    Handle<Transform> m_targetTransform;
    float m_borderSize = kBorder;
    bool m_showed = true;
};

}  // namespace Quillo
