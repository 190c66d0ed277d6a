#include "content/presentation/cameras.h"

#include "content/scenery/outdoors.h"
#include "engine/camera/virtual_camera.h"
#include "engine/platform/screen.h"
#include "game/presentation/camera/camera_manager.h"
#include "game/presentation/camera/camera_resizers.h"

namespace Quillo::Content {
namespace {

using enum CameraManager::CameraType;

/// A view along +z through the game's lens.
struct Framing {
    const char* name;
    CameraManager::CameraType type;
    float pitch;     ///< Degrees down.
    float distance;  ///< The view is about a quarter of this across.
    float lift;      ///< Units that the target shows above the middle, to stay clear of a card below it.
    bool isContextual;
};

constexpr Framing kCloseUps[] = {
    {"ZoomedIn", ZoomedIn, 46, 36, 3.6f, true},          {"Ad", Ad, 36, 28, 6.5f, false},
    {"SkinShop", SkinShop, 18, 19, 1.9f, false},         {"Coffee", Coffee, 32, 26, 2, false},
    {"VehiculeShop", VehiculeShop, 22, 20, 1.9f, false},
};

constexpr float kDamping = 0.25f;

void AddCamera(CameraManager& manager, const Framing& framing, Vec3 offset)
{
    auto& camera = manager.GetObject().AddChild(framing.name, offset, {framing.pitch, 0, 0}).Add<VirtualCamera>();
    camera.m_follow = manager.m_defaultTarget;
    camera.m_followOffset = offset;
    camera.m_fieldOfView = kCameraFieldOfView;
    camera.m_damping = kDamping;
    manager.m_vCamList.push_back({framing.name, framing.isContextual, framing.type, camera});
}

/// Keeps the game's view as wide on every phone: a taller screen looks wider, a shorter one closer.
void FitToScreen(VirtualCamera& camera)
{
    auto& fitter = camera.GetObject().Add<VCamera3DResizer>();
    fitter.camera = camera;
    fitter.targetFieldOfView = kCameraFieldOfView;
    fitter.targetAspectRatio = {Screen::kWidth, Screen::kDefaultHeight};
    fitter.largestResizeMode = fitter.narrowResizeMode = VCameraResizeMode::Zoom;
}

}  // namespace

void AddCameras(Object& parent, Transform& followPoint)
{
    Object::Build("CameraManager", &parent, [&](Object& root) {
        auto& manager = root.Add<CameraManager>();
        manager.m_defaultTarget = followPoint;
        manager.m_dynamicTarget = root.AddChild("DynamicTarget");

        AddCamera(manager, {.name = "Game", .type = Game, .pitch = kCameraPitch, .isContextual = true}, CameraOffset());
        FitToScreen(*manager.m_vCamList.front().virtualCamera);
        for (const Framing& framing : kCloseUps)
            AddCamera(manager, framing, FromEuler({framing.pitch, 0, 0}) * Vec3(0, -framing.lift, -framing.distance));

        manager.m_showedCamera = manager.m_vCamList.front().virtualCamera;
        manager.m_showedCamera->SetPriority(CameraManager::kShownPriority);
    });
}

}  // namespace Quillo::Content
