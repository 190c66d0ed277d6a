/*
 * Checks how a group merges the enter and exit calls of its member volumes into one event for the
 * first volume occupied and one for the last one left. The tests call the volumes directly instead
 * of moving colliders, so the order of visits is exact.
 */
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "game/world/buildings/group_triggers.h"
#include "support/runtime_test.h"

namespace Quillo {
namespace {

/// A group of two member volumes, told directly of two visitors, counting what it raises.
class GroupTriggersTest : public RuntimeTest {
protected:
    // The volumes are added within the build callback, so they are already children of the group
    // when its hooks run. The listeners come afterwards and count what the group raises.
    void SetUp() override
    {
        Object::Build("Group", nullptr, [this](Object& group) {
            m_group = group.Add<GroupTriggers>();
            for (Handle<GroupTrigger>* volume : {&m_first, &m_second}) {
                Object& member = group.AddChild("Volume");
                member.Add<BoxCollider>().m_isTrigger = true;
                *volume = member.Add<GroupTrigger>();
            }
        });
        m_group->onTriggerEnter.Add(this, [this] { ++m_entries; });
        m_group->onTriggerExit.Add(this, [this] { ++m_exits; });
        m_visitor = Object::Create("Visitor").Add<BoxCollider>();
        m_other = Object::Create("Other").Add<BoxCollider>();
    }

    Handle<GroupTriggers> m_group;
    Handle<GroupTrigger> m_first, m_second;
    Handle<Collider> m_visitor, m_other;
    int m_entries = 0;
    int m_exits = 0;
};

// The visitor is in both volumes at once, which makes one entry, and leaving the first alone makes
// no exit.
TEST_F(GroupTriggersTest, TheGroupIsOccupiedWhileAnyVolumeIsAndAVolumeThatGoesCountsAsLeft)
{
    m_first->OnTriggerEnter(*m_visitor);
    m_second->OnTriggerEnter(*m_visitor);
    m_first->OnTriggerExit(*m_visitor);
    EXPECT_EQ(m_entries, 1);
    EXPECT_EQ(m_exits, 0) << "still inside the second volume";

    // The volumes are counted, not who is in them: one of two visitors leaving empties the volume.
    m_second->OnTriggerEnter(*m_other);
    m_second->OnTriggerExit(*m_other);
    EXPECT_EQ(m_exits, 1);

    m_first->OnTriggerEnter(*m_visitor);
    EXPECT_EQ(m_entries, 2);
    // Nobody calls the exit for this volume. The group has to notice within two frames that an
    // occupied member is gone, or it would stay occupied for good.
    m_first->GetObject().Destroy();
    Frames(2);
    EXPECT_EQ(m_exits, 2) << "the destroyed volume has been left";

    m_second->OnTriggerEnter(*m_visitor);
    m_second->GetObject().SetActive(false);
    Frames(2);
    EXPECT_EQ(m_entries, 3);
    EXPECT_EQ(m_exits, 3) << "so has one put away";
}

}  // namespace
}  // namespace Quillo
