#include "engine/camera/virtual_camera.h"
#include "game/presentation/camera/camera_manager.h"
#include "support/runtime_test.h"

namespace Quillo {
namespace {

using enum CameraManager::CameraType;

constexpr Vec3 kGameOffset{0, 12, -9};

/// A manager with a Game and an Ad camera, and the player's point at the origin.
class CameraManagerTest : public RuntimeTest {
protected:
    CameraManagerTest()
    {
        Spawn<CameraManager>([&](CameraManager& manager) {
            manager.m_defaultTarget = m_player;
            manager.m_dynamicTarget = m_dynamic;
            manager.m_vCamList = {{"Game", true, Game, m_game}, {"Ad", false, Ad, m_ad}};
            manager.m_showedCamera = m_game;
        });
        m_game.SetPriority(CameraManager::kShownPriority);
        Frames(1);
    }

    static VirtualCamera& AddCamera(Vec3 offset, float lens)
    {
        auto& camera = Object::Create("Camera").Add<VirtualCamera>();
        camera.m_followOffset = offset;
        camera.m_fieldOfView = lens;
        return camera;
    }

    static Transform& Point(Vec3 position)
    {
        Object& point = Object::Create("Point");
        point.SetPosition(position);
        return point;
    }

    /// Where the dynamic target settles.
    Vec3 Settled()
    {
        Frames(200);
        return m_dynamic.Position();
    }

    Transform& m_player = Object::Create("Player");
    Transform& m_dynamic = Object::Create("Dynamic");
    VirtualCamera& m_game = AddCamera(kGameOffset, 30);
    VirtualCamera& m_ad = AddCamera({0, 2, -4}, 20);
};

TEST_F(CameraManagerTest, TheViewSettlesOnTheWeightedPointsAndZoomsIn)
{
    struct Case {
        std::vector<CameraTarget> targets;
        Vec3 goal;
    };
    Transform& pad = Point({10, 0, 0});
    Transform& building = Point({0, 0, 20});
    const Case cases[] = {
        {{{pad, 0.3f, 0.7f, 1}}, {3, 0, 0}},
        // A zoom of 1.5 in all: the camera comes a third of its offset nearer.
        {{{pad, 0.5f, 0.5f, 2}}, Vec3(5, 0, 0) - kGameOffset / 3.0f},
        // The weights reach exactly 1 with the second, whose zoom of 0.5 then stands alone: twice as far.
        {{{pad, 0.5f, 0, 1}, {building, 0.5f, 0, 1}}, Vec3(5, 0, 10) + kGameOffset},
        // Nothing weighs anything: the view stays on the player.
        {{{pad, 0, 0, 1}}, {0, 0, 0}},
        // A zoom of nothing would divide by nothing.
        {{{pad, 1, 0, 0}}, {10, 0, 0}},
    };
    for (const Case& each : cases) {
        for (const CameraTarget& target : each.targets)
            CameraManager::AddTarget(target);
        EXPECT_EQ(m_game.m_follow.Get(), &m_dynamic);
        EXPECT_TRUE(IsNear(Settled(), each.goal, 0.01f)) << "with " << each.targets.size() << " targets";
        for (const CameraTarget& target : each.targets)
            CameraManager::RemoveTarget(target);
        Frames(120);
        EXPECT_EQ(m_game.m_follow.Get(), &m_player) << "glides back and follows the player again";
    }
}

TEST_F(CameraManagerTest, EqualTargetsCountOnceAndADestroyedOneGoes)
{
    Transform& pad = Point({8, 0, 0});
    const CameraTarget target{pad, 0.5f, 0.5f, 1};
    CameraManager::AddTarget(target);
    CameraManager::AddTarget(target);
    CameraManager::RemoveTarget({pad, 0.2f, 0.8f, 1});
    EXPECT_TRUE(IsNear(Settled(), {4, 0, 0}, 0.01f));

    // A world change takes the pad away: the view goes back to the player by itself.
    static_cast<Object&>(pad).Destroy();
    Frames(120);
    EXPECT_EQ(m_game.m_follow.Get(), &m_player);
    CameraManager::RemoveTarget(target);
}

TEST_F(CameraManagerTest, TheLensEasesAndTheFarChoiceHoldsForLaterCameras)
{
    CameraManager::ShowAdCamera(&m_player);
    EXPECT_EQ(m_ad.Priority(), CameraManager::kShownPriority);
    EXPECT_EQ(m_game.Priority(), 0);
    EXPECT_EQ(m_ad.m_follow.Get(), &m_player);

    CameraManager::SetFOV(FOVType::Far);
    Frames(1);
    EXPECT_NEAR(m_ad.m_fieldOfView, 20 + 2 * 0.0625f, 1e-4f);
    Frames(300);
    EXPECT_NEAR(m_ad.m_fieldOfView, 22, 0.01f);

    CameraManager::ReturnToGameCamera();
    Frames(300);
    EXPECT_NEAR(m_game.m_fieldOfView, 33, 0.01f);
    CameraManager::SetFOV(FOVType::Default);
}

TEST_F(CameraManagerTest, AMissingCameraIsLoggedAndTheShownOneStays)
{
    CameraManager::ShowCamera(Coffee, &m_player);
    EXPECT_EQ(TakeLog(Log::Level::Error).size(), 1u);
    EXPECT_EQ(CameraManager::CurrentCamera(), Game);
    EXPECT_EQ(m_game.Priority(), CameraManager::kShownPriority);

    // A camera of the caller's own stops the manager until a typed one is shown again.
    VirtualCamera& custom = AddCamera({}, 50);
    CameraManager::ShowCamera(&custom);
    EXPECT_EQ(CameraManager::CurrentCamera(), Custom);
    CameraManager::SetFOV(FOVType::Far);
    Frames(10);
    EXPECT_EQ(custom.m_fieldOfView, 50);

    custom.GetObject().Destroy();
    Frames(1);
    CameraManager::ReturnToGameCamera();
    Frames(1);
    EXPECT_EQ(m_game.Priority(), CameraManager::kShownPriority);
}

}  // namespace
}  // namespace Quillo
