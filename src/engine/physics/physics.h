#pragma once

#include "engine/physics/volume.h"
#include "engine/scene/layer.h"

#include <optional>
#include <span>
#include <vector>

namespace Quillo {

class Body;
class Collider;

enum class Triggers { Ignore, Include };

/// Which colliders a query looks at.
struct QueryFilter {
    LayerMask layers = LayerMask::All();
    Triggers triggers = Triggers::Ignore;
    const Body* except = nullptr;
};

struct RayHit {
    Collider* collider;
    Vec3 point;
    Vec3 normal;
    float distance;
};

/// Queries see every live collider: one that has moved where the last step left it, a new one where it is.
namespace Physics {

inline constexpr Vec3 kGravity{0, -9.81f, 0};

/// Whether two layers collide and trigger each other. At first all do. It is kept across scenes.
void SetLayersMeet(Layer a, Layer b, bool meet);
bool LayersMeet(Layer a, Layer b);

/// The nearest hit. A collider that the ray starts in is not hit.
std::optional<RayHit> Raycast(const Ray& ray, float maxDistance, const QueryFilter& filter = {});

/// Fills `buffer` with the colliders that touch the sphere and returns the filled part. They come nearest first, and
/// the farthest are left out when there is no room. Allocates nothing.
std::span<Collider*> OverlapSphere(Vec3 center, float radius, std::span<Collider*> buffer,
                                   const QueryFilter& filter = {});
bool IsSphereClear(Vec3 center, float radius, const QueryFilter& filter = {});

/// The solid colliders that no body or agent carries, as they stand now, oldest first.
std::vector<Volume> FixedSolids(LayerMask layers);

/// Shows the queries what has moved since the last step. It visits every collider.
void SyncPoses();

}  // namespace Physics
}  // namespace Quillo
