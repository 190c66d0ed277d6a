/*
 * Converts between world positions and tile coordinates, in a grid whose origin is either the
 * centre or the corner of tile (0, 0). Both directions read the same config and size, so they must
 * be given the same config to agree.
 */
#include "game/world/tiles/tilemap_utilities.h"

#include "engine/base/log.h"
#include "engine/base/saturate.h"
#include "game/core/app/application_manager.h"
#include "game/core/config/game_config.h"

namespace Quillo::TilemapUtilities {
namespace {

float SizeOf(const TilemapConfig& config)
{
    // Both conversions rely on a size above 0, since they divide or multiply by it.
    if (config.tileSize > 0)
        return config.tileSize;
    Log::Error("The tile size must be above 0, and is {}", config.tileSize);
    return 1;
}

int CentredCoordinate(float value, float size)
{
    // Moves half a tile away from zero, then cuts off the remainder. With size 2, 2.9 becomes 3.9
    // and gives tile 1, while 3 becomes 4 and gives tile 2; -3 gives -2 in the same way.
    const float outwards = value < 0 ? value - size / 2 : value + size / 2;
    return RoundToInt((outwards - std::fmod(outwards, size)) / size);
}

}  // namespace

const TilemapConfig& GetConfig(const TilemapConfig* config)
{
    return config ? *config : ApplicationManager::Config().idleArcade.tilemapConfig;
}

Vec3 TilePosToWorldPos(Int2 tile, const TilemapConfig* config)
{
    const TilemapConfig& grid = GetConfig(config);
    const float size = SizeOf(grid);
    const Vec2 centre = Vec2(tile) * size + (grid.centerOnWorldZero ? 0 : size / 2);
    return {centre.x, 0, centre.y};
}

Int2 WorldPosToTilePos(Vec3 position, const TilemapConfig* config)
{
    const TilemapConfig& grid = GetConfig(config);
    const float size = SizeOf(grid);
    if (grid.centerOnWorldZero)
        return {CentredCoordinate(position.x, size), CentredCoordinate(position.z, size)};
    // Rounds down and not towards zero: with size 1, -0.5 belongs to tile -1.
    return {FloorToInt(position.x / size), FloorToInt(position.z / size)};
}

Vec3 WorldPosToTilePosCenter(Vec3 position, const TilemapConfig* config)
{
    return TilePosToWorldPos(WorldPosToTilePos(position, config), config);
}

}  // namespace Quillo::TilemapUtilities
