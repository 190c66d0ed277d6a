/*
 * Provides the clock, device and haptics services of a desktop through the system's clocks and
 * SDL. A haptic type is translated into a strength and a duration, then played on the motor that
 * the constructor picked. Failures stay mild: a default language, a logged warning or no rumble.
 */
#include "engine/platform/desktop/desktop_services.h"

#include "engine/base/log.h"

#include <SDL.h>

#include <ctime>

namespace Quillo {
namespace {

struct Impulse {
    float strength;  ///< 0..1.
    Uint32 milliseconds;
};

constexpr Impulse ImpulseOf(HapticType type)
{
    switch (type) {
    case HapticType::Selection: return {0.3f, 20};
    case HapticType::Success: return {0.6f, 120};
    case HapticType::Warning: return {0.8f, 160};
    case HapticType::Failure: return {1.0f, 260};
    case HapticType::LightImpact: return {0.35f, 40};
    case HapticType::MediumImpact: return {0.6f, 70};
    case HapticType::HeavyImpact: return {1.0f, 120};
    case HapticType::RigidImpact: return {1.0f, 35};
    case HapticType::SoftImpact: return {0.25f, 120};
    case HapticType::None: break;
    }
    // None ends up here, with zero strength and zero length.
    return {};
}

}  // namespace

int64_t SystemClock::UtcSeconds() const { return std::time(nullptr); }

double SystemClock::SteadySeconds() const
{
    // The standard steady clock stops while the machine is suspended; this one does not.
    timespec now{};
    // Counts from boot and ignores changes to the system's date, so it suits measuring intervals
    // but not telling the time.
    clock_gettime(CLOCK_BOOTTIME, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

Language DesktopDevice::PreferredLanguage() const
{
    // SDL leaves it to the caller to free the list. The deleter is not run for a null one.
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locales(SDL_GetPreferredLocales(), SDL_free);
    // SDL lists the locales by preference, so the first entry is the one to use.
    return Language::Find(locales && locales->language ? locales->language : "").value_or(Language());
}

void DesktopDevice::OpenInBrowser(const std::string& address)
{
    if (SDL_OpenURL(address.c_str()) != 0)
        Log::Warning("cannot open {}: {}", address, SDL_GetError());
}

RumbleHaptics::RumbleHaptics()
{
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0)
        return;
    // A device that opens but cannot rumble is passed over. If none can, m_motor stays null and
    // Vibrate() plays nothing.
    for (int index = 0; index < SDL_NumHaptics() && !m_motor; ++index) {
        SDL_Haptic* motor = SDL_HapticOpen(index);
        if (motor && SDL_HapticRumbleInit(motor) == 0)
            m_motor = motor;
    }
}

// Closes every device that was opened.
RumbleHaptics::~RumbleHaptics() { SDL_QuitSubSystem(SDL_INIT_HAPTIC); }

void RumbleHaptics::Vibrate(HapticType type)
{
    const Impulse impulse = ImpulseOf(type);
    if (m_motor)
        SDL_HapticRumblePlay(static_cast<SDL_Haptic*>(m_motor), impulse.strength, impulse.milliseconds);
}

}  // namespace Quillo
