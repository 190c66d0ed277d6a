/*
 * Answers spatial queries from the proxies in the physics world's collider set. They share
 * ForEachCandidate(), which gathers by bounds and filters, and leaves the exact test to its
 * visitor. Proxies stay where the last step left them until SyncPoses() moves them.
 */
#include "engine/physics/physics.h"

#include "engine/physics/simulation/collider_set.h"
#include "engine/physics/simulation/physics_world.h"

namespace Quillo::Physics {
namespace {

/// Wider than any world. An endless ray has no bounds to search.
constexpr float kWorldSpan = 10'000;

ColliderSet& Colliders() { return GetSystem<PhysicsWorld>().Colliders(); }

template <class Visitor>
void ForEachCandidate(const Bounds& bounds, const QueryFilter& filter, Visitor visit)
{
    const auto consider = [&](const ColliderProxy& proxy) {
        if (filter.layers.Contains(proxy.layer) && !(filter.except && proxy.body.Get() == filter.except))
            visit(proxy);
    };
    ColliderSet& colliders = Colliders();
    // Lets a collider that was created since the last step be found already.
    colliders.SyncNewcomers();
    colliders.ForEachSolid(bounds, consider);
    if (filter.triggers == Triggers::Include)
        colliders.ForEachTrigger(bounds, consider);
}

}  // namespace

void SetLayersMeet(Layer a, Layer b, bool meet) { Colliders().SetLayersMeet(a, b, meet); }

bool LayersMeet(Layer a, Layer b) { return Colliders().LayersMet(a).Contains(b); }

std::optional<RayHit> Raycast(const Ray& ray, float maxDistance, const QueryFilter& filter)
{
    // Unit length makes the distances along the ray world units, whatever length the caller's
    // direction has.
    const Ray unit{ray.origin, Normalized(ray.direction)};
    float reach = std::min(maxDistance, kWorldSpan);
    Bounds bounds;
    bounds.Grow(unit.origin);
    bounds.Grow(unit.At(reach));

    std::optional<RayHit> nearest;
    ForEachCandidate(bounds, filter, [&](const ColliderProxy& proxy) {
        if (const std::optional<Volume::Entry> entry = proxy.volume.Intersect(unit, reach)) {
            // Each hit shortens the ray, so a later candidate counts only if it is nearer.
            reach = entry->distance;
            nearest = {proxy.collider, unit.At(reach), entry->normal, reach};
        }
    });
    return nearest;
}

std::span<Collider*> OverlapSphere(Vec3 center, float radius, std::span<Collider*> buffer, const QueryFilter& filter)
{
    const auto gapTo = [center](const Collider* collider) {
        return ColliderSet::ProxyOf(*collider).volume.DistanceTo(center);
    };
    size_t count = 0;
    ForEachCandidate({center - radius, center + radius}, filter, [&](const ColliderProxy& proxy) {
        const float gap = gapTo(proxy.collider);
        // Keeps the buffer sorted by gap. With room for two and gaps 1 and 3 in it, a gap of 2
        // pushes out the 3. In a full buffer a gap of 4 has its place at the end and is dropped,
        // as is everything when the buffer is empty.
        const auto place = std::ranges::upper_bound(buffer.first(count), gap, {}, gapTo);
        if (gap > radius || place == buffer.end())
            return;
        count = std::min(count + 1, buffer.size());
        std::shift_right(place, buffer.first(count).end(), 1);
        *place = proxy.collider;
    });
    return buffer.first(count);
}

bool IsSphereClear(Vec3 center, float radius, const QueryFilter& filter)
{
    // One slot is enough to learn whether anything touches the sphere.
    std::array<Collider*, 1> found{};
    return OverlapSphere(center, radius, found, filter).empty();
}

std::vector<Volume> FixedSolids(LayerMask layers)
{
    // Brings moved colliders up to date first, as the volumes are to show where they stand now.
    SyncPoses();
    std::vector<const ColliderProxy*> found;
    Colliders().ForEachSolid({Vec3(-kWorldSpan), Vec3(kWorldSpan)}, [&](const ColliderProxy& proxy) {
        if (!proxy.isCarried && layers.Contains(proxy.layer))
            found.push_back(&proxy);
    });
    // Gives the same scene the same order each time, which matters to a caller that compares
    // lists, as TileSources does.
    std::ranges::sort(found, {}, &ColliderProxy::id);

    std::vector<Volume> volumes(found.size());
    std::ranges::transform(found, volumes.begin(), &ColliderProxy::volume);
    return volumes;
}

void SyncPoses() { Colliders().SyncAll(); }

}  // namespace Quillo::Physics
