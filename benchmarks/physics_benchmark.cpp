/*
 * Times physics and navigation in a city of 15 by 10 tiles, built by AddCity out of AddTile. One
 * benchmark steps the city with a crowd and some balls in it, one adds a single tile to the
 * finished navigation mesh, and one builds the whole city from nothing. The mesh is rebuilt by an
 * explicit call after the tiles have changed.
 */
#include "allocation_counter.h"
#include "content/dev/playground/acts.h"
#include "content/people/person.h"
#include "engine/animation/animator.h"
#include "engine/base/random.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "engine/scene/runtime.h"
#include "engine/scene/time.h"

namespace Quillo {
namespace {

constexpr int kColumns = 15;
constexpr int kRows = 10;
constexpr float kTileSize = 9;

/// With its ground it has 14 solid colliders and 2 triggers.
Object& AddTile(int column, int row)
{
    Object& tile = Object::Create("Tile");
    tile.SetPosition(Vec3(column, 0, row) * kTileSize);
    // The box is 1 thick and centred half a unit down, so its top lies at height 0, where the
    // props stand.
    tile.Add<BoxCollider>(Vec3(kTileSize, 1, kTileSize), kUp * -0.5f);
    tile.Add<NavGround>(Vec2(kTileSize));
    const auto addBox = [&](Vec3 size) -> Collider& {
        const Vec2 spot = Random().InUnitCircle() * 4.0f;
        // Lifted by half its height to rest on the ground. Its centre stays within 4 units of the
        // tile's, whose edge is 4.5 away.
        return tile.AddChild("Prop", {spot.x, size.y / 2, spot.y}).Add<BoxCollider>(size);
    };
    addBox({3, 4, 2});
    for (int i = 0; i < 12; ++i)
        addBox({0.4f, 1, 0.4f});
    for (int i = 0; i < 2; ++i) {
        Collider& zone = addBox({3, 2, 3});
        zone.m_isTrigger = true;
        zone.GetObject().Add<Content::Playground::PressurePad>();
    }
    return tile;
}

void AddCity()
{
    // Columns fill first: tile 31 goes to column 1, row 2.
    for (int i = 0; i < kColumns * kRows; ++i)
        AddTile(i % kColumns, i / kColumns);
    NavMesh::RebuildNow();
}

void AddCrowd(int count)
{
    // One model serves the whole crowd, so it is made once, outside the loop.
    const Content::PersonModel model(Content::Figure{});
    for (int i = 0; i < count; ++i) {
        const Vec3 home = Vec3(Random().Range(1, kColumns - 1), 0, Random().Range(1, kRows - 1)) * kTileSize;
        Object::Build("Stroller", nullptr, [&](Object& person) {
            person.SetPosition(home);
            person.Add<CapsuleCollider>(0.4f, 1.8f, kUp * 0.9f);
            auto& stroller = person.Add<Content::Playground::Stroller>();
            stroller.m_agent = person.Add<NavAgent>();
            stroller.m_animator = Content::AddPerson(person, model);
            // A square of 24 by 24 units around the home.
            stroller.m_area = {home - Vec3(12, 0, 12), home + Vec3(12, 0, 12)};
        });
    }
}

/// A frame with one physics step: 50 animated agents and 5 bodies that are kept awake, among 2,100 solid colliders
/// and 300 triggers.
void CrowdedCityStep(benchmark::State& state)
{
    Runtime runtime;
    AddCity();
    AddCrowd(50);
    std::vector<Body*> balls;
    for (int i = 1; i <= 5; ++i) {
        Object& ball = Object::Create("Ball");
        ball.SetPosition(Vec3(i, 0, i) * kTileSize + kUp * 5.0f);
        ball.Add<SphereCollider>();
        balls.push_back(&ball.Add<Body>());
    }
    // Takes the first step, with its start-up work, before anything is counted or timed.
    runtime.Step(Time::FixedStep());

    const AllocationCounter allocations(state);
    for (auto _ : state) {
        // The pushes come before the step so that they act in it. Without them the balls would
        // settle, and resting bodies would make the step cheaper.
        for (Body* ball : balls)
            ball->AddForce(Random().InUnitSphere());
        runtime.Step(Time::FixedStep());
    }
}
BENCHMARK(CrowdedCityStep)->Unit(benchmark::kMillisecond);

void AddTileToNavMeshOf150(benchmark::State& state)
{
    Runtime runtime;
    AddCity();
    // Column 15 is one past the last of the city, so this tile borders on it instead of lying over
    // another.
    Object& tile = AddTile(kColumns, 4);
    for (auto _ : state) {
        state.PauseTiming();
        // Taking the tile out again is done with the clock stopped. Just its return and the
        // rebuild that follows are timed.
        tile.SetActive(false);
        NavMesh::RebuildNow();
        state.ResumeTiming();

        tile.SetActive(true);
        NavMesh::RebuildNow();
    }
}
BENCHMARK(AddTileToNavMeshOf150)->Unit(benchmark::kMillisecond);

void BuildCollidersAndNavMeshOf150(benchmark::State& state)
{
    for (auto _ : state) {
        // Each pass needs an empty scene, so making and destroying the runtime is part of the
        // time.
        Runtime runtime;
        AddCity();
    }
}
BENCHMARK(BuildCollidersAndNavMeshOf150)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Quillo
