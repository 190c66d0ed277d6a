#pragma once

#include "content/worlds/world_builder.h"
#include "content/worlds/world_map.h"
#include "game/core/app/game_manager.h"
#include "game/world/tiles/pad/currency_tile_unlocker.h"
#include "game/world/tiles/tile.h"
#include "game/world/tiles/tilemap.h"
#include "support/game_test.h"

#include <list>

namespace Quillo {

/// The real game with a small first world of the test's own: a square of three by three tiles round the spawn tile,
/// which cost 1000 or more unless the test says otherwise.
///
///     StartIn("tile 1 0 \n unlock price 50");
class WorldTest : public GameTest {
protected:
    void StartIn(std::string_view tiles, std::string_view options = {})
    {
        Start(options);
        Datas().tileSaves[0].Clear();
        Datas().highestTilePriceEncountered.Set(0);
        ReloadAs(tiles);
    }

    /// As a new version of the game would, with the saved state as it stands.
    void ReloadAs(std::string_view tiles)
    {
        constexpr std::string_view kGrid = R"(
            coefficients 2 1.3 1.5
            spawn 0 0
            helicopter 0 0
            city "Brokelin" Brokelin 1
            district a "Old Town" 1000
            ground _ Pavement
            columns -1 0  1
            row 1   _a _a _a
            row 0   _a _a _a
            row -1  _a _a _a
            tile 0 0
                unlock free
        )";
        m_maps.push_back(Content::WorldMap::Parse(fmt::format("{}{}", kGrid, tiles), "test"));
        ApplicationManager::Assets().gameLevels[0].levels[0] = Content::MakeLevelAsset(m_maps.back());
        Reload();
    }

    void Reload()
    {
        GameManager::Instance()->LoadLevelWithIndex(0, {});
        RunFor(1.5);
    }

    static Tile& TileAt(int x, int y) { return *GameManager::CurrentTilemap()->tiles.At({x, y}); }

    /// Null unless it is on show.
    static CurrencyTileUnlocker* PadAt(int x, int y)
    {
        CurrencyTileUnlocker* pad = TileAt(x, y).GetCurrencyTileUnlocker();
        return pad && pad->IsLive() ? pad : nullptr;
    }

    /// As when a payment lands.
    static void Pay(int x, int y, uint64_t amount)
    {
        CurrencyTileUnlocker& pad = *Handle<CurrencyTileUnlocker>(PadAt(x, y));
        pad.SetCurrentAmount(pad.CurrentAmount() - amount);
    }

private:
    std::list<Content::WorldMap> m_maps;
};

}  // namespace Quillo
