#include "content/dev/dev_scene.h"
#include "engine/animation/animator.h"
#include "engine/camera/virtual_camera.h"
#include "engine/platform/input.h"
#include "engine/render/effects/ribbon.h"
#include "game/presentation/capture/capture_sequences.h"
#include "support/runtime_test.h"

namespace Quillo::Content {
namespace {

class CaptureScenesTest : public RuntimeTest {
protected:
    void PressKey(Key key)
    {
        Input::FeedKey(key);
        Frames(1);
    }
};

TEST_F(CaptureScenesTest, TheBankRobberyWaitsForAKeyThenGoesThroughItsCamerasToTheSurrenderAndEnds)
{
    DevScene::Open("capture-bank");
    RunFor(2);
    BankRobCpiSequence& sequence = *FindInScene<BankRobCpiSequence>();
    EXPECT_EQ(sequence.CurrentStep(), std::nullopt) << "nothing before a key";

    PressKey(Key('A'));
    EXPECT_EQ(sequence.CurrentStep(), 0u);
    EXPECT_EQ(sequence.m_steps[0].vCam->Priority(), 15);
    EXPECT_TRUE(sequence.m_playerAnimator->GetBool("Crowbar"));
    RunFor(5.6);
    EXPECT_EQ(sequence.CurrentStep(), 1u);
    EXPECT_EQ(sequence.m_steps[0].vCam->Priority(), 0);
    EXPECT_FALSE(sequence.m_playerAnimator->GetBool("Crowbar"));
    RunFor(1);
    EXPECT_TRUE(sequence.m_playerAnimator->GetBool("Fight"));
    RunFor(1.5);
    EXPECT_EQ(sequence.CurrentStep(), 2u);
    RunFor(1.5);
    for (const BankRobCpiSequence::AimLine& aim : sequence.m_aimLines) {
        EXPECT_NEAR(aim.lineRenderer->m_width, 0.05f, 1e-4f);
        EXPECT_EQ(aim.lineRenderer->m_points.size(), 2u);
    }
    EXPECT_EQ(sequence.CurrentStep(), 3u);

    // The surrender is the last step, and it stays on show.
    RunFor(3);
    EXPECT_EQ(sequence.CurrentStep(), 3u);
}

TEST_F(CaptureScenesTest, ABankRobberyWithNoCameraStepsEndsAtOnce)
{
    auto& sequence = Spawn<BankRobCpiSequence>();
    Frames(1);
    PressKey(Key::Back);
    RunFor(8);
    EXPECT_EQ(sequence.CurrentStep(), std::nullopt);
}

TEST_F(CaptureScenesTest, TheThiefSceneHidesTheBillsOneByOneAndEachSpacePunches)
{
    DevScene::Open("capture-thief");
    Frames(1);
    ThiefCaptureSequence& sequence = *FindInScene<ThiefCaptureSequence>();
    RunFor(1.4);
    EXPECT_FALSE(sequence.m_thiefAnimator->IsEnabled());
    EXPECT_TRUE(sequence.m_billList.front()->IsActive());
    RunFor(0.2);
    EXPECT_FALSE(sequence.m_billList.front()->IsActive());
    EXPECT_TRUE(sequence.m_billList.back()->IsActive());
    RunFor(0.2 * double(sequence.m_billList.size()));
    EXPECT_FALSE(sequence.m_billList.back()->IsActive());
    EXPECT_TRUE(sequence.m_thiefAnimator->IsEnabled());

    EXPECT_FALSE(sequence.m_punchAnimator->GetBool("Punch"));
    PressKey(Key::Space);
    EXPECT_TRUE(sequence.m_punchAnimator->GetBool("Punch"));
    EXPECT_FALSE(sequence.m_punchPS->IsActive());
}

}  // namespace
}  // namespace Quillo::Content
