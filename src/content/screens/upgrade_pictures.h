#pragma once

#include "engine/scene/template.h"
#include "game/world/upgrades/upgradable_display.h"

namespace Quillo::Content {

/// Dresses the picture of one row of the upgrade popup: the line's icon as a sticker on the row's colour, its name
/// below, and a cover with a padlock over a line that is still locked.
void DressUpgradePicture(Object& root, ANamedUpgradableDisplay& picture);

/// The picture template of a zone whose lines are shown by `Display`.
template <std::derived_from<ANamedUpgradableDisplay> Display>
Template<AUpgradableDisplay> UpgradePicture(std::string name)
{
    return {std::move(name), [](Object& root) { DressUpgradePicture(root, root.Add<Display>()); }};
}

}  // namespace Quillo::Content
