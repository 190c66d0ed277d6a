#pragma once

#include "engine/base/enum_names.h"
#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace Quillo::UI {
class AUIManager;
}

namespace Quillo::Scene {

enum class SceneId { InitScene, MainScene };

inline constexpr std::array<std::string_view, 2> kSceneNames{"InitScene", "MainScene"};
constexpr const auto& NamesOf(SceneId) { return kSceneNames; }

/// The head of a scene: it registers with the application object and links the scene's interface to itself.
/// Opened without an application object, it loads the first scene.
class ASceneManager : public Component {
public:
    Handle<Quillo::UI::AUIManager> m_UIManager;

    static inline StaticEvent<> onSceneReady;

    void SetSceneReady() { onSceneReady.Raise(); }
    /// The player asks to leave.
    virtual void OnQuitRequested() {}

protected:
    ASceneManager() = default;
    void OnCreate() override;
};

}  // namespace Quillo::Scene
