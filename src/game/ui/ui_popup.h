#pragma once

#include "engine/base/event.h"
#include "engine/scene/component.h"

#include <typeindex>

namespace Quillo::UI {

class AUIManager;
class PushButton;

/// A modal window. The base sequences only block clicks and wait; each popup brings its own animation.
class AUIPopup : public Component {
public:
    float m_showDuration = 0.4f;  ///< Seconds of game time.
    float m_hideDuration = 0.4f;
    Handle<Object> m_blockClickGO;  ///< Optional. Covers the popup; active while clicks are blocked.

    /// Any popup was enabled, or disabled.
    static inline StaticEvent<AUIPopup&> onPopupOpened;
    static inline StaticEvent<AUIPopup&> onPopupClosed;
    /// Raised after `onPopupClosed`, and then emptied.
    Event<> onClosed;

    /// Both stop a show or a hide that is running, and start their own only on an active object.
    void ShowPopup(float delay, bool instant);
    void Close(float delay, bool instant);

    /// Whether the back key may close it.
    virtual bool IsClosable() const { return false; }

    bool CanClick() const;
    void SetCanClick(bool canClick);

    std::type_index GetType() const { return typeid(*this); }
    AUIManager& UIManager() const { return *m_uiManager; }
    void SetUIManager(Handle<AUIManager> manager) { m_uiManager = manager; }

protected:
    AUIPopup() = default;

    void OnEnable() override { onPopupOpened.Raise(*this); }
    void OnDisable() override;
    virtual void ResetToHiddenValue() {}
    virtual Routine ShowPopupCR(float delay, bool instant);
    virtual void OnShowFinished() { SetCanClick(true); }
    /// The base one waits for the hide duration even when `instant` is set.
    virtual Routine HidePopupCR(float delay, bool instant);
    virtual void OnHideFinished();

private:
    void StopSequences();

    Handle<AUIManager> m_uiManager;
    RoutineHandle m_showing;
    RoutineHandle m_hiding;
};

/// A popup that its close button and the back key dismiss.
class AClosablePopup : public AUIPopup {
public:
    Handle<PushButton> m_closeButton;  ///< Optional.

    PushButton* CloseButton() const { return m_closeButton; }
    bool IsClosable() const override { return true; }

protected:
    void OnCreate() override;
    virtual void OnCloseButtonPressed() { Close(0, false); }
};

}  // namespace Quillo::UI
