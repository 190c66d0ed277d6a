/*
 * Dresses a panel with a dimmer and a dialog card in separate containers, so that the sheet can
 * slide while the backdrop stays in place.
 */
#include "content/screens/overlay_panels.h"

#include "content/kit/ui.h"

namespace Quillo::Content {

Ui::Dialog AddOverlayCard(UI::AUIPanel& panel, std::string_view title, Color ribbon, const Ui::Spot& spot)
{
    constexpr float kSlideTime = 0.25f;
    Ui::AddDimmer(Ui::AddContainer(panel, "Backdrop"));
    Object& sheet = Ui::AddContainer(panel, "Sheet", Ui::Filling(), {0, -300});

    // Panel and containers share one duration, so the slide ends together with the panel's own
    // showing or hiding. The loop comes after both AddContainer calls to reach their movers.
    panel.m_showDuration = panel.m_hideDuration = kSlideTime;
    for (const Handle<MoveAndFadeRectTransform>& container : panel.m_containerMoveArray)
        container->m_duration = kSlideTime;
    return Ui::AddDialog(sheet, title, ribbon, spot);
}

}  // namespace Quillo::Content
