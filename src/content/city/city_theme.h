#pragma once

#include "content/worlds/world_map.h"
#include "engine/base/color.h"

namespace Quillo::Content {

/// The colours of one city.
struct CityTheme {
    CityStyle style = CityStyle::Brokelin;
    std::span<const Color> walls;
    std::array<Color, 4> accents;  ///< Awnings, doors and signs.
    Color trim;                    ///< Frames, sills and roof edges.
    Color roof;
    Color metal;  ///< Lamps, railings and bins.
    Color pavement;
    Color plaza;
    Color plazaPattern;
    Color quay;

    // Any number picks a colour.
    Color Wall(int variant) const { return walls[size_t(variant) % walls.size()]; }
    Color Accent(int variant) const { return accents[size_t(variant) % accents.size()]; }
};

const CityTheme& ThemeOf(CityStyle style);

}  // namespace Quillo::Content
