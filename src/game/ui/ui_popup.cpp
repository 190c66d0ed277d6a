/*
 * Times a popup's show and hide and announces its closing. Each request stops the running routine
 * before it starts its own, and both routines block clicks until a show has finished. The end of a
 * hide merely deactivates the object; the closed events come from OnDisable, so a popup that is
 * disabled in another way raises them too.
 */
#include "game/ui/ui_popup.h"

#include "engine/scene/object.h"
#include "game/ui/widgets/push_button.h"

namespace Quillo::UI {

void AUIPopup::ShowPopup(float delay, bool instant)
{
    StopSequences();
    if (GetObject().IsActive())
        m_showing = StartRoutine(ShowPopupCR(delay, instant));
}

void AUIPopup::Close(float delay, bool instant)
{
    StopSequences();
    if (GetObject().IsActive())
        m_hiding = StartRoutine(HidePopupCR(delay, instant));
}

// Without a blocker there is nothing to cover the popup, so it counts as clickable even during a
// show or a hide.
bool AUIPopup::CanClick() const { return !m_blockClickGO || !m_blockClickGO->IsActiveSelf(); }

void AUIPopup::SetCanClick(bool canClick)
{
    if (m_blockClickGO)
        m_blockClickGO->SetActive(!canClick);
}

void AUIPopup::OnDisable()
{
    onPopupClosed.Raise(*this);
    onClosed.RaiseOnce();
}

Routine AUIPopup::ShowPopupCR(float delay, bool instant)
{
    SetCanClick(false);
    if (delay != 0)
        co_await Seconds(delay);
    if (!instant)
        co_await Seconds(m_showDuration);
    OnShowFinished();
}

Routine AUIPopup::HidePopupCR(float delay, bool /*instant*/)
{
    SetCanClick(false);
    if (delay != 0)
        co_await Seconds(delay);
    co_await Seconds(m_hideDuration);
    OnHideFinished();
}

void AUIPopup::OnHideFinished() { GetObject().SetActive(false); }

void AUIPopup::StopSequences()
{
    m_showing.Stop();
    m_hiding.Stop();
}

void AClosablePopup::OnCreate()
{
    if (m_closeButton)
        m_closeButton->onClick.Add(this, &AClosablePopup::OnCloseButtonPressed);
}

}  // namespace Quillo::UI
