#include "engine/navigation/nav_mesh.h"
#include "game/world/tasks/task_behaviour.h"
#include "support/game_test.h"

namespace Quillo {
namespace {

/// With the whole of a world open.
class StationPlaces : public GameTest, public testing::WithParamInterface<int> {};

/// Workers walk to a station's place on the navigation mesh, so no robbed thing, prop or wall may cover it.
TEST_P(StationPlaces, EveryPlaceLiesOnTheWalkableGround)
{
    Start(fmt::format(R"(--unlock {0} --save {{"currentWorldIndex":{0}}})", GetParam()));
    RunFor(1);
    const std::vector<TaskBehaviour*> stations = FindAllInScene<TaskBehaviour>();
    EXPECT_GE(stations.size(), 7u);
    for (const TaskBehaviour* station : stations) {
        const Vec3 stand = station->aiTransformTarget()->Position();
        const std::optional<Vec3> ground = NavMesh::NearestPoint(stand, 2);
        ASSERT_TRUE(ground) << station->GetObject().Name();
        EXPECT_LT(Distance(Flat(*ground), Flat(stand)), 0.3f)
            << station->GetObject().Name() << " at " << stand.x << " " << stand.z;
    }
}

INSTANTIATE_TEST_SUITE_P(Worlds, StationPlaces, testing::Values(0, 1));

}  // namespace
}  // namespace Quillo
