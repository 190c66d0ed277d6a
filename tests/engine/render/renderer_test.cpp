/*
 * Draws small scenes into an offscreen window and reads the picture back to compare single pixels.
 * Each test places shapes, calls Draw, which stores the picture, and then looks up a colour by
 * pixel, canvas point or world point; the world lookup goes through the same camera that drew the
 * scene. Unlit materials keep light out of the expected colours, so these can be worked out by
 * hand. Draw also returns counts of calls and triangles for the tests of batching and culling.
 */
#include "engine/platform/screen.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/effects/particle_emitter.h"
#include "engine/render/effects/ribbon.h"
#include "engine/render/environment.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/portraits.h"
#include "engine/render/renderer.h"
#include "engine/render/screen_effect.h"
#include "engine/render/sprite_renderer.h"
#include "support/runtime_test.h"

namespace Quillo {
namespace {

constexpr Int2 kWindow{108, 234};
constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};
constexpr Color kBlue{0, 0, 1};
constexpr Color kGrey{0.6f, 0.6f, 0.6f};

/// A level square of `cells` by `cells` quads.
MeshData Floor(float size, int cells = 1, Color color = kWhite)
{
    MeshData floor;
    // Half the side of one cell, the unit in which the centres are laid out: size 1 with 2 cells
    // gives 0.25 and centres at -0.25 and 0.25.
    const float half = size / float(cells) / 2;
    for (int i = 0; i < cells * cells; ++i) {
        const Vec3 center = Vec3(i % cells * 2 + 1 - cells, 0, i / cells * 2 + 1 - cells) * half;
        AddQuad(floor, center, kRight * half, kForward * half, color);
    }
    for (Vertex& vertex : floor.vertices)
        vertex.normal = kUp;
    return floor;
}

// Compares red, green and blue and leaves alpha out.
testing::AssertionResult Shows(Color actual, Color expected, float tolerance = 0.03f)
{
    return IsNear({actual.r, actual.g, actual.b}, {expected.r, expected.g, expected.b}, tolerance);
}

/// Looks down on the origin from the south, over a black background.
class RendererTest : public RuntimeTest {
protected:
    RendererTest()
    {
        Screen::FitWindow(kWindow);
        m_camera.GetTransform().SetPosition({0, 20, -20});
        m_camera.GetTransform().LookAt({});
        m_environment.fog.color = kBlack;
    }

    MeshRenderer& Place(MeshRef mesh, Vec3 position, Material material = {})
    {
        auto& renderer = Object::Create("Shape").Add<MeshRenderer>(std::move(mesh), std::move(material));
        renderer.GetTransform().SetPosition(position);
        return renderer;
    }

    // Replaces the stored picture. The lookups below read the latest one, so a change to the scene
    // shows only after another Draw.
    DrawStats Draw(const OverlayList& overlay = {})
    {
        const DrawStats stats = m_renderer.Draw(overlay);
        m_picture = m_renderer.ReadPicture();
        return stats;
    }

    // Rows follow one another, and the width is that of the current window, which a test may have
    // changed.
    Color AtPixel(Int2 pixel) const { return m_picture.at(pixel.y * Screen::WindowSize().x + pixel.x).Unpacked(); }
    // Scales by kWindow, so it holds only while the window has that size; a test that fits another
    // one reads by AtPixel.
    Color AtCanvas(Vec2 point) const { return AtPixel(point / Screen::Size() * Vec2(kWindow)); }
    Color AtWorld(Vec3 point) const { return AtCanvas(m_camera.WorldToScreen(point)); }

    // Stands before the renderer so that it is made first and destroyed last.
    Window m_window = Window::Offscreen(kWindow);
    Renderer m_renderer;
    Camera& m_camera = Spawn<Camera>();
    Environment& m_environment = Environment::Current();
    std::vector<Color32> m_picture;
};

TEST_F(RendererTest, GroundShowsItsOwnColourInTheSunAndIsBlueInAShadow)
{
    Place(MakeMesh(Floor(60, 1, kGrey)), {});
    // The caster is out of view; only its shadow is not.
    const Vec3 aloft = m_environment.lighting.toSun * 30.0f;
    const MeshRenderer& caster = Place(MakeMesh(Floor(4)), aloft);
    ASSERT_FALSE(m_camera.Sees(caster.WorldBounds()));

    Draw();
    // The caster reaches 2 units from its middle, so 6 units to the south the ground is in full
    // sun.
    EXPECT_TRUE(Shows(AtWorld({0, 0, -6}), kGrey, 0.06f));
    const Color shadow = AtWorld({});
    EXPECT_LT(shadow.r, 0.45f);
    EXPECT_GT(shadow.r, 0.3f);
    // A shadow is not just darker: blue has to stay clearly above red.
    EXPECT_GT(shadow.b, shadow.r + 0.1f);

    m_environment.hasShadows = false;
    Draw();
    EXPECT_TRUE(Shows(AtWorld({}), kGrey, 0.06f));
}

TEST_F(RendererTest, AFigureStandsOnABlobOnlyWhileShadowsAreOff)
{
    Place(MakeMesh(Floor(60)), {}, Material::Unlit());
    // The figure is almost a point, so what darkens the ground 1 unit away can only be the blob of
    // radius 3.
    Object::Create("Figure").Add<SkinnedMeshRenderer>(MakeMesh(Floor(0.01f))).m_blobShadowRadius = 3;
    Draw();
    EXPECT_TRUE(Shows(AtWorld(kRight), kWhite));
    m_environment.hasShadows = false;
    Draw();
    EXPECT_LT(AtWorld(kRight).r, 0.8f);
}

TEST_F(RendererTest, ASpriteIsRecolouredByItsMaterialValues)
{
    auto& sprite =
        Object::Create("Sign").Add<SpriteRenderer>(Sprite{std::make_shared<Texture>(Int2(1), kRed)}, Vec2(4));
    sprite.m_material = SpriteRenderer::Recolorable();
    Draw();
    EXPECT_TRUE(Shows(AtWorld({}), kRed));
    // A third of the colour circle leads from red to green.
    sprite.m_material.Set("_HueShift", 1.0f / 3);
    Draw();
    EXPECT_TRUE(Shows(AtWorld({}), kGreen));
}

TEST_F(RendererTest, ThousandsOfRenderersTakeAFewCallsAndKeepTheirOwnColours)
{
    const MeshRef shared = MakeMesh(Floor(1, 2));
    for (int i = 0; i < 2000; ++i)
        Place(i % 2 ? shared : MakeMesh(Floor(1)), Vec3(i % 10 - 5, 0, i / 10 % 10 + 4), Material::Unlit(kBlue));
    Place(shared, {-3, 0, 0}, Material::Unlit(kRed));
    Place(MakeMesh(Floor(1)), {3, 0, 0}, Material::Unlit(kGreen));
    // A negative scale mirrors the quad and reverses its winding; without allowance for that, it
    // would be culled as seen from behind.
    Place(shared, {0, 0, -3}, Material::Unlit(kWhite)).GetTransform().SetLocalScale({-1, 1, 1});

    EXPECT_LE(Draw().drawCalls, 4);
    EXPECT_TRUE(Shows(AtWorld({-3, 0, 0}), kRed));
    EXPECT_TRUE(Shows(AtWorld({3, 0, 0}), kGreen));
    EXPECT_TRUE(Shows(AtWorld({0, 0, -3}), kWhite));
    EXPECT_TRUE(Shows(AtWorld({0, 0, 6}), kBlue));
}

TEST_F(RendererTest, OnlyThePartOfALargeMeshThatShowsIsDrawn)
{
    m_environment.hasShadows = false;
    const auto mesh = std::make_shared<Mesh>(Floor(200, 100, kRed));
    MeshRenderer& floor = Place(mesh, {}, Material::Unlit());
    // The floor has 100 by 100 quads, 20,000 triangles. Fewer than a quarter may be drawn, and
    // still every pixel must be red.
    EXPECT_LT(Draw().triangles, 20'000 / 4);
    EXPECT_TRUE(std::ranges::all_of(m_picture, [](Color32 pixel) { return pixel == kRed; }));

    // The renderer keeps the same mesh object, so anything prepared from its old contents has to
    // be renewed.
    mesh->Replace(Floor(200, 100, kGreen));
    Draw();
    EXPECT_TRUE(Shows(AtWorld({}), kGreen));

    floor.GetTransform().SetEuler({180, 0, 0});
    // The floor is still in view but faces away, and its parts are dropped before they count as
    // drawn.
    EXPECT_EQ(Draw().triangles, 0);
}

TEST_F(RendererTest, BlendedSurfacesAreDrawnFarToNearWhateverTheirMaterials)
{
    const MeshRef pane = MakeMesh(Floor(6));
    Material twoSided = Material::Unlit(kGreen.WithAlpha(0.5f), Blend::Alpha);
    twoSided.isTwoSided = true;
    // The three panes lie on the line of sight to the origin and are placed out of order.
    Place(pane, {0, 2, -2}, Material::Unlit(kRed.WithAlpha(0.5f), Blend::Alpha));
    Place(pane, {0, 0, 0}, Material::Unlit(kBlue, Blend::Alpha));
    Place(pane, {0, 1, -1}, twoSided);
    Draw();
    // From far to near: blue, then half green gives (0, 0.5, 0.5), then half red gives (0.5, 0.25,
    // 0.25). Another order gives another colour.
    EXPECT_TRUE(Shows(AtWorld({}), {0.5f, 0.25f, 0.25f}));
}

TEST_F(RendererTest, BonesAndBlendShapesMoveAMeshAndAnUnseenFigureIsNotPosed)
{
    struct Skin final : Tracked, SkinSource {
        // Counts how often a pose is asked for. The span points into this object, which therefore
        // has to outlive the drawing.
        std::span<const Mat4> SkinMatrices() override { return ++poses, std::span(&bone, 1); }
        Mat4 bone = Compose({3, 0, 0}, kNoRotation, kOne);
        int poses = 0;
    } skin;
    MeshData data = Floor(2);
    data.skin.resize(4);
    data.blendShapes = {std::vector(4, Vec3(0, 0, 8))};
    auto& figure = Object::Create("Figure").Add<SkinnedMeshRenderer>(MakeMesh(data), Material::Unlit(kRed));
    figure.m_skin = skin;
    // Half of a shape that moves each vertex by 8 in z gives 4, and the bone adds 3 in x, so the
    // quad appears at (3, 0, 4).
    figure.m_blendWeights = {50};

    Draw();
    EXPECT_TRUE(Shows(AtWorld({3, 0, 4}), kRed));
    EXPECT_TRUE(Shows(AtWorld({}), kBlack));

    figure.GetTransform().SetPosition({100, 0, 0});
    Draw();
    // Still the one pose from the first Draw: the figure at x = 100 is out of view.
    EXPECT_EQ(skin.poses, 1);
}

TEST_F(RendererTest, WhatHidesTheFocusDithersAwayAroundHimOnly)
{
    Place(MakeMesh(Floor(60)), {}, Material::Unlit(kGreen));
    // Hangs between the camera and the origin, and is wide enough to hide the point 4 units to the
    // side as well.
    Place(MakeMesh(Floor(14)), {0, 5, -4}, Material::Unlit(kRed));
    Draw();
    EXPECT_TRUE(Shows(AtWorld({0, 1, 0}), kRed));

    m_environment.focus = Object::Create("Player");
    Draw();
    EXPECT_TRUE(Shows(AtWorld({0, 1, 0}), kGreen));
    // The opening stays close to the focus; further out the same shape is still solid.
    EXPECT_TRUE(Shows(AtWorld({4, 1, 0}), kRed));
}

TEST_F(RendererTest, FogGreynessFlashAndScreenEffectsChangeTheColour)
{
    Material& material = Place(MakeMesh(Floor(8)), {}, Material::Unlit(kRed)).m_material;
    material.greyness = 1;
    Draw();
    // Grey takes the brightness of the colour, and red contributes about 0.3 of it.
    EXPECT_TRUE(Shows(AtWorld({}), {0.3f, 0.3f, 0.3f}));

    // A full flash covers the grey with white, so the greyness need not be reset.
    material.flash = 1;
    const float distance = Length(m_camera.GetTransform().Position());
    // The origin lies halfway between start and end, so white and blue mix evenly to (0.5, 0.5,
    // 1).
    m_environment.fog = {.isEnabled = true, .color = kBlue, .start = 0, .end = 2 * distance};
    Draw();
    EXPECT_TRUE(Shows(AtWorld({}), {0.5f, 0.5f, 1}));

    m_camera.m_keepsDepth = true;
    auto& effect = m_camera.GetObject().Add<ScreenEffect>(Material{.shader = "normals"});
    Draw();
    // The camera looks down at 45 degrees, so the upward normal is (0, 0.707, -0.707) in its view.
    // Halved and shifted by 0.5, that is (0.5, 0.854, 0.146).
    EXPECT_TRUE(Shows(AtWorld({}), {0.5f, 0.854f, 0.146f}));

    effect.SetEnabled(false);
    Draw();
    EXPECT_TRUE(Shows(AtWorld({}), {0.5f, 0.5f, 1}));
}

TEST_F(RendererTest, TheSkyShowsThePartOfItsPanoramaThatTheOffsetPicksAndAWideWindowGetsBars)
{
    const auto panorama = std::make_shared<Texture>(Int2(2, 1), kRed);
    panorama->SetPixel({1, 0}, kGreen);
    m_environment.sky = PanoramaSky(panorama, {0.01f, 0.01f});
    Screen::FitWindow({400, 200});
    // The panorama is two texels wide, and 0.25 and 0.75 are their middles.
    for (const auto& [offset, color] : {std::pair(0.25f, kRed), {0.75f, kGreen}}) {
        m_environment.sky->Set("_Offset", offset);
        Draw();
        EXPECT_TRUE(Shows(AtPixel({200, 100}), color));
        // Pixel 20 of 400 lies in the bar at the side, where no sky may show.
        EXPECT_TRUE(Shows(AtPixel({20, 100}), kBlack));
    }
}

TEST_F(RendererTest, APortraitIsTakenOnceWhenItIsFirstShown)
{
    int sittings = 0;
    // Makes a function that builds the model and counts the call, so the test can tell when a
    // portrait is really taken.
    const auto sitter = [&sittings](Color color) {
        return [&sittings, color] {
            ++sittings;
            MeshData model;
            AddQuad(model, {}, -kRight * 0.3f, kUp, color);
            return model;
        };
    };
    const Sprite red = Portraits::Of("red", sitter(kRed));
    const Sprite green = Portraits::Of("green", sitter(kGreen));
    // Both portraits share one texture, which is why showing the green one below takes the red one
    // too: two sittings, and none more in the second Draw.
    EXPECT_EQ(red.texture, green.texture);
    Draw();
    EXPECT_EQ(sittings, 0);

    Object::Create("Poster").Add<SpriteRenderer>(green, Vec2(10)).m_facesCamera = true;
    Draw();
    Draw();
    EXPECT_EQ(sittings, 2);
    EXPECT_TRUE(Shows(AtWorld({}), kGreen, 0.2f));
    // The poster reaches 5 units to each side, but the model is narrow, so beside it the
    // background must show through.
    EXPECT_TRUE(Shows(AtWorld({4, 0, 0}), kBlack));
}

TEST_F(RendererTest, ParticlesFallAndLinesShowInTheWorldAndOverTheInterface)
{
    const ParticleStyle drop{
        .shape = ParticleShape::Disc, .color = kRed, .burst = 1, .life = 9, .size = 2, .gravity = 8};
    AddParticles(Object::Create("Drop"), {drop}).Play();
    const ParticleStyle dot{.shape = ParticleShape::Disc, .color = kBlue, .burst = 1, .life = 9, .size = 100};
    AddParticles(Object::Create("Canvas").AddChild("Dot", {200, 300, 0}), {dot}, DrawSpace::Interface).Play();
    const ParticleStyle chip{.mesh = MakeMesh(Floor(4)), .color = kGreen, .burst = 1, .life = 9, .offset = {5, 0, 0}};
    AddParticles(Object::Create("Chip"), {chip}).Play();
    auto& line = Spawn<LineRenderer>();
    line.m_points = {{-4, 0, 6}, {4, 0, 6}};
    line.m_width = 1;

    RunFor(1);
    Draw();
    // In one second a gravity of 8 gives a fall of 8 / 2 = 4 units, which also leaves the origin
    // empty.
    EXPECT_TRUE(Shows(AtWorld({0, -4, 0}), kRed));
    EXPECT_TRUE(Shows(AtWorld({}), kBlack));
    // The emitter stands at the origin, and the style's offset puts its particle at x = 5.
    EXPECT_TRUE(Shows(AtWorld({5, 0, 0}), kGreen));
    EXPECT_TRUE(Shows(AtCanvas({200, 300}), kBlue));
    EXPECT_TRUE(Shows(AtWorld({2, 0, 6}), kWhite));
}

}  // namespace
}  // namespace Quillo
