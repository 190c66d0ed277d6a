#pragma once

#include "engine/base/event.h"
#include "engine/scene/component.h"

#include <typeindex>

namespace Quillo {
class MoveAndFadeRectTransform;
}

namespace Quillo::UI {

class AUIManager;

/// A full-screen layer, which comes and goes by moving its containers.
class AUIPanel : public Component {
public:
    float m_showDuration = 0.4f;  ///< Seconds of game time.
    float m_hideDuration = 0.4f;
    std::vector<Handle<MoveAndFadeRectTransform>> m_containerMoveArray;
    Handle<Object> m_blockClickGO;  ///< Covers the panel; active while clicks are blocked.

    /// Raised when a hide has run to its end, and then emptied.
    Event<> OnCloseAnimationFinishedAction;

    /// Both stop a show or a hide that is running, and start their own only on an active object.
    void ShowPanel(float delay, bool instant);
    void HidePanel(float delay, bool instant);
    virtual void Close(float delay, bool instant) { HidePanel(delay, instant); }
    bool IsHiding() const { return m_hiding.IsRunning(); }

    /// Whether the back key may close it.
    virtual bool OnBackAction() { return true; }

    bool CanClick() const;
    void SetCanClick(bool canClick);

    std::type_index GetType() const { return typeid(*this); }
    AUIManager& UIManager() const { return *m_uiManager; }
    void SetUIManager(Handle<AUIManager> manager) { m_uiManager = manager; }

protected:
    AUIPanel() = default;

    void OnCreate() override { ResetToHiddenValue(); }
    virtual void ResetToHiddenValue() { SetContainerVisible(false, true); }
    virtual void SetContainerVisible(bool visible, bool instant);
    virtual Routine ShowPanelCR(float delay, bool instant);
    virtual void OnShowFinished() { SetCanClick(true); }
    virtual Routine HidePanelCR(float delay, bool instant);
    virtual void OnHideFinished();

private:
    void StopSequences();

    Handle<AUIManager> m_uiManager;
    RoutineHandle m_showing;
    RoutineHandle m_hiding;
};

}  // namespace Quillo::UI
