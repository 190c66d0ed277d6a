/*
 * Runs a panel's show and hide as routines, at most one of them at a time, because each request
 * first stops whatever is in progress. A routine waits out its delay, sets the containers moving,
 * waits the panel's own duration unless instant, then calls its finish hook. Clicks are blocked as
 * soon as a hide routine runs, and the end of a show unblocks them.
 */
#include "game/ui/ui_panel.h"

#include "engine/scene/object.h"
#include "game/ui/widgets/move_and_fade_rect_transform.h"

namespace Quillo::UI {

void AUIPanel::ShowPanel(float delay, bool instant)
{
    StopSequences();
    if (GetObject().IsActive())
        m_showing = StartRoutine(ShowPanelCR(delay, instant));
}

void AUIPanel::HidePanel(float delay, bool instant)
{
    StopSequences();
    if (GetObject().IsActive())
        m_hiding = StartRoutine(HidePanelCR(delay, instant));
}

bool AUIPanel::CanClick() const { return !m_blockClickGO->IsActiveSelf(); }

void AUIPanel::SetCanClick(bool canClick) { m_blockClickGO->SetActive(!canClick); }

void AUIPanel::SetContainerVisible(bool visible, bool instant)
{
    for (const Handle<MoveAndFadeRectTransform>& container : m_containerMoveArray) {
        if (container->GetObject().IsActiveSelf())
            container->SetVisible(visible, instant);
    }
}

Routine AUIPanel::ShowPanelCR(float delay, bool instant)
{
    if (delay != 0)
        co_await Seconds(delay);
    SetContainerVisible(true, instant);
    if (!instant)
        co_await Seconds(m_showDuration);
    OnShowFinished();
}

Routine AUIPanel::HidePanelCR(float delay, bool instant)
{
    SetCanClick(false);
    if (delay != 0)
        co_await Seconds(delay);
    SetContainerVisible(false, instant);
    // This waits on the panel's own clock, not on the containers. A container whose tween lasts
    // longer than m_hideDuration is still moving when OnHideFinished deactivates the panel.
    if (!instant)
        co_await Seconds(m_hideDuration);
    OnHideFinished();
}

void AUIPanel::OnHideFinished()
{
    GetObject().SetActive(false);
    OnCloseAnimationFinishedAction.RaiseOnce();
}

void AUIPanel::StopSequences()
{
    m_showing.Stop();
    m_hiding.Stop();
}

}  // namespace Quillo::UI
