#pragma once

#include "content/kit/ui_buttons.h"
#include "engine/canvas/floating_number.h"
#include "game/ui/processing_popup.h"
#include "game/ui/ui_panel.h"
#include "game/ui/ui_popup.h"
#include "game/ui/widgets/auto_bounce_rect_tfm.h"
#include "game/ui/widgets/move_and_fade_rect_transform.h"

namespace Quillo::Content::Ui {

/// A card with a header ribbon over its top edge.
struct Dialog {
    Object& card;
    Label& title;
    Object& body;  ///< The card below the ribbon and within its margins.
};

/// A popup's board, ribbon included.
Dialog AddDialog(Object& parent, std::string_view title, Color ribbon, const Spot& spot);
/// Where a dialog's ribbon stands on its card, for a second one in its place.
Spot RibbonSpot();

struct PopupFrame : Dialog {
    CanvasGroup& group;  ///< Of the whole popup, dimmer included.
    Image& dimmer;
};

/// Dresses the popup's own object: a dimmer, a dialog and, on top, its click blocker.
PopupFrame AddPopupFrame(UI::AUIPopup& popup, std::string_view title, Color ribbon, const Spot& spot);
/// The same, with its close button.
PopupFrame AddPopupFrame(UI::AClosablePopup& popup, std::string_view title, Color ribbon, const Spot& spot);

/// An element that fades, and slides by `hideOffset`, when it is shown or hidden.
MoveAndFadeRectTransform& AddSliding(Object& parent, std::string name, const Spot& spot, Vec2 hideOffset = {});

/// Gives the panel a sliding container, below its click blocker. The first call also adds that blocker.
Object& AddContainer(UI::AUIPanel& panel, std::string name, const Spot& spot = Filling(), Vec2 hideOffset = {});

/// Makes an element bounce now and then.
AutoBounceRectTfm& AddBounce(Object& element, float punch = 0.2f);

/// A dimmer with a spinner and a message, inactive.
UI::ProcessingPopup& AddProcessingOverlay(Object& parent);

/// With a place for an icon, which is hidden until it is set.
Template<FloatingNumber> FloatingNumberLook(std::string name, const Type& type, std::string prefix = "+",
                                            bool showsNumber = true);

}  // namespace Quillo::Content::Ui
