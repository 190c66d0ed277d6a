#include "content/offers/offers.h"
#include "engine/physics/physics.h"
#include "game/activities/offers/world_ad_behaviour.h"
#include "game/core/app/game_manager.h"
#include "game/world/tiles/tile.h"
#include "game/world/tiles/tilemap.h"
#include "game/world/tiles/tilemap_utilities.h"
#include "support/game_test.h"

namespace Quillo {
namespace {

/// A street offer is put down within a third of a tile of the centre of the player's tile, on ground with room for
/// it clear of anything solid, any station and any zone, and three units from anyone. Every open tile leaves room for
/// it, so that it can come to a player on any street.
class StreetRoom : public GameTest, public testing::WithParamInterface<int> {
protected:
    /// The share of a fine grid over the spawning square that is free ground.
    static float FreeShare(Int2 tile)
    {
        const float room = Content::MoneyProp().Prototype().spawnRadiusNeeded;
        constexpr float kStep = 0.25f;
        const GameConfig& config = Config();
        const float reach = config.idleArcade.tilemapConfig.tileSize / 3;
        const Vec3 centre = TilemapUtilities::TilePosToWorldPos(tile);
        std::array<Collider*, 2> hits{};
        int free = 0;
        int all = 0;
        for (float x = -reach; x <= reach + kStep / 2; x += kStep) {
            for (float z = -reach; z <= reach + kStep / 2; z += kStep) {
                ++all;
                const Ray down{centre + Vec3(x, 50, z), -kUp};
                const std::optional<RayHit> ground = Physics::Raycast(down, 100, {config.game.terrainCollisionLayer});
                free +=
                    ground && Physics::OverlapSphere(ground->point, room, hits, {config.ads.RVEventAvoidLayer}).empty();
            }
        }
        return float(free) / float(all);
    }
};

TEST_P(StreetRoom, EveryOpenTileHasFreeGround)
{
    // One random try in 25 finds room: the spawner, trying ten times a second, finds it within seconds.
    constexpr float kLeast = 0.04f;
    const int world = GetParam();
    Start(fmt::format(R"(--unlock {0} --save {{"currentWorldIndex":{0}}})", world));
    Physics::SyncPoses();
    int open = 0;
    for (const auto& [coord, tile] : GameManager::CurrentTilemap()->tiles) {
        if (!tile->IsUnlocked())
            continue;
        ++open;
        EXPECT_GE(FreeShare(coord), kLeast) << "world " << world << " tile " << coord.x << " " << coord.y;
    }
    EXPECT_GE(open, Config().ads.tilesBeforeFirstInterstitial);
}

INSTANTIATE_TEST_SUITE_P(BothWorlds, StreetRoom, testing::Values(0, 1));

}  // namespace
}  // namespace Quillo
