#include "content/boot/layer_matrix.h"

#include "engine/physics/physics.h"
#include "game/core/layers.h"

namespace Quillo::Content {
namespace {

using namespace Layers;

constexpr LayerMask kScenery = LayerMask::Of({kDefault, kGroundCollider, kObstacle});

/// A pair meets if either of the two lists the other. People pass through each other, so that nobody can shove the
/// player off a station or wall him in.
constexpr std::pair<Layer, LayerMask> kMeetings[] = {
    {kDefault, kScenery},
    {kPlayer, kScenery | LayerMask::Of({kPlayerTrigger, kTask, kProp})},
    {kCharacter, LayerMask::Of({kDefault, kTask})},
    {kVehicle, LayerMask::Of({kCharacter, kProp})},
    {kProp, kScenery | LayerMask::Of({kProp, kWater})},
    {kRagdoll, kScenery | LayerMask::Of({kRagdoll, kProp, kWater})},
    {kBasketBall, kScenery | LayerMask::Of({kBasketBall})},
    {kSensor, LayerMask::Of({kPlayer, kCharacter})},
};

bool Lists(Layer layer, Layer other)
{
    return std::ranges::any_of(kMeetings,
                               [=](const auto& row) { return row.first == layer && row.second.Contains(other); });
}

}  // namespace

void SetUpLayerMatrix()
{
    constexpr auto kCount = Layer(kNames.size());
    for (Layer a = 0; a < kCount; ++a) {
        for (Layer b = a; b < kCount; ++b)
            Physics::SetLayersMeet(a, b, Lists(a, b) || Lists(b, a));
    }
}

}  // namespace Quillo::Content
