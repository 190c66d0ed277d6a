/*
 * Runs the physics playground and reads back positions, once to show that a run is decided by its
 * seed and once to show that the dummy falls without coming apart and then stands up.
 */
#include "content/dev/dev_scene.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "support/runtime_test.h"

namespace Quillo::Content {
namespace {

class PlaygroundTest : public RuntimeTest {
protected:
    /// Where every collider is at each second of a new run.
    std::vector<Volume> Play(uint64_t seed)
    {
        // Each run gets a new runtime in place of the last one, so the history holds copies of
        // volumes and no pointers to colliders.
        m_runtime.emplace(seed);
        DevScene::Open("playground");
        std::vector<Volume> history;
        for (int second = 0; second < 15; ++second) {
            RunFor(1);
            for (const Collider* collider : FindAllInScene<Collider>())
                history.push_back(collider->GetVolume());
        }
        return history;
    }
};

TEST_F(PlaygroundTest, TheSameSeedGivesTheSameRunAndAnotherDoesNot)
{
    const std::vector<Volume> first = Play(7);
    EXPECT_TRUE(Play(8) != first);
    // Seed 7 comes again after seed 8, so anything left over from another run would show up as a
    // difference.
    EXPECT_TRUE(Play(7) == first);
}

TEST_F(PlaygroundTest, TheDummyFallsInOnePieceAndGetsUp)
{
    DevScene::Open("playground");
    const Object& dummy = *RootObjects().back()->FindDescendant("Dummy");
    const Object& head = *dummy.FindDescendant("Head");
    const Object& foot = *dummy.FindDescendant("LeftFoot");
    // The distances from head and foot to their parents are taken before the fall; a joint that
    // stretched would change them.
    const float neck = Length(head.LocalPosition());
    const float shin = Length(foot.LocalPosition());

    RunFor(5);
    EXPECT_NEAR(head.Position().y, 0.3f, 0.25f);
    EXPECT_NEAR(Length(head.LocalPosition()), neck, 0.02f);
    EXPECT_NEAR(Length(foot.LocalPosition()), shin, 0.02f);

    RunFor(1.5);
    dummy.Get<Animator>().PoseBones();
    EXPECT_GT(head.Position().y, 1);
}

}  // namespace
}  // namespace Quillo::Content
