#pragma once

#include "engine/physics/simulation/collider_set.h"

#include <map>

class btCollisionWorld;

namespace Quillo {

/// The colliders that the solver does not move. It is lent only those within reach of a body, so the thousands of a
/// city cost it nothing.
class Scenery {
public:
    Scenery(const ColliderSet& colliders, btCollisionWorld& world);
    ~Scenery();

    /// Asks for a collider for the coming step.
    void Want(const ColliderProxy& proxy);
    /// Takes back whatever was not asked for since the last call. Returns where anything came, moved or went.
    std::vector<Bounds> Prune();

private:
    struct Loan;

    const ColliderSet& m_colliders;
    btCollisionWorld& m_world;
    std::map<ColliderId, std::unique_ptr<Loan>> m_loans;
    std::vector<Bounds> m_disturbed;
};

}  // namespace Quillo
