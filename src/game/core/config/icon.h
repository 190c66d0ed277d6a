#pragma once

#include "engine/render/texture.h"

namespace Quillo {

/// A picture, and the silhouette that is drawn behind it.
struct Icon {
    Sprite sprite;
    Sprite outline;
};

class Data;

/// A baked icon with its outline.
Icon IconNamed(std::string_view name);
/// Data files give an icon by its name.
void FromData(const Data& data, Icon& icon);

}  // namespace Quillo
