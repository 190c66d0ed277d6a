/*
 * Counts the pulses that reach the haptics twin while a vibration is asked for on every frame,
 * after a pause, and with vibration switched off in the settings.
 */
#include "engine/scene/object.h"
#include "game/presentation/effects/fx_manager.h"
#include "support/game_test.h"

namespace Quillo {
namespace {

using EffectsManagerTest = GameTest;

TEST_F(EffectsManagerTest, ALastingVibrationKeepsToItsTickAndStartsAtOnceAfterAPause)
{
    Start();
    FXManager& effects = *FXManager::Instance();
    // Takes the pulses and leaves the list empty, so each call counts only those since the last.
    // The bare call below discards what the start produced.
    const auto felt = [&] { return std::exchange(Twins().haptics.m_felt, {}).size(); };
    felt();

    // Half a second a tick: two in the first second of calls.
    for (int frame = 0; frame < 60; ++frame) {
        effects.LaunchVibrationOnUpdate(HapticType::LightImpact);
        Frames(1);
    }
    EXPECT_EQ(felt(), 2u);

    RunFor(1.5);
    effects.LaunchVibrationOnUpdate(HapticType::LightImpact);
    EXPECT_EQ(felt(), 1u) << "the first call after a pause";

    Datas().isVibrationActive.Set(false);
    effects.LaunchVibration(HapticType::Success);
    for (int frame = 0; frame < 60; ++frame) {
        effects.LaunchVibrationOnUpdate(HapticType::LightImpact);
        Frames(1);
    }
    EXPECT_EQ(felt(), 0u);
}

}  // namespace
}  // namespace Quillo
