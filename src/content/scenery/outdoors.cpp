/*
 * Makes the water, the sky and the camera that surround a city. Sea and shore differ only in their
 * mesh: their vertices carry the distance from land, which sets their height and is passed on to
 * the water shader, and both go through one function that adds the renderer. The sky is painted
 * pixel by pixel into a panorama, and its haze colour is also given to the theme, so the two meet
 * at the horizon.
 */
#include "content/scenery/outdoors.h"

#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "game/core/config/theme_profile.h"

#include <map>

namespace Quillo::Content {
namespace {

constexpr float kLookAhead = 1.8f;
constexpr Color kHaze = Color::Hex(0xBDEBFA);
constexpr Color kZenith = Color::Hex(0x4FB0F5);

constexpr float kSeaRadius = 600;
constexpr float kShoreWidth = 3.2f;
/// A shore falls by this much on its way out. Where two overlap, the nearer coast is the higher, and so it shows.
constexpr float kShoreFall = 0.09f;
constexpr float kShoreTuck = 0.4f;  // Under the land, whose cliffs may be set back.
constexpr int kShoreCornerSteps = 6;

Material Water(const SeaColors& colors)
{
    // Last of all that is opaque, since the city hides much of it.
    Material water{.shader = "water", .order = 1};
    water.Set("u_shallow", colors.shallow);
    water.Set("u_deep", colors.deep);
    water.Set("u_foam", colors.foam);
    // The shader gets the same width that the mesh is built with, so the two cannot drift apart.
    water.Set("u_shoreWidth", kShoreWidth);
    return water;
}

// Height falls in step with distance: 0 at the land's edge, -0.09 at 3.2 out, and about +0.01 at
// the tucked edge, where the distance is -0.4.
Vertex WaterVertex(Vec2 place, float distanceFromLand)
{
    const float height = -kShoreFall * distanceFromLand / kShoreWidth;
    return {.position = {place.x, height, place.y}, .uv = {distanceFromLand, 0}};
}

// Builds a closed ring of inner and outer vertex pairs, 4 corners of 7 steps, so 56 vertices. The
// corners are listed in the order in which the angle turns, from forward to the right; another
// order would cross the ring over itself.
MeshData ShoreMesh(Vec2 size)
{
    constexpr Vec2 kCorners[] = {{1, 1}, {1, -1}, {-1, -1}, {-1, 1}};
    MeshData mesh;
    for (int corner = 0; corner < 4; ++corner) {
        const Vec2 land = kCorners[corner] * size * 0.5f;
        for (int step = 0; step <= kShoreCornerSteps; ++step) {
            const Vec3 outwards = AngleAxis(90 * (float(corner) + float(step) / kShoreCornerSteps), kUp) * kForward;
            // The inner point repeats for all steps of a corner, so the outer points fan out round
            // it.
            mesh.vertices.push_back(WaterVertex(land - kCorners[corner] * kShoreTuck, -kShoreTuck));
            mesh.vertices.push_back(WaterVertex(land + Vec2(outwards.x, outwards.z) * kShoreWidth, kShoreWidth));
        }
    }
    const auto count = uint32_t(mesh.vertices.size());
    for (uint32_t inner = 0; inner < count; inner += 2) {
        // The wrap joins the last pair to the first: 54 + 2 becomes 0.
        const uint32_t next = (inner + 2) % count;
        mesh.indices.insert(mesh.indices.end(), {inner, inner + 1, next + 1, inner, next + 1, next});
    }
    return mesh;
}

MeshRenderer& AddWater(Object& parent, std::string name, MeshRef mesh, const SeaColors& colors)
{
    auto& water = parent.AddChild(std::move(name), kUp * kWaterLevel).Add<MeshRenderer>(std::move(mesh), Water(colors));
    water.m_castsShadow = false;
    water.m_yieldsToFocus = false;
    return water;
}

/// Haze at the horizon, blue above it, and a bank of round clouds between.
std::vector<Color32> PaintSky(Int2 size)
{
    std::vector<Color32> pixels;
    for (int y = 0; y < size.y; ++y) {
        // Runs from -1 in the first row to nearly 1 in the last, with the horizon at 0.
        const float height = float(y) / float(size.y) * 2 - 1;
        for (int x = 0; x < size.x; ++x) {
            const float turn = float(x) / float(size.x) * 2 * kPi;
            // The waves have whole numbers of periods in a turn (3, 7 and 17), so the left and
            // right edges of the picture meet without a seam.
            const float cloudTop = 0.07f + 0.05f * std::sin(turn * 3) + 0.05f * std::abs(std::sin(turn * 7 + 1)) +
                                   0.02f * std::abs(std::sin(turn * 17));
            const float cloud = InverseLerp(cloudTop, cloudTop - 0.012f, height) * InverseLerp(0, 0.12f, height);
            pixels.emplace_back(Lerp(Lerp(kHaze, kZenith, height * 1.6f), kWhite, cloud));
        }
    }
    return pixels;
}

}  // namespace

// Goes ahead of the feet by kLookAhead, then back along the view. At a pitch of 50 degrees this is
// about 40.2 up and 31.9 behind.
Vec3 CameraOffset() { return kForward * kLookAhead - FromEuler({kCameraPitch, 0, 0}) * kForward * kCameraDistance; }

Camera& AddGameCamera(Object& parent, Vec3 feet)
{
    auto& camera = parent.AddChild("Camera", feet + CameraOffset(), {kCameraPitch, 0, 0}).Add<Camera>();
    camera.m_fieldOfView = kCameraFieldOfView;
    camera.m_near = 1;
    return camera;
}

ThemeProfile DaylightTheme()
{
    constexpr Int2 kPanoramaSize{1024, 512};
    const auto panorama = std::make_shared<Texture>(kPanoramaSize, [=] { return PaintSky(kPanoramaSize); });
    panorama->wrap = Texture::Wrap::Repeat;
    return {PanoramaSky(panorama, {0.125f, 0.5f}), true, kHaze, 62, 260};
}

void UseDaylight() { DaylightTheme().Apply(); }

Material ColorGrade()
{
    Material grade{.shader = "grade"};
    grade.Set("u_vibrance", 0.08f);
    grade.Set("u_vignette", Color::Hex(0x8F9BE0, 0.4f));
    return grade;
}

// The distance of 3.52 puts the sea at -0.099, just under a shore's outer edge at -0.09, so the
// shore shows on top.
MeshRenderer& AddSea(Object& parent, const SeaColors& colors)
{
    MeshData sea{.indices = {0, 1, 2, 0, 2, 3}};
    for (const Vec2& corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)})
        sea.vertices.push_back(WaterVertex(corner * kSeaRadius, kShoreWidth * 1.1f));
    return AddWater(parent, "Sea", MakeMesh(std::move(sea)), colors);
}

MeshRenderer& AddShore(Object& parent, Vec2 size, const SeaColors& colors)
{
    // Keyed by size alone, since the colours belong to the material and not to the mesh.
    static std::map<std::pair<float, float>, MeshRef> meshes;
    MeshRef& mesh = meshes[{size.x, size.y}];
    if (!mesh)
        mesh = MakeMesh(ShoreMesh(size));
    return AddWater(parent, "Shore", mesh, colors);
}

}  // namespace Quillo::Content
