#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Quillo {

/// The zone layers that every world has.
inline constexpr int kDistrictLayer = 0;
inline constexpr int kCityLayer = 1;

struct TileZone {
    std::string zoneName = "Untitled";
    int zoneIntValue = 1;  ///< Of a city: the gang that holds it in a new game.
};

struct CashedTileZonePrice {
    uint64_t price = 0;
};

/// One way to divide a world into zones.
struct ZoneLayer {
    const TileZone& operator[](int index) const { return zones.at(size_t(index)); }

    std::string layerName;
    std::vector<TileZone> zones;
    std::vector<CashedTileZonePrice> zonesPrice;  ///< One for each zone.
};

/// What a computed price is multiplied by for the things that stand on the tile.
struct ZonePricingCoef {
    float priceCoefForTasks = 1;
    float priceCoefForTrades = 1;
    float priceCoefForWarehouse = 1;
};

/// Where a tile belongs in one layer.
struct TileZoneInfos {
    int zoneIndex = -1;          ///< -1 for no zone.
    uint64_t zoneAutoPrice = 0;  ///< The tile's own base price, for the automatic kind.
};

}  // namespace Quillo
