/*
 * Plays the effects of a tile coming out of the sea: a ring wave, spray, dust, confetti and a
 * haptic tap. The Swell layers wait for the moment when the growing tile reaches full size, while
 * the haptic is sent at once. A tile that has already appeared gets none of it.
 */
#include "content/worlds/tile_arrival.h"

#include "content/city/tile_look.h"
#include "content/effects/stock_effects.h"
#include "content/kit/palette.h"
#include "content/scenery/outdoors.h"
#include "game/presentation/haptic_player.h"
#include "game/world/tiles/tile.h"

namespace Quillo::Content {
namespace {

/// When the growing tile first reaches its full size.
constexpr float kImpactTime = 0.18f;
constexpr float kRim = kTileSize / 2;

// The layers share kImpactTime as their delay, so they go off together. The wave and the spray are
// placed from the water level, the dust from just above the tile's ground.
Effects::Layers Swell()
{
    constexpr Vec3 kSurface{0, kWaterLevel + 0.1f, 0};
    const ParticleStyle wave{.shape = ParticleShape::Ring,
                             .facing = ParticleFacing::Ground,
                             .color = Palette::kFoam,
                             .fade = 0.7f,
                             .burst = 1,
                             .delay = kImpactTime,
                             .life = 1.1f,
                             .size = 22,
                             .sizeOverLife = {{0, 0.45f}, {0.4f, 0.8f}, {1, 1}},
                             .offset = kSurface};
    const ParticleStyle spray{.shape = ParticleShape::Disc,
                              .palette = {Palette::kFoam, kWhite},
                              .burst = 70,
                              .delay = kImpactTime,
                              .life = {0.6f, 0.9f},
                              .size = {0.25f, 0.6f},
                              .sizeOverLife = {{0, 1}, {1, 0.3f}},
                              .offset = kSurface - kUp * 3.5f,
                              .radius = kRim + 2.5f,
                              .spread = {48, 58},
                              .speed = {6, 11},
                              .gravity = 16};
    // The radius range straddles the tile's edge by half a unit each way, so the puffs start along
    // the rim and not over the middle.
    const ParticleStyle dust{.shape = ParticleShape::Puff,
                             .color = Palette::kCard,
                             .fade = 0.5f,
                             .burst = 26,
                             .delay = kImpactTime,
                             .life = {0.45f, 0.7f},
                             .size = {0.9f, 1.6f},
                             .sizeOverLife = {{0, 0.4f}, {0.3f, 1}, {1, 0.5f}},
                             .offset = kUp * 0.3f,
                             .radius = {kRim - 0.5f, kRim + 0.5f},
                             .spread = {86, 90},
                             .speed = {3, 6},
                             .drag = 4};
    return {wave, spray, dust};
}

}  // namespace

void CelebrateArrival(Tile& tile)
{
    // This has to run before the tile counts as appeared, so AddScenery hooks it to onUnlock and
    // not to onAppeared.
    if (tile.Appeared())
        return;
    ParticleEffect("Swell", Swell()).Instantiate(&tile.GetTransform());
    // The scale is set on the new instance, so the stock confetti keeps its size elsewhere.
    ParticleEffect("Confetti", Effects::Confetti())
        .Instantiate(&tile.GetTransform())
        .GetTransform()
        .SetLocalScale(1.4f);
    HapticPlayer::PlayGlobalHaptic(HapticType::MediumImpact);
}

}  // namespace Quillo::Content
