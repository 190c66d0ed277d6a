/*
 * Looks up an icon's picture and outline by one name; a name from data is checked first and
 * rejected if unknown.
 */
#include "game/core/config/icon.h"

#include "engine/base/data.h"
#include "engine/canvas/icons.h"

namespace Quillo {

Icon IconNamed(std::string_view name) { return {Icons::Get(name), Icons::Outline(name)}; }

void FromData(const Data& data, Icon& icon)
{
    const auto name = data.As<std::string>();
    if (!Icons::Exists(name))
        data.Reject("the name of an icon");
    icon = IconNamed(name);
}

}  // namespace Quillo
