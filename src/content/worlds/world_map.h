#pragma once

#include "content/worlds/map_line.h"
#include "game/world/currency/currency.h"

namespace Quillo::Content {

/// Whose colours, buildings and street furniture a city has.
enum class CityStyle { Brokelin, NewVork, LasVagos, MiamiVisity };

inline constexpr std::array<std::string_view, 4> kCityStyleNames{"Brokelin", "NewVork", "LasVagos", "MiamiVisity"};
constexpr const auto& NamesOf(CityStyle) { return kCityStyleNames; }

/// A road joins the roads and bridges beside it.
enum class Ground { Road, Bridge, Pavement, Plaza, Lot, Grass, Sand, Boardwalk };

inline constexpr std::array<std::string_view, 8> kGroundNames{"Road", "Bridge", "Pavement", "Plaza",
                                                              "Lot",  "Grass",  "Sand",     "Boardwalk"};
constexpr const auto& NamesOf(Ground) { return kGroundNames; }

/// One link of a tile's unlock chain. A kind uses only the fields that name it.
struct MapCondition {
    enum class Kind {
        ZonePrice,
        CustomPrice,
        AutomaticPrice,
        TileAmount,
        TileUnlocked,
        CityClaimed,
        TutorialChapter,
        ObjectiveChapter,
        ComingSoon
    };

    Kind kind = Kind::ZonePrice;
    uint64_t amount = 0;   ///< CustomPrice: the price. TileAmount: the tiles needed.
    bool isShown = false;  ///< TileAmount: counts up on the tile's pad.
    Int2 tile{};           ///< TileUnlocked.
    int world = 0;         ///< CityClaimed.
    int city = 0;          ///< CityClaimed.
    int chapter = 0;       ///< TutorialChapter and ObjectiveChapter.
    bool orNext = false;   ///< Linked to the next condition by "or" in place of "and".
};

struct MapTile {
    Int2 position{};
    Ground ground = Ground::Pavement;
    int district = 0;             ///< Its zone in layer 0.
    int city = 0;                 ///< Its zone in layer 1.
    uint64_t automaticPrice = 0;  ///< On the way from its district's price to the next district's.
    int version = 0;
    bool relock = false;  ///< A raised version locks the tile again in saved games.
    Vec3 spawnOffset{};

    std::vector<MapCondition> unlock;  ///< Empty for a tile that is open from the start.
    /// Named after the tile callback, with its tool as the argument or its spawn point as the position.
    std::vector<MapLine> onStart;
    std::vector<MapLine> onUnlocked;
    std::vector<MapLine> dressing;  ///< Named after the prop.
    std::vector<MapLine> features;  ///< Every other line, in the file's order.
};

/// A zone of layer 0.
struct MapDistrict {
    std::string name;
    uint64_t price = 0;
    int city = 0;
};

/// A zone of layer 1.
struct MapCity {
    std::string name;
    CityStyle style = CityStyle::Brokelin;
    int gang = 1;
};

/// A world as its designer wrote it down in assets/worlds/; docs/tiles.md describes the text.
struct WorldMap {
    std::vector<MapCity> cities;
    std::vector<MapDistrict> districts;
    float priceCoefForTasks = 1;
    float priceCoefForTrades = 1;
    float priceCoefForWarehouse = 1;
    std::vector<Currency::Type> currencies;

    std::vector<MapTile> tiles;  ///< As the grid is read: north to south, west to east.
    Int2 minTile{};
    Int2 maxTile{};
    Int2 spawn{};
    Int2 helicopter{};

    /// A mistake throws a FatalError with the file, the line and what was expected.
    static WorldMap Parse(std::string_view text, std::string_view fileName);

    /// A claim may name a city of another world, which the map alone cannot tell: throws a FatalError if one
    /// names a world or a city that `worlds` lacks.
    void CheckClaims(std::span<const WorldMap> worlds, std::string_view fileName) const;

    /// Null where there is water.
    const MapTile* Find(Int2 position) const;
};

/// The game's worlds in the order of their indexes. They are read once and last as long as the program.
const std::vector<WorldMap>& WorldMaps();

}  // namespace Quillo::Content
