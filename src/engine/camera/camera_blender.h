#pragma once

#include "engine/base/event.h"
#include "engine/camera/virtual_camera.h"
#include "engine/motion/ease.h"

namespace Quillo {

/// Drives the Camera on its object, after the late updates: shows the foremost VirtualCamera and blends when another
/// takes over. The first one is cut to.
class CameraBlender final : public Component {
public:
    float m_blendTime = 0.8f;  ///< Seconds of game time. 0 cuts.
    Ease m_blendEase = Ease::InOutSine;

    /// With the camera that takes over and the one before it, if any, as the blend begins.
    Event<VirtualCamera&, VirtualCamera*> onCameraActivated;

    /// The one shown or being blended to; null until a frame has had one.
    VirtualCamera* ActiveCamera() const { return m_active; }
    bool IsBlending() const { return m_blendElapsed < m_blendDuration; }

private:
    friend class CameraRig;

    void OnEnable() override;
    void OnDisable() override;
    void Direct(VirtualCamera& foremost, float seconds);
    void Activate(VirtualCamera& camera);
    void Show(const Shot& shot);

    Handle<VirtualCamera> m_active;
    Handle<VirtualCamera> m_outgoing;  ///< Empty when the blend starts from a still.
    std::optional<Shot> m_shown;
    Shot m_blendFrom;
    float m_blendElapsed = 0;
    float m_blendDuration = 0;
};

}  // namespace Quillo
