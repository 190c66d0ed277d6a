/*
 * Times the steps of a scene with fifty animated figures, with or without a tool in the hand and
 * with or without asking for their skin matrices. AddFigure builds the bone objects and sets the
 * animator; FiftyFigures warms the scene up, listens for footsteps and then times the steps.
 */
#include "allocation_counter.h"
#include "engine/animation/animator.h"
#include "engine/scene/object.h"
#include "engine/scene/runtime.h"

namespace Quillo {
namespace {

constexpr int kFigures = 50;

/// Between walking and running, with the weapon layer on: the dearest that a figure gets.
Animator& AddFigure(bool holdsTool)
{
    Object& figure = Object::Create("Figure");
    const Skeleton& skeleton = LoadSkeleton("person");
    const std::vector<BonePose> rest = skeleton.RestPose();
    std::vector<Object*> bones;
    // Parents must come before their children in the skeleton, because bones[bone.parent] has to
    // exist already. Until the push, bones.size() is the index of the bone in hand, so it also
    // picks the right rest pose.
    for (const Skeleton::Bone& bone : skeleton.bones)
        bones.push_back(
            &(bone.parent < 0 ? figure : *bones[bone.parent]).AddChild(bone.name, rest[bones.size()].position));
    if (holdsTool)
        figure.FindDescendant("RightHand")->AddChild("Tool");

    figure.Add<SkinnedMeshRenderer>();
    auto& animator = figure.Add<Animator>("character");
    animator.SetFloat("MovementSpeed", 2.4f);
    animator.SetLayerWeight(1, 1);
    return animator;
}

void FiftyFigures(benchmark::State& state, bool holdTools, bool areDrawn)
{
    Runtime runtime;
    std::vector<Animator*> animators;
    for (int i = 0; i < kFigures; ++i)
        animators.push_back(&AddFigure(holdTools));
    for (int frame = 0; frame < 60; ++frame)
        runtime.Step(1.0 / 60);

    // Whether drawn or not, every figure keeps raising its footsteps.
    auto footsteps = std::make_shared<int64_t>(0);
    // Each callback holds a share of the count, which therefore outlives the local pointer; that
    // one is destroyed before the runtime.
    for (Animator* animator : animators)
        animator->OnClipEvent("PlayFootStepEffects").Add(Callback<const std::string&>::Unowned([footsteps] {
            ++*footsteps;
        }));

    const AllocationCounter allocations(state);
    for (auto _ : state) {
        runtime.Step(1.0 / 60);
        if (areDrawn)
            for (Animator* animator : animators)
                benchmark::DoNotOptimize(animator->SkinMatrices());
    }
    // A step is 1/60 of a second, so 1,000 footsteps in 600 iterations are 100 a second, or 2 for
    // each figure.
    state.counters["footstepsPerSecond"] =
        benchmark::Counter(double(*footsteps) * 60 / double(state.iterations()) / kFigures);
}

BENCHMARK_CAPTURE(FiftyFigures, OutOfView, false, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FiftyFigures, OutOfViewWithTools, true, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FiftyFigures, DrawnWithTools, true, true)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Quillo
