#pragma once

#include "engine/base/color.h"
#include "engine/base/containers.h"
#include "engine/base/math.h"
#include "game/core/config/icon.h"
#include "game/world/tiles/zones.h"

#include <functional>
#include <optional>
#include <span>

namespace Quillo {

/// What marks an unlocked tile on the map.
struct MapIcon {
    /// Of several things on one tile, the earliest kind is shown.
    enum class Kind { Task, Trade, Warehouse, Interaction };

    Kind kind = Kind::Interaction;
    std::string name;
    Icon icon;
    Color iconColor = kWhite;
    Color outlineColor = kWhite;
};

/// What can be known of a world without creating it.
struct WorldPlan {
    struct PlannedTile {
        Color tileColor;
        std::vector<TileZoneInfos> zoneInfos;  ///< By layer.
        /// Asked late, because pictures are loaded on first use and may come from the asset tables.
        std::function<std::optional<MapIcon>()> mapIcon;
    };

    /// The extent in tiles.
    Int2 Bounds() const { return maxTile - minTile + 1; }
    /// Empty for a layer that there is not.
    std::span<const TileZone> Zones(int layer) const
    {
        return HasIndex(zoneLayers, layer) ? zoneLayers[size_t(layer)].zones : std::span<const TileZone>();
    }

    Dictionary<Int2, PlannedTile> tiles;
    std::vector<ZoneLayer> zoneLayers;
    Int2 minTile;
    Int2 maxTile;
    Int2 spawnPoint;
};

}  // namespace Quillo
