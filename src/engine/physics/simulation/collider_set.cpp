/*
 * Keeps a proxy for each live collider and files those with a volume in one of two bounding-volume
 * trees, solids or triggers, which Search() walks. Add() just registers a collider; its fields are
 * read at the next sync, when Sync() refreshes the proxy and Place() inserts, moves or removes its
 * leaf. SyncAll() belongs before a simulation step and SyncTravel() after it, so that travel holds
 * the step's own movement and no teleport. An id may be kept for longer than a proxy's address,
 * which ends with Remove().
 */
#include "engine/physics/simulation/collider_set.h"

#include "engine/physics/body.h"
#include "engine/physics/simulation/bullet_math.h"
#include "engine/scene/object.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

namespace Quillo {
namespace {

/// Room around what moves, so that its leaf need not move at every step.
constexpr float kLeafSlack = 0.3f;
/// Colliders arrive row by row, which grows a lopsided tree; a batch this large has it rebuilt.
constexpr size_t kLargeBatch = 256;

btDbvtVolume ToBullet(const Bounds& bounds)
{
    return btDbvtVolume::FromMM(Quillo::ToBullet(bounds.min), Quillo::ToBullet(bounds.max));
}

}  // namespace

ColliderSet::ColliderSet() : m_solids(std::make_unique<btDbvt>()), m_triggers(std::make_unique<btDbvt>())
{
    m_unsearched.reserve(btDbvt::DOUBLE_STACKSIZE);
}

ColliderSet::~ColliderSet() = default;

void ColliderSet::Add(Collider& collider)
{
    const ColliderId id = ++m_lastId;
    // Map nodes do not move, so this address stays good in the collider and in the lists until
    // Remove().
    collider.m_proxy = &(m_proxies[id] = {.collider = &collider, .id = id, .index = m_all.size()});
    m_all.push_back(collider.m_proxy);
    m_newcomers.push_back(id);
}

void ColliderSet::Remove(Collider& collider)
{
    ColliderProxy* proxy = std::exchange(collider.m_proxy, nullptr);
    if (!proxy)
        return;
    Unplace(*proxy);
    std::erase(m_carried, proxy);
    m_all[proxy->index] = m_all.back();
    m_all.back()->index = proxy->index;
    m_all.pop_back();
    // The key is copied, since erase() would otherwise be given a reference into the very node
    // that it destroys.
    m_proxies.erase(ColliderId(proxy->id));
}

void ColliderSet::Reattach(Collider& collider)
{
    if (collider.m_proxy && !std::exchange(collider.m_proxy->needsAttaching, true))
        m_newcomers.push_back(collider.m_proxy->id);
}

void ColliderSet::SyncNewcomers()
{
    for (const ColliderId id : m_newcomers) {
        if (const auto found = m_proxies.find(id); found != m_proxies.end())
            Sync(found->second);
    }
    if (m_newcomers.size() >= kLargeBatch) {
        constexpr int kLeavesPairedByBruteForce = 4;
        m_solids->optimizeTopDown(kLeavesPairedByBruteForce);
        m_triggers->optimizeTopDown(kLeavesPairedByBruteForce);
    }
    m_newcomers.clear();
}

void ColliderSet::SyncAll()
{
    SyncNewcomers();
    m_carried.clear();
    for (ColliderProxy* proxy : m_all) {
        Sync(*proxy);
        if (proxy->isCarried && proxy->leaf)
            m_carried.push_back(proxy);
    }
}

void ColliderSet::SyncTravel()
{
    for (ColliderProxy* proxy : m_carried) {
        const Vec3 before = proxy->volume.center;
        Sync(*proxy);
        proxy->travel = proxy->volume.center - before;
    }
}

const ColliderProxy* ColliderSet::Find(ColliderId id) const
{
    const auto found = m_proxies.find(id);
    return found == m_proxies.end() ? nullptr : &found->second;
}

void ColliderSet::SetLayersMeet(Layer a, Layer b, bool meet)
{
    // Set bits mark layers kept apart, so the zeroed table lets all layers meet. Both rows are
    // written because LayersMet() reads just one: parting 3 and 5 marks 5 in row 3 and 3 in row 5.
    for (const auto [row, column] : {std::pair(a, b), std::pair(b, a)}) {
        const uint32_t bit = LayerMask::Of({column}).bits;
        uint32_t& apart = m_layersApart[row & 31];
        apart = meet ? apart & ~bit : apart | bit;
    }
}

void ColliderSet::Search(const btDbvt& tree, const Bounds& bounds,
                         const std::function<void(const ColliderProxy&)>& visit) const
{
    const btDbvtVolume box = ToBullet(bounds);
    // The stack is a member so that its memory is reused. A search from within a visitor would
    // overwrite the nodes still waiting here.
    m_unsearched.assign(tree.m_root ? 1 : 0, tree.m_root);
    while (!m_unsearched.empty()) {
        const btDbvtNode* node = m_unsearched.back();
        m_unsearched.pop_back();
        if (!Intersect(node->volume, box))
            continue;
        if (node->isleaf()) {
            visit(*static_cast<const ColliderProxy*>(node->data));
        } else {
            m_unsearched.push_back(node->childs[0]);
            m_unsearched.push_back(node->childs[1]);
        }
    }
}

void ColliderSet::Sync(ColliderProxy& proxy)
{
    const Collider& collider = *proxy.collider;
    const Object& object = collider.GetObject();
    // Only the direct parent is compared; a change higher up is noticed after Reattach().
    const bool isAttaching = std::exchange(proxy.needsAttaching, false) || object.Parent() != proxy.parent;
    if (isAttaching) {
        proxy.parent = object.Parent();
        proxy.isCarried = object.FindInParents<Mover>() != nullptr;
        proxy.body = proxy.isCarried ? collider.GetBody() : nullptr;
    }
    if (collider.m_isTrigger != proxy.isTrigger) {
        // TreeOf() chooses by the flag, so the leaf must leave its old tree before the flag
        // changes.
        Unplace(proxy);
        proxy.isTrigger = collider.m_isTrigger;
    }
    proxy.layer = object.GetLayer();

    Volume unscaled = collider.Shape(kOne);
    unscaled.center = collider.m_center;
    // The pose version catches movement, the unscaled shape edited fields. A proxy without a leaf
    // is worked out anew at each sync.
    if (proxy.leaf && object.PoseVersion() == proxy.poseVersion && unscaled == proxy.unscaled)
        return;
    proxy.poseVersion = object.PoseVersion();
    proxy.unscaled = unscaled;
    proxy.volume = collider.GetVolume();
    Place(proxy);
}

void ColliderSet::Place(ColliderProxy& proxy)
{
    if (proxy.volume.IsEmpty()) {
        Unplace(proxy);
        return;
    }
    btDbvtVolume box = ToBullet(proxy.volume.GetBounds());
    // update() leaves the leaf alone while its box still holds the new one, and otherwise adds the
    // slack. A search may therefore visit a collider that lies up to 0.3 outside the bounds asked
    // for.
    if (proxy.leaf)
        TreeOf(proxy).update(proxy.leaf, box, kLeafSlack);
    else
        proxy.leaf = TreeOf(proxy).insert(box, &proxy);
}

void ColliderSet::Unplace(ColliderProxy& proxy)
{
    if (proxy.leaf)
        TreeOf(proxy).remove(std::exchange(proxy.leaf, nullptr));
}

}  // namespace Quillo
