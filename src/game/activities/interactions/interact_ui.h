#pragma once

#include "engine/motion/tween.h"
#include "engine/scene/component.h"
#include "game/core/config/game_config.h"

#include <memory>

namespace Quillo {

struct GameAssets;
class GameDatas;
class IInteractEvent;
class Image;

namespace UI {
class PushButton;
}

namespace Scene::MainScene::UI {
class InteractPopup;
}

/// What the custom contents of the interaction popup can reach.
class InteractContext {
protected:
    static GameConfig::GameSettings& gameConfig();
    static GameAssets& gameAssets();
    static GameDatas& gameData();
};

/// The base of a custom content of the interaction popup (the coffee cups, a choice's options, a quest). The popup
/// makes one for the event it shows, and destroys it when it shows another or closes.
class InteractUI : public Component, protected InteractContext {
public:
    virtual void Init(std::shared_ptr<IInteractEvent> interactEvent, Scene::MainScene::UI::InteractPopup& popup);

protected:
    std::shared_ptr<IInteractEvent> m_interactEvent;
    Handle<Scene::MainScene::UI::InteractPopup> m_popup;
};

/// A cancel button that can be pressed only once its mask has filled, 1.33 s after each time it is shown, so that a
/// hurried tap does not throw away what the player came for.
class InteractCancelBtn : public Component, protected InteractContext {
public:
    Event<> onClick;
    Handle<UI::PushButton> m_pushButton;
    Handle<Image> m_cancelMaskImg;  ///< Filled from 0 to 1.

    static constexpr float kPreparationDuration = 1.33f;  ///< Seconds.

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnClick();

    Tween m_cancelPreparationTween;
};

}  // namespace Quillo
