#pragma once

#include "engine/scene/template.h"

namespace Quillo {
class InteractUI;
}

namespace Quillo::Content {

/// The coffee popup's content: the three cups, the gauge of the Money buff with a pin for each cup, and its clock.
Template<InteractUI> CoffeeContent();

/// A choice's three options, the first of them paid by a video.
Template<InteractUI> ChoiceContent();
/// A quest giver's offer, or his question while a quest runs.
Template<InteractUI> QuestContent();

}  // namespace Quillo::Content
