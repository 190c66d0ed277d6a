/*
 * Starts the game with post-processing on and checks that saved settings reach the screen effects,
 * the shadows and the sky of the main camera. The values are then changed at run time and read
 * back with no frame in between, so the settings must act as soon as they are set.
 */
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/screen_effect.h"
#include "engine/scene/object.h"
#include "game/presentation/camera/quillo_camera.h"
#include "support/game_test.h"

namespace Quillo {
namespace {

using MainCameraTest = GameTest;

TEST_F(MainCameraTest, TheSettingsReachTheCameraAndTheSkyTurnsWithTheView)
{
    Start(R"(--save {"enablePostProcessing":true})");
    Camera& camera = *ApplicationManager::MainCamera();
    const auto& settings = camera.GetObject().Get<Helpers::QuilloCamera>();
    std::vector<ScreenEffect*> effects;
    // The indices used below follow the order in which the camera yields its effects, so a new
    // effect placed before them shifts the checks.
    camera.GetObject().ForEach<ScreenEffect>([&](ScreenEffect& effect) { effects.push_back(&effect); });
    EXPECT_TRUE(effects.at(0)->IsEnabled());
    EXPECT_TRUE(effects.at(1)->IsEnabled());
    EXPECT_FALSE(effects.at(2)->IsEnabled()) << "the debugging views stay off";
    EXPECT_TRUE(camera.m_keepsDepth);

    // Looking 50 degrees down shows the panorama's lower part, by the share of the lens that the pitch is.
    const Vec2 tiling = settings.SkyboxTextureTiling();
    ASSERT_GT(tiling.y, 0);
    // With a pitch of 50, a lens of 60 degrees and a tiling of 1, for example, the offset would be
    // about -0.83.
    EXPECT_NEAR(settings.YOffset(), -camera.GetTransform().LocalEuler().x * tiling.y / camera.m_fieldOfView, 1e-4f);
    EXPECT_EQ(Environment::Current().sky->values.At("_Offset").y, settings.YOffset());

    Datas().enablePostProcessing.Set(false);
    Datas().enableShadow.Set(false);
    EXPECT_FALSE(effects.at(0)->IsEnabled());
    EXPECT_FALSE(effects.at(1)->IsEnabled());
    EXPECT_FALSE(Environment::Current().hasShadows);
    Datas().enableShadow.Set(true);
    EXPECT_TRUE(Environment::Current().hasShadows);
}

}  // namespace
}  // namespace Quillo
