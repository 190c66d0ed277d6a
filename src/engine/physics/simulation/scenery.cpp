/*
 * Lends static colliders to a Bullet collision world for as long as they keep being asked for.
 * Want() creates or moves a loan and marks it; Prune() then ends the loans left unmarked, clears
 * the other marks and hands over the bounds gathered since its last call. A loan's object is in
 * the world exactly as long as the loan lives.
 */
#include "engine/physics/simulation/scenery.h"

#include "engine/physics/simulation/bullet_math.h"
#include "engine/physics/simulation/solid.h"

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>

namespace Quillo {

struct Scenery::Loan {
    Loan(const ColliderProxy& proxy, const ColliderSet& colliders, btCollisionWorld& borrower)
        : world(borrower), solid(proxy, colliders), volume(proxy.volume)
    {
        native.setCollisionShape(&solid.Shape());
        native.setWorldTransform(ToBullet(volume.center, volume.rotation));
        native.setActivationState(ISLAND_SLEEPING);
        world.addCollisionObject(&native, btBroadphaseProxy::StaticFilter, btBroadphaseProxy::DefaultFilter);
    }

    // Runs before the members are destroyed, so the world lets go of the object while its shape
    // still exists.
    ~Loan() { world.removeCollisionObject(&native); }

    btCollisionWorld& world;
    Solid solid;
    Volume volume;
    btCollisionObject native;
    bool isWanted = true;
};

Scenery::Scenery(const ColliderSet& colliders, btCollisionWorld& world) : m_colliders(colliders), m_world(world) {}

Scenery::~Scenery() = default;

void Scenery::Want(const ColliderProxy& proxy)
{
    std::unique_ptr<Loan>& loan = m_loans[proxy.id];
    if (!loan || !loan->solid.Fits(proxy, m_colliders)) {
        // The new loan enters the world before the assignment destroys the old one.
        loan = std::make_unique<Loan>(proxy, m_colliders, m_world);
        m_disturbed.push_back(proxy.volume.GetBounds());
    } else if (loan->volume != proxy.volume) {
        loan->volume = proxy.volume;
        loan->native.setWorldTransform(ToBullet(proxy.volume.center, proxy.volume.rotation));
        m_disturbed.push_back(proxy.volume.GetBounds());
    }
    loan->isWanted = true;
}

std::vector<Bounds> Scenery::Prune()
{
    std::erase_if(m_loans, [this](const auto& entry) {
        Loan& loan = *entry.second;
        // Reading the mark also clears it, so each loan must be wanted again before the next call.
        const bool isWanted = std::exchange(loan.isWanted, false);
        if (!isWanted)
            m_disturbed.push_back(loan.volume.GetBounds());
        return !isWanted;
    });
    return std::exchange(m_disturbed, {});
}

}  // namespace Quillo
