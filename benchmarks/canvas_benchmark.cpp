/*
 * Times three canvas jobs: stepping a scene of price tags, painting those tags, and laying out
 * boards that crowd each other. Two of them go through Simulating, which builds the scene with the
 * function it is given and then times its steps. The painting one builds the same tags but steps
 * no further, so that painting alone is timed.
 */
#include "allocation_counter.h"
#include "engine/canvas/board.h"
#include "engine/canvas/board_layout.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvases.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/canvas/layout_group.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/overlay.h"
#include "engine/scene/object.h"
#include "engine/scene/runtime.h"
#include "engine/scene/time.h"

namespace Quillo {
namespace {

constexpr double kFrameTime = 1.0 / 60;

class Drifter : public Component {
    // The position comes from the clock alone, so every tag that is active in a frame is sent to
    // the same spot, and has to be moved again in the next frame.
    void OnLateUpdate() override { GetTransform().SetPosition({Repeat(float(Time::Now()) * 50, 1000), 900, 0}); }
};

/// Times the frames of a scene that `add` makes.
void Simulating(benchmark::State& state, void (*add)(Runtime&))
{
    Runtime runtime;
    add(runtime);
    // Made after the scene is built, which keeps the allocations of building out of the figure.
    const AllocationCounter allocations(state);
    for (auto _ : state)
        runtime.Step(kFrameTime);
}

/// Price tags that each hold a row of an icon and a text: 300 that move, and 300 that are hidden.
void AddTags(Runtime& runtime)
{
    Object& canvas = Object::Create("Canvas").Add<Canvas>().GetObject();
    for (int i = 0; i < 600; ++i) {
        Object& tag = canvas.AddChild("Tag");
        tag.Add<Drifter>();
        tag.Add<LayoutGroup>().m_fitsWidth = true;
        tag.Add<Image>().m_box.emplace();
        tag.AddChild("Icon").Add<Image>().GetRect();
        auto& label = tag.AddChild("Price").Add<Label>();
        label.m_style.outline = 0.1f;
        label.m_fitsWidth = true;
        label.SetText("12.5K");
        // Tags are hidden only once they have all their parts. Even ones stay active and odd ones
        // do not, which makes 300 of each.
        tag.SetActive(i % 2 == 0);
    }
    runtime.Step(kFrameTime);
}

void SimulatingThreeHundredTags(benchmark::State& state) { Simulating(state, AddTags); }

void PaintingThreeHundredTags(benchmark::State& state)
{
    Runtime runtime;
    AddTags(runtime);
    OverlayList list;
    // The first paint comes before the counter, so what only a fresh list has to allocate is not
    // counted.
    Canvases::Paint(list);
    const AllocationCounter allocations(state);
    for (auto _ : state)
        Canvases::Paint(list);
}

/// Forty boards over a crowd of figures of sixty parts, all piled on one spot, and a player among them.
void AddCrowdedBoards(Runtime& runtime)
{
    Object::Create("Camera", nullptr).Add<Camera>().GetTransform().SetPosition({0, 0, -20});
    MeshData box;
    // One triangle is enough to span the bounds of a figure, from (-0.3, 0, 0) to (0.3, 1.8, 0.2).
    for (const Vec3& corner : {Vec3(-0.3f, 0, 0), Vec3(0.3f, 1.8f, 0.2f), Vec3(0, 1.8f, 0)})
        box.vertices.push_back({.position = corner});
    box.indices = {0, 1, 2};
    const MeshRef mesh = MakeMesh(std::move(box));
    std::vector<Object*> figures;
    for (int i = 0; i < 10; ++i) {
        Object& figure = Object::Create("Figure");
        // Two rows of five: figure 7 has column 2 and row 1, which puts it at (0, 0, 0).
        figure.SetPosition({float(i % 5) - 2, float(i / 5) * 2 - 2, 0});
        Transform* part = &figure;
        // Each part is the child of the one before, so a figure is a chain sixty deep with its
        // only renderer at the far end.
        for (int j = 0; j < 60; ++j)
            part = &part->GetObject().AddChild("Part");
        part->GetObject().Add<MeshRenderer>(mesh);
        figures.push_back(&figure);
    }
    BoardLayout::SetSharedFigure(figures.front());
    Object& canvas = Object::Create("Canvas").Add<Canvas>().GetObject();
    for (int i = 0; i < 40; ++i) {
        Object& tag = canvas.AddChild("Tag");
        // Each board is shifted by just 3 and 2 units from the last, up to (617, 1178), while it
        // measures 300 by 100, so they all overlap.
        tag.Add<RectTransform>().Place(Vec2(0), Vec2(0.5f, 0), Vec2(500 + i * 3, 1100 + i * 2), {300, 100});
        auto& board = tag.Add<Board>();
        // Ten figures for forty boards means that four boards follow each figure, with priorities
        // from 0 to 2.
        board.m_follows = figures[size_t(i) % figures.size()];
        board.m_priority = i % 3;
    }
    runtime.Step(kFrameTime);
}

void LayingOutFortyCrowdedBoards(benchmark::State& state) { Simulating(state, AddCrowdedBoards); }

BENCHMARK(SimulatingThreeHundredTags)->Unit(benchmark::kMillisecond);
BENCHMARK(PaintingThreeHundredTags)->Unit(benchmark::kMillisecond);
BENCHMARK(LayingOutFortyCrowdedBoards)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Quillo
