/*
 * Checks the spacing of haptic impulses by asking the platform twin what was felt. A shared
 * interval covers all requests, and a player object adds a longer one of its own.
 */
#include "engine/platform/twins/twin_platform.h"
#include "engine/scene/time.h"
#include "game/presentation/haptic_player.h"
#include "support/runtime_test.h"

namespace Quillo {
namespace {

class HapticPlayerTest : public RuntimeTest {
protected:
    // Empties the list as it reads, so each call answers only for the time since the last one.
    bool IsFelt() { return !std::exchange(m_twins.haptics.m_felt, {}).empty(); }

    MemoryFiles m_files;
    TwinClock m_clock;
    TwinPlatform m_twins{m_files, m_clock};
};

TEST_F(HapticPlayerTest, ImpulsesKeepTheirDistance)
{
    struct Request {
        double wait;
        HapticType type;
        bool instant, isFelt;
    };
    constexpr HapticType kLight = HapticType::LightImpact;

    HapticPlayer::SetGlobalMinInterval(0.2f);
    // The instant impulse at 0.3 s skips the wait but restarts it, so 0.45 s is refused. None at
    // 0.55 s is not felt yet restarts it too, hence the refusal at 0.65 s. Refusals restart
    // nothing: 0.8 s passes.
    for (const Request& each : {Request{0, kLight, false, true},
                                {0.1, kLight, false, false},
                                {0.1, kLight, false, true},
                                {0.1, kLight, true, true},
                                {0.15, kLight, false, false},
                                {0.1, HapticType::None, false, false},
                                {0.1, kLight, false, false},
                                {0.15, kLight, false, true}}) {
        RunFor(each.wait);
        HapticPlayer::PlayGlobalHaptic(each.type, each.instant);
        EXPECT_EQ(IsFelt(), each.isFelt) << "at " << Time::Now();
    }
}

TEST_F(HapticPlayerTest, APlayerOfOnesOwnHeedsBothIntervals)
{
    HapticPlayer::SetGlobalMinInterval(0.2f);
    HapticPlayer player(1);
    player.PlayHaptic(HapticType::Success);
    EXPECT_TRUE(IsFelt());
    EXPECT_FALSE(HapticPlayer::CanPlayGlobal());
    RunFor(0.95);
    EXPECT_FALSE(player.CanPlay());
    HapticPlayer::PlayGlobalHaptic(HapticType::Success);
    // At 1.05 s the player's own second is over, but the shared impulse was only 0.1 s ago.
    RunFor(0.1);
    EXPECT_FALSE(player.CanPlay());
    RunFor(0.15);
    EXPECT_TRUE(player.CanPlay());
}

}  // namespace
}  // namespace Quillo
