#include "allocation_counter.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvases.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/canvas/layout_group.h"
#include "engine/render/overlay.h"
#include "engine/scene/object.h"
#include "engine/scene/runtime.h"
#include "engine/scene/time.h"

namespace Quillo {
namespace {

constexpr double kFrameTime = 1.0 / 60;

class Drifter : public Component {
    void OnLateUpdate() override { GetTransform().SetPosition({Repeat(float(Time::Now()) * 50, 1000), 900, 0}); }
};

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
        tag.SetActive(i % 2 == 0);
    }
    runtime.Step(kFrameTime);
}

void SimulatingThreeHundredTags(benchmark::State& state)
{
    Runtime runtime;
    AddTags(runtime);
    const AllocationCounter allocations(state);
    for (auto _ : state)
        runtime.Step(kFrameTime);
}

void PaintingThreeHundredTags(benchmark::State& state)
{
    Runtime runtime;
    AddTags(runtime);
    OverlayList list;
    Canvases::Paint(list);
    const AllocationCounter allocations(state);
    for (auto _ : state)
        Canvases::Paint(list);
}

BENCHMARK(SimulatingThreeHundredTags)->Unit(benchmark::kMillisecond);
BENCHMARK(PaintingThreeHundredTags)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Quillo
