/*
 * Routes a clip event by its name: to a keyed callback, to a haptic whose strength a descendant
 * object holds, or to one of the argumentless operations in a table. The sounds all go through
 * PlaySound, which plays them at the character's position on his own source. Footsteps pass two
 * more checks, speed and time since the last step, and haptics pass the global gate of
 * HapticPlayer.
 */
#include "game/presentation/sound/animation_event_callback.h"

#include "engine/animation/animator.h"
#include "engine/render/effects/particle_emitter.h"
#include "engine/scene/time.h"
#include "game/presentation/haptic_player.h"
#include "game/presentation/sound/sound_keys.h"
#include "game/presentation/sound/sound_manager.h"
#include "game/ui/widgets/haptic_chooser.h"

namespace Quillo {
namespace {

// In the units of the animator's MovementSpeed; a speed of exactly 0.05 still counts as walking.
constexpr float kLeastFootstepSpeed = 0.05f;
constexpr double kFootstepInterval = 0.2;

struct Operation {
    std::string_view name;
    void (AnimationEventCallback::*run)();
};

// Dispatch and Handles both search this table, so one new row serves both. The names must equal
// those of the clip events, letter for letter.
constexpr Operation kOperations[] = {
    {"PlayFootStepEffects", &AnimationEventCallback::PlayFootStepEffects},
    {"PlayPunchSFX", &AnimationEventCallback::PlayPunchSFX},
    {"PlayCrowbarSFX", &AnimationEventCallback::PlayCrowbarSFX},
    {"PlayWheeltoolSFX", &AnimationEventCallback::PlayWheeltoolSFX},
    {"PlayShakeSFX", &AnimationEventCallback::PlayShakeSFX},
    {"PlayStrungleSFX", &AnimationEventCallback::PlayStrungleSFX},
    {"PlayStealSFX", &AnimationEventCallback::PlayStealSFX},
    {"PlayCodeSFX", &AnimationEventCallback::PlayCodeSFX},
    {"PlayPistolSFX", &AnimationEventCallback::PlayPistolSFX},
};

}  // namespace

void AnimationEventCallback::On(std::string key, Callback<> callback)
{
    // The lists are matched by index. If there are fewer callbacks than keys, or more, this evens
    // them out first, so that the new pair lands on the same index.
    callbacks.resize(callbackKeys.size());
    callbackKeys.push_back(std::move(key));
    callbacks.push_back(std::move(callback));
}

void AnimationEventCallback::Dispatch(const ClipEvent& event)
{
    if (event.name == "OnEvent") {
        OnEvent(event.argument);
    } else if (event.name == "PlayHaptic") {
        // An unknown object name does nothing. An object without a chooser passes null on, which
        // PlayHaptic ignores.
        if (const Object* chooser = GetObject().FindDescendant(event.argument))
            PlayHaptic(chooser->Find<HapticChooser>());
    } else if (const auto* found = std::ranges::find(kOperations, event.name, &Operation::name);
               found != std::end(kOperations)) {
        (this->*found->run)();
    }
}

// Mirrors the branches of Dispatch without running anything; a new kind of event has to be added
// to both.
bool AnimationEventCallback::Handles(const ClipEvent& event) const
{
    if (event.name == "OnEvent")
        return TryAt(callbacks, IndexOf(callbackKeys, event.argument)) != nullptr;
    if (event.name == "PlayHaptic") {
        const Object* chooser = GetObject().FindDescendant(event.argument);
        return chooser && chooser->Find<HapticChooser>();
    }
    return std::ranges::find(kOperations, event.name, &Operation::name) != std::end(kOperations);
}

void AnimationEventCallback::OnEvent(std::string_view key)
{
    if (const Callback<>* callback = TryAt(callbacks, IndexOf(callbackKeys, key)))
        (*callback)();
}

void AnimationEventCallback::PlayPunchSFX() { PlaySound(SoundKeys::Sfx::Punch); }
void AnimationEventCallback::PlayCrowbarSFX() { PlaySound(SoundKeys::Sfx::Crowbar); }
void AnimationEventCallback::PlayWheeltoolSFX() { PlaySound(SoundKeys::Sfx::Wheeltool); }
void AnimationEventCallback::PlayShakeSFX() { PlaySound(SoundKeys::Sfx::Shake); }
void AnimationEventCallback::PlayStrungleSFX() { PlaySound(SoundKeys::Sfx::Strungle); }
void AnimationEventCallback::PlayStealSFX() { PlaySound(SoundKeys::Sfx::Steal); }
void AnimationEventCallback::PlayCodeSFX() { PlaySound(SoundKeys::Sfx::Code); }
void AnimationEventCallback::PlayPistolSFX() { PlaySound(SoundKeys::Sfx::Pistol); }

void AnimationEventCallback::PlaySound(const SoundInfo* sound)
{
    // The preset is fully positional and fades linearly up to a distance of 5. The position is the
    // one at the moment of the event.
    PlaySoundOptions options = PlaySoundOptions::ThreeDimensional(GetTransform().Position());
    options.RecycleAudioSource = m_characterAudioSource;
    SoundManager::Instance()->PlaySound(sound, options);
}

bool AnimationEventCallback::CanPlayFootstep() const
{
    // The last time starts at minus infinity, so the first step always passes. After a step at
    // 10.0 s, one at 10.1 s is refused.
    return Time::Now() - m_lastFootStepTime > kFootstepInterval + Time::kTolerance;
}

void AnimationEventCallback::PlayFootStepEffects()
{
    // Without an animator the speed is not checked and the interval alone decides.
    if ((animator && animator->GetFloat("MovementSpeed") < kLeastFootstepSpeed) || !CanPlayFootstep())
        return;
    // Stamped only after both checks, so a refused event does not put off the next step.
    m_lastFootStepTime = Time::Now();
    PlaySound(SoundKeys::Sfx::Footstep);
    if (m_footstepPS)
        m_footstepPS->Play();
}

void AnimationEventCallback::PlayHaptic(const HapticChooser* chooser)
{
    if (chooser)
        PlayHaptic(chooser->hapticType);
}

// Not instant, so an impulse too soon after any other that went through the global gate is
// dropped.
void AnimationEventCallback::PlayHaptic(HapticType strength) { HapticPlayer::PlayGlobalHaptic(strength); }

}  // namespace Quillo
