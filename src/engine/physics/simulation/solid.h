#pragma once

#include "engine/physics/simulation/collider_set.h"

class btCollisionShape;

namespace Quillo {

/// A collider's shape as the solver holds it. The solver's callbacks get only shapes, and find their way back here.
class Solid {
public:
    Solid(const ColliderProxy& proxy, const ColliderSet& colliders);
    ~Solid();

    /// Null for a compound shape.
    static const Solid* Of(const btCollisionShape& shape);

    btCollisionShape& Shape() const { return *m_shape; }
    ColliderId Id() const { return m_id; }

    /// Whether it still stands for that collider, wherever that now is.
    bool Fits(const ColliderProxy& proxy, const ColliderSet& colliders) const;
    bool Meets(const Solid& other) const { return m_layersMet.Contains(other.m_layer); }
    float FrictionWith(const Solid& other) const { return std::min(m_friction, other.m_friction); }
    float BounceWith(const Solid& other) const { return std::max(m_bounce, other.m_bounce); }

private:
    std::unique_ptr<btCollisionShape> m_shape;
    ColliderId m_id;
    Vec4 m_dimensions;
    Layer m_layer;
    LayerMask m_layersMet;
    float m_friction;
    float m_bounce;
};

}  // namespace Quillo
