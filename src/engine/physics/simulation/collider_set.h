#pragma once

#include "engine/physics/collider.h"
#include "engine/scene/layer.h"

#include <functional>
#include <memory>
#include <unordered_map>

struct btDbvt;
struct btDbvtNode;

namespace Quillo {

/// Names one spell of a collider's being live. Later spells have higher numbers, which orders all contacts.
using ColliderId = int;

/// A live collider as the simulation last saw it.
struct ColliderProxy {
    Collider* collider;
    ColliderId id;
    Volume volume;
    Layer layer = 0;
    bool isTrigger = false;
    bool isCarried = false;  ///< By a Mover.
    Handle<Body> body;
    Vec3 travel;  ///< How far the simulation moved it in the last step. A teleport is no travel.

    /// Null while the volume is empty.
    btDbvtNode* leaf = nullptr;
    size_t index = 0;
    bool needsAttaching = true;
    const Object* parent = nullptr;
    uint32_t poseVersion = 0;
    Volume unscaled;
};

/// Every live collider, searchable by place. The solver, the triggers and the queries all work from it.
class ColliderSet {
public:
    ColliderSet();
    ~ColliderSet();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    /// Has a live collider look again for what carries it.
    void Reattach(Collider& collider);

    /// Reads the colliders that were added or reattached. That waits until now so that their fields can be filled.
    void SyncNewcomers();
    void SyncAll();
    /// Reads the carried colliders after the simulation has moved them.
    void SyncTravel();

    /// Null once that spell is over.
    const ColliderProxy* Find(ColliderId id) const;
    static const ColliderProxy& ProxyOf(const Collider& live) { return *live.m_proxy; }
    /// As of the last SyncAll(), without the empty ones.
    const std::vector<ColliderProxy*>& Carried() const { return m_carried; }

    /// Both visit those whose bounds touch `bounds`. The visitor may neither search nor change the set.
    template <class Visitor>
    void ForEachSolid(const Bounds& bounds, const Visitor& visit) const
    {
        Search(*m_solids, bounds, std::cref(visit));
    }

    template <class Visitor>
    void ForEachTrigger(const Bounds& bounds, const Visitor& visit) const
    {
        Search(*m_triggers, bounds, std::cref(visit));
    }

    LayerMask LayersMet(Layer layer) const { return {~m_layersApart[layer & 31]}; }
    void SetLayersMeet(Layer a, Layer b, bool meet);

private:
    void Search(const btDbvt& tree, const Bounds& bounds, const std::function<void(const ColliderProxy&)>& visit) const;
    void Sync(ColliderProxy& proxy);
    void Place(ColliderProxy& proxy);
    void Unplace(ColliderProxy& proxy);
    btDbvt& TreeOf(const ColliderProxy& proxy) const { return proxy.isTrigger ? *m_triggers : *m_solids; }

    std::unordered_map<ColliderId, ColliderProxy> m_proxies;
    std::vector<ColliderProxy*> m_all;
    std::vector<ColliderProxy*> m_carried;
    std::vector<ColliderId> m_newcomers;
    std::unique_ptr<btDbvt> m_solids;
    std::unique_ptr<btDbvt> m_triggers;
    mutable std::vector<const btDbvtNode*> m_unsearched;
    std::array<uint32_t, 32> m_layersApart{};
    ColliderId m_lastId = 0;
};

}  // namespace Quillo
