#pragma once

#include "engine/base/class_wide.h"
#include "engine/base/containers.h"
#include "game/core/containers/singleton.h"
#include "game/presentation/camera/camera_target.h"

namespace Quillo {

class VirtualCamera;

enum class FOVType { Default, Far };

/// Chooses which of the main scene's cameras is shown, eases its lens, and draws the view towards whatever points of
/// interest are registered. While the scene has no manager, the operations do nothing.
class CameraManager final : public Singleton<CameraManager> {
public:
    /// `Custom` is a camera that a caller brought along.
    enum class CameraType { Game, ZoomedIn, Ad, Custom, SkinShop, Coffee, VehiculeShop };

    static constexpr int kShownPriority = 10;

    struct VCam {
        std::string cameraName;
        bool useContextualFollow = false;  ///< Follows the player, and yields to the points of interest.
        CameraType cameraType = CameraType::Game;
        Handle<VirtualCamera> virtualCamera;
        Vec3 offset;    ///< Read from the camera at the start.
        float fov = 0;  ///< Likewise.
    };

    Handle<VirtualCamera> m_showedCamera;
    std::vector<VCam> m_vCamList;
    Handle<Transform> m_defaultTarget;  ///< The player's follow point.
    Handle<Transform> m_dynamicTarget;  ///< Followed in its place while there are points of interest.
    float m_resetTime = 1.5f;           ///< Seconds of the glide back to the player; above 0.
    float m_lerpSpeed = 0.125f;         ///< 0..1 of the way to the points, each frame.

    /// The camera goes on following `tfmToFollow` until it is given another.
    static void ShowCamera(CameraType type, Transform* tfmToFollow = nullptr);
    /// The manager rests until a camera of its own is shown again.
    static void ShowCamera(VirtualCamera* camToShow);
    static void ReturnToGameCamera() { ShowCamera(CameraType::Game); }
    static void ShowZoomedInCamera() { ShowCamera(CameraType::ZoomedIn); }
    static void ShowAdCamera(Transform* follow) { ShowCamera(CameraType::Ad, follow); }
    static void ShowSkinShopCamera(Transform* follow) { ShowCamera(CameraType::SkinShop, follow); }
    static void ShowVehiculeShopCamera(Transform* follow) { ShowCamera(CameraType::VehiculeShop, follow); }
    static void ShowCoffeeCamera(Transform* follow) { ShowCamera(CameraType::Coffee, follow); }
    static CameraType CurrentCamera() { return m_currentCamera; }

    /// Holds for every camera of the list. Ignored while a custom one is shown.
    static void SetFOV(FOVType type);
    static float GetTargetFOV();

    /// From now on the view keeps `figure` and the player inside `room`, in canvas pixels: it is drawn to the middle of
    /// the two, shifted so that they stand in the room, and moved back while they do not fit. Null ends it.
    static void Frame(Transform* figure, Rect room = {});

    /// Equal targets are one. A target goes by itself when its point is destroyed.
    static void AddTarget(const CameraTarget& target);
    static void RemoveTarget(const CameraTarget& target);

private:
    void OnStart() override;
    void OnUpdate() override;

    void Switch(VirtualCamera& camera);
    void SetContextualFollow(Transform& target);
    void DropDestroyedTargets();
    void UpdateTarget();
    void UpdateDynamicPos();
    void FollowDynamicTarget();
    /// Where the points of interest draw the view, and how much closer.
    std::pair<Vec3, float> PointsOfInterest() const;
    /// Eases the framing's shift and zoom towards those that bring the framed figures into their room.
    void Reframe();
    /// The middle of the framed figure and the player, shifted.
    Vec3 FramedCenter() const;
    bool IsDrawnAway() const { return !m_targets.empty() || m_framed; }
    void GlideBack();

    static inline ClassWide<FOVType> m_currentFOV;
    static inline ClassWide<CameraType> m_currentCamera;

    Dictionary<CameraType, VCam> m_vCamDictionary;
    std::vector<CameraTarget> m_targets;  ///< Oldest first: the zoom depends on their order.
    Vec3 m_activeOffset;
    float m_zoom = 1;
    float m_moveBackRatio = 0;  ///< Seconds left of the glide back.
    float m_targetFOV = 0;
    Handle<Transform> m_framed;
    Rect m_room;
    Vec3 m_framingShift{0};
    float m_framingZoom = 1;  ///< Below 1 while the framed figures do not fit their room.
};

}  // namespace Quillo
