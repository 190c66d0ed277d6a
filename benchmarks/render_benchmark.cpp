/*
 * Times whole frames, simulated and drawn into an offscreen window, for a dense city and for a
 * gallery of interface widgets. OffscreenStage owns what a frame needs, and its DrawFrame steps,
 * paints, draws and reads back. Each benchmark builds its scene on a stage, draws one frame to get
 * the draw statistics, and then times further frames.
 */
#include "allocation_counter.h"
#include "content/dev/gallery_interface.h"
#include "content/kit/model.h"
#include "content/people/person.h"
#include "content/scenery/outdoors.h"
#include "engine/base/random.h"
#include "engine/canvas/canvases.h"
#include "engine/platform/screen.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/overlay.h"
#include "engine/render/renderer.h"
#include "engine/render/screen_effect.h"
#include "engine/scene/object.h"
#include "engine/scene/runtime.h"
#include "game/presentation/effects/image_effects.h"
#include "game/ui/widgets/move_and_fade_rect_transform.h"

#include <benchmark/benchmark.h>

namespace Quillo::Content {
namespace {

using namespace Palette;

constexpr Int2 kWindow{540, 1170};
constexpr float kTileSize = 9;
constexpr double kFrameTime = 1.0 / 60;

/// A runtime that draws into a window of the driver's default size, which no one sees.
struct OffscreenStage {
    OffscreenStage() { Screen::FitWindow(kWindow); }

    /// Runs a frame, draws it with its interface and waits for the device to finish, by reading the picture back.
    /// That read allocates the pixels, so a counted frame has one allocation more than the game's.
    DrawStats DrawFrame()
    {
        DrawStats stats;
        // Painting and drawing run inside the step, through the callback, and the picture is read
        // once the step is over.
        runtime.Step(kFrameTime, [&] {
            Canvases::Paint(overlay);
            stats = renderer.Draw(overlay);
        });
        benchmark::DoNotOptimize(renderer.ReadPicture());
        return stats;
    }

    // Members are destroyed in reverse order, so the window outlives the runtime and the renderer
    // that draws into it. The constructor's body runs when all four exist.
    Window window = Window::Offscreen(kWindow);
    Runtime runtime;
    Renderer renderer;
    OverlayList overlay;
};

Vec3 SomewhereWithin(float x, float z) { return {Random().Range(-x, x), 0, Random().Range(-z, z)}; }

/// About 4,500 triangles.
MeshRef DressedTile()
{
    Model tile;
    tile.Box({kTileSize, 3, kTileSize}, kPavement).At(0, -1.5f, 0);
    tile.Box({3, 4, 3}, kBrokelinWalls[0]).On(2.5f, 0, 2.5f);
    // The cubes are 0.4 high and raised by 0.2, so they stand on the ground. Their random places
    // make the mesh of each tile different, so no two tiles can share one.
    for (int i = 0; i < 100; ++i)
        tile.Box(Vec3(0.4f), kWood).At(SomewhereWithin(4, 4) + kUp * 0.2f);
    return MakeMesh(tile.Build());
}

MeshRef SmallPart(Color color)
{
    Model part;
    part.Box({0.5f, 0.15f, 0.3f}, color).On(0, 0, 0);
    return MakeMesh(part.Build());
}

/// 150 tiles with 4,500 small parts, half of them copies, and 30 figures in view.
void BuildCity(Object& root)
{
    UseDaylight();
    AddSea(root);
    // Odd parts share this mesh and each even part gets its own. A tile thus has 15 copies and 15
    // single meshes, and 150 tiles have 2,250 of each.
    const MeshRef loot = SmallPart(kCash);
    for (int i = 0; i < 150; ++i) {
        // Ten tiles to a row, with the root inside the grid: tile 27 has column 2 and row 1 after
        // the shift, so it lies at (18, 0, 9).
        Object& tile = root.AddChild("Tile", Vec3(i % 10 - 5, 0, i / 10 - 1) * kTileSize);
        tile.Add<MeshRenderer>(DressedTile());
        AddShore(tile, Vec2(kTileSize));
        for (int part = 0; part < 30; ++part)
            tile.AddChild("Part", SomewhereWithin(4, 4)).Add<MeshRenderer>(part % 2 ? loot : SmallPart(kGold));
    }
    const PersonModel person(Figure{.hat = {Hat::Cap}, .top = {Top::Hoodie}});
    for (int i = 0; i < 30; ++i)
        AddPerson(root.AddChild("Person", SomewhereWithin(6, 12)), person);
    Environment::Current().focus = root;
}

void DrawCity(benchmark::State& state)
{
    OffscreenStage stage;
    Object& city = Object::Build("City", nullptr, BuildCity);
    Camera& camera = AddGameCamera(city);
    // Both effects are added in every run and merely switched on or off, so the runs differ in
    // nothing else. The indices follow the order of ArgNames: 0 for shadows, 1 for the grade, 2
    // for the outline.
    camera.GetObject().Add<ScreenEffect>(ColorGrade()).SetEnabled(state.range(1) != 0);
    auto& outline = camera.GetObject().Add<OutlineEffect>();
    outline.m_camera = camera;
    outline.SetEnabled(state.range(2) != 0);
    Environment::Current().hasShadows = state.range(0) != 0;

    // This frame also bears the cost of drawing everything for the first time, which would
    // otherwise fall into the timed loop.
    const DrawStats stats = stage.DrawFrame();
    const AllocationCounter allocations(state);
    for (auto _ : state)
        stage.DrawFrame();
    state.counters["calls"] = stats.drawCalls;
    state.counters["triangles"] = stats.triangles;
}
// Each row switches off one thing more than the row before, so the difference between neighbours
// is the price of the outline, the grade or the shadows.
BENCHMARK(DrawCity)
    ->ArgNames({"shadows", "grade", "outline"})
    ->Args({1, 1, 1})
    ->Args({1, 1, 0})
    ->Args({1, 0, 0})
    ->Args({0, 0, 0})
    ->Iterations(30)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

/// The gallery's interface kit over an empty world, with its dialog shut or open.
void DrawGalleryInterface(benchmark::State& state)
{
    OffscreenStage stage;
    Object& gallery = Object::Build("Gallery", nullptr, AddGalleryInterface);
    if (state.range(0) != 0)
        gallery.FindDescendant("Dialog")->Get<MoveAndFadeRectTransform>().SetVisible(true);
    // A second of undrawn frames gives an opened dialog time to move in before measuring starts.
    for (int frame = 0; frame < 60; ++frame)
        stage.runtime.Step(kFrameTime);

    const DrawStats stats = stage.DrawFrame();
    const AllocationCounter allocations(state);
    for (auto _ : state)
        stage.DrawFrame();
    state.counters["calls"] = stats.overlayDrawCalls;
}
// The processor time covers all threads of the process, so work that the renderer gives to threads
// of its own is included.
BENCHMARK(DrawGalleryInterface)
    ->ArgName("dialog")
    ->Arg(0)
    ->Arg(1)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Quillo::Content
