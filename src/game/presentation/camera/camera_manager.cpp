#include "game/presentation/camera/camera_manager.h"

#include "engine/base/log.h"
#include "engine/camera/virtual_camera.h"
#include "engine/scene/time.h"
#include "game/ui/main_scene/upgrades/upgrade_popup.h"

namespace Quillo {
namespace {

constexpr float kFarLens = 1.1f;
constexpr float kLensEasing = 0.0625f;

}  // namespace

void CameraManager::OnStart()
{
    for (VCam& entry : m_vCamList) {
        entry.offset = entry.virtualCamera->m_followOffset;
        entry.fov = entry.virtualCamera->m_fieldOfView;
        Check(m_vCamDictionary.Add(entry.cameraType, entry), "two cameras have the same type");
    }
    SetContextualFollow(*m_defaultTarget);

    const VCam& game = m_vCamDictionary.At(CameraType::Game);
    m_targetFOV = game.fov;
    m_activeOffset = game.offset;

    Scene::MainScene::UI::UpgradePopup::onUpgradePopupOpened.Add(this, &CameraManager::ShowZoomedInCamera);
    Scene::MainScene::UI::UpgradePopup::onUpgradePopupClosed.Add(this, [] { ReturnToGameCamera(); });
}

void CameraManager::OnUpdate()
{
    if (CurrentCamera() == CameraType::Custom)
        return;

    DropDestroyedTargets();
    if (m_targets.empty())
        GlideBack();
    else
        UpdateDynamicPos();
    if (m_showedCamera)
        m_showedCamera->m_fieldOfView = Lerp(m_showedCamera->m_fieldOfView, m_targetFOV, kLensEasing);
}

void CameraManager::ShowCamera(CameraType type, Transform* tfmToFollow)
{
    CameraManager* self = Instance();
    if (!self)
        return;
    const VCam* entry = self->m_vCamDictionary.Find(type);
    if (!entry || !entry->virtualCamera) {
        Log::Error("CameraManager - No camera of type {}", int(type));
        return;
    }

    m_currentCamera = type;
    self->m_targetFOV = GetTargetFOV();
    self->m_activeOffset = entry->offset;
    if (tfmToFollow)
        entry->virtualCamera->m_follow = tfmToFollow;
    self->Switch(*entry->virtualCamera);
}

void CameraManager::ShowCamera(VirtualCamera* camToShow)
{
    if (!camToShow) {
        Log::Error("CameraManager - No camera to show");
    } else if (Instance()) {
        m_currentCamera = CameraType::Custom;
        Instance()->Switch(*camToShow);
    }
}

void CameraManager::Switch(VirtualCamera& camera)
{
    if (m_showedCamera)
        m_showedCamera->SetPriority(0);
    m_showedCamera = camera;
    camera.SetPriority(kShownPriority);
}

void CameraManager::SetFOV(FOVType type)
{
    if (!Instance() || CurrentCamera() == CameraType::Custom || type == *m_currentFOV)
        return;
    m_currentFOV = type;
    Instance()->m_targetFOV = GetTargetFOV();
}

float CameraManager::GetTargetFOV()
{
    const CameraManager& self = *Instance();
    if (CurrentCamera() == CameraType::Custom)
        return self.m_showedCamera ? self.m_showedCamera->m_fieldOfView : self.m_targetFOV;
    return self.m_vCamDictionary.At(CurrentCamera()).fov * (*m_currentFOV == FOVType::Far ? kFarLens : 1);
}

void CameraManager::AddTarget(const CameraTarget& target)
{
    if (CameraManager* self = Instance(); self && !Contains(self->m_targets, target)) {
        self->m_targets.push_back(target);
        self->UpdateTarget();
    }
}

void CameraManager::RemoveTarget(const CameraTarget& target)
{
    if (CameraManager* self = Instance(); self && RemoveFirst(self->m_targets, target))
        self->UpdateTarget();
}

void CameraManager::DropDestroyedTargets()
{
    std::erase_if(m_targets, [](const CameraTarget& target) { return !target.targetTransform; });
}

void CameraManager::SetContextualFollow(Transform& target)
{
    for (const VCam& entry : m_vCamList) {
        if (entry.useContextualFollow)
            entry.virtualCamera->m_follow = target;
    }
}

void CameraManager::UpdateTarget()
{
    DropDestroyedTargets();
    if (m_targets.empty())
        return;

    UpdateDynamicPos();
    if (m_vCamDictionary.At(CameraType::Game).virtualCamera->m_follow != m_dynamicTarget) {
        m_dynamicTarget->SetPosition(m_defaultTarget->Position());
        SetContextualFollow(*m_dynamicTarget);
    }
}

void CameraManager::UpdateDynamicPos()
{
    m_moveBackRatio = m_resetTime;

    const Vec3 player = m_defaultTarget->Position();
    Vec3 weightedPoints{0};
    float weight = 0;
    float weightedZoom = 1;
    for (const CameraTarget& target : m_targets) {
        weightedPoints += target.coef * target.targetTransform->Position() + std::max(target.playerCoef, 0.0f) * player;
        weight += target.coef + target.playerCoef;
        const float zoom = target.playerCoef + target.coef * target.zoom;
        weightedZoom = weight == 1 ? zoom : weightedZoom + zoom;
    }

    const Vec3 center = weight > 0 ? weightedPoints / weight : player;
    m_zoom = weight > 0 && weightedZoom != 0 ? weightedZoom / weight : 1;
    // The camera keeps its offset, so it comes closer when its target moves away along that offset.
    const Vec3 goal = center - m_activeOffset * (1 - 1 / m_zoom);
    m_dynamicTarget->SetPosition(Lerp(m_dynamicTarget->Position(), goal, m_lerpSpeed));
}

void CameraManager::GlideBack()
{
    m_zoom = 1;
    if (m_moveBackRatio <= 0)
        return;

    m_moveBackRatio -= Time::Delta();
    if (m_moveBackRatio <= 0) {
        SetContextualFollow(*m_defaultTarget);
    } else {
        const float progress = 1 - m_moveBackRatio / m_resetTime;
        m_dynamicTarget->SetPosition(Lerp(m_dynamicTarget->Position(), m_defaultTarget->Position(), progress));
    }
}

}  // namespace Quillo
