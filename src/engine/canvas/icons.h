#pragma once

#include "engine/render/texture.h"

#include <string_view>

/// The baked icons, which share one texture. An icon's name is that of its SVG file, without folder and ending.
/// Asking for one that does not exist is a FatalError.
namespace Quillo::Icons {

const Sprite& Get(std::string_view name);
/// Its white, widened silhouette, which lines up with the icon when both fill the same rectangle.
const Sprite& Outline(std::string_view name);
bool Exists(std::string_view name);

}  // namespace Quillo::Icons
