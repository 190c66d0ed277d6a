/*
 * Shows one virtual camera at a time by priority, and each frame eases its lens and moves a
 * dynamic target that contextual cameras can follow. Points of interest or a framed figure draw
 * that target away from the default one; once released, it glides back and the cameras follow the
 * default target again. Zoom comes from moving the target along the camera's offset, which itself
 * stays fixed. A custom camera suspends all of this. OnStart fills the dictionary that the later
 * lookups depend on.
 */
#include "game/presentation/camera/camera_manager.h"

#include "engine/base/log.h"
#include "engine/camera/virtual_camera.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/time.h"
#include "game/characters/player/player_character.h"
#include "game/core/app/game_manager.h"
#include "game/ui/main_scene/upgrades/upgrade_popup.h"

namespace Quillo {
namespace {

constexpr float kFarLens = 1.1f;
constexpr float kLensEasing = 0.0625f;
/// Of the framing: the share of its error that the shift makes up each frame, the share of the room that the figures
/// may fill before the view moves back and below which it comes closer again, and how far back it may go.
constexpr float kFramingGain = 0.5f;
constexpr float kMostFilled = 0.9f;
constexpr float kLeastFilled = 0.6f;
constexpr float kZoomStep = 0.985f;
constexpr float kFarthestFraming = 0.4f;

/// Where a ray through a point of the picture, in -1..1, meets the level ground at `height`; none above the horizon.
std::optional<Vec3> GroundUnder(const View& view, Vec2 point, float height)
{
    const Ray ray = view.RayThrough(point);
    // Also rules out a level ray, so the division below never meets zero. From a height of 10 down
    // to 0 with a direction of -0.5, the ray is followed for 20.
    if (ray.direction.y >= 0)
        return std::nullopt;
    return ray.At((height - ray.origin.y) / ray.direction.y);
}

Rect Union(const Rect& a, const Rect& b) { return {glm::min(a.min, b.min), glm::max(a.max, b.max)}; }

/// What a view shows of a figure, in -1..1; none when it draws nothing.
std::optional<Rect> PictureOf(const View& view, const Transform& figure)
{
    const Bounds bounds = ModelledBounds(figure).Transformed(figure.LocalToWorld());
    if (bounds.IsEmpty())
        return std::nullopt;
    return view.Cover(bounds);
}

}  // namespace

void CameraManager::OnStart()
{
    for (VCam& entry : m_vCamList) {
        // OnUpdate eases the live lens, so the authored value is kept as the fixed base for
        // GetTargetFOV.
        entry.offset = entry.virtualCamera->m_followOffset;
        entry.fov = entry.virtualCamera->m_fieldOfView;
        Check(m_vCamDictionary.Add(entry.cameraType, entry), "two cameras have the same type");
    }
    SetContextualFollow(*m_defaultTarget);

    // A Game camera must be authored: this and FollowDynamicTarget look it up without a fallback.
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

    // Must come before the targets are used, as PointsOfInterest dereferences their transforms
    // unchecked.
    DropDestroyedTargets();
    if (!IsDrawnAway())
        GlideBack();
    else
        UpdateDynamicPos();
    // Closes a sixteenth of the remaining gap per frame: from 60 towards 40, the first step gives
    // 58.75.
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

    // Set before GetTargetFOV, which reads the current type to find the lens.
    m_currentCamera = type;
    self->m_targetFOV = GetTargetFOV();
    self->m_activeOffset = entry->offset;
    // The new follow stays on the camera until something sets it again; with null the camera keeps
    // the one it has.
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
    // Lowered before the new one is raised, so showing the same camera again still leaves it on
    // top.
    if (m_showedCamera)
        m_showedCamera->SetPriority(0);
    m_showedCamera = camera;
    camera.SetPriority(kShownPriority);
}

void CameraManager::SetFOV(FOVType type)
{
    // A request made while a custom camera shows is dropped, not kept for later.
    if (!Instance() || CurrentCamera() == CameraType::Custom || type == *m_currentFOV)
        return;
    m_currentFOV = type;
    Instance()->m_targetFOV = GetTargetFOV();
}

float CameraManager::GetTargetFOV()
{
    // Needs a living instance; ShowCamera and SetFOV check for one before they call.
    const CameraManager& self = *Instance();
    if (CurrentCamera() == CameraType::Custom)
        return self.m_showedCamera ? self.m_showedCamera->m_fieldOfView : self.m_targetFOV;
    return self.m_vCamDictionary.At(CurrentCamera()).fov * (*m_currentFOV == FOVType::Far ? kFarLens : 1);
}

void CameraManager::Frame(Transform* figure, Rect room)
{
    CameraManager* self = Instance();
    if (!self)
        return;
    self->m_framed = figure;
    self->m_room = room;
    // A new figure starts from a neutral framing instead of inheriting the correction built up for
    // the last one.
    self->m_framingShift = Vec3(0);
    self->m_framingZoom = 1;
    if (figure)
        self->FollowDynamicTarget();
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
    // With no targets left nothing is moved here; gliding back is left to OnUpdate.
    if (m_targets.empty())
        return;

    UpdateDynamicPos();
    FollowDynamicTarget();
}

void CameraManager::FollowDynamicTarget()
{
    // The Game camera stands for the contextual ones here, so it must itself use the contextual
    // follow, or the dynamic target could be put back on the default one at each call.
    if (m_vCamDictionary.At(CameraType::Game).virtualCamera->m_follow != m_dynamicTarget) {
        // Starting from the default target's place keeps the view from jumping at the switch.
        m_dynamicTarget->SetPosition(m_defaultTarget->Position());
        SetContextualFollow(*m_dynamicTarget);
    }
}

// The camera comes to rest at its offset divided by the zoom from the centre: an offset of 10
// becomes 5 at zoom 2, and 25 at 0.4.
void CameraManager::UpdateDynamicPos()
{
    // Refilled for as long as the target is drawn away, so a glide back starts with its full time.
    m_moveBackRatio = m_resetTime;
    Vec3 center;
    if (m_framed) {
        Reframe();
        center = FramedCenter();
        m_zoom = m_framingZoom;
    } else {
        std::tie(center, m_zoom) = PointsOfInterest();
    }
    // The camera keeps its offset, so it comes closer when its target moves away along that offset.
    const Vec3 goal = center - m_activeOffset * (1 - 1 / m_zoom);
    m_dynamicTarget->SetPosition(Lerp(m_dynamicTarget->Position(), goal, m_lerpSpeed));
}

std::pair<Vec3, float> CameraManager::PointsOfInterest() const
{
    const Vec3 player = m_defaultTarget->Position();
    Vec3 weightedPoints{0};
    float weight = 0;
    float weightedZoom = 1;
    for (const CameraTarget& target : m_targets) {
        // With coef and playerCoef both 1, the centre lies halfway between the target and the
        // player.
        weightedPoints += target.coef * target.targetTransform->Position() + std::max(target.playerCoef, 0.0f) * player;
        weight += target.coef + target.playerCoef;
        const float zoom = target.playerCoef + target.coef * target.zoom;
        weightedZoom = weight == 1 ? zoom : weightedZoom + zoom;
    }
    if (weight <= 0)
        return {player, 1};
    // UpdateDynamicPos divides by the zoom, so a sum of 0 becomes 1.
    return {weightedPoints / weight, weightedZoom != 0 ? weightedZoom / weight : 1};
}

void CameraManager::Reframe()
{
    const Camera* camera = Camera::Main();
    const PlayerCharacter* player = GameManager::Player();
    if (!camera || !player || !m_showedCamera)
        return;
    // Weighed through the view that the camera will have once it rests where it is heading, and not through the one
    // it has on its way there: chasing a view that lags behind would carry the figures past their room and back.
    const Vec3 goal = FramedCenter() - m_activeOffset * (1 - 1 / m_framingZoom);
    const View settled{goal + m_activeOffset, m_showedCamera->GetTransform().Rotation(),
                       View::Perspective(m_targetFOV, camera->Aspect(), camera->m_near, camera->m_far)};
    // A zone that draws nothing of its own frames the player alone.
    const std::optional<Rect> his = PictureOf(settled, player->GetTransform());
    // Without a picture of the player there is nothing to measure, and the shift and zoom stay as
    // they were.
    if (!his)
        return;
    const std::optional<Rect> figure = PictureOf(settled, *m_framed);
    const Rect both = figure ? Union(*figure, *his) : *his;
    const Vec2 screen = Screen::Size();
    // From pixels to the -1..1 of the view: 250 on a screen 1000 wide becomes -0.5.
    const Rect room{m_room.min / screen * 2.0f - 1.0f, m_room.max / screen * 2.0f - 1.0f};
    // The tighter of the two axes decides.
    const float filled = std::max(both.Size().y / room.Size().y, both.Size().x / room.Size().x);
    // Between the two limits the zoom rests, which keeps it from swinging back and forth. Moving
    // back from 1 takes 61 steps to reach the floor of 0.4.
    if (filled > kMostFilled)
        m_framingZoom = std::max(m_framingZoom * kZoomStep, kFarthestFraming);
    else if (filled < kLeastFilled)
        m_framingZoom = std::min(m_framingZoom / kZoomStep, 1.0f);

    const float height = m_framed->Position().y;
    const std::optional<Vec3> seen = GroundUnder(settled, both.Center(), height);
    const std::optional<Vec3> wished = GroundUnder(settled, room.Center(), height);
    // The centre moves by half the ground distance between where the figures appear and where they
    // should: a gap of 2 shifts it by 1 this frame. If either point lies above the horizon, the
    // shift is kept.
    if (seen && wished)
        m_framingShift += (*seen - *wished) * kFramingGain;
}

// Reframe and UpdateDynamicPos both start from this point, so the view that is measured is the one
// the camera heads for.
Vec3 CameraManager::FramedCenter() const
{
    return Lerp(m_defaultTarget->Position(), m_framed->Position(), 0.5f) + m_framingShift;
}

void CameraManager::GlideBack()
{
    m_zoom = 1;
    if (m_moveBackRatio <= 0)
        return;

    m_moveBackRatio -= Time::Delta();
    if (m_moveBackRatio <= 0) {
        // From here the cameras follow the default target directly, and later calls return early.
        SetContextualFollow(*m_defaultTarget);
    } else {
        // Rises from 0 to 1 as time runs out: with 0.5 of 2 seconds left it is 0.75. The default
        // target's position is read anew each frame, so the glide also catches a moving player.
        const float progress = 1 - m_moveBackRatio / m_resetTime;
        m_dynamicTarget->SetPosition(Lerp(m_dynamicTarget->Position(), m_defaultTarget->Position(), progress));
    }
}

}  // namespace Quillo
