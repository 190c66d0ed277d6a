/*
 * Runs Bullet for the simulated bodies and reports which collider pairs have begun to touch.
 * Step() first pushes the bodies, because the later stages read the shapes, velocities and
 * revisions which that leaves behind; then it lends the solver the colliders within reach, renews
 * the joints' constraints, solves in substeps and pulls the results back. Bullet calls
 * MayCollide() and DescribeContact() through global hooks, and the ids that the latter writes into
 * contact points are what Solve() reads. The touching pairs are kept from one step to the next to
 * tell a new contact from a lasting one.
 */
#include "engine/physics/simulation/dynamics.h"

#include "engine/physics/body.h"
#include "engine/physics/simulation/articulation.h"
#include "engine/physics/simulation/bullet_math.h"
#include "engine/physics/simulation/rigid_body.h"
#include "engine/physics/simulation/scenery.h"
#include "engine/scene/object.h"

#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

namespace Quillo {
namespace {

constexpr int kMaxSubsteps = 8;
/// A slower meeting does not bounce, so that a ball comes to rest.
constexpr float kSlowestBounce = 1;
// Bullet also keeps contact points for shapes that are slightly apart; below this gap they count
// as touching even without an impulse.
constexpr float kTouchingGap = 0.005f;

bool MayCollide(const btCollisionShape* a, const btCollisionShape* b)
{
    const Solid* first = Solid::Of(*a);
    const Solid* second = Solid::Of(*b);
    return !first || !second || first->Meets(*second);
}

/// Gives a contact the surface of its two colliders, and keeps their ids where a mesh would keep its triangles'.
bool DescribeContact(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                     const btCollisionObjectWrapper* b, int, int)
{
    const Solid& first = *Solid::Of(*a->getCollisionShape());
    const Solid& second = *Solid::Of(*b->getCollisionShape());
    point.m_combinedFriction = first.FrictionWith(second);
    point.m_combinedRestitution = first.BounceWith(second);
    point.m_index0 = first.Id();
    point.m_index1 = second.Id();
    return true;
}

/// The body has not been pulled yet, so this is from before the step.
Vec3 VelocityOf(const btCollisionObject& native, Vec3 point)
{
    const Body* body = static_cast<const Body*>(native.getUserPointer());
    return body ? body->VelocityAt(point) : Vec3();
}

Impact ImpactAt(const btManifoldPoint& contact, const btPersistentManifold& manifold)
{
    const Vec3 point = FromBullet(contact.getPositionWorldOnB());
    const Vec3 normal = FromBullet(contact.m_normalWorldOnB);
    const Vec3 velocity = VelocityOf(*manifold.getBody1(), point) - VelocityOf(*manifold.getBody0(), point);
    // Bullet's normal points from body 1 to body 0, and the velocity is that of body 1 as seen
    // from body 0. The lower id goes first: 7 and 4 become 4 and 7 with both vectors reversed, so
    // the normal still points to the first.
    if (contact.m_index0 < contact.m_index1)
        return {contact.m_index0, contact.m_index1, point, normal, velocity};
    return {contact.m_index1, contact.m_index0, point, -normal, -velocity};
}

btDefaultCollisionConstructionInfo SmallPools()
{
    btDefaultCollisionConstructionInfo pools;
    pools.m_defaultMaxPersistentManifoldPoolSize = pools.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return pools;
}

}  // namespace

// The world keeps pointers to the members above it, so it must come last, to be built last and
// destroyed first.
struct Dynamics::Solver {
    btDefaultCollisionConfiguration configuration{SmallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver impulses;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &impulses, &configuration};
};

Dynamics::Dynamics(const ColliderSet& colliders)
    : m_colliders(colliders),
      m_solver(std::make_unique<Solver>()),
      m_scenery(std::make_unique<Scenery>(colliders, m_solver->world))
{
    // A body is one compound of its colliders, so whether two colliders meet must be asked for
    // pairs of child shapes. These hooks are shared by all Bullet worlds in the process.
    gCompoundChildShapePairCallback = gCompoundCompoundChildShapePairCallback = MayCollide;
    gContactAddedCallback = DescribeContact;
    m_solver->world.getSolverInfo().m_restitutionVelocityThreshold = kSlowestBounce;
}

// Members go in reverse order: articulations before the bodies they refer to, and bodies before
// the world they remove themselves from.
Dynamics::~Dynamics() = default;

void Dynamics::Add(Body& body)
{
    if (body.m_simulated)
        return;
    auto added = std::make_unique<RigidBody>(body, m_solver->world);
    body.m_simulated = added.get();
    // Keeps parents first: adding an arm to a list that holds its hand puts the arm before the
    // hand. The arm's own ancestors are the hand's too, so they already stand earlier.
    const auto firstChild = std::ranges::find_if(
        m_bodies, [&](const auto& other) { return other->GetBody().GetTransform().IsWithin(body.GetTransform()); });
    m_bodies.insert(firstChild, std::move(added));
}

void Dynamics::Remove(Body& body)
{
    RigidBody* removed = std::exchange(body.m_simulated, nullptr);
    if (!removed)
        return;
    // Sleeping bodies that rest on this one would otherwise stay where they are. Its reach must be
    // read before it is destroyed.
    WakeBodiesAt(removed->Reach(0));
    std::erase_if(m_articulations, [&](const auto& articulation) { return articulation->Involves(*removed); });
    std::erase_if(m_bodies, [&](const auto& each) { return each.get() == removed; });
}

std::vector<Impact> Dynamics::Step(float seconds)
{
    PushBodies(seconds);
    LendScenery(seconds);
    Articulate();

    std::map<Pair, Impact> touching;
    const int substeps = SubstepsFor(seconds);
    for (int i = 0; i < substeps; ++i)
        Solve(seconds / float(substeps), touching);
    for (const auto& body : m_bodies)
        body->Pull();

    // A pair is reported when it was not touching in the step before. A ball that lands and lies
    // still gives one impact; after a step without contact it can give another.
    std::vector<Impact> impacts;
    for (const auto& [pair, impact] : touching) {
        if (!m_touching.contains(pair))
            impacts.push_back(impact);
    }
    m_touching = std::move(touching);
    return impacts;
}

void Dynamics::Interpolate(float fraction)
{
    for (const auto& body : m_bodies)
        body->Interpolate(fraction);
}

void Dynamics::PushBodies(float seconds)
{
    for (const ColliderProxy* proxy : m_colliders.Carried()) {
        if (!proxy->isTrigger && proxy->body && proxy->body->m_simulated)
            proxy->body->m_simulated->Offer(*proxy);
    }
    for (const auto& body : m_bodies)
        body->Push(m_colliders, seconds);
}

void Dynamics::LendScenery(float seconds)
{
    for (const auto& body : m_bodies) {
        // Scenery is lent once for all substeps, so the reach covers the whole step. A collider
        // whose body is not simulated, such as a kinematic one, counts as scenery too.
        m_colliders.ForEachSolid(body->Reach(seconds), [this](const ColliderProxy& proxy) {
            if (!proxy.body || !proxy.body->m_simulated)
                m_scenery->Want(proxy);
        });
    }
    for (const Bounds& disturbed : m_scenery->Prune())
        WakeBodiesAt(disturbed);
}

void Dynamics::WakeBodiesAt(const Bounds& bounds)
{
    for (const auto& body : m_bodies) {
        if (!body->Native().isActive() && body->Reach(0).Overlaps(bounds))
            body->Native().activate();
    }
}

void Dynamics::Articulate()
{
    const auto trunkOf = [](const Joint& joint) {
        return joint.m_connected ? joint.m_connected->m_simulated : nullptr;
    };
    // An outdated articulation is dropped here and, if its joint is still live, made again below
    // in the same step. Reshaping either body is enough to outdate it.
    std::erase_if(m_articulations, [&](const auto& articulation) {
        const Joint* joint = articulation->GetJoint();
        return !joint || !joint->IsLive() || !articulation->Fits(trunkOf(*joint));
    });
    for (const auto& limb : m_bodies) {
        limb->GetBody().GetObject().ForEach<Joint>([&](const Joint& joint) {
            const bool isMade = std::ranges::count(m_articulations, &joint, &Articulation::GetJoint) > 0;
            if (joint.IsLive() && !isMade)
                m_articulations.push_back(
                    std::make_unique<Articulation>(joint, *limb, trunkOf(joint), m_solver->world));
        });
    }
}

/// Enough that nothing jumps through a thin wall.
int Dynamics::SubstepsFor(float seconds) const
{
    float haste = 1;
    for (const auto& body : m_bodies)
        haste = std::max(haste, body->Haste(seconds));
    // A haste of 3.2 gives 4 substeps, and one of 20 gives the limit of 8. Capping comes before
    // the conversion, since a huge float would not fit an int.
    return int(std::ceil(std::min(haste, float(kMaxSubsteps))));
}

void Dynamics::Solve(float seconds, std::map<Pair, Impact>& touching)
{
    // With 0 Bullet takes one step of exactly this length instead of running its own fixed-step
    // clock.
    m_solver->world.stepSimulation(seconds, /*maxSubSteps=*/0);
    for (int i = 0; i < m_solver->dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *m_solver->dispatcher.getManifoldByIndexInternal(i);
        for (int j = 0; j < manifold.getNumContacts(); ++j) {
            const btManifoldPoint& contact = manifold.getContactPoint(j);
            const Pair pair = std::minmax(contact.m_index0, contact.m_index1);
            // A pair that touched in the last step goes on touching while it has any contact
            // point, so that jitter around the gap does not report it again.
            const bool touches =
                contact.getDistance() < kTouchingGap || contact.getAppliedImpulse() > 0 || m_touching.contains(pair);
            if (touches && !touching.contains(pair))
                touching[pair] = ImpactAt(contact, manifold);
        }
    }
}

}  // namespace Quillo
