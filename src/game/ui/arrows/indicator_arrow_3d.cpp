/*
 * Each late update turns the arrow towards its target, then decides from the target's point on the
 * screen whether the arrow or the marker shows. Init sets the carrier and the target and hides
 * both pictures, leaving the next update to bring back the right one. Without a target or a main
 * camera, an update changes nothing but the border. The marker is cut loose from the arrow when it
 * is first shown, which is why OnDestroy has to destroy it separately.
 */
#include "game/ui/arrows/indicator_arrow_3d.h"

#include "engine/animation/constraints.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "game/ui/arrows/indicator_arrow_manager.h"
#include "game/ui/displays/transform_tween_anim.h"

namespace Quillo {
namespace {

constexpr float kMarkerYaw = 180;

}  // namespace

void IndicatorArrow3D::Init(Transform* carrier, Transform* target)
{
    m_targetTransform = target;
    if (m_attachment) {
        m_attachment->m_source = carrier;
        m_attachment->SetEnabled(true);
    }
    if (m_showed)
        SetShowed(false);
    if (inFOVArrowObjTween)
        inFOVArrowObjTween->Show(false, true);
}

Transform* IndicatorArrow3D::Carrier() const { return m_attachment ? m_attachment->m_source.Get() : nullptr; }

void IndicatorArrow3D::SetShowed(bool showed)
{
    // The exchange stores the new state and compares the old one, so the tween runs only on a
    // change, though this is called every frame. The flag starts as true so that the first Init
    // really hides the arrow.
    if (std::exchange(m_showed, showed) == showed)
        return;
    if (m_transformTweenAnim)
        m_transformTweenAnim->Show(showed, true);
}

bool IndicatorArrow3D::IsOnScreen(Vec3 screenPoint, Vec2 size, float border)
{
    // A point behind the camera has no place on the screen.
    if (screenPoint.z <= 0)
        return false;
    // The border counts in full at the top and bottom but by half at the sides. On a 1920 by 1080
    // screen with a border of 400, x must lie between 200 and 1720 and y between 400 and 680.
    return screenPoint.y > border && screenPoint.x > border / 2 && screenPoint.x < size.x - border / 2 &&
           screenPoint.y < size.y - border;
}

void IndicatorArrow3D::OnLateUpdate()
{
    const IndicatorArrowManager* manager = IndicatorArrowManager::Instance().Get();
    const bool inTutorial = manager && manager->isInTutorial;
    m_borderSize = inTutorial ? kTutorialBorder : kBorder;
    const Camera* camera = Camera::Main();
    if (!m_targetTransform || !camera)
        return;

    PointAtTarget();
    if (!IsOnScreen(camera->WorldToScreen(m_targetTransform->Position()), Screen::Size(), m_borderSize)) {
        ShowAround();
        return;
    }
    if (!inTutorial && !showOnlyAround)
        ShowMarker();
    SetShowed(false);
}

void IndicatorArrow3D::PointAtTarget()
{
    // Right on the target there is no way to point: the arrow keeps its heading.
    const Vec3 way = Normalized(m_targetTransform->Position() - GetTransform().Position());
    if (way != Vec3())
        GetTransform().SetForward(way);
}

void IndicatorArrow3D::ShowAround()
{
    if (showOnlyOnTarget) {
        SetShowed(false);
        return;
    }
    SetShowed(true);
    if (inFOVArrowObjTween)
        inFOVArrowObjTween->SetShown(false);
}

void IndicatorArrow3D::ShowMarker()
{
    if (!m_arrowInFOV)
        return;
    Transform& marker = *m_arrowInFOV;
    // While it is still a child, the marker would ride and turn with the arrow. Its place is
    // written again on each update that shows it, so it follows a moving target.
    if (marker.Parent())
        m_arrowInFOV->SetParent(nullptr);
    marker.SetPosition(m_targetTransform->Position());
    marker.SetRotation(FromEuler({0, kMarkerYaw, 0}));
    if (inFOVArrowObjTween)
        inFOVArrowObjTween->SetShown(true);
}

void IndicatorArrow3D::OnDestroy()
{
    // The marker may have left for the target; it goes with its arrow all the same.
    if (m_arrowInFOV)
        m_arrowInFOV->Destroy();
}

}  // namespace Quillo
