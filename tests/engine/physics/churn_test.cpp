/*
 * Each step drops one more thing into the pit, revives a random one, destroys the one added 40
 * steps earlier and runs the physics. Contacts call Meddle from within the physics step, and it
 * may destroy, disable, rescale or detach whatever was touched, or rebuild the navigation mesh.
 * Surviving that is the main check; the end adds that there was plenty of contact and that the
 * bodies left have finite positions.
 */
#include "engine/base/random.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics_test.h"

namespace Quillo {
namespace {

/// A pit of jointed bodies, agents and triggers, whose every contact may do something drastic. It is at its sharpest
/// under the sanitizers, and ends with all of them alive.
class ChurnTest : public PhysicsTest {
protected:
    static Vec3 Anywhere() { return Random().InUnitSphere() * Vec3(2, 1, 2) + kUp; }

    void AddThing()
    {
        Object& thing = Box("Thing", Anywhere(), Vec3(0.6f));
        // Kinds 0 and 1 make a trigger and an agent, and the rest a jointed pair, which is
        // therefore the commonest. The limb is a child, so destroying the trunk's object takes it
        // along.
        const int kind = Random().Range(0, 4);
        if (kind == 0) {
            thing.Get<Collider>().m_isTrigger = true;
        } else if (kind == 1) {
            thing.Add<NavAgent>().SetDestination(Anywhere());
        } else {
            Body& trunk = thing.Add<Body>();
            Object& limb = thing.AddChild("Limb", kUp * 0.5f);
            limb.Add<CapsuleCollider>(0.15f, 0.6f);
            limb.Add<Body>();
            limb.Add<Joint>().m_connected = trunk;
        }
        thing.Add<ContactLog>().onContact = [this](Collider& other) { Meddle(other); };
        m_things.push_back(thing);
    }

    void Meddle(Collider& collider)
    {
        Object& object = collider.GetObject();
        Body* body = collider.GetBody();
        // The floor is spared and not counted, or the pit would soon lose its ground.
        if (object.Name() == "Floor")
            return;
        ++m_contacts;
        // clang-format off
        switch (Random().Range(0, 40)) {
        // Only 10 of the numbers do anything, so most contacts leave things as they are and the
        // pit stays full enough for more.
        case 0: object.Destroy(); break;
        case 1: object.SetActive(false); break;
        case 2: collider.SetEnabled(false); break;
        case 3: collider.m_isTrigger = !collider.m_isTrigger; break;
        // The scale may be 0, which leaves a collider without size in the middle of a contact.
        case 4: object.SetLocalScale(float(Random().Range(0, 3))); break;
        case 5: object.SetParent(nullptr); break;
        case 6: NavMesh::RebuildNow(); break;
        case 7: if (body) body->SetKinematic(!body->IsKinematic()); break;
        case 8: if (body) body->Remove(); break;
        case 9: collider.Remove(); break;
        default: break;
        }
        // clang-format on
    }

    // Handles, because things are often destroyed while still listed; theirs then yield null,
    // which the loop checks for.
    std::vector<Handle<Object>> m_things;
    int m_contacts = 0;
};

TEST_F(ChurnTest, ContactsMayChangeAnything)
{
    Floor().Add<NavGround>(Vec2(8));
    NavMesh::RebuildNow();
    for (int step = 0; step < 400; ++step) {
        AddThing();
        if (Object* revived = Random().Pick(m_things))
            revived->SetActive(true);
        // One thing is added per step, so the index step - 40 is the thing added 40 steps ago: at
        // step 40 that is the first. The condition keeps the index from going negative.
        if (Object* oldest = step >= 40 ? m_things[step - 40].Get() : nullptr)
            oldest->Destroy();
        Steps();
    }
    EXPECT_GT(m_contacts, 1000);
    for (const Body* body : FindAllInScene<Body>())
        EXPECT_TRUE(std::isfinite(Length(body->GetTransform().Position())));
}

}  // namespace
}  // namespace Quillo
