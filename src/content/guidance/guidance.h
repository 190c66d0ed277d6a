#pragma once

#include "engine/scene/template.h"

namespace Quillo {
class ObjectiveManager;
class TutorialManager;
}  // namespace Quillo

namespace Quillo::Content {

/// The objective chain's manager, with the arrow that bobs over the active objective.
Template<ObjectiveManager> ObjectiveManagerTemplate();
/// The tutorial's manager: its guide, his arrow, and the camera and spot of the first sale.
Template<TutorialManager> TutorialManagerTemplate();

}  // namespace Quillo::Content
