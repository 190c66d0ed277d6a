/*
 * Spawns virtual cameras beside one real camera and reads where the blender puts the real one
 * after a set time, to check blending, following and shaking.
 */
#include "engine/camera/camera_blender.h"
#include "engine/camera/camera_noise.h"
#include "engine/render/camera.h"
#include "support/runtime_test.h"

namespace Quillo {
namespace {

class VirtualCameraTest : public RuntimeTest {
protected:
    VirtualCamera& AddView(Vec3 position, int priority)
    {
        auto& view = Spawn<VirtualCamera>();
        view.GetTransform().SetPosition(position);
        view.SetPriority(priority);
        return view;
    }

    Vec3 Eye() const { return m_camera.GetTransform().Position(); }

    Camera& m_camera = Spawn<Camera>();
    // Depends on m_camera, which must stay declared above it because members are initialised in
    // order.
    CameraBlender& m_blender = m_camera.GetObject().Add<CameraBlender>();
};

TEST_F(VirtualCameraTest, BlendsToTheForemostAndOnFromWhereAnInterruptedBlendWas)
{
    m_blender.m_blendTime = 1;
    VirtualCamera& home = AddView({0, 5, 0}, 10);
    VirtualCamera& away = AddView({10, 5, 0}, 0);
    away.m_fieldOfView = 20;
    std::vector<VirtualCamera*> activated;
    m_blender.onCameraActivated.Add(this, [&](VirtualCamera& camera, VirtualCamera*) { activated.push_back(&camera); });
    Frames(1);
    EXPECT_TRUE(IsNear(Eye(), {0, 5, 0}));

    away.SetPriority(10);
    RunFor(0.5);
    // Half of the 1 s blend has run, so x is halfway from 0 to 10. Equal priorities go to the view
    // raised last.
    EXPECT_TRUE(IsNear(Eye(), {5, 5, 0}, 0.01f));
    EXPECT_NEAR(m_camera.m_fieldOfView, 40, 0.1f);

    away.GetObject().Destroy();
    Frames(3);
    // The way back starts from the blended place at x = 5; starting from the lost view would show
    // a jump to 10.
    EXPECT_TRUE(IsNear(Eye(), {5, 5, 0}, 0.3f));
    RunFor(1);
    EXPECT_TRUE(IsNear(Eye(), {0, 5, 0}));
    EXPECT_EQ(activated, (std::vector{&home, &away, &home}));
}

TEST_F(VirtualCameraTest, LagsBehindItsTargetExceptAfterACut)
{
    Object& target = Object::Create("Target");
    VirtualCamera& view = AddView({}, 0);
    view.m_follow = view.m_lookAt = target;
    view.m_followOffset = {0, 10, -10};
    view.m_damping = 1;
    Frames(1);
    EXPECT_NEAR(m_camera.GetTransform().Euler().x, 45, 0.01f);

    target.SetPosition({10, 0, 0});
    RunFor(0.5);
    // With a damping of 1, half a second closes 9 of the 10 units.
    EXPECT_NEAR(Eye().x, 9, 0.01f);

    target.SetPosition({100, 0, 0});
    view.Cut();
    Frames(1);
    EXPECT_TRUE(IsNear(Eye(), {100, 10, -10}));
}

TEST_F(VirtualCameraTest, NoiseShakesThePictureByItsGainAndLeavesNoTrace)
{
    auto& noise = AddView({}, 0).GetObject().Add<CameraNoise>();
    noise.m_profile = {{{.frequency = 5, .position = kRight}}};
    noise.m_amplitudeGain = 2;
    Bounds swing;
    for (int frame = 0; frame < 120; ++frame) {
        Frames(1);
        swing.Grow(Eye());
    }
    EXPECT_TRUE(IsNear(swing.min, {-1.7f, 0, 0}, 0.3f));
    EXPECT_TRUE(IsNear(swing.max, {1.7f, 0, 0}, 0.3f));

    noise.m_amplitudeGain = 0;
    Frames(1);
    // Compared exactly, since any shake left behind in the view's own position would add up over
    // the frames.
    EXPECT_EQ(Eye(), Vec3());
}

}  // namespace
}  // namespace Quillo
