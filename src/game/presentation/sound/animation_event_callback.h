#pragma once

#include "engine/base/callback.h"
#include "engine/base/math.h"
#include "engine/platform/services/haptic_type.h"
#include "engine/scene/component.h"

#include <string>

namespace Quillo {

class Animator;
class AudioSource;
class HapticChooser;
class ParticleEmitter;
struct ClipEvent;
struct SoundInfo;

/// Turns the events of a person's clips into sounds, dust, haptics and callbacks. He has one source, so each of his
/// sounds cuts off the last.
class AnimationEventCallback final : public Component {
public:
    Handle<AudioSource> m_characterAudioSource;
    Handle<ParticleEmitter> m_footstepPS;  ///< Optional.
    Handle<Animator> animator;
    std::vector<std::string> callbackKeys;
    std::vector<Callback<>> callbacks;  ///< One for each key.

    /// Adds a key with its callback.
    void On(std::string key, Callback<> callback);
    /// Calls the operation below that the event names. PlayHaptic takes its strength from the HapticChooser on the
    /// object that the argument names.
    void Dispatch(const ClipEvent& event);
    /// Whether Dispatch does anything for the event: an operation of that name, a key with a callback, a chooser.
    bool Handles(const ClipEvent& event) const;

    /// Runs the callback of the first equal key, if there is one.
    void OnEvent(std::string_view key);

    void PlayPunchSFX();
    void PlayCrowbarSFX();
    void PlayWheeltoolSFX();
    void PlayShakeSFX();
    void PlayStrungleSFX();
    void PlayStealSFX();
    void PlayCodeSFX();
    void PlayPistolSFX();

    bool CanPlayFootstep() const;
    /// Nothing while he stands, or too soon after the last step.
    void PlayFootStepEffects();

    void PlayHaptic(const HapticChooser* chooser);
    void PlayHaptic(HapticType strength);

private:
    void PlaySound(const SoundInfo* sound);

    double m_lastFootStepTime = -kInfinity;
};

}  // namespace Quillo
