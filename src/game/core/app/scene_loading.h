#pragma once

#include "engine/base/class_wide.h"
#include "engine/motion/tween.h"
#include "engine/render/texture.h"
#include "engine/scene/template.h"

namespace Quillo {

class CanvasGroup;
class Image;

namespace UI {
class GDPRPopup;
}

/// The loading screen. It asks for consent once, starts the outside services, loads the main scene, and fades away
/// when the world is there.
class SceneLoading final : public Component {
public:
    Handle<Image> m_loadingFillImage;
    Handle<Object> m_camera;
    Handle<CanvasGroup> m_canvasGroup;
    Template<UI::GDPRPopup> gdprPopup;
    Handle<Image> m_logoImage;
    Sprite m_androidLogo;
    float m_advertisingTimeOut = 4;  ///< Real seconds that the advertising service may keep the player waiting.

    /// Starts the services with the stored answer; the main scene follows.
    void Load();
    /// Calls Load() after that many real seconds, once a run.
    Routine LoadAfterCR(float seconds);
    void SetFillAmount(float fill);
    void OnDataInitEnded();

private:
    void OnCreate() override;
    Routine TimeOutCR();
    void LoadMainScene();
    Routine LoadMainSceneCR();
    void FadeAway();

    static inline ClassWide<bool> s_skip;

    Tween m_tween;
    bool m_hasBegunLoad = false;
};

}  // namespace Quillo
