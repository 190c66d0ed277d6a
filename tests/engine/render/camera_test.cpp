/*
 * Checks the camera's arithmetic without drawing: which camera is the main one, how points and
 * figures map to the screen, when an object leaves the view and how the shadow map follows.
 * Several tests use a field of view of 90 degrees, at which a point as high as it is far lies on
 * the upper edge, so expected pixels follow from simple ratios.
 */
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shadow_view.h"
#include "engine/render/view_watcher.h"
#include "support/runtime_test.h"

namespace Quillo {
namespace {

using CameraTest = RuntimeTest;

TEST_F(CameraTest, TheNewestLiveOneIsTheMainOne)
{
    Camera& older = Spawn<Camera>();
    Camera& newer = Spawn<Camera>();
    EXPECT_EQ(Camera::Main(), &newer);
    // Disabling counts at once, whereas the destroyed camera below is given a frame to go.
    newer.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), &older);
    older.GetObject().Destroy();
    Frames(1);
    EXPECT_EQ(Camera::Main(), nullptr);
}

TEST_F(CameraTest, ProjectsToCanvasPixelsAndBackThroughEitherLens)
{
    Camera& camera = Spawn<Camera>();
    camera.m_fieldOfView = 90;
    const Vec2 center = Screen::Size() / 2.0f;
    // At depth 5 a height of 5 is the top edge, 2 * center.y, and 1 to the side is a fifth of half
    // the height. The third number is the depth.
    EXPECT_TRUE(IsNear(camera.WorldToScreen({1, 5, 5}), {center.x + center.y / 5, 2 * center.y, 5}, 0.01f));
    // A point level with the lens has depth 0, and dividing by that must not give an infinite
    // result.
    EXPECT_TRUE(std::isfinite(camera.WorldToScreen({1, 1, 0}).x));

    camera.GetTransform().SetPosition({3, 9, -7});
    camera.GetTransform().SetEuler({50, 20, 0});
    // A tilted camera and a viewport that fills part of the screen make sure that both directions
    // apply the same offsets.
    camera.m_viewport = {{0.25f, 0.5f}, {1, 1}};
    for (const bool isOrthographic : {false, true}) {
        camera.m_isOrthographic = isOrthographic;
        const Vec3 point(4, 0, 2);
        const Ray ray = camera.ScreenToRay(camera.WorldToScreen(point));
        // Going along the ray by the plain distance meets the point only if the direction has
        // length 1.
        EXPECT_TRUE(IsNear(ray.At(Distance(ray.origin, point)), point));
    }
}

/// A mesh that is a box from `min` to `max` as modelled; a box is all that a cover looks at.
MeshRef BoxMesh(Vec3 min, Vec3 max)
{
    MeshData data;
    // The first two corners already span the box; the third lies within it and completes a
    // triangle.
    for (const Vec3& corner : {min, max, Vec3(min.x, max.y, min.z)})
        data.vertices.push_back({.position = corner});
    data.indices = {0, 1, 2};
    return MakeMesh(std::move(data));
}

TEST_F(CameraTest, AFiguresCoverSpansTheLiveMeshesOfItAndItsChildren)
{
    Camera& camera = Spawn<Camera>();
    camera.m_fieldOfView = 90;
    const Vec2 center = Screen::Size() / 2.0f;
    Object& figure = Object::Create("Figure");
    EXPECT_FALSE(camera.CoverOf(figure));

    figure.SetPosition({0, 0, 10});
    figure.Add<MeshRenderer>(BoxMesh({-1, 0, 0}, {1, 2, 0}));
    Object& hat = figure.AddChild("Hat", {0, 2, 0});
    hat.Add<MeshRenderer>(BoxMesh({-0.5f, 0, 0}, {0.5f, 1, 0}));
    Object& shadow = figure.AddChild("Shadow");
    // Far wider than the figure, so the cover would show it if inactive parts were counted.
    shadow.Add<MeshRenderer>(BoxMesh({-5, -5, 0}, {5, 0, 0}));
    shadow.SetActive(false);
    // 10 units ahead at 90 degrees, half the screen's height spans 10 units.
    const float pixels = center.y / 10;
    const std::optional<Rect> cover = camera.CoverOf(figure);
    ASSERT_TRUE(cover);
    // The body spans -1 to 1 and 0 to 2, and the hat on top adds 2 to 3, which gives (-1, 0) to
    // (1, 3).
    EXPECT_TRUE(IsNear(Vec3(cover->min, 0), Vec3(center + Vec2(-1, 0) * pixels, 0)));
    EXPECT_TRUE(IsNear(Vec3(cover->max, 0), Vec3(center + Vec2(1, 3) * pixels, 0)));

    // Turned with its figure, and nothing for a part behind the lens.
    figure.SetEuler({0, 0, 180});
    EXPECT_TRUE(IsNear(Vec3(camera.CoverOf(figure)->min, 0), Vec3(center + Vec2(-1, -3) * pixels, 0)));
    hat.SetLocalPosition({0, 0, -20});
    // The hat is now at z = -10 while the body is still ahead, and even so the whole figure has no
    // cover.
    EXPECT_FALSE(camera.CoverOf(figure));
}

TEST_F(CameraTest, AWatcherTellsOnceThatItHasLeftTheViewWithNothingDrawn)
{
    Spawn<Camera>();
    auto& watcher = Spawn<ViewWatcher>();
    int notices = 0;
    watcher.onLeftView.Add(this, [&] { ++notices; });
    // Starting behind the camera is not leaving. The one notice comes on going from 10 to -10, and
    // moving further away adds none.
    for (const auto& [z, expected] : {std::pair(-10.0f, 0), {10.0f, 0}, {-10.0f, 1}, {-20.0f, 1}}) {
        watcher.GetTransform().SetPosition({0, 0, z});
        Frames(2);
        EXPECT_EQ(notices, expected) << z;
    }
}

TEST_F(CameraTest, ShadowTexelsStandStillWhileItPans)
{
    Camera& camera = Spawn<Camera>();
    camera.m_fieldOfView = 30;
    camera.GetTransform().SetEuler({50, 0, 0});
    // Gives the place of the world's origin on the shadow map in texels. Column 3 of the matrix is
    // where the origin lands, and clip space is 2 wide, hence the half map size.
    const auto originInTexels = [&](Vec3 pan) {
        camera.GetTransform().SetPosition(Vec3(0, 40, -33) + pan);
        const ShadowView shadows(camera.GetView(), Environment::Current());
        return Vec2(shadows.FromSun().WorldToClip()[3]) * Vec2(ShadowView::kMapSize) / 2.0f;
    };
    for (const Vec3& pan : {Vec3(0.013f, 0, 0), Vec3(1.37f, 0, -0.71f), Vec3(-41.3f, 0, 27.9f)}) {
        const Vec2 shift = originInTexels(pan) - originInTexels({});
        // Each pan has to move the map by whole texels. A fraction would sample shadow edges
        // differently from frame to frame and make them flicker.
        EXPECT_LT(Distance(shift, glm::round(shift)), 0.01f);
    }
}

}  // namespace
}  // namespace Quillo
