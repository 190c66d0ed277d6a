/*
 * Runs particles, trails and tweens over simulated time and checks counts and values, drawing
 * nothing. Effects made by Instantiate play by themselves and are destroyed when finished, so they
 * are held by handles that turn empty. Emitters added to an object wait for Play and stay.
 */
#include "engine/render/effects/particle_emitter.h"
#include "engine/render/effects/ribbon.h"
#include "engine/render/material_tweens.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/time.h"
#include "support/runtime_test.h"

namespace Quillo {
namespace {

using EffectsTest = RuntimeTest;

TEST_F(EffectsTest, AnEffectGoesWhenItsLastLayerHasPlayedOutAndLeavesTheGamesNumbersAlone)
{
    // A copy of the game's generator; if the effect drew from the original, the next numbers would
    // differ at the end.
    RandomGenerator untouched = Random();
    const Handle<ParticleEmitter> effect =
        ParticleEffect("Pop", {{.burst = 5, .life = 0.2f}, {.burst = 1, .delay = 0.5f, .life = 0.5f}}).Instantiate();
    Frames(1);
    EXPECT_EQ(effect->ParticleCount(), 5u);
    RunFor(0.9);
    ASSERT_TRUE(effect);
    // The second layer's particle lives from 0.5 to 1.0 seconds and keeps the effect alive, though
    // this count is already 0. The count therefore does not tell whether an effect is over.
    EXPECT_EQ(effect->ParticleCount(), 0u);
    RunFor(0.2);
    EXPECT_FALSE(effect);
    EXPECT_EQ(Random().Next(), untouched.Next());
}

TEST_F(EffectsTest, ALoopWaitsForPlayKeepsItsRateAndDiesDownAfterStop)
{
    ParticleEmitter& smoke = AddParticles(Object::Create("Smoke"), {{.rate = 20, .duration = 0.3f, .loops = true}});
    RunFor(1);
    EXPECT_FALSE(smoke.IsPlaying());

    for (int frame = 0; frame < 180; ++frame) {
        // Called in every frame, Play must neither restart the loop nor add to its rate.
        smoke.Play();
        Frames(1);
    }
    // Rate times life gives the steady number: 20 a second, each living one second. Half a second
    // after Stop, half of them are left.
    EXPECT_NEAR(double(smoke.ParticleCount()), 20, 1);

    smoke.Stop();
    RunFor(0.5);
    EXPECT_NEAR(double(smoke.ParticleCount()), 10, 1);
    smoke.GetObject().SetActive(false);
    smoke.GetObject().SetActive(true);
    EXPECT_FALSE(smoke.IsPlaying());
}

TEST_F(EffectsTest, OnlyParticlesOverTheInterfaceRunOnWhileGameTimeStands)
{
    const ParticleStyle pop{.burst = 1, .life = 0.2f};
    const Handle<ParticleEmitter> inWorld = ParticleEffect("World", {pop}).Instantiate();
    const Handle<ParticleEmitter> overInterface = ParticleEffect("Ui", {pop}, DrawSpace::Interface).Instantiate();
    Time::SetScale(0);
    RunFor(1);
    EXPECT_TRUE(inWorld);
    // Both would last 0.2 seconds, but with a time scale of 0 the one in the world does not age.
    EXPECT_FALSE(overInterface);
}

TEST_F(EffectsTest, ATrailKeepsOnlyItsRecentWayAndLaysNoneWhileOff)
{
    auto& trail = Spawn<TrailRenderer>();
    const auto drive = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            trail.GetTransform().SetPosition(trail.GetTransform().Position() + kRight);
            Frames(1);
        }
    };
    drive(120);
    // One point is laid in each frame and about the last 30 are kept, so the 40 frames below
    // outlast them all.
    EXPECT_NEAR(double(trail.PointCount()), 30, 1);
    trail.m_isEmitting = false;
    drive(40);
    EXPECT_EQ(trail.PointCount(), 0u);
}

TEST_F(EffectsTest, TweensReachMaterialValuesAndBlendWeights)
{
    auto& renderer = Spawn<MeshRenderer>();
    renderer.m_material.Set("_Float0", 1);
    Tweens::MaterialValue(&renderer, "_Float0", 3, 1).SetEase(Ease::Linear);
    Tweens::MaterialValue(&renderer, "_Color0", kWhite, 0.25f);
    Tweens::BlendWeight(&renderer, 1, 100, 0.25f);
    RunFor(0.5);
    // Half of a linear second from 1 to 3 gives 2; the two shorter tweens have already arrived.
    EXPECT_NEAR(renderer.m_material.GetFloat("_Float0"), 2, 0.05f);
    EXPECT_EQ(renderer.m_material.GetColor("_Color0"), kWhite);
    // Setting weight 1 also creates weight 0 before it, at zero.
    EXPECT_EQ(renderer.m_blendWeights, (std::vector<float>{0, 100}));
}

}  // namespace
}  // namespace Quillo
