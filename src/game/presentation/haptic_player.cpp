/*
 * Lets an impulse through once enough time has passed, and stamps the time only then, so dropped
 * ones do not lengthen the wait. A player's impulse stamps the global time too.
 */
#include "game/presentation/haptic_player.h"

#include "engine/platform/platform.h"
#include "engine/platform/services/haptics.h"
#include "engine/scene/time.h"

namespace Quillo {
namespace {

float SecondsSince(double time) { return float(Time::Since(time)); }

}  // namespace

void HapticPlayer::PlayGlobalHaptic(HapticType type, bool instant)
{
    if (!instant && !CanPlayGlobal())
        return;
    m_globalLastPlayTime = Time::Now();
    Platform::Current().haptics.Play(type);
}

bool HapticPlayer::CanPlayGlobal() { return SecondsSince(m_globalLastPlayTime) >= *m_globalMinInterval; }

void HapticPlayer::PlayHaptic(HapticType type, bool instant)
{
    if (!instant && !CanPlay())
        return;
    m_lastPlayTime = Time::Now();
    // The intervals are already checked, or are meant to be skipped, so the global gate is not
    // asked again.
    PlayGlobalHaptic(type, true);
}

bool HapticPlayer::CanPlay() const { return SecondsSince(m_lastPlayTime) >= m_minInterval && CanPlayGlobal(); }

}  // namespace Quillo
