/*
 * Spawns short particle effects through the manager, the keyed spawner and the animation trigger,
 * then searches the scene for live emitters by name. Requests that name no usable effect must add
 * nothing. Another test recolours an emitter in place and checks which parts of its colour
 * survive.
 */
#include "engine/render/effects/particle_emitter.h"
#include "game/presentation/effects/fx_manager.h"
#include "game/presentation/effects/fx_spawner.h"
#include "game/presentation/effects/particle_helpers.h"
#include "support/runtime_test.h"

namespace Quillo {
namespace {

// One particle with a life of 0.2 s, so a run of 1 s outlasts the effect.
Template<ParticleEmitter> Puff(std::string name)
{
    return ParticleEffect(std::move(name), {{.burst = 1, .life = 0.2f}});
}

// Searches afresh on each call, because emitters leave the scene when their effect is done.
std::vector<ParticleEmitter*> Live(std::string_view name)
{
    std::vector<ParticleEmitter*> found;
    for (ParticleEmitter* emitter : FindAllInScene<ParticleEmitter>())
        if (emitter->GetObject().Name() == name)
            found.push_back(emitter);
    return found;
}

using EffectsTest = RuntimeTest;

TEST_F(EffectsTest, SplashesRiseFromTheWaterAndEffectsGoWhenTheyAreDone)
{
    Spawn<FXManager>([](FXManager& effects) {
        effects.m_splashEffect = Puff("Splash");
        effects.m_waterLevel = -2.6f;
    });
    FXManager::SpawnSplash({4, 3, -1});
    FXManager::SpawnSmoke({1, 2, 3});  // It has no smoke, and makes none.
    Frames(1);
    ASSERT_EQ(Live("Splash").size(), 1u);
    // Only x and z come from the request; the height of 3 gives way to the water level.
    EXPECT_TRUE(IsNear(Live("Splash").front()->GetTransform().Position(), {4, -2.6f, -1}));
    RunFor(1);
    EXPECT_TRUE(Live("Splash").empty());
}

TEST_F(EffectsTest, TheSpawnerPlaysOnlyTheEffectsThatItKnows)
{
    Object& cop = Object::Create("Cop");
    Spawn<FxSpawner>([](FxSpawner& spawner) {
        spawner.keys = {"EmojiMad", "TaskDone", "Short"};
        spawner.effects = {Puff("Mad"), Puff("Done")};
    });
    FxSpawner::PlayEffect("EmojiMad", {0, 3, 0}, &cop);
    FxSpawner::PlayEffect("Unknown", {});
    FxSpawner::PlayEffect("Short", {});  // A key without its effect.
    ASSERT_EQ(Live("Mad").size(), 1u);
    EXPECT_EQ(Live("Mad").front()->GetObject().Parent(), &cop);
    // Counts emitters of any name, so an effect spawned for either of the other two keys would
    // show.
    EXPECT_EQ(FindAllInScene<ParticleEmitter>().size(), 1u);
}

TEST_F(EffectsTest, AShiftOfHueKeepsEachColoursOwnSaturationAndValue)
{
    auto& effect = Spawn<ParticleEmitter>();
    effect.m_style.color = Color(0.6f, 0.8f, 1, 0.5f);
    effect.m_style.colorOverLife.stops = {{0, Color(0, 0, 0.5f)}, {1, kWhite}};
    const auto& changer = Spawn<FXColorChanger>([&](FXColorChanger& each) { each.m_fxList = {effect}; });

    // (0.6, 0.8, 1) has a value of 1 and a saturation of 0.4, so red's hue makes it (1, 0.6, 0.6).
    // The dark stop is fully saturated at a value of 0.5 and becomes (0.5, 0, 0).
    changer.ShiftHue(Color(1, 0, 0));
    EXPECT_TRUE(IsNear(Vec3(effect.m_style.color.r, effect.m_style.color.g, effect.m_style.color.b), {1, 0.6f, 0.6f}));
    EXPECT_FLOAT_EQ(effect.m_style.color.a, 0.5f);
    const Color dark = effect.m_style.colorOverLife.stops.front().color;
    EXPECT_TRUE(IsNear(Vec3(dark.r, dark.g, dark.b), {0.5f, 0, 0}));

    changer.ChangeColor(Color(0, 1, 0, 1));
    // ChangeColor takes over the new red, green and blue, but the effect keeps its own alpha of
    // 0.5.
    EXPECT_EQ(effect.m_style.color, Color(0, 1, 0, 0.5f));
    changer.Play(3);
}

TEST_F(EffectsTest, AnAnimationPutsTheEffectItNamesWhereItsEntrySays)
{
    Object& hand = Object::Create("Hand");
    hand.SetPosition({1, 1, 0});
    // The second entry has a place but no effect, and index 5 has no entry, so only the first call
    // spawns.
    const auto& trigger = Spawn<SpawnParticlesAnimationTrigger>(
        [&](SpawnParticlesAnimationTrigger& each) { each.m_particles = {{Puff("Sparks"), hand}, {{}, hand}}; });
    trigger.PlayParticles(0);
    trigger.PlayParticles(1);
    trigger.PlayParticles(5);
    Frames(1);
    ASSERT_EQ(Live("Sparks").size(), 1u);
    EXPECT_TRUE(IsNear(Live("Sparks").front()->GetTransform().Position(), {1, 1, 0}));
    // The effect takes the hand's position without becoming its child.
    EXPECT_EQ(Live("Sparks").front()->GetObject().Parent(), nullptr);
}

}  // namespace
}  // namespace Quillo
