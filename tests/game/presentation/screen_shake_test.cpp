/*
 * Covers camera shakes and the fitting of a camera to the screen's shape. The shake helper writes
 * amplitude and frequency to whichever noise is current, and returns them to 0 and 1 when a shake
 * ends or moves to another noise. The resizer is tested on its own, with a new runtime for each
 * case.
 */
#include "engine/camera/camera_noise.h"
#include "engine/motion/ease.h"
#include "engine/platform/screen.h"
#include "game/presentation/camera/camera_resizers.h"
#include "game/presentation/camera/screen_shake_helper.h"
#include "support/runtime_test.h"

namespace Quillo {
namespace {

using Helpers::ScreenShakeHelper;
using Helpers::ShakePreset;

class ScreenShakeTest : public RuntimeTest {
protected:
    // The body runs after all members are initialised, so m_first exists although it is declared
    // further down.
    ScreenShakeTest() { m_shake.SetCurrentNoise(&m_first); }

    ScreenShakeHelper& m_shake = Spawn<ScreenShakeHelper>();
    CameraNoise& m_first = Spawn<CameraNoise>();
    CameraNoise& m_second = Spawn<CameraNoise>();
};

TEST_F(ScreenShakeTest, AStrongerShakeReplacesAWeakerOneAndNeverTheOtherWayRound)
{
    m_shake.Shake(ShakePreset::Light);
    Frames(1);
    EXPECT_NEAR(m_first.m_amplitudeGain, 0.5f, 0.01f);
    m_shake.Shake(ShakePreset::Hard);
    Frames(1);
    EXPECT_NEAR(m_first.m_amplitudeGain, 3, 0.01f);
    EXPECT_FLOAT_EQ(m_first.m_frequencyGain, 3);

    RunFor(0.1);
    m_shake.Shake(ShakePreset::Light);
    // Had the light shake taken over, the amplitude would have dropped to about 0.5.
    EXPECT_GT(m_first.m_amplitudeGain, 2.5f) << "the weaker one is ignored";
    RunFor(0.5);
    EXPECT_FLOAT_EQ(m_first.m_amplitudeGain, 0);
    EXPECT_FLOAT_EQ(m_first.m_frequencyGain, 1);
}

TEST_F(ScreenShakeTest, AnExplosionDiesAwayAndAHoldStopsAtOnce)
{
    m_shake.Shake(ShakePreset::Explosion);
    EXPECT_FLOAT_EQ(m_first.m_frequencyGain, 0.05f);
    RunFor(1);
    // One second is half of this shake, where OutSine stands at about 0.71, leaving 5 * 0.29, or
    // roughly 1.46.
    EXPECT_NEAR(m_first.m_amplitudeGain, 5 * (1 - Eased(Ease::OutSine, 0.5f)), 0.1f);
    RunFor(1.05);
    EXPECT_FLOAT_EQ(m_first.m_amplitudeGain, 0);
    EXPECT_FLOAT_EQ(m_first.m_frequencyGain, 1);

    m_shake.m_masterGain = 2;
    m_shake.Shake(1, 0.5f, 4);
    // The master gain multiplies the amplitude asked for: 1 * 2. It is held at that level for 0.5
    // s, with no fading.
    EXPECT_FLOAT_EQ(m_first.m_amplitudeGain, 2);
    RunFor(0.4);
    EXPECT_FLOAT_EQ(m_first.m_amplitudeGain, 2);
    RunFor(0.2);
    EXPECT_FLOAT_EQ(m_first.m_amplitudeGain, 0);
}

TEST_F(ScreenShakeTest, TheShakeMovesToTheCameraThatTakesOverAndLeavesTheOldOneStill)
{
    for (const bool isHeld : {true, false}) {
        m_shake.SetCurrentNoise(&m_first);
        if (isHeld)
            m_shake.Shake(2, 1, 3);
        else
            m_shake.Shake(2, 1, Ease::Linear, 3);
        RunFor(0.5);
        m_shake.SetCurrentNoise(&m_second);
        EXPECT_FLOAT_EQ(m_first.m_amplitudeGain, 0) << (isHeld ? "held" : "dying away");
        EXPECT_FLOAT_EQ(m_first.m_frequencyGain, 1);
        // Halfway through its second, the linear shake has fallen from 2 to 1, while the held one
        // is still at 2.
        EXPECT_GT(m_second.m_amplitudeGain, 0.9f);
        RunFor(0.3);
        // Guards against a tween that goes on writing to the old noise after the change.
        EXPECT_FLOAT_EQ(m_first.m_amplitudeGain, 0);
        RunFor(0.3);
        // By now 1.1 s have passed since the start. The shake keeps its remaining time when it
        // moves; one begun anew at 0.5 s would still be running.
        EXPECT_FLOAT_EQ(m_second.m_amplitudeGain, 0);
        m_shake.CancelShake();
    }
}

TEST_F(ScreenShakeTest, WithoutALiveCameraNothingShakes)
{
    // This helper is never given a noise, so both calls must cope with a null one.
    ScreenShakeHelper& idle = Spawn<ScreenShakeHelper>();
    idle.Shake(ShakePreset::Hard);
    idle.CancelShake();
    RunFor(1);
    EXPECT_EQ(idle.CurrentNoise(), nullptr);
}

TEST(AspectResizerTest, ZoomKeepsTheWidthAndCropLeavesBars)
{
    struct Case {
        Int2 window;
        CameraResizeMode mode;
        float fieldOfView;
        Rect viewport;
    };
    constexpr Rect kWhole{{0, 0}, {1, 1}};
    // The screen is 1080 wide and from 1920 to 2520 high; a target of 1080 by 2340.
    const Case cases[] = {
        {{540, 1170}, CameraResizeMode::Zoom, 30, kWhole},
        {{540, 960}, CameraResizeMode::Zoom, 30 * 1920.0f / 2340, kWhole},
        {{540, 1260}, CameraResizeMode::Zoom, 30 * 2520.0f / 2340, kWhole},
        {{540, 960}, CameraResizeMode::Crop, 30, {{(1 - 1920.0f / 2340) / 2, 0}, {(1 + 1920.0f / 2340) / 2, 1}}},
        {{540, 960}, CameraResizeMode::None, 30, kWhole},
    };
    for (const Case& each : cases) {
        Runtime runtime;
        // The window is set first because no frame runs before the checks: the camera is fitted
        // while it is being built.
        Screen::FitWindow(each.window);
        auto& resizer = Object::Build("Camera", nullptr, [&](Object& root) {
                            auto& fitter = root.Add<Camera3DResizer>();
                            fitter.camera = root.Add<Camera>();
                            fitter.targetFieldOfView = 30;
                            // Both fields get the same mode, so the case holds whichever of them
                            // the shape selects.
                            fitter.largestResizeMode = fitter.narrowResizeMode = each.mode;
                        }).Get<Camera3DResizer>();
        const Camera& camera = *resizer.camera;
        EXPECT_NEAR(camera.m_fieldOfView, each.fieldOfView, 1e-3f) << each.window.y;
        EXPECT_TRUE(IsNear(Vec3(camera.m_viewport.min, 0), Vec3(each.viewport.min, 0)));
        EXPECT_TRUE(IsNear(Vec3(camera.m_viewport.max, 0), Vec3(each.viewport.max, 0)));

        // A shape of no size fits nothing.
        resizer.targetAspectRatio = {0, 2340};
        // A target width of 0 gives no usable ratio, so the requested angle of 40 must come
        // through unscaled.
        resizer.SetFOV(40);
        runtime.Step(1.0 / 60);
        EXPECT_EQ(camera.m_fieldOfView, 40);
    }
}

}  // namespace
}  // namespace Quillo
