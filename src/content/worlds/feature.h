#pragma once

#include "content/worlds/world_map.h"
#include "engine/scene/object.h"
#include "game/world/world_plan.h"

namespace Quillo {
class Tile;
}

namespace Quillo::Content {

/// Where a feature is being built. The world is still dormant: no hook has run, and the other tiles may be missing.
struct FeatureSite {
    Object& object;       ///< The feature's own: empty, placed and turned as the line says, below the tile's model.
    const MapLine& line;  ///< With its arguments.
    Tile& tile;           ///< It links itself with the stations and interactions that it finds afterwards.
    const MapTile& mapTile;
    const WorldMap& map;

    CityStyle Style() const { return At(map.cities, mapTile.city).style; }
};

/// A kind of thing that a map can put on a tile by name: `pickup Key at 2 -1`. One line in its own source file
/// adds it:
///
///     const Feature kPickup("pickup", BuildPickup);
///     const Feature kTrader("trader", BuildTrader, TraderIcon);
///
/// Every feature of a world is built when the world is, so share its meshes between its instances.
class Feature {
public:
    using Build = void (*)(const FeatureSite& site);
    /// Tells its mark on the map from its line alone. The asset tables are ready by then.
    using IconOf = std::optional<MapIcon> (*)(const MapLine& line);

    Feature(std::string_view name, Build build, IconOf iconOf = nullptr);

    /// Rejects a line that names no feature.
    static const Feature& Of(const MapLine& line);

    void BuildAt(const FeatureSite& site) const { m_build(site); }
    std::optional<MapIcon> IconFor(const MapLine& line) const { return m_iconOf ? m_iconOf(line) : std::nullopt; }

private:
    Build m_build;
    IconOf m_iconOf;
};

}  // namespace Quillo::Content
